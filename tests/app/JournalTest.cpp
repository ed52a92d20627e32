// The journal keeps every press and session, and counts a period as the details count a session.
#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "JournalFigures.h"
#include "TempDir.h"
#include "journal/Journal.h"
#include "journal/JournalSchema.h"
#include "journal/Period.h"

namespace {

using namespace velunka;

// A day in milliseconds.
constexpr std::int64_t kDay = 24 * 3600 * 1000;
// Noon of a day, whatever the time zone.
constexpr std::int64_t kNoon = 20000 * kDay + 12 * 3600 * 1000;

class JournalTest : public ::testing::Test {
  protected:
    JournalOptions Options() {
        // The journal reads the test's `now`, so each session's time is whatever the test sets.
        // Commits are every 20 ms.
        return {.path = path, .clock = [this] { return now.load(); }, .commitMs = 20};
    }
    // One session of `questions` questions at `when`; returns its figures as the details count
    // them.
    ScoreDetails Session(std::int64_t when, int questions, unsigned seed) {
        now = when;
        ScoreDetails details;
        Journal journal;
        journal.Open(Options());
        PressMaker(seed).Questions(
            questions,
            [&] {
                details.QuestionStarted();
                journal.QuestionStarted();
            },
            [&](const JudgedPress& press) {
                details.Count(press);
                journal.Record(press);
            });
        journal.Flush();
        // The fault is read after Flush, so errors from writing the buffered presses count.
        EXPECT_EQ(journal.Fault(), JournalFault::None);
        return details;
    }
    std::int64_t Rows(const std::string& sql) {
        SQLite::Database db(path);
        return db.execAndGet(sql).getInt64();
    }

    TempDir folder;
    std::string path = (folder.Path() / "data/velunka/journal.sqlite3").string();
    std::atomic<std::int64_t> now{kNoon};
};

TEST_F(JournalTest, EveryPeriodCountsAsTheDetailsOfItsSessions) {
    // The sessions lie 40 days, 20 days, 3 days and one hour before noon. Today covers only the
    // last, Week adds the one of 3 days ago, Month adds the one of 20 days ago, and All adds the
    // one of 40 days ago.
    const ScoreDetails monthAgo = Session(kNoon - 40 * kDay, 30, 1);
    const ScoreDetails weeksAgo = Session(kNoon - 20 * kDay, 40, 2);
    const ScoreDetails daysAgo = Session(kNoon - 3 * kDay, 50, 3);
    const ScoreDetails earlier = Session(kNoon - 3600 * 1000, 60, 4);

    now = kNoon;
    Journal journal;
    journal.Open(Options());
    ScoreDetails current;
    // The open `current` session records presses but is in none of the expected sets below.
    PressMaker(5).Questions(
        70,
        [&] {
            current.QuestionStarted();
            journal.QuestionStarted();
        },
        [&](const JudgedPress& press) {
            current.Count(press);
            journal.Record(press);
        });

    const std::vector<std::pair<Period, std::vector<const ScoreDetails*>>> periods{
        {Period::Today, {&earlier}},
        {Period::Week, {&daysAgo, &earlier}},
        {Period::Month, {&weeksAgo, &daysAgo, &earlier}},
        {Period::All, {&monthAgo, &weeksAgo, &daysAgo, &earlier}},
    };
    for (const auto& [period, sessions] : periods) {
        SCOPED_TRACE(static_cast<int>(period));
        ScoreDetails want;
        // The expected figures are the sum of the period's sessions through Add.
        for (const ScoreDetails* session : sessions) want.Add(*session);
        ExpectSameFigures(journal.Kept(PeriodStart(period, now)).figures, want);
    }

    // The days, oldest first, hold every press of every session.
    const std::vector<DayFigures> days = LastDays(journal.Kept(0).days, journal.SessionDays(), 30);
    std::set<std::string> named;
    std::int64_t judged = 0;
    for (const DayFigures& day : days) {
        named.insert(day.day);
        judged += day.judged;
        EXPECT_LE(day.right, day.judged);
    }
    EXPECT_EQ(named.size(), 4u);
    EXPECT_EQ(named.count(LocalDay(kNoon)), 1u);
    EXPECT_TRUE(std::is_sorted(days.begin(), days.end(),
                               [](const auto& a, const auto& b) { return a.day < b.day; }));
    // The day totals add up to every press row in the file.
    EXPECT_EQ(judged, Rows("SELECT count(*) FROM press"));
    const std::vector<DayFigures> lastTwo =
        LastDays(journal.Kept(0).days, journal.SessionDays(), 2);
    ASSERT_FALSE(lastTwo.empty());
    EXPECT_EQ(lastTwo.front().day, LocalDay(kNoon - 3 * kDay));
}

TEST_F(JournalTest, TheFileAndItsFolderAreTheLearnersAlone) {
    Session(kNoon, 3, 1);
    struct stat file {};
    struct stat dir {};
    ASSERT_EQ(::stat(path.c_str(), &file), 0);
    ASSERT_EQ(::stat(std::filesystem::path(path).parent_path().c_str(), &dir), 0);
    // The file must be readable and writable by its owner alone (0600), and the folder usable by
    // its owner alone (0700).
    EXPECT_EQ(file.st_mode & 0777, 0600u);
    EXPECT_EQ(dir.st_mode & 0777, 0700u);
    EXPECT_EQ(Rows("PRAGMA user_version"), kJournalVersion);
    // Exactly one session row exists, and its end is not before its start.
    EXPECT_EQ(Rows("SELECT count(*) FROM session WHERE ended >= started"), 1);
}

// A file of the first version keeps its presses and gains what the later ones add.
TEST_F(JournalTest, AFileOfTheFirstVersionIsUpgradedInPlace) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    {
        SQLite::Database db(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        // A version-1 file is built by hand: two presses of one single-note question two days ago,
        // and one chord press yesterday.
        db.exec(kJournalSchemaVersion1);
        db.exec("PRAGMA user_version = 1");
        db.exec("INSERT INTO session VALUES (1, 0, 0)");
        const std::int64_t times[] = {kNoon - 2 * kDay, kNoon - 2 * kDay + 1, kNoon - kDay};
        // A single note answered wrong then right, two days ago; a chord's press yesterday.
        const char* rows[] = {"1, 1, 0, 60, 62, 0, NULL, 0, 0, 0",
                              "1, 1, 0, 60, 60, 0, NULL, 1, 1, 0",
                              "1, 2, 2, NULL, 64, 0, 3, 1, 1, 0"};
        for (int i = 0; i < 3; ++i) {
            db.exec(
                "INSERT INTO press (time, session, question, pattern, due_note, "
                "pressed_note, place, chord_type, right, completes, instrument) VALUES (" +
                std::to_string(times[i]) + ", " + rows[i] + ")");
        }
    }
    now = kNoon;
    Journal journal;
    journal.Open(Options());
    const Journal::History kept = journal.Kept(0);
    const std::vector<DayFigures>& days = kept.days;
    // The three presses fall into two days, the single-note pair first.
    ASSERT_EQ(days.size(), 2u);
    EXPECT_EQ(days[0].pattern, Pattern::Single);
    EXPECT_EQ(days[0].judged, 2);
    EXPECT_EQ(days[0].right, 1);
    EXPECT_EQ(days[1].pattern, Pattern::Chord);
    EXPECT_EQ(days[1].judged, 1);
    const ScoreDetails& all = kept.figures;
    // The presses of due note 60 are counted at key 48.
    EXPECT_EQ(all.Note(48).judged, 2);
    EXPECT_EQ(all.Note(48).right, 1);
    EXPECT_EQ(all.Chord(3).asked, 1);
    EXPECT_EQ(all.Chord(3).clean, 1);
    // Opening the file raises it to the current version and keeps all three rows.
    EXPECT_EQ(Rows("PRAGMA user_version"), kJournalVersion);
    EXPECT_EQ(Rows("SELECT count(*) FROM press"), 3);
}

// Two programs at once: SQLite's locks and the busy timeout let both keep every press.
TEST_F(JournalTest, TwoProgramsAtOnceBothKeepEveryPress) {
    Journal first;
    Journal second;
    first.Open(Options());
    second.Open(Options());
    const JudgedPress press{.pattern = Pattern::Single,
                            .dueNote = velunka::MidiNote{60},
                            .pressedNote = velunka::MidiNote{60},
                            .right = true,
                            .completes = true};
    // The two journals take turns on one file, 300 presses each, so every write meets the other
    // journal's lock.
    for (int i = 0; i < 300; ++i) {
        first.QuestionStarted();
        first.Record(press);
        second.QuestionStarted();
        second.Record(press);
    }
    first.Flush();
    second.Flush();
    EXPECT_EQ(first.Fault(), JournalFault::None);
    EXPECT_EQ(second.Fault(), JournalFault::None);
    EXPECT_EQ(Rows("SELECT count(*) FROM press"), 600);
    EXPECT_EQ(Rows("SELECT count(DISTINCT session) FROM press"), 2);
}

TEST_F(JournalTest, TheExportHasAHeaderAndOneRowAPressAndClearingEmptiesTheJournal) {
    Session(kNoon, 5, 7);
    Journal journal;
    journal.Open(Options());
    const std::string csv = (folder.Path() / "answers.csv").string();
    ASSERT_TRUE(journal.WriteCsv(csv));
    std::ifstream in(csv);
    std::string header;
    std::getline(in, header);
    EXPECT_EQ(header,
              "time,session,question,pattern,due_note,pressed_note,place,chord_type,right,"
              "completes,instrument");
    std::int64_t lines = 0;
    for (std::string line; std::getline(in, line);) {
        // Ten commas match the eleven header columns, so no field holds a comma.
        EXPECT_EQ(std::count(line.begin(), line.end(), ','), 10) << line;
        lines += 1;
    }
    EXPECT_EQ(lines, Rows("SELECT count(*) FROM press"));
    EXPECT_GT(lines, 0);

    // Clearing empties the press table, and the kept days with it.
    journal.Clear();
    EXPECT_EQ(Rows("SELECT count(*) FROM press"), 0);
    EXPECT_TRUE(journal.Kept(0).days.empty());
}

}  // namespace

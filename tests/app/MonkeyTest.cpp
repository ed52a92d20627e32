// The monkey in CI: VELUNKA_MONKEY_EVENTS events (100,000 by default) over ten seeds from
// VELUNKA_MONKEY_SEED; a longer run is the same test with a larger number.
#include <cstdlib>
#include <iostream>

#include "JournalFigures.h"
#include "Monkey.h"
#include "ProgramFixture.h"
#include "TempDir.h"

namespace {

// An unset or empty variable gives the fallback; anything else is read by strtoll in base 10, so
// "250000" gives 250000 and non-numeric text gives 0.
std::int64_t FromEnvironment(const char* name, std::int64_t fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::strtoll(text, nullptr, 10) : fallback;
}

// Every program the monkey plays keeps a journal; at its end the journal holds exactly what the
// session's details counted.
class MonkeyTest : public ProgramTest {
  protected:
    // The journal is opened at the temporary path right after the program starts, before any
    // event.
    void StartWithJournal() {
        StartProgram();
        FormMain->Journal.Open({.path = JournalPath()});
    }
    void EndAndCheckJournal() {
        // The details are copied before EndProgram, which ends FormMain; when no form is left, the
        // session stays empty.
        velunka::ScoreDetails session;
        if (FormMain != nullptr) session.Add(FormMain->Details);
        EndProgram();
        velunka::Journal reader;
        reader.Open({.path = JournalPath()});
        ExpectSameFigures(reader.Kept(0).figures, session);
        // Deleting the database with its SQLite -wal and -shm side files lets the next program
        // start with no journal.
        std::filesystem::remove(JournalPath());
        std::filesystem::remove(JournalPath() + "-wal");
        std::filesystem::remove(JournalPath() + "-shm");
    }
    std::string JournalPath() const { return (data_.Path() / "journal.sqlite3").string(); }

  private:
    TempDir data_;
};

TEST_F(MonkeyTest, RandomUseOfTheWholeProgramKeepsEveryInvariant) {
    const std::int64_t total = FromEnvironment("VELUNKA_MONKEY_EVENTS", 100000);
    const auto firstSeed = static_cast<std::uint32_t>(FromEnvironment("VELUNKA_MONKEY_SEED", 1));
    constexpr int kSeeds = 10;
    MonkeyReport sum;
    for (std::uint32_t seed = firstSeed; seed < firstSeed + kSeeds; ++seed) {
        // Each seed gets a fresh fixture and program.
        TearDown();
        SetUp();
        StartWithJournal();
        Monkey monkey(seed);
        // Each seed gets an equal share: 100000 gives 10000 each, and any remainder is dropped.
        const std::int64_t events = total / kSeeds;
        while (monkey.Report().events < events && monkey.Report().failure.empty()) {
            // After File > Exit, the journal and output are checked and a new program is built.
            // The same monkey then carries on with the rest of its events and its report.
            monkey.Drive(*backend, *recorder, *device, events - monkey.Report().events);
            if (!monkey.ExitChosen()) continue;
            EndAndCheckJournal();
            monkey.ProgramEnded(*recorder, *device);
            TearDown();
            SetUp();
            StartWithJournal();
        }
        EndAndCheckJournal();
        const MonkeyReport& report = monkey.Report();
        ASSERT_EQ(report.failure, "");
        sum.events += report.events;
        sum.checks += report.checks;
        sum.dialogsOpened += report.dialogsOpened;
        sum.practiceDialogs += report.practiceDialogs;
        sum.computerKeys += report.computerKeys;
        sum.textsTyped += report.textsTyped;
        sum.messageBoxes += report.messageBoxes;
        sum.exits += report.exits;
        sum.virtualMs += report.virtualMs;
    }
    // These show that across all seeds the random walk reached the practice dialog and the
    // computer keyboard at least once.
    EXPECT_GT(sum.practiceDialogs, 0);
    EXPECT_GT(sum.computerKeys, 0);
    std::cout << "monkey: " << sum.events << " events, " << sum.checks << " checks held, "
              << sum.dialogsOpened << " dialogs (" << sum.practiceDialogs << " practice), "
              << sum.computerKeys << " computer keys, " << sum.textsTyped << " texts typed, "
              << sum.messageBoxes << " message boxes, " << sum.exits << " exits, "
              << sum.virtualMs / 1000 / 60 << " virtual minutes\n";
}

}  // namespace

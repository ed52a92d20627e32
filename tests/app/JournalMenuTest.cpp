// The journal in the program: written out and emptied from the File menu outside a run, and a
// journal that cannot be kept named in the details window while training goes on.
#include <SQLiteCpp/Database.h>

#include <filesystem>
#include <fstream>

#include "TempDir.h"
#include "TrainingFixture.h"
#include "details/FormScoreDetails.h"

namespace {

class JournalMenuTest : public TrainingTest {
  protected:
    std::int64_t Presses() {
        // Flushing first puts buffered presses into the file before a separate connection counts
        // the rows.
        FormMain->Journal.Flush();
        return SQLite::Database(path).execAndGet("SELECT count(*) FROM press").getInt64();
    }
    std::int64_t Judged() const {
        std::int64_t judged = 0;
        for (int key = 0; key < velunka::ScoreDetails::kKeyCount; ++key) {
            // Adds up the judged presses over every key of the in-memory figures.
            judged += FormMain->Details.Note(key).judged;
        }
        return judged;
    }
    // Each question of a single note: a wrong key, then the right one.
    void AnswerTwoQuestions() {
        // Pattern 0 is used with the sequence box cleared. Each question takes Notes[0] - 11 as
        // the wrong key and Notes[0] - 12 as the right one, so two questions give four judged
        // presses.
        UsePattern(0);
        FormMain->CheckBoxSeq->Checked = false;
        for (int q = 0; q < 2; ++q) {
            Click(FormMain->ButtonStart);
            Advance(3000);
            FormMain->KeyPressed(FormMain->Notes[0] - 11);
            Advance(8000);
            FormMain->KeyPressed(FormMain->Notes[0] - 12);
            Advance(500);
        }
    }
    TempDir data;
    std::string path = (data.Path() / "velunka/journal.sqlite3").string();
};

TEST_F(JournalMenuTest, WritesOutAndEmptiesTheJournalOnlyOutsideARun) {
    FormMain->Journal.Open({.path = path});
    AnswerTwoQuestions();
    EXPECT_FALSE(FormMain->MenuFileExport->Enabled());
    EXPECT_FALSE(FormMain->MenuFileClear->Enabled());
    Click(FormMain->ButtonStop);
    EXPECT_TRUE(FormMain->MenuFileExport->Enabled());
    EXPECT_TRUE(FormMain->MenuFileClear->Enabled());
    EXPECT_EQ(Judged(), 4);
    // Each judged press is one row of the file.
    EXPECT_EQ(Presses(), Judged());

    const std::string csv = (data.Path() / "out.csv").string();
    std::string suggested;
    // The save dialog is faked: it records the suggested name and returns the CSV path.
    backend->OnAskSaveFileName = [&](const std::string& name) {
        suggested = name;
        return csv;
    };
    FormMain->MenuFileExport->Click();
    EXPECT_EQ(suggested, "velunka-journal.csv");
    std::ifstream in(csv);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // The export holds one header line plus one line per press.
    ASSERT_EQ(static_cast<std::int64_t>(lines.size()), 1 + Judged());
    // The first press belongs to session 1, question 1, of the single pattern.
    EXPECT_NE(lines[1].find(",1,1,single,"), std::string::npos) << lines[1];

    // Answering no leaves every row in place, while answering yes below deletes them all.
    backend->OnAskYesNo = [](const std::string&) { return false; };
    FormMain->MenuFileClear->Click();
    EXPECT_EQ(Presses(), Judged());
    backend->OnAskYesNo = [](const std::string&) { return true; };
    FormMain->MenuViewScoreDetails->Click();
    // The details window is open with period item 4 selected when the journal is cleared.
    FormMain->FormScoreDetails->ComboBoxPeriod->UserSelect(4);
    FormMain->MenuFileClear->Click();
    EXPECT_EQ(Presses(), 0);
    // The session's own answers stay: they are counted in memory.
    EXPECT_NE(FormMain->FormScoreDetails->LabelConfused[0]->Caption(), "まだありません");
}

TEST_F(JournalMenuTest, AJournalThatCannotBeKeptIsNamedAndTrainingGoesOn) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // 2000 bytes of 'x' form a file that is not a database.
    std::ofstream(path) << std::string(2000, 'x');
    FormMain->Journal.Open({.path = path});
    AnswerTwoQuestions();
    FormMain->Journal.Flush();
    FormMain->MenuViewScoreDetails->Click();
    TFormScoreDetails& window = *FormMain->FormScoreDetails;
    EXPECT_EQ(window.LabelJournal->Caption(),
              "記録は保存されていません：記録ファイルがデータベースではありません");
    // Training went on: both questions still count as right.
    EXPECT_EQ(FormMain->SingleOk, 2);
    EXPECT_EQ(Judged(), 4);
    // The journal left the unreadable file untouched.
    EXPECT_EQ(std::filesystem::file_size(path), 2000u);
}

}  // namespace

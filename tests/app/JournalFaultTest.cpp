// A journal that cannot be kept: the fault is named, presses are taken as before, and a file
// that could not be read is left exactly as it was.
#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "TempDir.h"
#include "journal/Journal.h"

namespace {

using namespace velunka;

// The whole file is read as raw bytes, so the test can tell whether a case changed any of them.
std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Writes `presses` questions, each with one wrong press. The pressed notes cycle through 61 to 65
// and the places through 1 to 10.
void MakeJournal(const std::string& path, int presses) {
    Journal journal;
    journal.Open({.path = path});
    for (int i = 0; i < presses; ++i) {
        journal.QuestionStarted();
        journal.Record({.pattern = Pattern::Sequence,
                        .dueNote = velunka::MidiNote{60},
                        .pressedNote = velunka::MidiNote{61 + i % 5},
                        .place = 1 + i % 10});
    }
}

struct FaultCase {
    const char* name;
    // Makes the file or folder of the case; what it returns is held while the journal opens.
    std::function<std::shared_ptr<void>(const std::string& path)> prepare;
    // Runs in the journal's process before it opens.
    std::function<void()> inProcess;
    // The fault the child process must report as its exit status.
    JournalFault fault;
};

const FaultCase kCases[] = {
    {"not a database",
     [](const std::string& path) {
         // 4000 bytes of 'x' followed by plain text: a non-empty file that is not SQLite.
         std::ofstream(path) << std::string(4000, 'x') << "a learner's notes, not SQLite\n";
         return nullptr;
     },
     nullptr, JournalFault::NotDatabase},
    {"truncated",
     [](const std::string& path) {
         MakeJournal(path, 3000);
         // The journal of 3000 presses is cut to half its size.
         std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
         return nullptr;
     },
     nullptr, JournalFault::Damaged},
    {"newer version",
     [](const std::string& path) {
         MakeJournal(path, 10);
         // A user_version of 99 marks the file as written by a later schema.
         SQLite::Database(path, SQLite::OPEN_READWRITE).exec("PRAGMA user_version = 99");
         return nullptr;
     },
     nullptr, JournalFault::Newer},
    {"locked by another program",
     [](const std::string& path) -> std::shared_ptr<void> {
         MakeJournal(path, 10);
         // The returned holder is kept alive by the test until the child has run. Its exclusive
         // lock makes the child's busy timeout of 100 ms run out.
         auto holder = std::make_shared<SQLite::Database>(path, SQLite::OPEN_READWRITE);
         holder->exec("PRAGMA locking_mode = EXCLUSIVE");
         holder->exec("BEGIN EXCLUSIVE");
         return holder;
     },
     nullptr, JournalFault::Locked},
    {"full disk",
     [](const std::string& path) {
         MakeJournal(path, 10);
         return nullptr;
     },
     [] {
         // SIGXFSZ is ignored, so a write past the limit fails with an error instead of killing
         // the child. A file size limit of one byte makes any growth of the file fail.
         std::signal(SIGXFSZ, SIG_IGN);
         const rlimit oneByte{1, 1};
         ::setrlimit(RLIMIT_FSIZE, &oneByte);
     },
     JournalFault::DiskFull},
    {"read-only folder",
     [](const std::string& path) {
         // `data` is the folder two levels above the file. Its parent is opened to 0755 first, and
         // `data` itself is made 0555.
         const auto data = std::filesystem::path(path).parent_path().parent_path();
         std::filesystem::permissions(data.parent_path(), std::filesystem::perms(0755));
         std::filesystem::create_directories(data);
         std::filesystem::permissions(data, std::filesystem::perms(0555));
         return nullptr;
     },
     // The superuser writes everywhere: the journal runs as nobody.
     [] {
         // setgid comes before setuid, because the group can no longer be changed once the user is
         // dropped. Exit status 100 marks a failed drop.
         if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(100);
     },
     JournalFault::ReadOnly},
};

// The journal of a program in its own process, so that a case may change what the process may
// do: its fault once a press was taken, as the exit status.
int FaultInOwnProcess(const FaultCase& c, const std::string& path) {
    // The child runs the case's in-process step, opens the journal, records and flushes one press,
    // and exits with the fault as its status. The parent waits and returns -1 if the child did not
    // exit normally, for example when it was killed by a signal.
    const pid_t child = ::fork();
    if (child == 0) {
        if (c.inProcess) c.inProcess();
        int fault = 0;
        {
            Journal journal;
            journal.Open({.path = path, .busyTimeoutMs = 100});
            journal.QuestionStarted();
            journal.Record({.pattern = Pattern::Single,
                            .dueNote = velunka::MidiNote{60},
                            .pressedNote = velunka::MidiNote{60},
                            .right = true,
                            .completes = true});
            journal.Flush();
            fault = static_cast<int>(journal.Fault());
        }
        ::_exit(fault);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(JournalFaultTest, EachFaultIsNamedAndTheFileLeftAsItWas) {
    for (const FaultCase& c : kCases) {
        SCOPED_TRACE(c.name);
        TempDir folder;
        const std::string path = (folder.Path() / "data/velunka/journal.sqlite3").string();
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        // `held` keeps whatever the case returned, such as the lock holder, alive until after the
        // child has run.
        std::shared_ptr<void> held = c.prepare(path);
        const bool existed = std::filesystem::exists(path);
        const std::string before = existed ? Contents(path) : "";

        EXPECT_EQ(FaultInOwnProcess(c, path), static_cast<int>(c.fault));
        EXPECT_FALSE(JournalFaultText(c.fault).empty());
        // The file must neither appear nor disappear.
        EXPECT_EQ(std::filesystem::exists(path), existed);
        if (existed) {
            EXPECT_TRUE(Contents(path) == before) << "the file was changed";
        }
        held.reset();
        // Owner rights are given back to the temporary folder and to "data", so TempDir can remove
        // them after the read-only case.
        std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add);
        if (std::filesystem::exists(folder.Path() / "data")) {
            std::filesystem::permissions(folder.Path() / "data", std::filesystem::perms(0755));
        }
    }
}

}  // namespace

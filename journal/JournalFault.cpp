/*
 * Turns a JournalFault into its translated message, and maps system error numbers and SQLite
 * result codes onto faults, with Unreadable for anything not listed.
 */
#include "journal/JournalFault.h"

#include <sqlite3.h>

#include <cerrno>

#include <array>
#include <utility>

#include "vcl/Translate.h"

namespace velunka {

namespace {

// Holds a text for each fault except None, so JournalFaultText returns an empty string for None.
// Newer has no code mapping here and is thrown directly by Prepare.
constexpr std::array<std::pair<JournalFault, const char*>, 7> kFaultTexts{{
    {JournalFault::NotDatabase,
     vcl::TrMark("Journal", "記録は保存されていません：記録ファイルがデータベースではありません")},
    {JournalFault::Damaged,
     vcl::TrMark("Journal", "記録は保存されていません：記録ファイルが壊れています")},
    {JournalFault::Newer,
     vcl::TrMark("Journal", "記録は保存されていません：記録ファイルが新しい版のVelunkaのものです")},
    {JournalFault::Locked,
     vcl::TrMark("Journal",
                 "記録は保存されていません：記録ファイルがほかのプログラムに使われています")},
    {JournalFault::DiskFull,
     vcl::TrMark("Journal", "記録は保存されていません：ディスクがいっぱいです")},
    {JournalFault::ReadOnly,
     vcl::TrMark("Journal", "記録は保存されていません：記録のフォルダーに書き込めません")},
    {JournalFault::Unreadable,
     vcl::TrMark("Journal", "記録は保存されていません：記録ファイルを読み書きできません")},
}};

}  // namespace

std::string JournalFaultText(JournalFault fault) {
    for (const auto& [each, text] : kFaultTexts) {
        // The stored text is translated at lookup time under the same "Journal" context it was
        // marked with.
        if (each == fault) return vcl::Tr("Journal", text);
    }
    return "";
}

JournalFault FaultOfErrno(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return JournalFault::DiskFull;
        case EACCES:
        case EPERM:
        case EROFS:
            return JournalFault::ReadOnly;
        default:
            return JournalFault::Unreadable;
    }
}

JournalFault FaultOfSqliteCode(int code) {
    // The mask keeps SQLite's primary code from an extended one: SQLITE_BUSY_SNAPSHOT, 517,
    // becomes 5, SQLITE_BUSY, and so Locked.
    switch (code & 0xff) {
        case SQLITE_NOTADB:
            return JournalFault::NotDatabase;
        case SQLITE_CORRUPT:
            return JournalFault::Damaged;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return JournalFault::Locked;
        case SQLITE_FULL:
            return JournalFault::DiskFull;
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
            return JournalFault::ReadOnly;
        default:
            return JournalFault::Unreadable;
    }
}

}  // namespace velunka

// Why the journal is not kept: each fault leaves the file as it was and training as it is.
#pragma once

#include <stdexcept>
#include <string>

namespace velunka {

enum class JournalFault {
    None,
    NotDatabase,
    Damaged,
    Newer,
    Locked,
    DiskFull,
    ReadOnly,
    Unreadable,
};

// The line the score details window shows, and standard error prints once.
std::string JournalFaultText(JournalFault fault);

struct JournalError : std::runtime_error {
    JournalError(JournalFault fault, const std::string& detail)
        : std::runtime_error(detail), fault(fault) {}
    JournalFault fault;
};

// The fault a system error number stands for: a full disk or a file-size limit, a folder that
// may not be written.
JournalFault FaultOfErrno(int error);
// The fault an SQLite result code stands for.
JournalFault FaultOfSqliteCode(int code);

}  // namespace velunka

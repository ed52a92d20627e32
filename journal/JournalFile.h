// The journal's SQLite file: opened only when it can be kept safely, then appended to press by
// press and read by period. Every failure is a JournalError that names its fault.
#pragma once

#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "details/JudgedPress.h"
#include "details/ScoreDetails.h"
#include "journal/DayFigures.h"
#include "journal/JournalFault.h"

namespace velunka {

struct StoredPress {
    std::int64_t time = 0;      // milliseconds since 1970
    std::int64_t question = 0;  // the question's number in its session
    JudgedPress press;
};

class JournalFile {
  public:
    // Creates the file (0600, its folder 0700) when there is none; refuses a file that is not a
    // sound journal of this version or an older one without writing to it.
    JournalFile(const std::string& path, int busyTimeoutMs);

    std::int64_t BeginSession(std::int64_t now);
    // One transaction: the presses, and the session's last sign of life.
    void Append(std::int64_t session, const std::vector<StoredPress>& presses, std::int64_t now);

    // The presses since `since` (ms) of every session but `excluded`, counted as the details
    // count them.
    ScoreDetails Figures(std::int64_t since, std::int64_t excluded);
    // Counts the presses not yet in the cache of every answer's figures, but those of `excluded`.
    void UpdateCache(std::int64_t excluded);
    // The answers of every session but `excluded` by day and pattern, oldest first.
    std::vector<DayFigures> Days(std::int64_t excluded);
    void WriteCsv(std::ostream& out);
    // Deletes every press and every session but `kept`.
    void Clear(std::int64_t kept);

  private:
    // Counts into `figures` the presses after press `after` since `since`, but those of `excluded`.
    void Replay(ScoreDetails& figures, std::int64_t after, std::int64_t since,
                std::int64_t excluded);
    SQLite::Database db_;
};

}  // namespace velunka

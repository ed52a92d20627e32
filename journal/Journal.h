// The practice journal: every judged press and every session, kept in an SQLite file by a
// thread of its own, so that nothing on the way from a click to its sound waits for the disk.
// Fed where presses are judged, like the score details; read by period by the details window.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "details/JudgedPress.h"
#include "details/ScoreDetails.h"
#include "journal/JournalFault.h"
#include "journal/JournalFile.h"

namespace velunka {

struct JournalOptions {
    std::string path{};
    // Milliseconds since 1970.
    std::function<std::int64_t()> clock{};
    int busyTimeoutMs = 5000;
    // Answers are committed this long after the first of them at the latest.
    int commitMs = 250;
};

// The system clock, in milliseconds since 1970.
std::int64_t SystemMilliseconds();

class Journal {
  public:
    Journal() = default;
    // Commits what was recorded, then ends the thread.
    ~Journal();
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    // Starts the session: the file is opened on the journal's thread. A journal never opened
    // keeps nothing and reports no fault.
    void Open(JournalOptions options);
    bool Opened() const { return worker_.joinable(); }

    // The presses that follow belong to a new question.
    void QuestionStarted();
    void Record(const JudgedPress& press);
    // Waits until every press recorded so far is committed, or refused.
    void Flush();
    // Why the journal is not kept; None while it is, or when it was never opened.
    JournalFault Fault() const;

    // What the file holds of every session but this one: the figures since `since` (ms), and
    // the answers by day. Empty when the journal is not kept.
    struct History {
        ScoreDetails figures;
        std::vector<DayFigures> days;
    };
    History Kept(std::int64_t since);
    // This session's answers by day, as they were recorded.
    const std::vector<DayFigures>& SessionDays() const { return sessionDays_; }
    // Writes every press as CSV to `path`; false when it could not.
    bool WriteCsv(const std::string& path);
    void Clear();
    std::int64_t Now() const { return options_.clock ? options_.clock() : SystemMilliseconds(); }

  private:
    using Task = std::function<void(JournalFile* file, std::int64_t session)>;
    void Work();
    void Fail(const JournalError& error);
    // Runs `task` on the journal's thread after the presses recorded before it, and waits.
    void Run(const Task& task);

    JournalOptions options_;
    std::int64_t question_ = 0;
    std::vector<DayFigures> sessionDays_;
    std::thread worker_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<StoredPress> pending_;
    std::deque<Task> tasks_;
    bool stop_ = false;
    bool refused_ = false;
    JournalFault fault_ = JournalFault::None;
};

}  // namespace velunka

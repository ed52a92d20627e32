/*
 * Queues presses under mutex_ and writes them in batches from one worker thread, which alone holds
 * the JournalFile. Reads, export and clearing reach the file through Run, which queues a task and
 * blocks until the worker has run it. Before Open, Record does nothing and Run calls each task at
 * once with no file and session -1. If the file cannot be opened, the worker sets refused_, and
 * later presses are then dropped while tasks still run with a null file.
 */
#include "journal/Journal.h"

#include <chrono>
#include <fstream>
#include <future>
#include <iostream>
#include <optional>

namespace velunka {

std::int64_t SystemMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

Journal::~Journal() {
    if (!worker_.joinable()) return;
    {
        const std::lock_guard lock(mutex_);
        // stop_ is set under the lock so the worker's wait predicate cannot miss it; the worker
        // then appends what is pending and ends.
        stop_ = true;
    }
    wake_.notify_one();
    worker_.join();
}

void Journal::Open(JournalOptions options) {
    if (worker_.joinable()) return;
    options_ = std::move(options);
    if (!options_.clock) options_.clock = SystemMilliseconds;
    worker_ = std::thread([this] { Work(); });
}

void Journal::QuestionStarted() {
    question_ += 1;
}

void Journal::Record(const JudgedPress& press) {
    if (!worker_.joinable()) return;
    const std::int64_t now = options_.clock();
    // The day tally counts each press before the refused_ check, so it also counts presses the
    // file will not keep.
    CountDay(sessionDays_, LocalDay(now), press.pattern, press.right);
    bool first = false;
    {
        const std::lock_guard lock(mutex_);
        if (refused_) return;
        first = pending_.empty();
        pending_.push_back({now, question_, press});
    }
    // Only the press that makes the queue non-empty wakes the worker; later presses join the batch
    // it is already gathering.
    if (first) wake_.notify_one();
}

void Journal::Flush() {
    // An empty task is enough, because the worker appends the pending batch before it runs the
    // tasks taken in the same round.
    Run([](JournalFile*, std::int64_t) {});
}

JournalFault Journal::Fault() const {
    const std::lock_guard lock(mutex_);
    return fault_;
}

Journal::History Journal::Kept(std::int64_t since) {
    History history;
    Run([&](JournalFile* file, std::int64_t session) {
        if (file == nullptr) return;
        history.figures = file->Figures(since, session);
        history.days = file->Days(session);
    });
    return history;
}

bool Journal::WriteCsv(const std::string& path) {
    bool written = false;
    Run([&](JournalFile* file, std::int64_t) {
        if (file == nullptr) return;
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        file->WriteCsv(out);
        out.flush();
        written = static_cast<bool>(out);
    });
    return written;
}

void Journal::Clear() {
    Run([](JournalFile* file, std::int64_t session) {
        if (file != nullptr) file->Clear(session);
    });
}

void Journal::Run(const Task& task) {
    if (!worker_.joinable()) {
        task(nullptr, -1);
        return;
    }
    std::promise<void> done;
    {
        const std::lock_guard lock(mutex_);
        // The wrapper refers to task and done, which outlive it because Run does not return before
        // done is set. A JournalError becomes the fault rather than leaving the caller waiting.
        tasks_.push_back([&](JournalFile* file, std::int64_t session) {
            try {
                task(file, session);
            } catch (const JournalError& error) {
                Fail(error);
            }
            done.set_value();
        });
    }
    wake_.notify_one();
    done.get_future().wait();
}

void Journal::Fail(const JournalError& error) {
    const std::lock_guard lock(mutex_);
    // Repeating the current fault prints nothing, so a failure that persists across retries
    // reaches standard error once.
    if (fault_ == error.fault) return;
    fault_ = error.fault;
    std::cerr << "velunka: " << JournalFaultText(error.fault) << " (" << options_.path << ": "
              << error.what() << ")\n";
}

void Journal::Work() {
    std::optional<JournalFile> file;
    std::int64_t session = -1;
    try {
        file.emplace(options_.path, options_.busyTimeoutMs);
        session = file->BeginSession(options_.clock());
        file->UpdateCache(session);
    } catch (const JournalError& error) {
        file.reset();
        Fail(error);
        const std::lock_guard lock(mutex_);
        refused_ = true;
        pending_.clear();
    }
    for (;;) {
        std::unique_lock lock(mutex_);
        // With only presses pending, the worker waits up to commitMs longer for a task or stop. By
        // default, presses within 250 ms of the first share one commit, and a Flush ends the wait
        // early.
        wake_.wait(lock, [&] { return stop_ || !tasks_.empty() || !pending_.empty(); });
        if (!stop_ && tasks_.empty()) {
            wake_.wait_for(lock, std::chrono::milliseconds(options_.commitMs),
                           [&] { return stop_ || !tasks_.empty(); });
        }
        std::vector<StoredPress> batch = std::move(pending_);
        pending_.clear();
        std::deque<Task> tasks = std::move(tasks_);
        tasks_.clear();
        const bool stopping = stop_;
        // The lock is released before the disk is touched, so Record never waits for a commit.
        lock.unlock();

        // While stopping, Append runs even with no presses, so the session's ended time is still
        // updated.
        if (file && (!batch.empty() || stopping)) {
            try {
                file->Append(session, batch, options_.clock());
                const std::lock_guard cleared(mutex_);
                fault_ = JournalFault::None;
            } catch (const JournalError& error) {
                Fail(error);
                // Kept for the next attempt, before anything recorded since.
                const std::lock_guard kept(mutex_);
                // Pending is non-empty again, so the next round retries about commitMs later.
                pending_.insert(pending_.begin(), batch.begin(), batch.end());
            }
        }
        for (const Task& task : tasks) task(file ? &*file : nullptr, session);
        if (stopping) break;
    }
}

}  // namespace velunka

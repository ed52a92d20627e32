/*
 * Runs `look_` on its own thread, repeating after each interval or earlier when `Wake()` is
 * called, until destruction. The destructor sets `stopping_`, wakes the thread and joins it, so
 * `end_` has run on that thread before the destructor returns.
 */
#include "Follower.h"

namespace winmm {

Follower::Follower(std::chrono::milliseconds interval, std::function<void()> look,
                   std::function<void()> end)
    : interval_(interval),
      look_(std::move(look)),
      end_(std::move(end)),
      thread_([this] { Run(); }) {}

Follower::~Follower() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void Follower::Wake() {
    {
        std::lock_guard lock(mutex_);
        woken_ = true;
    }
    wake_.notify_all();
}

void Follower::Run() {
    do {
        // The first look comes before any wait.
        look_();
    } while (WaitForWake());
    end_();
}

bool Follower::WaitForWake() {
    std::unique_lock lock(mutex_);
    // Returns early when woken or stopping. Clearing `woken_` afterwards makes several `Wake()`
    // calls made during one look give a single early look.
    wake_.wait_for(lock, interval_, [this] { return stopping_ || woken_; });
    woken_ = false;
    return !stopping_;
}

}  // namespace winmm

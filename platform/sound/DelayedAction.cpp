/*
 * Runs action on its own thread once delay has passed since the last Arm. Arming again moves the
 * deadline later, and Disarm cancels it.
 */
#include "DelayedAction.h"

namespace winmm {

DelayedAction::DelayedAction(std::chrono::milliseconds delay, std::function<void()> action)
    : delay_(delay),
      action_(std::move(action)),
      thread_([this](std::stop_token stop) { Run(stop); }) {}

void DelayedAction::Arm() {
    {
        std::lock_guard lock(mutex_);
        due_ = Clock::now() + delay_;
    }
    wake_.notify_all();
}

void DelayedAction::Disarm() {
    {
        std::lock_guard lock(mutex_);
        due_.reset();
    }
    wake_.notify_all();
}

void DelayedAction::Run(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (!stop.stop_requested()) {
        if (!due_) {
            wake_.wait(lock, stop, [&] { return due_.has_value(); });
            continue;
        }
        const Clock::time_point due = *due_;
        // Returns early when Arm or Disarm changed due_, so the loop waits again for the new
        // deadline.
        const bool changed = wake_.wait_until(lock, stop, due, [&] { return due_ != due; });
        if (changed || stop.stop_requested()) continue;
        due_.reset();
        // Unlocked while the action runs, so the action may call Arm or Disarm without deadlock.
        lock.unlock();
        action_();
        lock.lock();
    }
}

}  // namespace winmm

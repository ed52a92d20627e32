// A thread of its own that follows something outside the program: it calls `look` at once, then
// after each interval and at once when woken, and `end` as it stops, all on that thread.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace winmm {

class Follower {
  public:
    Follower(std::chrono::milliseconds interval, std::function<void()> look,
             std::function<void()> end);
    // Stops after the look under way, and returns once `end` has run.
    ~Follower();

    // From any thread, also from inside `look` or `end`: the next look comes at once.
    void Wake();

    Follower(const Follower&) = delete;
    Follower& operator=(const Follower&) = delete;

  private:
    void Run();
    // Waits one interval or until woken; false once the follower is being destroyed.
    bool WaitForWake();

    const std::chrono::milliseconds interval_;
    const std::function<void()> look_;
    const std::function<void()> end_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool woken_ = false;
    bool stopping_ = false;
    std::thread thread_;  // last: starts once everything it uses exists
};

}  // namespace winmm

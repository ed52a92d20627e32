// MIDI messages on their way from the program's threads to the audio thread, each with the time it
// was sent. One thread sends at a time (the sender holds its own lock); one thread renders.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace winmm {

struct TimedEvent {
    enum class Kind : std::uint8_t { Message, AllSoundsOff };
    Kind kind = Kind::Message;
    std::uint32_t message = 0;  // Kind::Message: status in the lowest byte, then data1, data2
    std::int64_t sentNs = 0;    // CLOCK_MONOTONIC
};

// A ring without locks: Push never waits and fails only when the ring is full; Front and Pop never
// wait, allocate or call the system.
class TimedEventQueue {
  public:
    static constexpr std::size_t kCapacity = 1024;

    bool Push(const TimedEvent& event) {
        const std::size_t tail = tail_.load(std::memory_order_relaxed);
        if (tail - head_.load(std::memory_order_acquire) == kCapacity) return false;
        events_[tail % kCapacity] = event;
        tail_.store(tail + 1, std::memory_order_release);
        return true;
    }
    const TimedEvent* Front() const {
        const std::size_t head = head_.load(std::memory_order_relaxed);
        if (head == tail_.load(std::memory_order_acquire)) return nullptr;
        return &events_[head % kCapacity];
    }
    void Pop() {
        head_.store(head_.load(std::memory_order_relaxed) + 1, std::memory_order_release);
    }
    bool Empty() const { return Front() == nullptr; }

  private:
    std::array<TimedEvent, kCapacity> events_{};
    alignas(64) std::atomic<std::size_t> head_{0};
    alignas(64) std::atomic<std::size_t> tail_{0};
};

// CLOCK_MONOTONIC now, in nanoseconds.
std::int64_t MonotonicNs();

}  // namespace winmm

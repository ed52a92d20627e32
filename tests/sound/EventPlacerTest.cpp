#include "EventPlacer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace winmm {
namespace {

constexpr double kRate = 48000.0;
constexpr std::int64_t kStartNs = 5'000'000'000;

std::int64_t FramesToNs(double frames) {
    return static_cast<std::int64_t>(frames * 1e9 / kRate);
}

// Notes each event with the frame it was played at, counted from the first rendered frame.
class RecordingSynth : public BlockSynth {
  public:
    struct Played {
        std::uint32_t message;
        std::int64_t frame;
        bool operator==(const Played&) const = default;
    };
    void Play(const TimedEvent& event) override { played.push_back({event.message, frame}); }
    void Render(float* interleaved, std::size_t frames) override {
        for (std::size_t i = 0; i < 2 * frames; ++i) interleaved[i] = 0.0f;
        frame += static_cast<std::int64_t>(frames);
    }
    bool Sounding() const override { return false; }

    std::int64_t frame = 0;
    std::vector<Played> played;
};

struct Placement {
    TimedEventQueue queue;
    RecordingSynth synth;
    EventPlacer placer{queue, synth};
    std::vector<float> buffer;

    explicit Placement(double latencyFrames) { placer.SetTiming(kRate, FramesToNs(latencyFrames)); }
    void Send(std::uint32_t message, double sentFrame) {
        ASSERT_TRUE(
            queue.Push({TimedEvent::Kind::Message, message, kStartNs + FramesToNs(sentFrame)}));
    }
    // Blocks of these sizes, back to back from kStartNs.
    void RenderBlocks(const std::vector<std::size_t>& sizes) {
        std::int64_t start = 0;
        for (const std::size_t size : sizes) {
            buffer.assign(2 * size, 1.0f);
            placer.Render(buffer.data(), size, kStartNs + FramesToNs(static_cast<double>(start)));
            start += static_cast<std::int64_t>(size);
        }
    }
};

// Events sent at known times, given 128 frames of latency, rendered in blocks of a graph's
// quantum (128) and of sizes a PulseAudio server asks for: each lands at FluidSynth's piece
// boundary nearest to its time plus the latency, in the block that holds it.
TEST(EventPlacer, EachEventLandsAtTheBoundaryNearestItsTimePlusTheLatency) {
    const struct {
        double sentFrame;
        std::int64_t expectedFrame;
    } cases[] = {
        {-128, 0},   // due at the first frame
        {-100, 0},   // due at 28: the nearer boundary is 0
        {-90, 64},   // due at 38: 64
        {0, 128},    // due at 128, the second block of 128
        {10, 128},   // 138
        {100, 256},  // 228: the third block
        {500, 640},  // 628, rounded to 640
        {-5000, 0},  // late: at the first boundary there is
    };
    for (const std::vector<std::size_t>& blocks :
         {std::vector<std::size_t>(8, 128), std::vector<std::size_t>{100, 37, 300, 211, 400}}) {
        for (const auto& c : cases) {
            SCOPED_TRACE("sent at frame " + std::to_string(c.sentFrame) + ", blocks of " +
                         std::to_string(blocks.front()));
            Placement placement(128);
            placement.Send(0x403C90, c.sentFrame);
            placement.RenderBlocks(blocks);
            ASSERT_EQ(placement.synth.played.size(), 1u);
            EXPECT_EQ(placement.synth.played[0].frame, c.expectedFrame);
        }
    }
}

TEST(EventPlacer, AMelodyKeepsItsSpacingAndManyEventsInOneBlockAllLandInOrder) {
    Placement placement(128);
    // A melody about a quarter second apart, its first note from silence, and a burst of 300 events
    // sent within one block (a chord and its ends, many times over).
    std::vector<RecordingSynth::Played> expected;
    for (int note = 0; note < 4; ++note) {
        placement.Send(0x90 + note, note * 12032.0);
        expected.push_back({static_cast<std::uint32_t>(0x90 + note), note * 12032 + 128});
    }
    for (int i = 0; i < 300; ++i) {
        placement.Send(static_cast<std::uint32_t>(0x1000 + i), 60032.0 + i * 0.1);
        expected.push_back({static_cast<std::uint32_t>(0x1000 + i), 60160});
    }
    placement.RenderBlocks(std::vector<std::size_t>(500, 128));
    EXPECT_EQ(placement.synth.played, expected);
    EXPECT_TRUE(placement.queue.Empty());
}

TEST(EventPlacer, RenderingNowPlaysEveryQueuedEventAtTheFirstBoundary) {
    Placement placement(128);
    placement.Send(0x90, 1e9);
    placement.Send(0x80, 2e9);
    std::vector<float> buffer(2 * 100);
    placement.placer.RenderNow(buffer.data(), 100);
    EXPECT_EQ(placement.synth.played, (std::vector<RecordingSynth::Played>{{0x90, 0}, {0x80, 0}}));
}

TEST(TimedEventQueue, AFullQueueRefusesAndNothingInItIsLost) {
    TimedEventQueue queue;
    for (std::uint32_t i = 0; i < TimedEventQueue::kCapacity; ++i)
        ASSERT_TRUE(queue.Push({TimedEvent::Kind::Message, i, 0}));
    EXPECT_FALSE(queue.Push({TimedEvent::Kind::Message, 99999, 0}));
    for (std::uint32_t i = 0; i < TimedEventQueue::kCapacity; ++i) {
        ASSERT_NE(queue.Front(), nullptr);
        EXPECT_EQ(queue.Front()->message, i);
        queue.Pop();
    }
    EXPECT_TRUE(queue.Empty());
}

}  // namespace
}  // namespace winmm

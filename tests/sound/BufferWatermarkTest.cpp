/*
 * Drives a BufferWatermark through Gap and Played calls at chosen clock times and checks the
 * latency it settles on. Gap reports a stall and returns whether the latency grew. Played reports
 * normal playback and returns whether the latency shrank. With these limits the size runs 5, 10,
 * 20 ms as gaps come, and each 10 s without a counted gap lowers it by 5 ms.
 */
#include "BufferWatermark.h"

#include <gtest/gtest.h>

namespace winmm {
namespace {

using namespace std::chrono_literals;
using Clock = BufferWatermark::Clock;

constexpr BufferWatermark::Limits kLimits{
    .first = 5ms, .most = 20ms, .shrinkStep = 5ms, .quietSpell = 10s};

TEST(BufferWatermark, GrowsOnGapsUpToTheCapButNotForStallsTheCapCannotBridge) {
    BufferWatermark watermark(kLimits);
    const Clock::time_point start{};
    EXPECT_EQ(watermark.Latency(), 5ms);

    EXPECT_FALSE(watermark.Gap(start, 21ms)) << "a stall longer than the cap";
    EXPECT_EQ(watermark.Latency(), 5ms);

    EXPECT_TRUE(watermark.Gap(start + 1s, 8ms));
    EXPECT_EQ(watermark.Latency(), 10ms);
    EXPECT_TRUE(watermark.Gap(start + 2s, 20ms));
    EXPECT_EQ(watermark.Latency(), 20ms);
    EXPECT_FALSE(watermark.Gap(start + 3s, 3ms));
    EXPECT_EQ(watermark.Latency(), 20ms);
}

TEST(BufferWatermark, ShrinksAStepAfterEachQuietSpellDownToTheFirstSize) {
    BufferWatermark watermark(kLimits);
    const Clock::time_point start{};
    watermark.Gap(start, 1ms);
    watermark.Gap(start, 1ms);
    ASSERT_EQ(watermark.Latency(), 20ms);

    // Only 9 s have passed since the gaps at start, one short of the quiet spell.
    EXPECT_FALSE(watermark.Played(start + 9s));
    // A gap in the spell starts it again.
    watermark.Gap(start + 9s, 1ms);
    EXPECT_FALSE(watermark.Played(start + 18s));

    const struct {
        Clock::duration at;
        std::chrono::microseconds latency;
    } steps[] = {{19s, 15ms}, {25s, 15ms}, {29s, 10ms}, {39s, 5ms}, {49s, 5ms}};
    for (const auto& step : steps) {
        watermark.Played(start + step.at);
        EXPECT_EQ(watermark.Latency(), step.latency)
            << std::chrono::duration_cast<std::chrono::seconds>(step.at).count() << " s";
    }
}

TEST(BufferWatermark, AStallTheCapCannotBridgeLeavesTheQuietSpellRunning) {
    BufferWatermark watermark(kLimits);
    const Clock::time_point start{};
    watermark.Gap(start, 1ms);
    ASSERT_EQ(watermark.Latency(), 10ms);
    // A 100 ms stall is past the 20 ms cap, so the spell begun at start still ends at 10 s.
    watermark.Gap(start + 5s, 100ms);
    EXPECT_TRUE(watermark.Played(start + 10s));
    EXPECT_EQ(watermark.Latency(), 5ms);
}

}  // namespace
}  // namespace winmm

/*
 * Places queued events at FluidSynth's piece boundaries while rendering. Render cuts each block
 * into stretches ending where the count of frames rendered reaches the next multiple of 64, and at
 * each boundary it plays every event due before the middle of the coming piece. Only RenderPiece
 * advances the count, so the boundary test stays in step with the synthesizer.
 */
#include "EventPlacer.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <limits>

namespace winmm {

std::int64_t MonotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

void EventPlacer::Render(float* interleaved, std::size_t frames, std::int64_t blockStartNs) {
    constexpr std::int64_t piece = BlockSynth::kPieceFrames;
    std::size_t done = 0;
    while (done < frames) {
        // Only at a boundary of FluidSynth's pieces does an event take effect where it is played.
        if (rendered_ % piece == 0) {
            const std::int64_t boundary = static_cast<std::int64_t>(done);
            while (const TimedEvent* event = queue_.Front()) {
                const double dueFrame =
                    static_cast<double>(event->sentNs + latencyNs_ - blockStartNs) * sampleRate_ /
                    1e9;
                // With a boundary at frame 64, an event due at frame 95 rounds below 96 and plays
                // now; one due at 96 waits for frame 128.
                if (std::llround(dueFrame) >= boundary + piece / 2) break;
                synth_.Play(*event);
                queue_.Pop();
            }
        }
        const std::size_t toBoundary = static_cast<std::size_t>(piece - rendered_ % piece);
        const std::size_t count = std::min(toBoundary, frames - done);
        RenderPiece(interleaved + 2 * done, count);
        done += count;
    }
}

void EventPlacer::RenderNow(float* interleaved, std::size_t frames) {
    // Against this far start every due frame is hugely negative, so all queued events play at the
    // first boundary reached.
    Render(interleaved, frames, std::numeric_limits<std::int64_t>::max() / 2);
}

void EventPlacer::RenderPiece(float* interleaved, std::size_t frames) {
    synth_.Render(interleaved, frames);
    rendered_ += static_cast<std::int64_t>(frames);
}

}  // namespace winmm

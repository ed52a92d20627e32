#include "PulseOutput.h"

#include <pthread.h>
#include <pulse/pulseaudio.h>
#include <sched.h>

#include <algorithm>
#include <cmath>

#include "EventPlacer.h"

namespace winmm {
namespace {

using namespace std::chrono_literals;

// Each stream starts at 10 ms: at 5 ms this machine's servers left a gap of a millisecond or two
// in a note every few seconds even without a stall. The cap is what a player accepts between a
// key and its sound over a note still sounding: 20 ms, the sound of a piano seven metres away.
// Stalls of the whole machine longer than that are left to cause their gap. A size is kept for
// half a minute with no gap before it steps down, so a gap comes back seldom.
constexpr BufferWatermark::Limits kWatermark{
    .first = 10ms, .most = 20ms, .shrinkStep = 5ms, .quietSpell = 30s};
// Quieter than this (-80 dB) counts as silence.
constexpr float kAudibleLevel = 1e-4f;
// The server asks for more in pieces of about this size.
constexpr pa_usec_t kRequestUsec = 1'500;
// As the audio threads of sound servers run; granted to root or through the system's limits.
constexpr int kRealTimePriority = 60;
constexpr std::size_t kFrameBytes = 2 * sizeof(float);

void WakeWaiter(void* mainloop) {
    pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(mainloop), 0);
}

bool WaitUntilReady(pa_threaded_mainloop* mainloop, pa_context* context) {
    for (;;) {
        const pa_context_state_t state = pa_context_get_state(context);
        if (state == PA_CONTEXT_READY) return true;
        if (!PA_CONTEXT_IS_GOOD(state)) return false;
        pa_threaded_mainloop_wait(mainloop);
    }
}

bool WaitUntilReady(pa_threaded_mainloop* mainloop, pa_stream* stream) {
    for (;;) {
        const pa_stream_state_t state = pa_stream_get_state(stream);
        if (state == PA_STREAM_READY) return true;
        if (!PA_STREAM_IS_GOOD(state)) return false;
        pa_threaded_mainloop_wait(mainloop);
    }
}

pa_buffer_attr BufferFor(std::chrono::microseconds latency, const pa_sample_spec* spec) {
    pa_buffer_attr buffer{};
    buffer.maxlength = static_cast<std::uint32_t>(-1);
    buffer.tlength = static_cast<std::uint32_t>(pa_usec_to_bytes(latency.count(), spec));
    buffer.prebuf = static_cast<std::uint32_t>(-1);
    buffer.minreq = static_cast<std::uint32_t>(pa_usec_to_bytes(kRequestUsec, spec));
    buffer.fragsize = static_cast<std::uint32_t>(-1);
    return buffer;
}

void Forget(pa_operation* operation) {
    if (operation) pa_operation_unref(operation);
}

}  // namespace

std::unique_ptr<PulseOutput> PulseOutput::Open(double sampleRate, std::string& error) {
    std::unique_ptr<PulseOutput> output(new PulseOutput());
    if (!output->Connect(sampleRate, error)) return nullptr;
    return output;
}

bool PulseOutput::Connect(double sampleRate, std::string& error) {
    mainloop_ = pa_threaded_mainloop_new();
    if (!mainloop_) {
        error = "pulseaudio: no main loop";
        return false;
    }
    context_ = pa_context_new(pa_threaded_mainloop_get_api(mainloop_), "Velunka");
    if (!context_) {
        error = "pulseaudio: no context";
        return false;
    }
    spec_ = pa_sample_spec{PA_SAMPLE_FLOAT32LE, static_cast<std::uint32_t>(sampleRate), 2};
    pa_context_set_state_callback(
        context_, [](pa_context*, void* mainloop) { WakeWaiter(mainloop); }, mainloop_);
    pa_threaded_mainloop_lock(mainloop_);
    const bool ready =
        pa_threaded_mainloop_start(mainloop_) == 0 &&
        pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) == 0 &&
        WaitUntilReady(mainloop_, context_) && ConnectStream();
    if (!ready) error = std::string("pulseaudio: ") + pa_strerror(pa_context_errno(context_));
    pa_threaded_mainloop_unlock(mainloop_);
    return ready;
}

// With the main loop locked.
bool PulseOutput::ConnectStream() {
    stream_ = pa_stream_new(context_, "Velunka", &spec_, nullptr);
    if (!stream_) return false;
    watermark_.emplace(kWatermark);
    sounding_ = false;
    pa_stream_set_state_callback(
        stream_, [](pa_stream*, void* mainloop) { WakeWaiter(mainloop); }, mainloop_);
    pa_stream_set_write_callback(
        stream_,
        [](pa_stream* stream, std::size_t bytes, void* self) {
            static_cast<PulseOutput*>(self)->Write(stream, bytes);
        },
        this);
    pa_stream_set_underflow_callback(
        stream_,
        [](pa_stream* stream, void* self) { static_cast<PulseOutput*>(self)->Underflow(stream); },
        this);
    pa_stream_set_latency_update_callback(
        stream_,
        [](pa_stream* stream, void* self) {
            auto* output = static_cast<PulseOutput*>(self);
            if (stream == output->stream_) output->timingReported_ = true;
        },
        this);
    const pa_buffer_attr buffer = BufferFor(watermark_->Latency(), &spec_);
    const auto flags = static_cast<pa_stream_flags_t>(
        PA_STREAM_ADJUST_LATENCY | PA_STREAM_AUTO_TIMING_UPDATE | PA_STREAM_INTERPOLATE_TIMING);
    return pa_stream_connect_playback(stream_, nullptr, &buffer, flags, nullptr, nullptr) == 0 &&
           WaitUntilReady(mainloop_, stream_);
}

// With the main loop locked.
void PulseOutput::DisconnectStream() {
    if (!stream_) return;
    pa_stream_set_write_callback(stream_, nullptr, nullptr);
    pa_stream_set_underflow_callback(stream_, nullptr, nullptr);
    pa_stream_set_latency_update_callback(stream_, nullptr, nullptr);
    pa_stream_disconnect(stream_);
    pa_stream_unref(stream_);
    stream_ = nullptr;
}

// On the main loop's thread, which therefore is the audio thread: the synthesizer renders
// straight into the server's buffer.
void PulseOutput::Write(pa_stream* stream, std::size_t bytes) {
    // A request already on its way when the stream was ended.
    if (stream != stream_) return;
    if (!realTimeTried_) {
        realTimeTried_ = true;
        const sched_param priority{.sched_priority = kRealTimePriority};
        pthread_setschedparam(pthread_self(), SCHED_FIFO, &priority);
    }
    // Dry while nothing sounds: the next note is written by Sound().
    if (sounding_) RenderAndWrite(bytes);
}

// With the main loop locked.
void PulseOutput::RenderAndWrite(std::size_t bytes) {
    void* data = nullptr;
    if (bytes < kFrameBytes || pa_stream_begin_write(stream_, &data, &bytes) != 0 || !data) return;
    const std::size_t frames = bytes / kFrameBytes;
    float* samples = static_cast<float*>(data);
    const std::int64_t blockStart = BlockStartNs();
    if (placer_) {
        placer_->SetTiming(spec_.rate, std::chrono::nanoseconds(watermark_->Latency()).count() +
                                           static_cast<std::int64_t>(kRequestUsec) * 1000);
        placer_->Render(samples, frames, blockStart);
    } else {
        std::fill(samples, samples + 2 * frames, 0.0f);
    }
    const bool notesLeft = placer_ && placer_->Busy();
    const bool audible = std::any_of(samples, samples + 2 * frames, [](float sample) {
        return std::fabs(sample) > kAudibleLevel;
    });
    // The last note and the room's echo of it have died away: the stream plays out what it has.
    if (!notesLeft && !audible) {
        pa_stream_cancel_write(stream_);
        sounding_ = false;
        return;
    }
    pa_stream_write(stream_, data, frames * kFrameBytes, nullptr, 0, PA_SEEK_RELATIVE);
    framesWritten_ += frames;
    const Clock::time_point now = Clock::now();
    longestAway_ = std::max(longestAway_, now - lastWrite_);
    lastWrite_ = now;
    if (watermark_->Played(now)) ApplyLatency();
}

void PulseOutput::Start(EventPlacer& placer) {
    pa_threaded_mainloop_lock(mainloop_);
    placer_ = &placer;
    pa_threaded_mainloop_unlock(mainloop_);
}

// With the main loop locked: when the next frame written is heard. The server's clock drifts
// against ours, so once the server has reported its timing since the sound began, its latency
// says it; until then the frames written count from the write that began the sound.
std::int64_t PulseOutput::BlockStartNs() const {
    pa_usec_t usec = 0;
    int negative = 0;
    if (timingReported_ && pa_stream_get_latency(stream_, &usec, &negative) == 0)
        return MonotonicNs() + (negative ? 0 : static_cast<std::int64_t>(usec) * 1000);
    return anchorNs_ + static_cast<std::int64_t>(
                           static_cast<double>(framesWritten_ - anchorFrame_) * 1e9 / spec_.rate);
}

// With the main loop locked: the next frame written plays after what the server still holds,
// the sink's own latency at least.
void PulseOutput::Anchor() {
    pa_usec_t usec = 0;
    int negative = 0;
    const bool reported = pa_stream_get_latency(stream_, &usec, &negative) == 0 && !negative;
    anchorNs_ = MonotonicNs() + (reported ? static_cast<std::int64_t>(usec) * 1000 : 0);
    anchorFrame_ = framesWritten_;
    timingReported_ = false;
}

PulseOutput::Latency PulseOutput::Sound() {
    pa_threaded_mainloop_lock(mainloop_);
    Latency latency{watermark_ ? watermark_->Latency() : kWatermark.first, std::nullopt};
    const bool fromSilence = stream_ && !sounding_;
    if (fromSilence) {
        sounding_ = true;
        soundingSince_ = lastWrite_ = Clock::now();
        longestAway_ = {};
        Anchor();
        RenderAndWrite(pa_stream_writable_size(stream_));
    }
    pa_usec_t usec = 0;
    int negative = 0;
    if (stream_ && pa_stream_get_latency(stream_, &usec, &negative) == 0)
        latency.got = std::chrono::microseconds(negative ? 0 : usec);
    // Below the prebuffering mark (a stream that ran dry waits for it) it plays all the same.
    // After this the server's timing reports are stale until the next one.
    if (fromSilence) Forget(pa_stream_trigger(stream_, nullptr, nullptr));
    pa_threaded_mainloop_unlock(mainloop_);
    return latency;
}

void PulseOutput::Pause() {
    pa_threaded_mainloop_lock(mainloop_);
    DisconnectStream();
    pa_threaded_mainloop_unlock(mainloop_);
}

bool PulseOutput::Resume() {
    pa_threaded_mainloop_lock(mainloop_);
    const bool ready = stream_ || ConnectStream();
    if (!ready) DisconnectStream();
    pa_threaded_mainloop_unlock(mainloop_);
    return ready;
}

bool PulseOutput::Broken() const {
    pa_threaded_mainloop_lock(mainloop_);
    const bool broken = !PA_CONTEXT_IS_GOOD(pa_context_get_state(context_)) ||
                        (stream_ && !PA_STREAM_IS_GOOD(pa_stream_get_state(stream_)));
    pa_threaded_mainloop_unlock(mainloop_);
    return broken;
}

// On the main loop's thread, after the server found the buffer empty.
void PulseOutput::Underflow(pa_stream* stream) {
    // Running dry after the last note died away is what we want; the report of that may come
    // just after the next note woke the stream.
    if (stream != stream_ || !sounding_ ||
        Clock::now() - soundingSince_ < watermark_->Latency() + kWatermark.first)
        return;
    // What is written from now on plays when written: the frames' times start again from now.
    Anchor();
    const Clock::duration away = std::max(longestAway_, Clock::now() - lastWrite_);
    longestAway_ = {};
    if (watermark_->Gap(Clock::now(), away)) ApplyLatency();
}

// With the main loop locked.
void PulseOutput::ApplyLatency() {
    const pa_buffer_attr buffer = BufferFor(watermark_->Latency(), &spec_);
    Forget(pa_stream_set_buffer_attr(stream_, &buffer, nullptr, nullptr));
}

PulseOutput::~PulseOutput() {
    if (mainloop_) pa_threaded_mainloop_stop(mainloop_);
    DisconnectStream();
    if (context_) {
        pa_context_disconnect(context_);
        pa_context_unref(context_);
    }
    if (mainloop_) pa_threaded_mainloop_free(mainloop_);
}

}  // namespace winmm

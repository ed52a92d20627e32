/*
 * Plays the EventPlacer's sound through a PipeWire stream. Connect starts a thread loop, connects
 * to the server and makes a stream that asks for float stereo at the synth's rate. It then waits
 * under the loop's lock until the format callback reports the graph's rate, or until an error or a
 * state change marks the stream failed. Process then renders each cycle on PipeWire's real-time
 * thread straight into the mapped buffer, leaving the cycle length and delay in atomics for Sound.
 * Pause and Resume switch the stream between inactive and active, and a stream once broken is
 * never resumed.
 */
#include "PipeWireOutput.h"

#include <pipewire/pipewire.h>
#include <spa/param/audio/format-utils.h>
#include <spa/utils/result.h>

#include <algorithm>
#include <mutex>

#include "EventPlacer.h"

namespace winmm {
namespace {

constexpr std::uint32_t kChannels = 2;
constexpr std::uint32_t kStride = kChannels * sizeof(float);
// A server that plays no sound (one run only for screen sharing, say) never links the stream.
constexpr int kNegotiationSeconds = 2;

// The call_once makes pw_init and the log level run once per process, however many outputs are
// opened.
void InitPipeWire() {
    static std::once_flag once;
    std::call_once(once, [] {
        pw_init(nullptr, nullptr);
        // A server that goes away is a state of ours, not a message for the terminal.
        pw_log_set_level(SPA_LOG_LEVEL_NONE);
    });
}

}  // namespace

// The hooks and event tables stay registered with PipeWire while the output lives, so they are
// held here behind a pointer whose address does not change.
struct PipeWireOutput::Listeners {
    spa_hook core{};
    spa_hook stream{};
    pw_core_events coreEvents{};
    pw_stream_events streamEvents{};
};

std::unique_ptr<PipeWireOutput> PipeWireOutput::Open(double sampleRate, std::string& error) {
    std::unique_ptr<PipeWireOutput> output(new PipeWireOutput());
    if (!output->Connect(sampleRate, error)) return nullptr;
    return output;
}

bool PipeWireOutput::Connect(double sampleRate, std::string& error) {
    InitPipeWire();
    listeners_ = std::make_unique<Listeners>();
    loop_ = pw_thread_loop_new("velunka-pipewire", nullptr);
    if (!loop_) {
        error = "pipewire: no thread loop";
        return false;
    }
    // The real-time client configuration: the data thread asks for real-time priority.
    context_ = pw_context_new(pw_thread_loop_get_loop(loop_),
                              pw_properties_new(PW_KEY_CONFIG_NAME, "client-rt.conf", nullptr), 0);
    if (!context_ || pw_thread_loop_start(loop_) != 0) {
        error = "pipewire: no context";
        return false;
    }
    // The lock keeps the loop's thread out of the core, the stream and the wait below until they
    // are set up, and every return from here on unlocks it.
    pw_thread_loop_lock(loop_);
    core_ = pw_context_connect(context_, nullptr, 0);
    if (!core_) {
        pw_thread_loop_unlock(loop_);
        error = "pipewire: no server";
        return false;
    }
    listeners_->coreEvents.version = PW_VERSION_CORE_EVENTS;
    // Only an error on the core object itself marks the output broken, and the signal wakes the
    // wait in Connect.
    listeners_->coreEvents.error = [](void* self, std::uint32_t id, int, int, const char*) {
        if (id != PW_ID_CORE) return;
        auto* output = static_cast<PipeWireOutput*>(self);
        output->broken_ = true;
        output->failed_ = true;
        pw_thread_loop_signal(output->loop_, false);
    };
    pw_core_add_listener(core_, &listeners_->core, &listeners_->coreEvents, this);

    // The node latency is written as frames over rate.
    const std::string latency = std::to_string(kQuantumFrames) + "/" + std::to_string(kQuantumRate);
    stream_ =
        pw_stream_new(core_, "Velunka",
                      pw_properties_new(PW_KEY_MEDIA_TYPE, "Audio", PW_KEY_MEDIA_CATEGORY,
                                        "Playback", PW_KEY_MEDIA_ROLE, "Music", PW_KEY_APP_NAME,
                                        "Velunka", PW_KEY_NODE_LATENCY, latency.c_str(), nullptr));
    if (!stream_) {
        pw_thread_loop_unlock(loop_);
        error = "pipewire: no stream";
        return false;
    }
    listeners_->streamEvents.version = PW_VERSION_STREAM_EVENTS;
    listeners_->streamEvents.state_changed = [](void* self, pw_stream_state, pw_stream_state state,
                                                const char* why) {
        static_cast<PipeWireOutput*>(self)->OnStateChanged(state, why);
    };
    listeners_->streamEvents.param_changed = [](void* self, std::uint32_t id,
                                                const spa_pod* param) {
        static_cast<PipeWireOutput*>(self)->OnParamChanged(id, param);
    };
    listeners_->streamEvents.process = [](void* self) {
        static_cast<PipeWireOutput*>(self)->Process();
    };
    pw_stream_add_listener(stream_, &listeners_->stream, &listeners_->streamEvents, this);

    std::uint8_t podBuffer[1024];
    spa_pod_builder builder{};
    spa_pod_builder_init(&builder, podBuffer, sizeof podBuffer);
    spa_audio_info_raw info{};
    info.format = SPA_AUDIO_FORMAT_F32;
    info.channels = kChannels;
    // Left unset, the graph's own rate is taken and nothing resamples.
    info.rate = static_cast<std::uint32_t>(sampleRate);
    info.position[0] = SPA_AUDIO_CHANNEL_FL;
    info.position[1] = SPA_AUDIO_CHANNEL_FR;
    const spa_pod* params[] = {spa_format_audio_raw_build(&builder, SPA_PARAM_EnumFormat, &info)};
    const auto flags = static_cast<pw_stream_flags>(
        PW_STREAM_FLAG_AUTOCONNECT | PW_STREAM_FLAG_MAP_BUFFERS | PW_STREAM_FLAG_RT_PROCESS);
    // Each timed wait lasts up to two seconds and ends early on a signal from a callback; a
    // timeout gives a nonzero result and ends the loop.
    bool ready = pw_stream_connect(stream_, PW_DIRECTION_OUTPUT, PW_ID_ANY, flags, params, 1) == 0;
    while (ready && rate_.load() == 0 && !failed_)
        ready = pw_thread_loop_timed_wait(loop_, kNegotiationSeconds) == 0;
    ready = ready && rate_.load() != 0 && !failed_;
    pw_thread_loop_unlock(loop_);
    if (!ready) error = "pipewire: the stream was not linked to a sink";
    return ready;
}

// On the loop's thread.
void PipeWireOutput::OnStateChanged(int state, const char*) {
    // A stream that falls back to unconnected counts as broken too, so Resume reports failure from
    // then on.
    if (state == PW_STREAM_STATE_ERROR || state == PW_STREAM_STATE_UNCONNECTED) {
        failed_ = true;
        broken_ = true;
    }
    pw_thread_loop_signal(loop_, false);
}

// On the loop's thread: the format the graph chose.
void PipeWireOutput::OnParamChanged(std::uint32_t id, const spa_pod* param) {
    if (id != SPA_PARAM_Format || param == nullptr) return;
    spa_audio_info_raw info{};
    if (spa_format_audio_raw_parse(param, &info) < 0) return;
    // A nonzero rate is what ends the wait in Connect.
    rate_ = info.rate;
    pw_thread_loop_signal(loop_, false);
}

// On PipeWire's real-time thread, once a graph cycle: no lock, allocation or system call.
void PipeWireOutput::Process() {
    pw_buffer* buffer = pw_stream_dequeue_buffer(stream_);
    if (!buffer) return;
    spa_data& data = buffer->buffer->datas[0];
    auto* samples = static_cast<float*>(data.data);
    if (samples) {
        // Each frame takes 8 bytes, so 8192 bytes give 1024 frames, and a request for 256 cuts
        // that to 256.
        std::uint32_t frames = data.maxsize / kStride;
        if (buffer->requested) frames = std::min<std::uint32_t>(buffer->requested, frames);
        pw_time time{};
        pw_stream_get_time_n(stream_, &time, sizeof time);
        if (EventPlacer* placer = placer_.load(std::memory_order_acquire)) {
            // One quantum of latency: an event sent during a cycle is due within the next one.
            if (frames != quantum_.load(std::memory_order_relaxed)) {
                const double rate = rate_.load(std::memory_order_relaxed);
                placer->SetTiming(rate, static_cast<std::int64_t>(frames * 1e9 / rate));
            }
            placer->Render(samples, frames, time.now);
        } else {
            std::fill(samples, samples + frames * kChannels, 0.0f);
        }
        // The stores come after rendering and are read by Sound on other threads.
        quantum_.store(frames, std::memory_order_relaxed);
        delay_.store(time.delay, std::memory_order_relaxed);
        // The chunk tells the server how many bytes this cycle holds.
        data.chunk->offset = 0;
        data.chunk->stride = kStride;
        data.chunk->size = frames * kStride;
    }
    // The buffer goes back to the stream in either case.
    pw_stream_queue_buffer(stream_, buffer);
}

void PipeWireOutput::Start(EventPlacer& placer) {
    placer_.store(&placer, std::memory_order_release);
}

PipeWireOutput::Latency PipeWireOutput::Sound() {
    using std::chrono::microseconds;
    const double rate = rate_.load();
    const auto toMicroseconds = [rate](double frames) {
        return microseconds(static_cast<std::int64_t>(frames * 1e6 / rate));
    };
    // Converting the quantum to this stream's rate and then to microseconds gives kQuantumFrames /
    // kQuantumRate seconds whatever the rate.
    Latency latency{toMicroseconds(kQuantumFrames * rate / kQuantumRate), std::nullopt};
    // The got value is the last cycle plus the delay PipeWire reported, in frames: 256 + 512 at
    // 48000 Hz give 16000 µs.
    if (const std::uint32_t quantum = quantum_.load(std::memory_order_relaxed))
        latency.got = toMicroseconds(quantum + static_cast<double>(delay_.load()));
    return latency;
}

void PipeWireOutput::Pause() {
    pw_thread_loop_lock(loop_);
    // Deactivating the stream stops its cycles but keeps the connection to the server.
    if (active_) pw_stream_set_active(stream_, false);
    active_ = false;
    pw_thread_loop_unlock(loop_);
}

bool PipeWireOutput::Resume() {
    pw_thread_loop_lock(loop_);
    // A broken stream is never reactivated, and true means both active and not broken.
    if (!active_ && !broken_) active_ = pw_stream_set_active(stream_, true) == 0;
    pw_thread_loop_unlock(loop_);
    return active_ && !broken_;
}

PipeWireOutput::~PipeWireOutput() {
    // The loop stops first so no callback runs while the stream, core and context are torn down,
    // and it is destroyed last because they were made on it.
    if (loop_) pw_thread_loop_stop(loop_);
    if (stream_) pw_stream_destroy(stream_);
    if (core_) pw_core_disconnect(core_);
    if (context_) pw_context_destroy(context_);
    if (loop_) pw_thread_loop_destroy(loop_);
}

}  // namespace winmm

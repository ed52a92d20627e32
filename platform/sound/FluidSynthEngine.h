// FluidSynth with a General MIDI soundfont: the sound behind the synth device.
#pragma once

#include <fluidsynth.h>

#include <bitset>
#include <cstdint>
#include <future>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "AudioOutputs.h"
#include "EventPlacer.h"
#include "LatencyLog.h"
#include "TimedEvents.h"
#include "winmm/SystemOrder.h"
#include "winmm/mmsystem.h"

namespace winmm {

struct EngineConfig {
    std::string soundfont;                         // empty: none was found
    std::vector<std::string> soundfontsLookedFor;  // named when none was found
    // false: no audio output; the sound is pulled with Render().
    bool audio = true;
    // Tried in this order; FluidSynth drivers this build lacks are skipped.
    std::vector<std::string> outputs{kSoundOutputOrder.begin(), kSoundOutputOrder.end()};
    OutputOpener openOutput = OpenSystemOutput;
    // More FluidSynth settings by name, the value as text ("synth.reverb.active", "0").
    std::vector<std::pair<std::string, std::string>> extraSettings;
    // Where the output latency at each note-on is written (LatencyLog); empty: nowhere.
    std::string latencyLog;
};

// The output, the synth and the soundfont are made at the first Open and kept; the synth renders
// at the output's rate. ReleaseAudioIfClosed pauses the output (the connection to the server
// stays for the next Open). Messages reach FluidSynth through a queue without locks, played on
// the output's audio thread at the time they were sent plus the output's latency; only a program
// change is played at once by the sender, as it reads the instrument's samples. All members may
// be called from any thread.
class FluidSynthEngine {
  public:
    explicit FluidSynthEngine(EngineConfig config);
    ~FluidSynthEngine();

    // Starts on a thread of its own what the first Open would do (loading the soundfont, making
    // the audio driver), so that it overlaps the start of the window library; Open waits for
    // that. The first instrument's samples are read after it, before any message is played.
    void Prepare();
    MMRESULT Open();
    void Send(std::uint32_t message);
    // Ends every sound at once; the audio driver stays.
    void Close();
    void ReleaseAudioIfClosed();

    bool HasAudio() const;
    // Renders the next frames (both spans of one length), every queued message played at once;
    // silence before the first Open. For an engine without audio output.
    void Render(std::span<float> left, std::span<float> right);
    // What FluidSynth and the audio libraries said since this engine was made.
    std::string Diagnostics() const;
    // Why the last Open failed, in a few words.
    std::string OpenFailure() const;

  private:
    template <auto destroy>
    struct Deleter {
        template <typename T>
        void operator()(T* handle) const {
            destroy(handle);
        }
    };

    MMRESULT OpenLocked(bool withFirstInstrument);
    MMRESULT CheckSoundfont();
    MMRESULT LoadSoundfont(bool withFirstInstrument, double sampleRate);
    void LoadProgram(int program);
    bool SoundfontLoaded() const;
    MMRESULT StartAudio();
    MMRESULT RecoverAudio();
    void Queue(const TimedEvent& event);

    const EngineConfig config_;
    const std::uint64_t logStart_;
    mutable std::mutex mutex_;
    std::unique_ptr<fluid_settings_t, Deleter<delete_fluid_settings>> settings_;
    std::unique_ptr<fluid_synth_t, Deleter<delete_fluid_synth>> synth_;
    TimedEventQueue queue_;
    std::unique_ptr<BlockSynth> blockSynth_;
    std::unique_ptr<EventPlacer> placer_;
    std::unique_ptr<AudioOutput> output_;  // after what it renders from: destroyed first
    std::unique_ptr<LatencyLog> latencyLog_;
    bool open_ = false;
    // The soundfont is loaded one program at a time (its presets in every bank), as the
    // program changes ask for them; all at once when it cannot be cut so.
    std::bitset<128> programsLoaded_;
    bool wholeSoundfontLoaded_ = false;
    std::string openFailure_;
    std::shared_future<void> openable_;
    std::shared_future<void> prepared_;
};

// The result of an audio driver that could not be made, from what the drivers logged: a device
// in use by another program is MMSYSERR_ALLOCATED, anything else MIDIERR_NODEVICE.
MMRESULT AudioFailureResult(std::string_view driverLog);

}  // namespace winmm

#include "FluidSynthEngine.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "LibraryLog.h"
#include "ShortMessage.h"
#include "SubsetLoader.h"

namespace winmm {
namespace {

// Without an output to set it.
constexpr double kSampleRate = 44100.0;
// The program plays on this channel only; no other channel gets a preset, so no other
// instrument's samples (the drum kit on channel 10 among them) are read into memory.
constexpr int kProgramChannel = 0;
constexpr int kFirstProgram = 0;
// FluidSynth's own drivers (PipeWire, ALSA) render in periods of this many frames.
constexpr int kPeriodFrames = 64;
// A chord of four with its release tails and the reference note need a few dozen voices at most;
// every voice the synthesizer keeps costs start-up time and memory.
constexpr int kPolyphony = 64;

std::vector<std::string> AudioDriversOfThisBuild(fluid_settings_t* settings) {
    std::vector<std::string> names;
    fluid_settings_foreach_option(
        settings, "audio.driver", &names, [](void* data, const char*, const char* option) {
            static_cast<std::vector<std::string>*>(data)->emplace_back(option);
        });
    return names;
}

void ApplySetting(fluid_settings_t* settings, const std::string& name, const std::string& value) {
    switch (fluid_settings_get_type(settings, name.c_str())) {
        case FLUID_INT_TYPE:
            fluid_settings_setint(settings, name.c_str(), std::atoi(value.c_str()));
            break;
        case FLUID_NUM_TYPE:
            fluid_settings_setnum(settings, name.c_str(), std::atof(value.c_str()));
            break;
        default:
            fluid_settings_setstr(settings, name.c_str(), value.c_str());
    }
}

std::string Joined(const std::vector<std::string>& items) {
    std::string joined;
    for (const std::string& item : items) joined += (joined.empty() ? "" : ", ") + item;
    return joined;
}

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    std::ranges::transform(lowered, lowered.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

class FluidBlockSynth : public BlockSynth {
  public:
    explicit FluidBlockSynth(fluid_synth_t* synth) : synth_(synth) {}
    void Play(const TimedEvent& event) override {
        if (event.kind == TimedEvent::Kind::AllSoundsOff)
            fluid_synth_all_sounds_off(synth_, -1);
        else
            PlayShortMessage(synth_, event.message);
    }
    void Render(float* interleaved, std::size_t frames) override {
        fluid_synth_write_float(synth_, static_cast<int>(frames), interleaved, 0, 2, interleaved, 1,
                                2);
    }
    bool Sounding() const override { return fluid_synth_get_active_voice_count(synth_) > 0; }

  private:
    fluid_synth_t* synth_;
};

}  // namespace

MMRESULT AudioFailureResult(std::string_view driverLog) {
    const std::string log = Lowered(driverLog);
    // ALSA: "... audio device is used by another application"; PulseAudio and others pass on
    // strerror(EBUSY): "Device or resource busy".
    if (log.find("used by another application") != std::string::npos ||
        log.find("resource busy") != std::string::npos)
        return MMSYSERR_ALLOCATED;
    return MIDIERR_NODEVICE;
}

FluidSynthEngine::FluidSynthEngine(EngineConfig config)
    : config_(std::move(config)), logStart_(LibraryLog::Instance().Mark()) {
    if (!config_.latencyLog.empty()) latencyLog_ = LatencyLog::Create(config_.latencyLog);
}

FluidSynthEngine::~FluidSynthEngine() {
    if (prepared_.valid()) prepared_.wait();
}

void FluidSynthEngine::Prepare() {
    if (prepared_.valid()) return;
    std::promise<void> openable;
    openable_ = openable.get_future().share();
    prepared_ = std::async(std::launch::async, [this, openable = std::move(openable)]() mutable {
                    fluid_synth_t* synth = nullptr;
                    {
                        std::lock_guard lock(mutex_);
                        // A failure is left for Open to meet again and report.
                        if (OpenLocked(false) == MMSYSERR_NOERROR) open_ = false;
                        synth = synth_.get();
                    }
                    openable.set_value();
                    // Outside our lock, so that Open need not wait for it; Send does.
                    if (synth) fluid_synth_program_change(synth, kProgramChannel, kFirstProgram);
                }).share();
}

MMRESULT FluidSynthEngine::Open() {
    if (openable_.valid()) openable_.wait();
    std::lock_guard lock(mutex_);
    return OpenLocked(true);
}

// The output comes before the synth, which renders at the output's rate.
MMRESULT FluidSynthEngine::OpenLocked(bool withFirstInstrument) {
    openFailure_.clear();
    if (!synth_) {
        if (const MMRESULT result = CheckSoundfont(); result != MMSYSERR_NOERROR) return result;
    }
    if (output_ && output_->Paused() && !output_->Resume()) output_.reset();
    if (const MMRESULT result = RecoverAudio(); result != MMSYSERR_NOERROR) return result;
    if (!synth_) {
        const double rate = output_ ? output_->SampleRate() : kSampleRate;
        if (const MMRESULT result = LoadSoundfont(withFirstInstrument, rate);
            result != MMSYSERR_NOERROR)
            return result;
        if (output_) output_->Start(*placer_);
    }
    open_ = true;
    return MMSYSERR_NOERROR;
}

// A sound server that went away and came back needs a new connection; one still away fails,
// and the next open or note tries again.
MMRESULT FluidSynthEngine::RecoverAudio() {
    if (output_ && output_->Broken()) output_.reset();
    if (config_.audio && !output_) return StartAudio();
    return MMSYSERR_NOERROR;
}

MMRESULT FluidSynthEngine::CheckSoundfont() {
    LibraryLog& log = LibraryLog::Instance();
    if (config_.soundfont.empty()) {
        openFailure_ = "no soundfont at " + Joined(config_.soundfontsLookedFor);
        log.Append(openFailure_);
        return MIDIERR_NODEVICE;
    }
    // Checked first: the fallback reader for other formats complains on the terminal about
    // files that are no RIFF file at all.
    if (!fluid_is_soundfont(config_.soundfont.c_str())) {
        std::error_code error;
        openFailure_ = std::filesystem::exists(config_.soundfont, error)
                           ? "not a soundfont: " + config_.soundfont
                           : "no soundfont at " + config_.soundfont;
        log.Append(openFailure_);
        return MIDIERR_NODEVICE;
    }
    if (!settings_) {
        settings_.reset(new_fluid_settings());
        if (!settings_) return MMSYSERR_NOMEM;
        fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
        fluid_settings_setnum(settings_.get(), "synth.sample-rate", kSampleRate);
        fluid_settings_setint(settings_.get(), "audio.period-size", kPeriodFrames);
        fluid_settings_setint(settings_.get(), "synth.polyphony", kPolyphony);
        for (const auto& [name, value] : config_.extraSettings)
            ApplySetting(settings_.get(), name, value);
    }
    return MMSYSERR_NOERROR;
}

MMRESULT FluidSynthEngine::LoadSoundfont(bool withFirstInstrument, double sampleRate) {
    LibraryLog& log = LibraryLog::Instance();
    fluid_settings_setnum(settings_.get(), "synth.sample-rate", sampleRate);
    decltype(synth_) synth(new_fluid_synth(settings_.get()));
    if (!synth) return MMSYSERR_NOMEM;
    if (fluid_sfloader_t* loader = NewSubsetLoader(settings_.get()))
        fluid_synth_add_sfloader(synth.get(), loader);
    synth_ = std::move(synth);
    log.CaptureGLibMessages([&] {
        LoadProgram(kFirstProgram);
        // Its samples are read here rather than at the first note.
        if (SoundfontLoaded() && withFirstInstrument)
            fluid_synth_program_change(synth_.get(), kProgramChannel, kFirstProgram);
    });
    if (!SoundfontLoaded()) {
        synth_.reset();
        openFailure_ = "the soundfont could not be read: " + config_.soundfont;
        return MIDIERR_NODEVICE;
    }
    blockSynth_ = std::make_unique<FluidBlockSynth>(synth_.get());
    placer_ = std::make_unique<EventPlacer>(queue_, *blockSynth_);
    return MMSYSERR_NOERROR;
}

bool FluidSynthEngine::SoundfontLoaded() const {
    return wholeSoundfontLoaded_ || programsLoaded_.any();
}

void FluidSynthEngine::LoadProgram(int program) {
    if (wholeSoundfontLoaded_ || programsLoaded_.test(static_cast<std::size_t>(program))) return;
    const std::string subset = SubsetName(config_.soundfont, program);
    if (fluid_synth_sfload(synth_.get(), subset.c_str(), 0) != FLUID_FAILED) {
        programsLoaded_.set(static_cast<std::size_t>(program));
        return;
    }
    // A soundfont laid out otherwise, or one without this program: loaded whole, as it comes.
    wholeSoundfontLoaded_ =
        fluid_synth_sfload(synth_.get(), config_.soundfont.c_str(), 0) != FLUID_FAILED;
}

MMRESULT FluidSynthEngine::StartAudio() {
    LibraryLog& log = LibraryLog::Instance();
    const std::uint64_t attemptsStart = log.Mark();
    const std::vector<std::string> available = AudioDriversOfThisBuild(settings_.get());
    // A new output after the server came back plays at the rate the synth has.
    double rate = 0.0;
    if (synth_) fluid_settings_getnum(settings_.get(), "synth.sample-rate", &rate);
    std::vector<std::string> tried;
    for (const std::string& name : config_.outputs) {
        const bool ours = name == "pipewire" || name == "pulseaudio";
        if (!ours && std::ranges::find(available, name) == available.end()) continue;
        tried.push_back(name);
        std::string error;
        output_ = config_.openOutput(name, rate, settings_.get(), error);
        if (output_) {
            if (placer_) output_->Start(*placer_);
            return MMSYSERR_NOERROR;
        }
        if (!error.empty()) log.Append(error);
    }
    log.Append("no audio output could be opened");
    const MMRESULT result = AudioFailureResult(log.Since(attemptsStart));
    if (tried.empty())
        openFailure_ = "FluidSynth has none of the audio drivers " + Joined(config_.outputs);
    else if (result == MMSYSERR_ALLOCATED)
        openFailure_ =
            "the audio device is in use by another program (tried " + Joined(tried) + ")";
    else
        openFailure_ = "no sound server answered and no ALSA device could be opened (tried " +
                       Joined(tried) + ")";
    return result;
}

void FluidSynthEngine::Send(std::uint32_t message) {
    if (prepared_.valid()) prepared_.wait();
    std::lock_guard lock(mutex_);
    // While the output is open the server may have gone and come back: a note finds out.
    const bool noteOn = IsNoteOn(message);
    if (open_ && noteOn) RecoverAudio();
    if (!synth_) return;
    if (const int program = ProgramChangeProgram(message); program >= 0) {
        // Selecting the instrument reads its samples: here, never on the audio thread.
        LibraryLog::Instance().CaptureGLibMessages([&] {
            LoadProgram(program);
            PlayShortMessage(synth_.get(), message);
        });
        return;
    }
    Queue({TimedEvent::Kind::Message, message, MonotonicNs()});
    if (noteOn && output_ && !output_->Paused()) {
        const AudioOutput::Latency latency = output_->Sound();
        if (latencyLog_) latencyLog_->Record(latency.asked, latency.got);
    }
}

void FluidSynthEngine::Queue(const TimedEvent& event) {
    if (!queue_.Push(event))
        LibraryLog::Instance().Append("a MIDI message was dropped: the audio thread is behind");
}

void FluidSynthEngine::Close() {
    std::lock_guard lock(mutex_);
    open_ = false;
    // Every voice ends; only the reverb and chorus ring out, as in a room.
    if (synth_) Queue({TimedEvent::Kind::AllSoundsOff, 0, MonotonicNs()});
    if (output_ && !output_->Paused()) output_->Sound();
}

void FluidSynthEngine::ReleaseAudioIfClosed() {
    std::lock_guard lock(mutex_);
    if (open_) return;
    // Our outputs keep their connection, PulseAudio's the buffer size it settled on.
    if (output_) output_->Pause();
}

bool FluidSynthEngine::HasAudio() const {
    std::lock_guard lock(mutex_);
    return output_ && !output_->Paused();
}

void FluidSynthEngine::Render(std::span<float> left, std::span<float> right) {
    std::lock_guard lock(mutex_);
    const std::size_t frames = std::min(left.size(), right.size());
    if (!placer_) {
        std::ranges::fill(left, 0.0f);
        std::ranges::fill(right, 0.0f);
        return;
    }
    std::vector<float> interleaved(2 * frames);
    placer_->RenderNow(interleaved.data(), frames);
    for (std::size_t i = 0; i < frames; ++i) {
        left[i] = interleaved[2 * i];
        right[i] = interleaved[2 * i + 1];
    }
}

std::string FluidSynthEngine::Diagnostics() const {
    return LibraryLog::Instance().Since(logStart_);
}

std::string FluidSynthEngine::OpenFailure() const {
    std::lock_guard lock(mutex_);
    return openFailure_;
}

}  // namespace winmm

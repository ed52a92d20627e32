/*
 * Opens FluidSynthEngine on broken soundfonts, missing drivers and fake audio outputs, and checks
 * the MMRESULT, the failure text and what reaches the terminal. FakeOutputs supplies the opener
 * through EngineConfig::openOutput. That lets the order outputs are tried in, and the pausing and
 * reopening around Close, be watched without a sound server. AudioFailureResult is checked on its
 * own, as a mapping from FluidSynth's log text to a result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "FluidSynthEngine.h"
#include "Soundfont.h"
#include "TempDir.h"

namespace winmm {
namespace {

// A config with audio off, so Open depends only on the soundfont.
EngineConfig Offline(std::string soundfont) {
    EngineConfig config;
    config.soundfont = std::move(soundfont);
    config.audio = false;
    return config;
}

// The system's soundfont cut off at half its length, as an interrupted copy leaves it.
std::string HalfASoundfont(const TempDir& dir) {
    const std::filesystem::path half = dir.Path() / "half.sf2";
    const std::string whole = FindSoundfont(nullptr, kSystemSoundfontFolder);
    std::filesystem::copy_file(whole, half);
    // Truncates the copy to half the whole file's size, so its start is intact and its data ends
    // early.
    std::filesystem::resize_file(half, std::filesystem::file_size(whole) / 2);
    return half.string();
}

TEST(FluidSynthEngine, NoUsableSoundfontIsNoDeviceSaysWhyAndStaysOffTheTerminal) {
    TempDir dir;
    const std::string missing = (dir.Path() / "missing.sf2").string();
    const std::string empty = dir.File("empty.sf2", "").string();
    const std::string text = dir.File("notes.sf2", "This is no soundfont.\n").string();
    const std::string half = HalfASoundfont(dir);
    const std::string cut =
        dir.File("cut.sf2", std::string("RIFF\x10\0\0\0sfbkLIST\x04\0\0\0INFO", 24)).string();
    const struct {
        const char* name;
        std::string soundfont;
        std::string why;
    } cases[] = {
        {"none found", "", "no soundfont at /sf2/default-GM.sf2, /sf2/FluidR3_GM.sf2"},
        {"missing file", missing, "no soundfont at " + missing},
        {"empty file", empty, "not a soundfont: " + empty},
        {"text file", text, "not a soundfont: " + text},
        {"soundfont cut off halfway", half, "the soundfont could not be read: " + half},
        {"cut-off soundfont", cut, "the soundfont could not be read: " + cut},
    };
    // Each case runs twice, with and without Prepare before Open, and must fail the same way both
    // times.
    for (const auto& c : cases)
        for (const bool prepared : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (prepared ? ", loaded in the background" : ""));
            EngineConfig config = Offline(c.soundfont);
            // These two paths make up the expected message of the case with no soundfont given.
            config.soundfontsLookedFor = {"/sf2/default-GM.sf2", "/sf2/FluidR3_GM.sf2"};
            FluidSynthEngine engine(config);
            ::testing::internal::CaptureStderr();
            ::testing::internal::CaptureStdout();
            // Both streams are captured around Prepare and Open so the test can require that
            // nothing was printed.
            if (prepared) engine.Prepare();
            const MMRESULT result = engine.Open();
            const std::string terminal =
                ::testing::internal::GetCapturedStdout() + ::testing::internal::GetCapturedStderr();

            EXPECT_EQ(result, MIDIERR_NODEVICE);
            EXPECT_EQ(engine.OpenFailure(), c.why);
            EXPECT_EQ(terminal, "");
            // The failure is still recorded, in Diagnostics rather than on the terminal.
            EXPECT_NE(engine.Diagnostics(), "");
            // The buffers start at 1.0, so rendering from the failed engine must overwrite them
            // with silence.
            std::vector<float> left(64, 1.0f), right(64, 1.0f);
            engine.Render(left, right);
            EXPECT_EQ(left, std::vector<float>(64, 0.0f));
        }
}

TEST(FluidSynthEngine, NoAudioOutputIsNoDevice) {
    EngineConfig config = Offline(FindSoundfont(nullptr, kSystemSoundfontFolder));
    config.audio = true;
    // A driver name FluidSynth lacks; the failure text must name it.
    config.outputs = {"no-such-driver"};
    FluidSynthEngine engine(config);
    EXPECT_EQ(engine.Open(), MIDIERR_NODEVICE);
    EXPECT_EQ(engine.OpenFailure(), "FluidSynth has none of the audio drivers no-such-driver");
    EXPECT_FALSE(engine.HasAudio());
}

// Outputs that open or not as a case says, and note what was asked of them.
struct FakeOutputs {
    // Opens at once, and Sound returns a default Latency. Resume clears the pause and succeeds
    // unless the test has marked the output broken.
    struct Output : AudioOutput {
        double SampleRate() const override { return 48000.0; }
        void Start(EventPlacer&) override { started = true; }
        Latency Sound() override { return {}; }
        void Pause() override { paused = true; }
        bool Resume() override {
            paused = false;
            return !broken;
        }
        bool Paused() const override { return paused; }
        bool Broken() const override { return broken; }
        bool started = false, paused = false, broken = false;
    };

    std::vector<std::string> running;
    std::vector<std::string> tried;
    Output* last = nullptr;
    int opened = 0;

    // Each call records the name asked for. Names not in running fail with an error text; the
    // others yield a new Output that becomes last and counts toward opened. The lambda holds this,
    // so FakeOutputs must outlive the engine, as it does by being declared first in each test.
    OutputOpener Opener() {
        return [this](const std::string& name, double, fluid_settings_t*,
                      std::string& error) -> std::unique_ptr<AudioOutput> {
            tried.push_back(name);
            if (std::ranges::find(running, name) == running.end()) {
                error = name + ": not running";
                return nullptr;
            }
            auto output = std::make_unique<Output>();
            last = output.get();
            ++opened;
            return output;
        };
    }
};

TEST(FluidSynthEngine, OutputsAreTriedInTheTablesOrderUntilOneOpens) {
    const struct {
        const char* name;
        std::vector<std::string> running;
        std::vector<std::string> tried;
    } cases[] = {
        {"PipeWire", {"pipewire", "pulseaudio", "alsa"}, {"pipewire"}},
        {"no PipeWire: PulseAudio", {"pulseaudio", "alsa"}, {"pipewire", "pulseaudio"}},
        {"no PipeWire, no PulseAudio: ALSA", {"alsa"}, {"pipewire", "pulseaudio", "alsa"}},
        {"neither, and no ALSA device", {}, {"pipewire", "pulseaudio", "alsa"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeOutputs outputs;
        outputs.running = c.running;
        EngineConfig config = Offline(FindSoundfont(nullptr, kSystemSoundfontFolder));
        config.audio = true;
        config.openOutput = outputs.Opener();
        FluidSynthEngine engine(config);
        const MMRESULT result = engine.Open();

        // The tried list shows the fixed order pipewire, pulseaudio, alsa, stopping at the first
        // output that opens.
        EXPECT_EQ(outputs.tried, c.tried);
        if (c.running.empty()) {
            EXPECT_EQ(result, MIDIERR_NODEVICE);
            // With nothing running, every output is tried and the failure lists them in that
            // order.
            EXPECT_EQ(engine.OpenFailure(),
                      "no sound server answered and no ALSA device could be opened (tried "
                      "pipewire, pulseaudio, alsa)");
            EXPECT_FALSE(engine.HasAudio());
        } else {
            EXPECT_EQ(result, MMSYSERR_NOERROR);
            EXPECT_TRUE(outputs.last->started) << "rendering from the synth";
            EXPECT_TRUE(engine.HasAudio());
        }
    }
}

TEST(FluidSynthEngine, TheOutputPausesWhenReleasedAfterACloseAndAServerThatWentIsLookedForAgain) {
    FakeOutputs outputs;
    outputs.running = {"pipewire"};
    EngineConfig config = Offline(FindSoundfont(nullptr, kSystemSoundfontFolder));
    config.audio = true;
    config.openOutput = outputs.Opener();
    FluidSynthEngine engine(config);

    ASSERT_EQ(engine.Open(), MMSYSERR_NOERROR) << engine.Diagnostics();
    FakeOutputs::Output* first = outputs.last;
    engine.ReleaseAudioIfClosed();
    EXPECT_TRUE(engine.HasAudio()) << "kept while the output is open";
    engine.Close();
    EXPECT_TRUE(engine.HasAudio()) << "kept for a reopen soon after the close";
    // Only this release, after Close, drops the audio; the reopen below then needs no second open
    // from the opener.
    engine.ReleaseAudioIfClosed();
    EXPECT_FALSE(engine.HasAudio());
    ASSERT_EQ(engine.Open(), MMSYSERR_NOERROR);
    EXPECT_EQ(outputs.opened, 1) << "the paused output serves again";
    EXPECT_TRUE(engine.HasAudio());

    // The server dies: the next note opens a new output, from the top of the table.
    first->broken = true;
    // Cleared so that only the tries made for the next message are checked.
    outputs.tried.clear();
    // A note on; with its output broken, the engine must open a new one, starting from the top of
    // the order.
    engine.Send(0x7F3C90);
    EXPECT_EQ(outputs.tried, std::vector<std::string>{"pipewire"});
    EXPECT_EQ(outputs.opened, 2);
    EXPECT_TRUE(outputs.last->started);
}

TEST(AudioFailureResult, ABusyDeviceIsAllocatedAnythingElseNoDevice) {
    const struct {
        const char* log;
        MMRESULT expected;
    } cases[] = {
        {"fluidsynth error: The \"default\" audio device is used by another application\n",
         MMSYSERR_ALLOCATED},
        {"fluidsynth error: Failed to create PulseAudio connection, because pa_simple_new() "
         "failed with error: Device or resource busy\n",
         MMSYSERR_ALLOCATED},
        {"fluidsynth error: Failed to create PulseAudio connection, because pa_simple_new() "
         "failed with error: Connection refused\n"
         "fluidsynth error: Failed to open the \"default\" audio device\n",
         MIDIERR_NODEVICE},
        {"", MIDIERR_NODEVICE},
    };
    // Busy wording anywhere in the log means ALLOCATED; any other error, and an empty log, mean
    // NODEVICE.
    for (const auto& c : cases) EXPECT_EQ(AudioFailureResult(c.log), c.expected) << c.log;
}

}  // namespace
}  // namespace winmm

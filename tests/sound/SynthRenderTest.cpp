// The synthesizer rendered offline, without an audio driver or sound server.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Pitch.h"
#include "Soundfont.h"
#include "SynthDevice.h"

namespace winmm {
namespace {

constexpr double kSampleRate = 44100.0;

// Packs a short message with status 0x90 (note on, channel 1) in the low byte, the note in the
// second byte and the velocity in the third, so NoteOn(60, 100) is 0x643C90.
std::uint32_t NoteOn(int note, int velocity) {
    return 0x90 | note << 8 | velocity << 16;
}
// A program change on channel 1 whose data byte is zero, so it selects program 0.
constexpr std::uint32_t kPianoProgram = 0xC0;

class OfflineSynth : public ::testing::Test {
  public:
    static SynthConfig Config() {
        SynthConfig config;
        // Uses whatever soundfont FindSoundfont picks from the system folder; with audio off, the
        // tests pull the samples themselves through Render.
        config.engine.soundfont = FindSoundfont(nullptr, kSystemSoundfontFolder);
        config.engine.audio = false;
        // Without them, what sounds after a close is the voices alone.
        config.engine.extraSettings = {{"synth.reverb.active", "0"}, {"synth.chorus.active", "0"}};
        return config;
    }

  protected:
    // Both channels summed.
    std::vector<float> Render(double seconds) {
        // 0.4 s at 44100 Hz is 17640 frames per channel.
        const auto frames = static_cast<std::size_t>(seconds * kSampleRate);
        std::vector<float> left(frames), right(frames);
        device.Engine().Render(left, right);
        // Left ends up holding the sum, so sound panned to either side shows up in the result.
        for (std::size_t i = 0; i < frames; ++i) left[i] += right[i];
        return left;
    }

    static float Peak(std::span<const float> samples) {
        float peak = 0.0f;
        for (float sample : samples) peak = std::max(peak, std::fabs(sample));
        return peak;
    }

    // Each test gets a freshly built device, which stays closed until the test calls Open.
    SynthDevice device{Config()};
};

class OfflineSynthPitch : public OfflineSynth, public ::testing::WithParamInterface<int> {};

TEST_P(OfflineSynthPitch, PianoNoteSoundsAtItsPitch) {
    const int note = GetParam();
    ASSERT_EQ(device.Open(), MMSYSERR_NOERROR) << device.Engine().Diagnostics();
    device.Send(kPianoProgram);
    device.Send(NoteOn(note, 100));

    const std::vector<float> sound = Render(0.4);
    const std::span<const float> afterOnset =
        std::span(sound).subspan(static_cast<std::size_t>(0.05 * kSampleRate));
    const double frequency = EstimatePitch(afterOnset, kSampleRate);

    // A tolerance of 30 cents is under a third of a semitone either way.
    EXPECT_NEAR(CentsBetween(frequency, MidiNoteFrequency(note)), 0.0, 30.0)
        << "note " << note << " sounded at " << frequency << " Hz";
}

// In standard MIDI tuning, note 69 is A at 440 Hz and 60 and 48 are the two C's below it.
INSTANTIATE_TEST_SUITE_P(Notes, OfflineSynthPitch, ::testing::Values(48, 60, 69));

TEST_F(OfflineSynth, CloseSilencesWhatStillSoundsAndAReopenPlaysAgain) {
    ASSERT_EQ(device.Open(), MMSYSERR_NOERROR) << device.Engine().Diagnostics();
    device.Send(kPianoProgram);
    device.Send(NoteOn(60, 100));
    const std::vector<float> beforeClose = Render(0.3);
    // 2205 frames are the last 0.05 s of the render, which shows the note is still sounding when
    // Close comes.
    ASSERT_GT(Peak(std::span(beforeClose).last(2205)), 0.01f) << "the note should still sound";

    device.Close();
    // After the first 441 frames (10 ms), every sample must be exactly zero.
    const std::vector<float> afterClose = Render(0.3);
    // The voices are faded out within a few milliseconds, against clicks.
    EXPECT_EQ(Peak(std::span(afterClose).subspan(441)), 0.0f);

    // The program change is sent again before the note, just as after the first open.
    ASSERT_EQ(device.Open(), MMSYSERR_NOERROR);
    device.Send(kPianoProgram);
    device.Send(NoteOn(60, 100));
    EXPECT_GT(Peak(Render(0.2)), 0.01f);
}

// Only channel 1 gets an instrument, the piano, read before the first note: with the soundfont
// loaded in the background or at the first open alike.
TEST(SynthFirstInstrument, PlaysWithoutAProgramChangeOnlyOnTheProgramsChannel) {
    // Runs once with Prepare called before Open and once with Open alone.
    for (const bool prepared : {true, false}) {
        SCOPED_TRACE(prepared ? "prepared" : "opened at once");
        SynthDevice synth(OfflineSynth::Config());
        if (prepared) synth.Prepare();
        ASSERT_EQ(synth.Open(), MMSYSERR_NOERROR) << synth.Engine().Diagnostics();
        // 8820 frames are 0.2 s at 44100 Hz.
        std::vector<float> left(8820), right(8820);

        // OR-ing 1 into the status byte gives 0x91, a note on for a channel that never got a
        // program change.
        synth.Send(NoteOn(60, 100) | 1);  // channel 2
        synth.Engine().Render(left, right);
        // Only the left channel's maximum is checked, and exact zero means no voice sounded at
        // all.
        EXPECT_EQ(*std::ranges::max_element(left), 0.0f);

        synth.Send(NoteOn(60, 100));
        synth.Engine().Render(left, right);
        EXPECT_GT(*std::ranges::max_element(left), 0.01f);
    }
}

}  // namespace
}  // namespace winmm

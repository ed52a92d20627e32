// Loading a soundfont one program at a time: what sounds is what the whole soundfont plays.
#include <gtest/gtest.h>

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Soundfont.h"
#include "SoundfontPresets.h"
#include "SoundfontSubset.h"
#include "SubsetLoader.h"
#include "SynthDevice.h"
#include "TempDir.h"

namespace winmm {
namespace {

// Half a second at the 44100 Hz rate the synths are set to.
constexpr int kFrames = 44100 / 2;

// One synthesizer as the engine makes it, rendering offline.
class Synth {
  public:
    explicit Synth(bool withSubsetLoader) {
        // Dynamic sample loading and a fixed 44100 Hz rate are the same for both synths, so their
        // outputs can be compared sample for sample.
        fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
        fluid_settings_setnum(settings_.get(), "synth.sample-rate", 44100.0);
        synth_.reset(new_fluid_synth(settings_.get()));
        // Only the cut synth gets the subset loader, which it needs to load the names SubsetName
        // makes.
        if (withSubsetLoader)
            fluid_synth_add_sfloader(synth_.get(), NewSubsetLoader(settings_.get()));
    }
    bool Load(const std::string& name) {
        // Loads without resetting presets; returns true unless FluidSynth reports failure.
        return fluid_synth_sfload(synth_.get(), name.c_str(), 0) != FLUID_FAILED;
    }
    // The note played for half a second on a channel after a program change.
    std::vector<float> Play(int channel, int program, int note) {
        fluid_synth_program_change(synth_.get(), channel, program);
        fluid_synth_noteon(synth_.get(), channel, note, 100);
        std::vector<float> sound(2 * kFrames);
        // Writes left into the even samples and right into the odd samples of one interleaved
        // buffer.
        fluid_synth_write_float(synth_.get(), kFrames, sound.data(), 0, 2, sound.data(), 1, 2);
        return sound;
    }

  private:
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings_{
        new_fluid_settings(), delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth_{nullptr,
                                                                         delete_fluid_synth};
};

TEST(SoundfontSubset, EveryProgramSoundsAsFromTheWholeSoundfont) {
    const std::string soundfont = FindSoundfont(nullptr, kSystemSoundfontFolder);
    const struct {
        int channel, program, note;
    } cases[] = {
        {0, 0, 60},    // the piano, the first program the program plays
        {0, 73, 84},   // the piccolo, a program chosen later
        {0, 115, 48},  // steel drums
        {9, 0, 38},    // the standard drum kit, from the percussion bank
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("program " + std::to_string(c.program) + " on channel " +
                     std::to_string(c.channel));
        Synth whole(false), cut(true);
        ASSERT_TRUE(whole.Load(soundfont));
        // The cut synth loads only the subset for this program.
        ASSERT_TRUE(cut.Load(SubsetName(soundfont, c.program)));
        const std::vector<float> expected = whole.Play(c.channel, c.program, c.note);
        // The note must be audible, or two silences would match.
        ASSERT_GT(*std::ranges::max_element(expected), 0.01f);
        // The cut synth's output must equal the whole soundfont's output exactly, sample for
        // sample.
        EXPECT_EQ(cut.Play(c.channel, c.program, c.note), expected);
    }
}

TEST(SoundfontSubset, NoSubsetOfWhatCannotBeCut) {
    TempDir dir;
    const std::string pdtaLast("RIFF\x0c\0\0\0sfbkLIST\x04\0\0\0pdta", 24);
    const std::string pdtaFirst =
        std::string("RIFF\x18\0\0\0sfbkLIST\x04\0\0\0pdtaLIST\x04\0\0\0sdta", 36);
    const struct {
        const char* name;
        std::string content;
    } cases[] = {
        {"empty file", ""},
        {"no soundfont", "RIFF\x04\0\0\0WAVE"},
        {"preset data without its lists", pdtaLast},
        {"preset data before the samples", pdtaFirst},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each file must be refused, as must a path with no file at all.
        EXPECT_EQ(SoundfontSubset::Open(dir.File("font.sf2", c.content).string(), 0), nullptr);
    }
    EXPECT_EQ(SoundfontSubset::Open((dir.Path() / "missing.sf2").string(), 0), nullptr);
}

// The nine lists of a preset data body, each of its records given as bytes.
std::vector<char> PresetData(const std::vector<std::pair<std::string, std::string>>& lists) {
    // The body opens with its own list type, then gives each list as its four-byte name, its size
    // as four little-endian bytes and its records, with no padding.
    std::vector<char> body = {'p', 'd', 't', 'a'};
    for (const auto& [id, records] : lists) {
        body.insert(body.end(), id.begin(), id.end());
        const auto size = static_cast<std::uint32_t>(records.size());
        for (int i = 0; i < 4; ++i) body.push_back(static_cast<char>(size >> (8 * i) & 0xFF));
        body.insert(body.end(), records.begin(), records.end());
    }
    return body;
}

std::string Word(int value) {
    // Two little-endian bytes, so Word(300) is 0x2C then 0x01.
    return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8 & 0xFF)};
}

// A preset header (program, bank 0, first zone) or an instrument header (first zone).
std::string PresetHeader(const std::string& name, int program, int bag) {
    std::string header = name;
    header.resize(20, '\0');
    // The name is padded to 20 bytes, followed by the program, bank 0 and first-zone index, all
    // padded to the 38 bytes of a SoundFont preset header.
    header += Word(program) + Word(0) + Word(bag);
    header.resize(38, '\0');
    return header;
}

std::string InstrumentHeader(const std::string& name, int bag) {
    std::string header = name;
    header.resize(20, '\0');
    // The name is padded to 20 bytes, followed by the first-zone index: 22 bytes in all.
    return header + Word(bag);
}

// Two presets, programs 1 and 2, each with one zone naming an instrument: program 2 the second.
std::vector<std::pair<std::string, std::string>> TwoPresets(int secondInstrument) {
    // The terminal EOP and EOI headers point one past the last zone, and each bag list ends with a
    // terminal record. Each generator record is a number and an amount, and the second preset's
    // amount is secondInstrument.
    return {
        {"phdr", PresetHeader("one", 1, 0) + PresetHeader("two", 2, 1) + PresetHeader("EOP", 0, 2)},
        {"pbag", Word(0) + Word(0) + Word(1) + Word(0) + Word(2) + Word(0)},
        {"pmod", std::string(10, '\0')},
        {"pgen", Word(41) + Word(0) + Word(41) + Word(secondInstrument) + Word(0) + Word(0)},
        {"inst",
         InstrumentHeader("i1", 0) + InstrumentHeader("i2", 1) + InstrumentHeader("EOI", 2)},
        {"ibag", Word(0) + Word(0) + Word(1) + Word(0) + Word(2) + Word(0)},
        {"imod", std::string(10, '\0')},
        {"igen", Word(53) + Word(0) + Word(53) + Word(0) + Word(0) + Word(0)},
        {"shdr", std::string(2 * 46, '\0')},
    };
}

TEST(CutPresetData, KeepsTheProgramsPresetWithItsInstrumentRenumbered) {
    // Cutting for program 2 keeps preset two and, through its zone, instrument i2.
    const std::vector<char> cut = *CutPresetData(PresetData(TwoPresets(1)), 2);
    auto expected = TwoPresets(0);
    // Indices are renumbered from 0: the kept preset's zone, its instrument and the instrument's
    // zone. The pmod, imod and shdr lists stay unchanged.
    expected[0].second = PresetHeader("two", 2, 0) + PresetHeader("EOP", 0, 1);
    expected[1].second = Word(0) + Word(0) + Word(1) + Word(0);
    expected[3].second = Word(41) + Word(0) + Word(0) + Word(0);
    expected[4].second = InstrumentHeader("i2", 0) + InstrumentHeader("EOI", 1);
    expected[5].second = Word(0) + Word(0) + Word(1) + Word(0);
    expected[7].second = Word(53) + Word(0) + Word(0) + Word(0);
    EXPECT_EQ(cut, PresetData(expected));
}

TEST(CutPresetData, NothingFromMalformedDataOrAMissingProgram) {
    // Three variations on the valid data: a list dropped, two stray bytes that break the pbag
    // record size, and an EOP pointing at zone 9 of three.
    auto withoutShdr = TwoPresets(1);
    withoutShdr.pop_back();
    auto oddBagList = TwoPresets(1);
    oddBagList[1].second += "xx";
    auto bagPastTheEnd = TwoPresets(1);
    bagPastTheEnd[0].second =
        PresetHeader("one", 1, 0) + PresetHeader("two", 2, 1) + PresetHeader("EOP", 0, 9);
    const struct {
        const char* name;
        std::vector<char> data;
        int program;
    } cases[] = {
        {"a program no preset has", PresetData(TwoPresets(1)), 3},
        {"an instrument past the end", PresetData(TwoPresets(7)), 2},
        {"a list missing", PresetData(withoutShdr), 1},
        {"a list of broken records", PresetData(oddBagList), 1},
        {"a zone past the end", PresetData(bagPastTheEnd), 2},
        {"no preset data", {'s', 'd', 't', 'a'}, 1},
    };
    // Each case must give nullopt, not a partial result.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CutPresetData(c.data, c.program), std::nullopt);
    }
}

std::string Chunk(const std::string& id, const std::string& body) {
    const auto size = static_cast<std::uint32_t>(body.size());
    std::string chunk = id;
    for (int i = 0; i < 4; ++i) chunk += static_cast<char>(size >> (8 * i) & 0xFF);
    // A RIFF chunk: its name, the body's size in little-endian bytes, the body, and a pad byte
    // after an odd body, which the size leaves out.
    return chunk + body + (body.size() % 2 ? std::string(1, '\0') : "");
}

std::string DoubleWord(std::uint32_t value) {
    // Four little-endian bytes written as two words, low word first.
    return Word(static_cast<int>(value & 0xFFFF)) + Word(static_cast<int>(value >> 16));
}

// A whole soundfont with one looped sine instrument, as program 5 only.
std::string SoundfontWithProgramFive() {
    constexpr int kFrames = 1000;
    std::string samples;
    // A 441 Hz sine at 44100 Hz has a period of exactly 100 frames. So the 1000 frames hold ten
    // whole cycles, and the loop from 100 to 900 joins without a click.
    for (int i = 0; i < kFrames; ++i)
        samples += Word(static_cast<std::int16_t>(12000 * std::sin(2 * M_PI * 441.0 * i / 44100)));
    samples += std::string(2 * 46, '\0');  // the zeros every sample is followed by

    std::string sample = "sine";
    sample.resize(20, '\0');
    // A SoundFont sample header: name, start, end, loop start, loop end, rate, original key, pitch
    // correction, sample link and type.
    sample += DoubleWord(0) + DoubleWord(kFrames) + DoubleWord(100) + DoubleWord(900) +
              DoubleWord(44100) + std::string(1, 69) + std::string(1, 0) + Word(0) + Word(1);
    std::string presetData = "pdta";
    // The nine preset-data lists. The instrument's single zone holds two generators, so its
    // terminal bag points at generator 2.
    for (const auto& [id, records] : std::vector<std::pair<std::string, std::string>>{
             {"phdr", PresetHeader("five", 5, 0) + PresetHeader("EOP", 0, 1)},
             {"pbag", Word(0) + Word(0) + Word(1) + Word(0)},
             {"pmod", std::string(10, '\0')},
             {"pgen", Word(41) + Word(0) + Word(0) + Word(0)},
             {"inst", InstrumentHeader("sine", 0) + InstrumentHeader("EOI", 1)},
             {"ibag", Word(0) + Word(0) + Word(2) + Word(0)},
             {"imod", std::string(10, '\0')},
             {"igen", Word(54) + Word(1) + Word(53) + Word(0) + Word(0) + Word(0)},
             {"shdr", sample + std::string(46, '\0')},
         })
        presetData += Chunk(id, records);
    // The INFO list's version, sound engine and name chunks.
    const std::string info = "INFO" + Chunk("ifil", Word(2) + Word(1)) +
                             Chunk("isng", std::string("EMU8000\0", 8)) +
                             Chunk("INAM", std::string("five\0\0", 6));
    // The lists come in the order INFO, sample data, preset data. The soundfont has program 5 and
    // no program 0.
    return Chunk("RIFF", "sfbk" + Chunk("LIST", info) +
                             Chunk("LIST", "sdta" + Chunk("smpl", samples)) +
                             Chunk("LIST", presetData));
}

// Whether a note sounds through the synth device, opened on this soundfont, after a program
// change to a program it did not load at the open.
void ExpectANoteSounds(const std::string& soundfont, int program, int note) {
    SynthConfig config;
    config.engine.soundfont = soundfont;
    config.engine.audio = false;
    SynthDevice device(config);
    ASSERT_EQ(device.Open(), MMSYSERR_NOERROR) << device.Engine().Diagnostics();
    // A program change on channel 0, then a note on with velocity 100.
    device.Send(0xC0 | program << 8);
    device.Send(0x90 | note << 8 | 100 << 16);
    std::vector<float> left(kFrames), right(kFrames);
    device.Engine().Render(left, right);
    // The left channel's peak must show that the note was heard.
    EXPECT_GT(*std::ranges::max_element(left), 0.01f) << device.Engine().Diagnostics();
}

TEST(SynthDevice, AProgramChangeLoadsAProgramNotYetLoaded) {
    // Program 73 is changed to only after the open, so it must be loaded then.
    ExpectANoteSounds(FindSoundfont(nullptr, kSystemSoundfontFolder), 73, 84);
}

TEST(SynthDevice, ASoundfontWithoutTheFirstProgramIsLoadedWholeAndPlays) {
    TempDir dir;
    // A soundfont lacking program 0 must still open and sound its program 5.
    ExpectANoteSounds(dir.File("five.sf2", SoundfontWithProgramFive()).string(), 5, 69);
}

}  // namespace
}  // namespace winmm

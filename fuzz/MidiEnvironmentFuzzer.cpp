// The three variables the MIDI layer reads, as any text: VELUNKA_MIDI_OUT is read into the
// output it asks for, VELUNKA_MIDI_IN into the keyboards it takes, VELUNKA_SOUNDFONT into the
// soundfont to load. Only the reading is fuzzed: no device, file or MIDI system is opened.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "KeyboardChoice.h"
#include "OutputSetting.h"
#include "Soundfont.h"
#include "TempFolder.h"

namespace {

void Check(bool holds) {
    if (!holds) std::abort();
}

// The text that asks for the output; reading it back must give the same text.
std::string TextOf(const winmm::OutputSetting& output) {
    using enum winmm::OutputSetting::Sound;
    const std::string record = output.recordPath ? "record:" + *output.recordPath : "";
    switch (output.sound) {
        case Silent:
            return record;
        case Synth:
            return output.recordPath ? "synth+" + record : "synth";
        case Port:
            return output.recordPath ? "port+record:" + output.portName + ":" + *output.recordPath
                                     : "port:" + output.portName;
    }
    return {};
}

void CheckOutput(const std::string& setting) {
    const std::optional<winmm::OutputSetting> output = winmm::ReadOutputSetting(setting.c_str());
    if (!output) return;
    const std::string text = setting.empty() ? "synth" : setting;
    Check(TextOf(*output) == text);
    Check(output->sound != winmm::OutputSetting::Sound::Silent || output->recordPath);
}

void CheckKeyboards(const std::string& setting, const std::string& portName) {
    const std::optional<std::string> filter = winmm::KeyboardFilter(setting.c_str());
    if (!filter) {
        Check(setting == "none");
        return;
    }
    Check(!winmm::WantedKeyboard(*filter, "Velunka:" + portName));
    Check(!winmm::WantedKeyboard(*filter, "System:Announce" + portName));
    if (winmm::WantedKeyboard(*filter, portName))
        Check(portName.find(*filter) != std::string::npos);
}

// Holds one of the soundfonts looked for by default.
const std::filesystem::path& SoundfontFolder() {
    static const TempFolder folder("velunka-fuzz-sf2");
    static const bool made = static_cast<bool>(std::ofstream(folder.Path() / "TimGM6mb.sf2"));
    Check(made);
    return folder.Path();
}

void CheckSoundfont(const std::string& setting) {
    const std::string chosen = winmm::FindSoundfont(setting.c_str(), SoundfontFolder());
    Check(chosen == (setting.empty() ? (SoundfontFolder() / "TimGM6mb.sf2").string() : setting));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    // Texts end at their first NUL, as the environment's do.
    const std::string midiOut = input.ConsumeRandomLengthString().c_str();
    const std::string midiIn = input.ConsumeRandomLengthString().c_str();
    const std::string portName = input.ConsumeRandomLengthString().c_str();
    const std::string soundfont = input.ConsumeRemainingBytesAsString().c_str();
    CheckOutput(midiOut);
    CheckKeyboards(midiIn, portName);
    CheckSoundfont(soundfont);
    return 0;
}

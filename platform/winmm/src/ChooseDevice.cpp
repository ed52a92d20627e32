/*
 * Turns the VELUNKA_MIDI_OUT setting into a device and an optional call log. ReadOutputSetting
 * parses the text, the sound kind picks a silent device, the one process-wide synthesizer or a
 * port device, and a record path then pairs that device with a file log. A setting that cannot be
 * parsed gives an empty choice whose device is nullptr.
 */
#include <cstdlib>

#include "FileCallLog.h"
#include "OutputSetting.h"
#include "PortDevice.h"
#include "SimpleDevices.h"
#include "Soundfont.h"
#include "SynthDevice.h"
#include "winmm/MidiOut.h"

namespace winmm {
namespace {

// One synthesizer for the whole process, however often the output is chosen: it is built once
// and every later open is cheap.
std::shared_ptr<SynthDevice> ProcessSynth() {
    // A function-local static is built on the first call only, so the soundfont and latency
    // variables are read then; later changes to them have no effect.
    static const std::shared_ptr<SynthDevice> synth = [] {
        SynthConfig config;
        config.engine.soundfont =
            FindSoundfont(std::getenv("VELUNKA_SOUNDFONT"), kSystemSoundfontFolder);
        config.engine.soundfontsLookedFor = SystemSoundfonts(kSystemSoundfontFolder);
        // The latency log stays at its default unless the variable exists.
        if (const char* latencyLog = std::getenv("VELUNKA_LATENCY_LOG"))
            config.engine.latencyLog = latencyLog;
        return std::make_shared<SynthDevice>(std::move(config));
    }();
    return synth;
}

DeviceChoice RecordingTo(const std::string& path, std::shared_ptr<MidiOutDevice> device) {
    std::shared_ptr<FileCallLog> log = FileCallLog::Create(path);
    if (!log) {
        const std::string why = "cannot write the record file " + path;
        // The chosen device is dropped, so every open fails with MIDIERR_NODEVICE and the mapper
        // prints this reason.
        return {std::make_shared<UnavailableDevice>(MIDIERR_NODEVICE, why), nullptr};
    }
    return {std::move(device), std::move(log)};
}

}  // namespace

DeviceChoice ChooseDevice(const char* setting) {
    const std::optional<OutputSetting> output = ReadOutputSetting(setting);
    if (!output) return {};
    std::shared_ptr<MidiOutDevice> device;
    switch (output->sound) {
        case OutputSetting::Sound::Silent:
            device = std::make_shared<SilentDevice>();
            break;
        case OutputSetting::Sound::Synth:
            device = ProcessSynth();
            break;
        case OutputSetting::Sound::Port:
            device = std::make_shared<PortDevice>(output->portName);
            break;
    }
    // The record path only adds a log; the sound kind still decides the device behind it.
    if (output->recordPath) return RecordingTo(*output->recordPath, std::move(device));
    return {std::move(device), nullptr};
}

}  // namespace winmm

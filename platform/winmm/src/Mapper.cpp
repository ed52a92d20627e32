// The MIDI mapper: one output device behind at most one live handle.
#include <cstdlib>
#include <iostream>
#include <string>

#include "winmm/MidiOut.h"
#include "winmm/mmsystem.h"

namespace winmm {
namespace {

// The mapper's whole state, one instance for the process, reached through Mapper().
struct MapperState {
    bool chosen = false;
    std::string setting;  // VELUNKA_MIDI_OUT as it was when the device was chosen
    std::shared_ptr<MidiOutDevice> device;
    std::shared_ptr<MidiCallLog> log;
    // Zero means no handle is open; a nonzero value is the one handle the device was opened for.
    HMIDIOUT liveHandle = 0;
    // Counts handles ever given out, so a reopen gets a new number and a handle kept from before a
    // close stays rejected.
    HMIDIOUT lastHandle = 0;
    // The last reason printed; it is cleared after a successful open or an install, so the same
    // reason can print again later.
    std::string failureReported;

    // The environment is read on the first call only; InstallDevice(nullptr) clears chosen so the
    // next open reads it again.
    void ChooseOnce() {
        if (chosen) return;
        const char* variable = std::getenv("VELUNKA_MIDI_OUT");
        setting = variable ? variable : "";
        // A null variable goes through as null, which ReadOutputSetting takes as "synth".
        DeviceChoice choice = ChooseDevice(variable);
        device = std::move(choice.device);
        log = std::move(choice.log);
        chosen = true;
    }

    // The program's message box says only that the output failed: the terminal gets why, once
    // for each new reason.
    void ReportOpenFailure(MMRESULT result) {
        std::string why =
            device ? device->OpenFailure() : "VELUNKA_MIDI_OUT=\"" + setting + "\" names no output";
        if (why.empty()) why = "the device refused it with result " + std::to_string(result);
        // Repeated failures for the same reason print nothing, so retrying opens do not flood the
        // terminal.
        if (why == failureReported) return;
        failureReported = why;
        std::cerr << "velunka: MIDI output not opened: " << why << std::endl;
    }

    // Handle 0 is never live, because lastHandle is incremented before it is handed out.
    bool IsLive(HMIDIOUT handle) const { return handle != 0 && handle == liveHandle; }

    void Record(MidiCall::Kind kind, HMIDIOUT handle, MMRESULT result, std::uint32_t message = 0) {
        if (log) log->Record({kind, handle, result, message});
    }
};

MapperState& Mapper() {
    static MapperState state;
    return state;
}

MMRESULT OpenLiveHandle(MapperState& mapper, HMIDIOUT* phmo, std::uint32_t deviceId) {
    if (!phmo) return MMSYSERR_INVALPARAM;
    // Only the mapper id or device 0 is accepted; both reach the same device.
    if (deviceId != MIDI_MAPPER && deviceId != 0) return MMSYSERR_BADDEVICEID;
    if (!mapper.device) {
        mapper.ReportOpenFailure(MMSYSERR_BADDEVICEID);
        return MMSYSERR_BADDEVICEID;
    }
    // A second open while a handle is live returns that same handle without opening the device
    // again.
    if (mapper.liveHandle == 0) {
        const MMRESULT result = mapper.device->Open();
        if (result != MMSYSERR_NOERROR) {
            mapper.ReportOpenFailure(result);
            return result;
        }
        // Handles run 1, 2, 3 and so on; after a close and a reopen, the earlier number no longer
        // passes IsLive.
        mapper.liveHandle = ++mapper.lastHandle;
        mapper.failureReported.clear();
    }
    *phmo = mapper.liveHandle;
    return MMSYSERR_NOERROR;
}

}  // namespace

void InstallDevice(std::shared_ptr<MidiOutDevice> device, std::shared_ptr<MidiCallLog> log) {
    MapperState& mapper = Mapper();
    // The replaced device is closed only if it was actually open.
    if (mapper.liveHandle != 0 && mapper.device) mapper.device->Close();
    mapper.liveHandle = 0;
    mapper.failureReported.clear();
    // A null device means "not chosen", not "no device", so the environment's choice returns on
    // the next open.
    mapper.chosen = device != nullptr;
    mapper.device = std::move(device);
    // With no device the log is dropped too, leaving ChooseOnce to supply both.
    mapper.log = mapper.chosen ? std::move(log) : nullptr;
}

void PrepareOutput() {
    MapperState& mapper = Mapper();
    mapper.ChooseOnce();
    if (mapper.device) mapper.device->Prepare();
}

}  // namespace winmm

using winmm::MidiCall;

MMRESULT midiOutOpen(HMIDIOUT* phmo, std::uint32_t uDeviceID, std::uintptr_t, std::uintptr_t,
                     std::uint32_t) {
    auto& mapper = winmm::Mapper();
    mapper.ChooseOnce();
    const MMRESULT result = winmm::OpenLiveHandle(mapper, phmo, uDeviceID);
    // Failed opens are still logged, with handle 0.
    mapper.Record(MidiCall::Open, result == MMSYSERR_NOERROR ? *phmo : 0, result);
    return result;
}

MMRESULT midiOutShortMsg(HMIDIOUT hmo, std::uint32_t dwMsg) {
    auto& mapper = winmm::Mapper();
    // Messages to a stale or unknown handle are logged with the error but never reach the device.
    const MMRESULT result = mapper.IsLive(hmo) ? MMSYSERR_NOERROR : MMSYSERR_INVALHANDLE;
    if (result == MMSYSERR_NOERROR) mapper.device->Send(dwMsg);
    mapper.Record(MidiCall::Message, hmo, result, dwMsg);
    return result;
}

MMRESULT midiOutClose(HMIDIOUT hmo) {
    auto& mapper = winmm::Mapper();
    const MMRESULT result = mapper.IsLive(hmo) ? MMSYSERR_NOERROR : MMSYSERR_INVALHANDLE;
    if (result == MMSYSERR_NOERROR) {
        mapper.device->Close();
        // Clearing the live handle makes the next open call the device's Open again.
        mapper.liveHandle = 0;
    }
    mapper.Record(MidiCall::Close, hmo, result);
    return result;
}

#pragma once

#include <string>
#include <utility>

#include "winmm/MidiOut.h"

namespace winmm {

// Plays nothing: behind a record-only output.
class SilentDevice : public MidiOutDevice {
  public:
    MMRESULT Open() override { return MMSYSERR_NOERROR; }
    void Send(std::uint32_t) override {}
    void Close() override {}
};

// Refuses every open with one result, e.g. when the record file cannot be written.
class UnavailableDevice : public MidiOutDevice {
  public:
    UnavailableDevice(MMRESULT result, std::string why) : result_(result), why_(std::move(why)) {}
    MMRESULT Open() override { return result_; }
    void Send(std::uint32_t) override {}
    void Close() override {}
    std::string OpenFailure() const override { return why_; }

  private:
    MMRESULT result_;
    std::string why_;
};

}  // namespace winmm

// Doubles for the MIDI output in tests: a call log on a clock of the test's own and a device
// with a scripted open.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "winmm/MidiOut.h"
#include "winmm/mmsystem.h"

namespace winmm {

// A log with a clock passed in from outside: tests give it their virtual clock.
class MidiCallRecorder : public MidiCallLog {
  public:
    struct Entry {
        double time;
        MidiCall call;
    };
    explicit MidiCallRecorder(std::function<double()> clock) : clock_(std::move(clock)) {}
    void Record(const MidiCall& call) override { entries_.push_back({clock_(), call}); }
    const std::vector<Entry>& Entries() const { return entries_; }
    void Clear() { entries_.clear(); }

  private:
    std::function<double()> clock_;
    std::vector<Entry> entries_;
};

// A device for tests: answers Open with a chosen result and counts what it got.
class ScriptedDevice : public MidiOutDevice {
  public:
    MMRESULT openResult = MMSYSERR_NOERROR;
    int opens = 0;
    int closes = 0;
    bool open = false;
    std::vector<std::uint32_t> sent;

    MMRESULT Open() override {
        ++opens;
        open = openResult == MMSYSERR_NOERROR;
        return openResult;
    }
    void Send(std::uint32_t message) override { sent.push_back(message); }
    void Close() override {
        ++closes;
        open = false;
    }
};

}  // namespace winmm

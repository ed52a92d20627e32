// The input's own thread follows the MIDI system: it looks at the port list every so often and
// at once when the system's watch tells of a change; a system that ended is let go of and looked
// for again, as one that was not running yet.
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <string_view>
#include <thread>

#include "KeyboardChoice.h"
#include "MidiSystems.h"
#include "SystemKeyboards.h"
#include "winmm/MidiIn.h"

namespace winmm {
namespace {

constexpr std::chrono::milliseconds kPortListInterval{500};

class PolledKeyboardInput : public KeyboardInput {
  public:
    PolledKeyboardInput(std::string filter, KeyboardNoteHandler onNote)
        : filter_(std::move(filter)), onNote_(std::move(onNote)), worker_([this] { Run(); }) {}

    ~PolledKeyboardInput() override {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        worker_.join();
    }

    std::vector<std::string> ConnectedPorts() const override {
        std::lock_guard lock(mutex_);
        return connectedNames_;
    }

  private:
    bool Wanted(std::string_view portName) const { return WantedKeyboard(filter_, portName); }

    // Waits one interval or until the system changed; false once the input is being destroyed.
    bool WaitForChange() {
        std::unique_lock lock(mutex_);
        wake_.wait_for(lock, kPortListInterval, [this] { return stopping_ || changed_; });
        changed_ = false;
        return !stopping_;
    }

    void OnSystemChanged() {
        {
            std::lock_guard lock(mutex_);
            changed_ = true;
        }
        wake_.notify_all();
    }

    void Run() {
        // Owned by this thread alone; destroyed (so disconnected) before the thread ends.
        std::unique_ptr<SystemKeyboards> keyboards;
        do {
            // Keyboards on one system only: a bridge would show the same one on both.
            if (keyboards && keyboards->Ended()) {
                keyboards->LetGoOfAll();
                keyboards.reset();
            }
            if (!keyboards) {
                keyboards =
                    SystemKeyboards::OnFirstRunningSystem([this] { OnSystemChanged(); }, onNote_);
            }
            if (keyboards)
                keyboards->Follow([this](std::string_view name) { return Wanted(name); });
            Publish(keyboards ? keyboards->ConnectedPorts() : std::vector<std::string>{});
        } while (WaitForChange());
    }

    void Publish(std::vector<std::string> names) {
        std::lock_guard lock(mutex_);
        connectedNames_ = std::move(names);
    }

    const std::string filter_;
    const KeyboardNoteHandler onNote_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    bool changed_ = false;
    std::vector<std::string> connectedNames_;
    std::thread worker_;  // last: starts once everything it uses exists
};

}  // namespace

std::unique_ptr<KeyboardInput> OpenKeyboardInput(KeyboardNoteHandler onNote) {
    return OpenKeyboardInput(std::getenv("VELUNKA_MIDI_IN"), std::move(onNote));
}

std::unique_ptr<KeyboardInput> OpenKeyboardInput(const char* setting, KeyboardNoteHandler onNote) {
    std::optional<std::string> filter = KeyboardFilter(setting);
    if (!filter) return nullptr;
    // Every client we open asks not to start a server; this also tells the libraries below.
    setenv("JACK_NO_START_SERVER", "1", 0);
    return std::make_unique<PolledKeyboardInput>(std::move(*filter), std::move(onNote));
}

}  // namespace winmm

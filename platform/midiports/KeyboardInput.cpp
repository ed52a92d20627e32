// The input's own thread follows the MIDI system: it looks at the port list every so often and
// at once when the system's watch tells of a change; a system that ended is let go of and looked
// for again, as one that was not running yet.
#include <cstdlib>
#include <mutex>
#include <string_view>

#include "Follower.h"
#include "KeyboardChoice.h"
#include "MidiSystems.h"
#include "SystemKeyboards.h"
#include "winmm/MidiIn.h"

namespace winmm {
namespace {

class PolledKeyboardInput : public KeyboardInput {
  public:
    PolledKeyboardInput(std::string filter, KeyboardNoteHandler onNote,
                        std::chrono::milliseconds lookEvery)
        : filter_(std::move(filter)),
          onNote_(std::move(onNote)),
          follower_(
              lookEvery, [this] { Look(); }, [this] { keyboards_.reset(); }) {}

    std::vector<std::string> ConnectedPorts() const override {
        std::lock_guard lock(mutex_);
        return connectedNames_;
    }

  private:
    bool Wanted(std::string_view portName) const { return WantedKeyboard(filter_, portName); }

    void Look() {
        // Keyboards on one system only: a bridge would show the same one on both.
        if (keyboards_ && keyboards_->Ended()) {
            keyboards_->LetGoOfAll();
            keyboards_.reset();
        }
        if (!keyboards_) {
            keyboards_ =
                SystemKeyboards::OnFirstRunningSystem([this] { follower_.Wake(); }, onNote_);
        }
        if (keyboards_) keyboards_->Follow([this](std::string_view name) { return Wanted(name); });
        Publish(keyboards_ ? keyboards_->ConnectedPorts() : std::vector<std::string>{});
    }

    void Publish(std::vector<std::string> names) {
        std::lock_guard lock(mutex_);
        connectedNames_ = std::move(names);
    }

    const std::string filter_;
    const KeyboardNoteHandler onNote_;
    mutable std::mutex mutex_;
    std::vector<std::string> connectedNames_;
    // On the follower's thread alone; destroyed (so disconnected) before the thread ends.
    std::unique_ptr<SystemKeyboards> keyboards_;
    Follower follower_;  // last: starts once everything it uses exists
};

}  // namespace

std::unique_ptr<KeyboardInput> OpenKeyboardInput(KeyboardNoteHandler onNote) {
    return OpenKeyboardInput(std::getenv("VELUNKA_MIDI_IN"), std::move(onNote));
}

std::unique_ptr<KeyboardInput> OpenKeyboardInput(const char* setting, KeyboardNoteHandler onNote) {
    return OpenKeyboardInput(setting, std::move(onNote), kSystemLookInterval);
}

std::unique_ptr<KeyboardInput> OpenKeyboardInput(const char* setting, KeyboardNoteHandler onNote,
                                                 std::chrono::milliseconds lookEvery) {
    std::optional<std::string> filter = KeyboardFilter(setting);
    if (!filter) return nullptr;
    // Every client we open asks not to start a server; this also tells the libraries below.
    setenv("JACK_NO_START_SERVER", "1", 0);
    return std::make_unique<PolledKeyboardInput>(std::move(*filter), std::move(onNote), lookEvery);
}

}  // namespace winmm

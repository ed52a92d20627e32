/*
 * Relays notes from a MIDI keyboard input to the main window. Each note is posted to the
 * application loop, where Play presses or releases the matching on-screen key panel through its
 * mouse handlers, or judges a key-down directly when no panel shows that key.
 */
#include "app/MidiKeyboard.h"

#include <cstdint>

#include "app/VelunkaMain.h"
#include "notes/Keyboard.h"
#include "notes/Pitch.h"

namespace {

vcl::TPanel* KeyPanel(std::int32_t keyIndex) {
    const auto& keys = velunka::KeyboardKeys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i].keyIndex == keyIndex) return FormMain->KeyPanels[i];
    }
    return nullptr;
}

}  // namespace

MidiKeyboard::MidiKeyboard(vcl::TApplication& application)
    : input_(winmm::OpenKeyboardInput([&application](winmm::KeyboardNote note) {
          application.Post([note] { Play(note); });
      })) {}

MidiKeyboard::~MidiKeyboard() = default;

void MidiKeyboard::Play(winmm::KeyboardNote note) {
    const std::int32_t keyIndex = velunka::MidiNote{note.note}.Key().value;
    if (FormMain == nullptr || keyIndex < 0) return;
    if (vcl::TPanel* key = KeyPanel(keyIndex)) {
        // The panel is pressed at its centre, e.g. x 10 for a width of 21.
        const int x = key->Width / 2;
        const int y = key->Height / 2;
        if (note.down) {
            key->MouseDown(vcl::mbLeft, {}, x, y);
        } else {
            key->MouseUp(vcl::mbLeft, {}, x, y);
        }
        return;
    }
    // Off the screen's four octaves: no key to show held, but judged all the same.
    if (note.down && FormMain->IsShowing() && FormMain->IsInputEnabled()) {
        FormMain->KeyPressed(keyIndex);
    }
}

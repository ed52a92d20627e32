#include "app/VelunkaMain.h"
#include "notes/Pitch.h"

// Every key behaves as its own: its handlers know its panel, its colours and its key index.
void TFormMain::BindKeyboardEvents() {
    for (size_t i = 0; i < KeyPanels.size(); ++i) {
        KeyPanels[i]->OnMouseDown = [this, i](vcl::TObject*, vcl::TMouseButton Button,
                                              vcl::TShiftState, int,
                                              int) { KeyPanelMouseDown(i, Button); };
        KeyPanels[i]->OnMouseUp = [this, i](vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int,
                                            int) { KeyPanelMouseUp(i); };
    }
    OnKeyDown = [this](vcl::TObject* Sender, vcl::TScanCode Key, vcl::TShiftState Shift) {
        FormKeyDown(Sender, Key, Shift);
    };
    OnKeyUp = [this](vcl::TObject* Sender, vcl::TScanCode Key, vcl::TShiftState Shift) {
        FormKeyUp(Sender, Key, Shift);
    };
}

// The key shows held before the press is judged, also when the press is ignored.
void TFormMain::KeyPanelMouseDown(size_t key, vcl::TMouseButton Button) {
    if (Button != vcl::mbLeft) return;
    KeyPanels[key]->Color = velunka::KeyboardKeys()[key].heldColor;
    KeyPressed(velunka::KeyboardKeys()[key].keyIndex);
}

// Releasing a key ends the note an answer played on it.
void TFormMain::KeyPanelMouseUp(size_t key) {
    KeyPanels[key]->Color = velunka::KeyboardKeys()[key].restColor;
    const velunka::KeyIndex released{velunka::KeyboardKeys()[key].keyIndex};
    if (AnswerNote == released.Midi().value) EndAnswerNote();
}

// The menu's access keys (Alt) and shortcuts (Ctrl) are not notes.
void TFormMain::FormKeyDown(vcl::TObject*, vcl::TScanCode Key, vcl::TShiftState Shift) {
    if (Shift.contains(vcl::ssAlt) || Shift.contains(vcl::ssCtrl)) return;
    if (ComputerKeys.MoveOctave(Key)) return;
    if (std::optional<size_t> panel = ComputerKeys.Press(Key))
        KeyPanelMouseDown(*panel, vcl::mbLeft);
}

void TFormMain::FormKeyUp(vcl::TObject*, vcl::TScanCode Key, vcl::TShiftState) {
    if (std::optional<size_t> panel = ComputerKeys.Release(Key)) KeyPanelMouseUp(*panel);
}

#include "app/VelunkaMain.h"
#include "notes/Pitch.h"

namespace {

// Key indexes 0 ("c0") to 115 ("g9").
constexpr int kNoteNameCount = 116;

}  // namespace

// Line i of NoteMemo is the name of key index i; IndexOf gives the key index of a name.
void TFormMain::InitNoteNames() {
    for (int i = 0; i < kNoteNameCount; ++i) {
        NoteMemo->Lines->Insert(i, velunka::NoteName({i}, velunka::NoteNaming::Letters));
    }
}

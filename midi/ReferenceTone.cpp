#include "app/VelunkaMain.h"
#include "notes/Pitch.h"

namespace {
constexpr unsigned kReferenceToneMs = 1000;
}  // namespace

// Blocks the user-interface thread for the length of the tone; timers wait until it is over.
void TFormMain::ButtonRefClick(vcl::TObject*) {
    KeyNoteOn(velunka::kMiddleC.value);
    vcl::Sleep(kReferenceToneMs);
    KeyNoteOff(velunka::kMiddleC.value);
}

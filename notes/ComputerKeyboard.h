// The computer keyboard as a piano, by the keys' places: the row of Z is an octave from C
// (Z X C V B N M and ",", with S D G H J for the black keys), the row of Q the octave above
// (Q W E R T Y U I O P, with 2 3 5 6 7 9 0). They start at c3 and c4; Page Down and Page Up
// move both an octave, as far as both C's stay on the screen's keyboard.
#pragma once

#include <map>
#include <optional>

#include "vcl/Vcl.h"

namespace velunka {

class ComputerKeyboard {
  public:
    // Page Down or Page Up: moves the rows and returns true.
    bool MoveOctave(vcl::TScanCode key);
    // The index in KeyboardKeys() of the key panel that `key` plays now, remembered until the
    // key is released; nothing for a key that plays no panel.
    std::optional<size_t> Press(vcl::TScanCode key);
    std::optional<size_t> Release(vcl::TScanCode key);
    // The key index that `key` plays now, also off the screen's keyboard.
    std::optional<int> KeyIndexOf(vcl::TScanCode key) const;

  private:
    int octaveMove_ = 0;
    std::map<vcl::TScanCode, size_t> held_;
};

}  // namespace velunka

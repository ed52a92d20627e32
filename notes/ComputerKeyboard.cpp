#include "notes/ComputerKeyboard.h"

#include <array>

#include "notes/Keyboard.h"
#include "notes/Pitch.h"

namespace velunka {

namespace {

struct KeyPlace {
    vcl::TScanCode key;  // X11 keycode
    int octave;          // of the row's C, before a move
    int semitone;        // above the row's C
};

constexpr std::array<KeyPlace, 30> kKeyPlaces{{
    // Z row: c3 .. c4.
    {52, 3, 0},   // Z
    {39, 3, 1},   // S
    {53, 3, 2},   // X
    {40, 3, 3},   // D
    {54, 3, 4},   // C
    {55, 3, 5},   // V
    {42, 3, 6},   // G
    {56, 3, 7},   // B
    {43, 3, 8},   // H
    {57, 3, 9},   // N
    {44, 3, 10},  // J
    {58, 3, 11},  // M
    {59, 3, 12},  // ,
    // Q row: c4 .. e5.
    {24, 4, 0},   // Q
    {11, 4, 1},   // 2
    {25, 4, 2},   // W
    {12, 4, 3},   // 3
    {26, 4, 4},   // E
    {27, 4, 5},   // R
    {14, 4, 6},   // 5
    {28, 4, 7},   // T
    {15, 4, 8},   // 6
    {29, 4, 9},   // Y
    {16, 4, 10},  // 7
    {30, 4, 11},  // U
    {31, 4, 12},  // I
    {18, 4, 13},  // 9
    {32, 4, 14},  // O
    {19, 4, 15},  // 0
    {33, 4, 16},  // P
}};

constexpr vcl::TScanCode kPageUp = 112;
constexpr vcl::TScanCode kPageDown = 117;
// The Z row's C stays at c2 or above, the Q row's at c5 or below.
constexpr int kLowestMove = -1;
constexpr int kHighestMove = 1;

}  // namespace

bool ComputerKeyboard::MoveOctave(vcl::TScanCode key) {
    if (key == kPageUp) {
        if (octaveMove_ < kHighestMove) ++octaveMove_;
        return true;
    }
    if (key == kPageDown) {
        if (octaveMove_ > kLowestMove) --octaveMove_;
        return true;
    }
    return false;
}

std::optional<int> ComputerKeyboard::KeyIndexOf(vcl::TScanCode key) const {
    for (const KeyPlace& place : kKeyPlaces) {
        if (place.key == key)
            return kSemitonesPerOctave * (place.octave + octaveMove_) + place.semitone;
    }
    return std::nullopt;
}

std::optional<size_t> ComputerKeyboard::Press(vcl::TScanCode key) {
    const std::optional<int> keyIndex = KeyIndexOf(key);
    if (!keyIndex) return std::nullopt;
    const auto& panels = KeyboardKeys();
    for (size_t i = 0; i < panels.size(); ++i) {
        if (panels[i].keyIndex != *keyIndex) continue;
        held_[key] = i;
        return i;
    }
    return std::nullopt;
}

std::optional<size_t> ComputerKeyboard::Release(vcl::TScanCode key) {
    const auto found = held_.find(key);
    if (found == held_.end()) return std::nullopt;
    const size_t panel = found->second;
    held_.erase(found);
    return panel;
}

}  // namespace velunka

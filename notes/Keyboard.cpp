/*
 * Builds the table of the screen's key panels for octaves 2 to 5 and the design of each panel.
 * Each octave gets its whites and then its blacks, in `kOctaveKeys` order, placed from the
 * octave's left edge. `KeyboardKeys()` builds the table once and returns the same array on every
 * call, so the index of a panel in it stays fixed for the life of the process.
 */
#include "notes/Keyboard.h"

#include "notes/Pitch.h"

namespace velunka {
namespace {

// One key of an octave: its letter for the panel name, its pitch class (0 for C), its x offset
// from the octave's left edge, and whether it is black.
struct KeyInOctave {
    const char* letter;
    int pitchClass;
    int offset;
    bool black;
};

// Whites first, then blacks: the order in which the panels of one octave are created.
constexpr std::array<KeyInOctave, kSemitonesPerOctave> kOctaveKeys{{
    {"C", 0, 0, false},
    {"D", 2, 20, false},
    {"E", 4, 40, false},
    {"F", 5, 60, false},
    {"G", 7, 80, false},
    {"A", 9, 100, false},
    {"B", 11, 120, false},
    {"C", 1, 10, true},
    {"D", 3, 30, true},
    {"F", 6, 70, true},
    {"G", 8, 90, true},
    {"A", 10, 110, true},
}};

constexpr int kFirstOctave = 2;
constexpr int kOctaveCount = 4;
constexpr int kFirstOctaveLeft = 105;
constexpr int kOctaveWidth = 140;

// Example: f+3 is in octave 3, so its origin is 105 + 1 * 140 = 245 and its left is 245 + 70 =
// 315. Its key index is 12 * 3 + 6 = 42, and its panel name is "PanelF3s".
std::array<KeyboardKey, kKeyboardKeyCount> MakeKeyboardKeys() {
    std::array<KeyboardKey, kKeyboardKeyCount> keys;
    size_t next = 0;
    for (int octave = kFirstOctave; octave < kFirstOctave + kOctaveCount; ++octave) {
        int origin = kFirstOctaveLeft + (octave - kFirstOctave) * kOctaveWidth;
        for (const KeyInOctave& key : kOctaveKeys) {
            // Held colours are the rest colours swapped, so a held white key shows black and a
            // held black key shows white.
            keys[next++] = KeyboardKey{
                .panelName = "Panel" + std::string(key.letter) + std::to_string(octave) +
                             (key.black ? "s" : ""),
                .keyIndex = kSemitonesPerOctave * octave + key.pitchClass,
                .left = origin + key.offset,
                .black = key.black,
                .restColor = key.black ? vcl::clBlack : vcl::clWhite,
                .heldColor = key.black ? vcl::clWhite : vcl::clBlack,
            };
        }
    }
    return keys;
}

}  // namespace

const std::array<KeyboardKey, kKeyboardKeyCount>& KeyboardKeys() {
    // A function-local static, so the table is built on the first call only.
    static const std::array<KeyboardKey, kKeyboardKeyCount> keys = MakeKeyboardKeys();
    return keys;
}

// Black keys use the shorter height; all keys share the same top and width.
ComponentDesign KeyPanelDesign(const KeyboardKey& key, int tabOrder) {
    return ComponentDesign{
        .kind = ComponentKind::Panel,
        .name = key.panelName,
        .bounds = {key.left, kKeyTop, kKeyWidth, key.black ? kBlackKeyHeight : kWhiteKeyHeight},
        .color = key.restColor,
        .tabOrder = tabOrder,
        .cursor = vcl::crUpArrow,
        .bevelInner = vcl::bvRaised,
        .bevelOuter = vcl::bvNone,
        .borderStyle = vcl::bsSingle,
    };
}

}  // namespace velunka

/*
 * Draws the score details' keyboard, one rectangle a main-window key colored by its tally, with a
 * C name under each octave, and maps a point back to its key.
 */
#include "details/KeyboardPicture.h"

#include <string>

#include "details/ShareColor.h"
#include "notes/Pitch.h"

namespace velunka {

namespace {

constexpr int kOctaveNameGap = 4;
constexpr int kOctaveNameHeight = 15;

// Shifts the main window's key x so that the first key stands at kPictureLeft while the gaps
// between keys stay as they are.
int PictureX(int mainWindowLeft) {
    return kPictureLeft + mainWindowLeft - KeyboardKeys().front().left;
}

}  // namespace

vcl::TRect PictureKeyRect(const KeyboardKey& key) {
    const int left = PictureX(key.left);
    const int height = key.black ? kBlackKeyHeight : kWhiteKeyHeight;
    return {left, kPictureTop, left + kKeyWidth, kPictureTop + height};
}

int PictureKeyAt(int x, int y) {
    const auto& keys = KeyboardKeys();
    // Searched from the last key because later keys are drawn over earlier ones, so where a black
    // key overlaps a white one the point gets the key on top.
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
        const vcl::TRect r = PictureKeyRect(*key);
        if (x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom) return key->keyIndex;
    }
    return -1;
}

void DrawKeyboardPicture(vcl::TCanvas& canvas, const ScoreDetails& details) {
    canvas.Pen->Color = vcl::clBlack;
    canvas.Brush->Style = vcl::bsSolid;
    for (const KeyboardKey& key : KeyboardKeys()) {
        canvas.Brush->Color = KeyColor(details.Note(key.keyIndex), key.black);
        const vcl::TRect r = PictureKeyRect(key);
        canvas.Rectangle(r.Left, r.Top, r.Right, r.Bottom);
    }
}

void DrawOctaveNames(vcl::TCanvas& canvas) {
    canvas.Font->Height = kOctaveNameHeight;
    canvas.Font->Color = vcl::clAqua;
    canvas.Brush->Style = vcl::bsSolid;
    canvas.Brush->Color = vcl::clPurple;
    const int y = kPictureTop + kWhiteKeyHeight + kOctaveNameGap;
    for (const KeyboardKey& key : KeyboardKeys()) {
        // keyIndex is read as a MIDI note; pitch class 0 is C.
        if (PitchClass({key.keyIndex}) != 0) continue;
        std::string name("C");
        name += std::to_string(Octave({key.keyIndex}));
        canvas.TextOut(PictureX(key.left), y, name);
    }
}

}  // namespace velunka

// The four octaves of the on-screen keyboard as the score details window draws them: the main
// window's keys, in its stacking order, each filled with the colour of its figures.
#pragma once

#include "details/ScoreDetails.h"
#include "notes/Keyboard.h"
#include "vcl/Vcl.h"

namespace velunka {

inline constexpr int kPictureLeft = 40;
inline constexpr int kPictureTop = 32;

// Where a key lies in the picture; right and bottom exclusive.
vcl::TRect PictureKeyRect(const KeyboardKey& key);
// The key index under a point of the picture, or -1; a black key lies in front of the white keys
// it overlaps.
int PictureKeyAt(int x, int y);
void DrawKeyboardPicture(vcl::TCanvas& canvas, const ScoreDetails& details);
// "C2" to "C5" under the octaves, as on the main window.
void DrawOctaveNames(vcl::TCanvas& canvas);

}  // namespace velunka

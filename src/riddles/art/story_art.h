// The riddle's larger pictures: the two result-window pictures and the two intro pages that explain
// the puzzle without words (the scene puts the text in labels).
//
// Pure painting into new Images (pixels, y down), built from the riddle's own pieces. Sizes are
// clamped to [1, Image::kMaxSide]; pictures keep their proportions inside the size asked for.
#pragma once
#include "engine/render/image.h"

namespace pv::riddleart {

/// Side of a result picture; shown ~360-420 px wide inside the cream result window.
constexpr int kResultPx = 400;
/// Size of an intro page; shown about 900 px wide on a 1080-wide screen.
constexpr int kIntroW = 900;
constexpr int kIntroH = 1200;

/// Win window: an open chest overflowing with coins and gems in a burst of light. Transparent
/// outside the picture (the corners), for laying over the window's panel.
Image paintResultWin(int px = kResultPx);
/// Game-over window: a cracked, sad clay pot, scorched and smoking, with a broken shard beside it.
/// Transparent corners like the win picture.
Image paintResultLost(int px = kResultPx);

/// First intro page: the hero below, a heap of treasure held up by a pin, and a hand pulling the
/// pin out so the treasure falls to him. Opaque inside a rounded card frame (transparent corners).
Image paintIntroTreasure(int w = kIntroW, int h = kIntroH);
/// Second intro page: lava held by one pin and treasure by another; the lava's pin is marked "no"
/// (a red cross), the treasure's "yes" (a green tick) with the pulling hand. Same card as the first.
Image paintIntroLava(int w = kIntroW, int h = kIntroH);

}  // namespace pv::riddleart

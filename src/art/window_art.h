// Painted art of the level-end and flow windows: the pictures of the tutorial pages, the two intro
// pictures and the confetti strip of the level-complete window.
//
// Every picture is a fresh image (straight alpha, pixels y down); callers wrap it in a Texture once
// and keep it. Main thread only (painting is not shared).
#pragma once
#include "engine/render/image.h"

namespace pv::art {

/// Number of tutorial pages the game ships.
constexpr int kTutorialPages = 13;
/// Side of a tutorial picture in pixels (wider than tall).
constexpr int kTutorialPictureW = 640;
constexpr int kTutorialPictureH = 400;

/// The picture of tutorial page `page` (0..12); any other index gives the aiming picture.
Image paintTutorialPicture(int page);
/// A strip of falling confetti, drawn over the top of the level-complete panel.
Image paintConfettiStrip();

}  // namespace pv::art

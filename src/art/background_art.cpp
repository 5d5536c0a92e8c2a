/*
 * Clamps the requested size, then hands a painter on a new image to the one backdrop function that
 * matches the theme.
 */
#include "art/background_art.h"

#include <algorithm>

#include "art/background_themes.h"

namespace pv::art {

Image paintLevelBackground(LevelTheme theme, int w, int h) {
  // Runs before the image is made, so a zero or negative side becomes 1.
  w = std::clamp(w, 1, Image::kMaxSide);
  h = std::clamp(h, 1, Image::kMaxSide);
  Image img(w, h);
  Painter p(img);
  float W = float(w), H = float(h);
  switch (theme) {
    case LevelTheme::Meadow: backdrop::meadow(p, W, H); break;
    case LevelTheme::Beach: backdrop::beach(p, W, H); break;
    case LevelTheme::Forest: backdrop::forest(p, W, H); break;
    case LevelTheme::Snow: backdrop::snow(p, W, H); break;
    case LevelTheme::NightTown: backdrop::nightTown(p, W, H); break;
  }
  return img;
}

}  // namespace pv::art

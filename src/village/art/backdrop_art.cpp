#include "village/art/backdrop_art.h"

#include <algorithm>

#include "village/art/backdrop_parts.h"
#include "village/art/building_art.h"

namespace pv::villageart {

Rect buildingSpot(int w, int h) {
  const float W = float(kit::clampSide(w)), H = float(kit::clampSide(h));
  // As wide as the screen allows on tall phones; on squat screens (3:4 tablets) the height decides,
  // so the name plate above and the build button below keep their room.
  const float side = std::min(W * 0.86f, H * 0.5f);
  const float top = H * 0.47f - side * 0.58f;
  return {(W - side) * 0.5f, top, side, side};
}

Image paintBackdrop(Village v, int w, int h, Light light) {
  w = kit::clampSide(w);
  h = kit::clampSide(h);
  Image img(w, h);
  Painter p(img);
  scenery::Layout l = scenery::layoutFor(w, h);
  kit::Ink ink(light, l.u);
  switch (v) {
    case Village::Meadow: backdrops::meadow(p, ink, l); break;
    case Village::Seaside: backdrops::seaside(p, ink, l); break;
    case Village::Forest: backdrops::forest(p, ink, l); break;
    case Village::Mountain: backdrops::mountain(p, ink, l); break;
    case Village::Snow: backdrops::snow(p, ink, l); break;
  }
  return img;
}

}  // namespace pv::villageart

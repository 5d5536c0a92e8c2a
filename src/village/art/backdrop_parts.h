// Pieces of the village backdrops (internal to this folder): the layout every backdrop shares, skies
// by day and at dusk, clouds, hills, trees, distant houses and the little things of the foreground.
//
// Backdrops are painted in screen pixels; sizes of things are given in `Layout::u`, the building's
// design unit on this screen, so trees and houses keep their size next to the building on any shape.
#pragma once
#include <span>

#include "village/art/village_art_kit.h"

namespace pv::villageart::scenery {

using kit::Ink;

struct Layout {
  float W = 0, H = 0;
  Rect spot;      // the building's square
  float gy = 0;   // ground line under the building
  float u = 1;    // building design unit in pixels
  /// Height of the far horizon: a little above the building's ground line.
  float horizon() const { return gy - 250.f * u; }
};
Layout layoutFor(int w, int h);

/// Fills the whole image with the sky: `day` stops by day (0 at the top, 1 at the horizon), the
/// evening sky at dusk, with its low sun glow and first stars.
void sky(Painter& p, const Ink& ink, const Layout& l, std::span<const GradientStop> day);
/// A round sun with its halo (by day only; dusk has its own low glow).
void sun(Painter& p, const Ink& ink, Vec2 c, float r);
void cloud(Painter& p, const Ink& ink, Vec2 c, float size, float alpha);
/// Rolling ground from `baseY` (± `amp`) to the bottom.
void hill(Painter& p, const Ink& ink, const Layout& l, float baseY, float amp, float phase, Color top, Color bottom);
void roundTree(Painter& p, const Ink& ink, Vec2 foot, float h, Color crown, Color shade);
/// A pine of three tiers; `snow` caps them when its alpha is above 0.
void pine(Painter& p, const Ink& ink, Vec2 foot, float h, Color body, Color shade, Color snow);
/// A little house far away, `w` wide; its windows light up at dusk.
void farHouse(Painter& p, const Ink& ink, Vec2 foot, float w, Color wall, Color roof);
void grassTufts(Painter& p, const Ink& ink, const Layout& l, float y0, float y1, int count, Color c, int seed);
void flowers(Painter& p, const Ink& ink, const Layout& l, float y0, float y1, int count, int seed);
/// A path from under the building down to the bottom edge, widening towards the viewer.
void path(Painter& p, const Ink& ink, const Layout& l, Color top, Color bottom, float bend);
/// Rounded grey boulder.
void rock(Painter& p, const Ink& ink, Vec2 foot, float r, Color base);
/// Fireflies or lamp sparks: small glowing dots (dusk only).
void fireflies(Painter& p, const Ink& ink, const Layout& l, float y0, float y1, int count, int seed);

}  // namespace pv::villageart::scenery

namespace pv::villageart::backdrops {

void meadow(Painter& p, const kit::Ink& ink, const scenery::Layout& l);
void seaside(Painter& p, const kit::Ink& ink, const scenery::Layout& l);
void forest(Painter& p, const kit::Ink& ink, const scenery::Layout& l);
void mountain(Painter& p, const kit::Ink& ink, const scenery::Layout& l);
void snow(Painter& p, const kit::Ink& ink, const scenery::Layout& l);

}  // namespace pv::villageart::backdrops

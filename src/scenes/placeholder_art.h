// Pictures of the village, interior and rival-village scenes, painted in code: a portrait backdrop
// per scene (the village meadow, the cosy room, the moonlit and the stormy rival villages) and the
// small pieces that move over them (a drifting cloud, a glowing moon, a rain streak).
//
// Backdrops are `w`×`h` pixels, meant for the full 1080×1920 reference view (540×960 is plenty);
// coordinates are pixels with y down. Painting one costs a few milliseconds: scene data paints each
// once per run and keeps the texture.
#pragma once
#include "engine/core/color.h"
#include "engine/core/vec2.h"
#include "engine/render/image.h"
#include "engine/render/painter.h"

namespace popvale::placeholderart {

/// Sunny sky, hills, a winding path and a few cottages with gardens: the player's village.
pv::Image paintVillageMeadow(int w, int h);
/// A warm room: papered wall, window with curtains, sofa, lamp, rug and a plant.
pv::Image paintCosyRoom(int w, int h);
/// A rival village at night under a big moon, its windows lit.
pv::Image paintMoonlitVillage(int w, int h);
/// A rival village under storm clouds with rain and a lightning bolt.
pv::Image paintStormyVillage(int w, int h);

/// A puffy cloud, `size` px square, in `body` with a `shade` underside (transparent around it).
pv::Image paintCloudSprite(int size, pv::Color body, pv::Color shade);
/// A soft round glow fading out from the centre, `size` px square.
pv::Image paintGlowSprite(int size, pv::Color color);

// Pieces the backdrops share.
struct HouseLook {
  pv::Color wall, wallShade, roof, roofShade, door, window;
  bool lit = false;  // windows glow (night) instead of reflecting the sky
};
/// A cottage standing on `foot` (bottom centre), `width` wide; the roof adds about half the width.
void house(pv::Painter& p, pv::Vec2 foot, float width, float wallHeight, const HouseLook& look);
/// A round-crowned tree standing on `foot`, `height` tall.
void tree(pv::Painter& p, pv::Vec2 foot, float height, pv::Color crown, pv::Color shade, pv::Color trunk);
/// Ground from `baseY` (± `amp`, a gentle wave shifted by `phase`) to the bottom edge.
void ground(pv::Painter& p, float w, float h, float baseY, float amp, float phase, pv::Color top, pv::Color bottom);
/// Deterministic scatter value in [0, 1) for the `i`-th thing of a picture.
float scatter(int i, int seed);

}  // namespace popvale::placeholderart

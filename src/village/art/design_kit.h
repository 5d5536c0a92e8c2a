// Shared means of the wheel and design-room art (internal to these files): colour mixing, a canvas
// whose painter draws in a fixed design frame, soft glows and contact shadows, ray bursts, bold
// labels and a small deterministic scatter.
//
// Every picture of the wheel and the rooms is drawn once in design units (the wheel in a unit
// circle scaled to its radius, a room piece in the reference pixels of its place in the room) and
// mapped to the pixel size asked for, so the same code paints a small test picture and a full-size
// game sprite. Pixels are y down. Main thread only (labels use the shared UI font).
#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/vec2.h"
#include "engine/render/image.h"
#include "engine/render/painter.h"

namespace pv::villageart::designkit {

Color mix(Color a, Color b, float t);
inline Color lighten(Color c, float t) { return mix(c, Color::white(), t); }
inline Color darken(Color c, float t) { return mix(c, Color::black(), t); }
/// Same hue, pulled towards grey by `t` (0 keeps the colour, 1 gives its grey).
Color desaturate(Color c, float t);

/// The game's warm panel cream and its brown edge.
Color cream();
Color brownEdge();
/// Dark warm brown for the few outlines of icons.
Color ink();

/// Sides below 1 are raised to 1 and above Image::kMaxSide lowered to it, so a bad size still paints.
int clampSide(int px);

/// A transparent w×h image and a painter whose transform maps a design box of `designW`×`designH`
/// units onto it, centred and with the aspect kept (the larger scale that fits).
struct DesignCanvas {
  Image img;
  Painter painter;
  float scale = 1.f;  // pixels per design unit
  DesignCanvas(int w, int h, float designW, float designH);
  DesignCanvas(const DesignCanvas&) = delete;
  DesignCanvas& operator=(const DesignCanvas&) = delete;
  /// Re-applies the design transform (after drawing with another one).
  void useDesign();
  Image take() { return std::move(img); }

 private:
  Affine design_;
};

/// Soft round glow: `color` at the centre fading to nothing at `radius`.
void glow(Painter& p, Vec2 c, float radius, Color color);
/// Soft elliptical contact shadow on the floor under something standing at `c`.
void floorShadow(Painter& p, Vec2 c, Vec2 radii, float strength = 0.25f);
/// `count` wedges fanning out from `c` to `radius`, each fading outward, starting at `rotation`
/// radians (0 = the first wedge centred straight up), each `fill` of its angular slot wide.
void rays(Painter& p, Vec2 c, float radius, int count, Color color, float rotation = 0.f, float fill = 0.5f);
/// Four-pointed twinkle: the game's own sparkle.
void twinkle(Painter& p, Vec2 c, float radius, Color color);
/// A glossy highlight: a white ellipse fading downwards, tilted by `radians`.
void sheen(Painter& p, Vec2 c, Vec2 radii, float radians, float strength = 0.8f);

/// Bold UI-font text centred on `centre` (design units), `height` design units tall for the capitals,
/// in `fill` with an `outline` ring, turned by `radians`. Draws nothing if no font is available.
void label(Painter& p, std::string_view text, Vec2 centre, float height, Color fill, Color outline, float outlineWidth,
           float radians = 0.f);

/// Adds the segment a→b to `path` as a chain of pieces at most `step` units long. A stroke costs the
/// area of each segment's bounding box, so a long slanted line stroked in pieces is far cheaper.
void chainTo(Path& path, Vec2 a, Vec2 b, float step = 24.f);

/// Runs `draw` with the painter's transform turned by `radians` about `pivot` (then restored).
template <class F>
void turned(Painter& p, Vec2 pivot, float radians, F&& draw) {
  Affine keep = p.transform();
  p.setTransform(Affine::translate(-pivot).then(Affine::rotate(radians)).then(Affine::translate(pivot)).then(keep));
  draw();
  p.setTransform(keep);
}

/// Deterministic value in [0, 1) for the `i`-th thing of a picture painted with `seed`.
float scatter(int i, int seed);

}  // namespace pv::villageart::designkit

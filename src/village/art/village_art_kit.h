// Shared means of the village art (internal to this folder): the light every colour passes through,
// the design frame pictures are drawn in, soft shadows and glows, coins and a deterministic scatter.
//
// Pictures are drawn once in a design frame (1000 units across for a building) and scaled to the
// pixel size asked for, so a test paints them small and the game large with the same code. Because
// the painter's shadow offsets are in pixels, shadows go through `Ink::shadow`, which scales them.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/vec2.h"
#include "engine/render/image.h"
#include "engine/render/painter.h"
#include "village/art/village_look.h"

namespace pv::villageart::kit {

Color mix(Color a, Color b, float t);
inline Color lighten(Color c, float t) { return mix(c, Color::white(), t); }
inline Color darken(Color c, float t) { return mix(c, Color::black(), t); }

/// The panels' warm cream and their brown edge.
Color cream();
Color brown();

/// Sides below 1 are raised to 1 and above Image::kMaxSide lowered to it, so a bad size still paints.
int clampSide(int px);

/// A transparent w×h image and the scale that maps a designW×designH frame onto it (the frame is
/// fitted and centred, so a square design keeps its shape on any image).
struct Canvas {
  Image img;
  float scale = 1.f;
  Vec2 offset;  // pixels from the image's corner to the design frame's corner
};
Canvas canvas(int w, int h, float designW, float designH);
/// Puts the canvas's design-to-pixel map on `p`.
void useDesign(Painter& p, const Canvas& c);

/// Colours through the light of the picture. By day they pass unchanged; at dusk they are darkened
/// and cooled towards violet, keeping a little warmth, so a whole picture reads as evening while its
/// lit windows and lamps (painted with `lamp`) stay bright.
class Ink {
 public:
  Ink(Light light, float scale) : light_(light), scale_(scale) {}

  bool dusk() const { return light_ == Light::Dusk; }
  Light light() const { return light_; }
  /// Design units to pixels.
  float scale() const { return scale_; }

  Color operator()(Color c) const;
  Color operator()(const char* hex) const { return (*this)(Color::hex(hex)); }
  Paint solid(Color c) const { return Paint::solid((*this)(c)); }
  Paint solid(const char* hex) const { return solid(Color::hex(hex)); }
  Paint linear(Vec2 from, Vec2 to, Color c0, Color c1) const;
  Paint linear(Vec2 from, Vec2 to, std::vector<GradientStop> stops) const;
  /// Top-to-bottom gradient between two heights.
  Paint vertical(float y0, float y1, Color top, Color bottom) const { return linear({0, y0}, {0, y1}, top, bottom); }
  Paint radial(Vec2 centre, Vec2 radii, std::vector<GradientStop> stops) const;
  Paint radial(Vec2 centre, float radius, std::vector<GradientStop> stops) const {
    return radial(centre, {radius, radius}, std::move(stops));
  }

  /// A soft shadow of `path` in a dark cool tone, `offset` and `blur` in design units.
  void shadow(Painter& p, const Path& path, float alpha, Vec2 offset, float blur) const;
  /// Light that is not toned: a lamp's or a lit window's colour at dusk, its day colour by day.
  Color lamp(Color day, Color evening) const { return dusk() ? evening : (*this)(day); }

 private:
  Light light_;
  float scale_;
};

/// Soft round glow: `color` at the centre fading to nothing at `radius` (never toned).
void glow(Painter& p, Vec2 c, float radius, Color color);
/// Four-pointed twinkle (the game's own shape).
void twinkle(Painter& p, Vec2 c, float radius, Color color);

/// The game's gold coin seen face on (the rim, the ring and the star of the HUD coin), any size.
void coinFace(Painter& p, const Ink& ink, Vec2 c, float r);
/// A coin lying flat, seen from above at an angle: a squashed face over its thick edge. `tilt` 1 is
/// face on, 0.35 almost edge on.
void coinLying(Painter& p, const Ink& ink, Vec2 c, float r, float tilt);
/// A faceted round-cut gem in `base` with a white sparkle.
void gem(Painter& p, const Ink& ink, Vec2 c, float r, Color base);

/// Rounded rectangle path; shorthand used throughout.
inline Path rounded(float x, float y, float w, float h, float r) { return Path::roundedRect({x, y, w, h}, r); }
/// Polygon path through `pts`.
Path polygon(std::initializer_list<Vec2> pts);
/// A closed blob through `n` points round `c` at radii `r * wobble[i]`, smoothed through midpoints.
Path blob(Vec2 c, Vec2 r, const float* wobble, int n, float turn = 0.f);

/// Deterministic value in [0, 1) for the `i`-th thing of a picture with seed `seed`.
float hash01(int i, int seed);

}  // namespace pv::villageart::kit

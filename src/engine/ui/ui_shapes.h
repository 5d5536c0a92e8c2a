// Textures painted in code for widgets: rounded panels and buttons, radial fill masks, and a white
// quad for solid colours. Sizes are output pixels. Results of uiShapeSlices are cached per process
// (a few dozen styles at most in a game). Main thread only.
#pragma once
#include "engine/core/color.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"

namespace pv {

enum class FillOrigin;

struct UIShapeStyle {
  int radius = 0;    // corner radius
  int border = 0;    // edge width, inside the shape
  int softness = 0;  // blur of the rim; the blur spreads outside the shape
  Color fill = Color::white();
  Color edge = Color::black();
  bool operator==(const UIShapeStyle&) const = default;
};

/// A small nine-slice texture of the shape: every border of it is `slice` pixels wide; the shape's
/// edge lies `margin` pixels inside the texture's edge (room for the soft rim).
struct UIShapeSlices {
  Texture texture;
  int slice = 0;
  int margin = 0;
};
UIShapeSlices uiShapeSlices(const UIShapeStyle& style);

/// The whole shape painted at w×h pixels (without the soft rim), for radial fills.
Image uiShapeImage(const UIShapeStyle& style, int w, int h);

/// `base` with its alpha multiplied by a radial-360 fill of `amount`.
Image uiRadialMasked(const Image& base, float amount, FillOrigin origin, bool clockwise);

/// 4×4 opaque white, drawn tinted for solid rectangles.
const Texture& uiWhiteTexture();

}  // namespace pv

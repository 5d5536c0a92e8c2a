// What a fill or stroke is coloured with: a solid colour, or a linear or radial gradient.
//
// Gradient geometry is given in the same coordinates as the path it paints and follows the
// painter's transform. Colours between stops are interpolated in premultiplied alpha, so a stop
// that fades to transparent does not pass through grey. Beyond the end stops the end colours hold.
#pragma once
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/vec2.h"
#include "engine/render/path.h"
#include "engine/render/pixel_ops.h"

namespace pv {

struct GradientStop {
  float offset = 0.f;  // 0 at the start point (or centre), 1 at the end point (or radius)
  Color color;
};

class Paint {
 public:
  enum class Kind { Solid, Linear, Radial };

  Paint() = default;  // opaque white
  static Paint solid(Color c);
  static Paint linear(Vec2 from, Vec2 to, std::vector<GradientStop> stops);
  static Paint linear(Vec2 from, Vec2 to, Color c0, Color c1) { return linear(from, to, {{0.f, c0}, {1.f, c1}}); }
  /// Circular (radii equal) or axis-aligned elliptical gradient around `centre`.
  static Paint radial(Vec2 centre, Vec2 radii, std::vector<GradientStop> stops);
  static Paint radial(Vec2 centre, float radius, std::vector<GradientStop> stops) {
    return radial(centre, {radius, radius}, std::move(stops));
  }
  /// Multiplies the alpha of every colour.
  Paint withOpacity(float opacity) const;

  Kind kind() const { return kind_; }
  /// Colour at point `p` in paint coordinates.
  Premul at(Vec2 p) const;

  /// Evaluator in output pixels: `xf` maps paint (path) coordinates to pixels.
  class Eval {
   public:
    Eval(const Paint& p, const Affine& xf);
    Premul at(float x, float y) const {
      if (kind_ == Kind::Solid) return solid_;
      Vec2 q = toUnit_.apply({x, y});
      float t = kind_ == Kind::Linear ? q.x : std::sqrt(q.x * q.x + q.y * q.y);
      t = std::clamp(t, 0.f, 1.f);
      // Blend the two nearest entries: 256 steps alone would band on wide, smooth backgrounds.
      float f = t * 255.f;
      int i = std::min(int(f), 254);
      float w = f - float(i);
      return (*lut_)[size_t(i)] * (1.f - w) + (*lut_)[size_t(i) + 1] * w;
    }
    bool solid() const { return kind_ == Kind::Solid; }
    /// True when the colour does not change along a pixel row (a vertical linear gradient).
    bool constantAlongRows() const { return kind_ == Kind::Linear && std::fabs(toUnit_.a) < 1e-12f; }

   private:
    Kind kind_;
    Premul solid_;
    Affine toUnit_;  // pixels → gradient space (linear: x is the parameter; radial: unit circle)
    const std::array<Premul, 256>* lut_;
  };

 private:
  void buildLut(std::vector<GradientStop> stops);

  Kind kind_ = Kind::Solid;
  Premul solid_{1.f, 1.f, 1.f, 1.f};
  Vec2 p0_, p1_;  // linear: from/to; radial: centre/radii
  std::array<Premul, 256> lut_{};
};

}  // namespace pv

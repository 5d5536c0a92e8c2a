// Anti-aliased drawing into an Image in code: the game's bubbles, pets, panels and buttons.
//
// The painter borrows its target (which must outlive it) and composites source-over onto it.
// Paths and gradients are in target pixels (x right, y down) mapped through the current transform.
// A clip path, when set, limits every later operation to its inside, with soft edges.
//
// A glossy bubble, for instance: a blurred dark `shadow` of the circle below it; a `radial` fill
// whose light centre sits up and to the left; a thin darker rim with `strokeCircle`; and a white
// ellipse with a fading `linear` paint for the highlight at the upper left.
#pragma once
#include <optional>
#include <span>

#include "engine/render/image.h"
#include "engine/render/mask.h"
#include "engine/render/paint.h"
#include "engine/render/path.h"

namespace pv {

class Painter {
 public:
  explicit Painter(Image& target);

  Image& target() { return *img_; }

  /// Maps path and paint coordinates to target pixels; identity by default.
  void setTransform(const Affine& xf) { xf_ = xf; }
  const Affine& transform() const { return xf_; }

  /// Later drawing only lands inside `clip` (under the current transform). Replaces any clip.
  void setClip(const Path& clip, FillRule rule = FillRule::NonZero);
  void clearClip() { clip_.reset(); }

  void fill(const Path& path, const Paint& paint, FillRule rule = FillRule::NonZero);
  /// Stroke centred on the path, `width` in path units, round joins and caps.
  void stroke(const Path& path, float width, const Paint& paint);
  /// Blurred copy of the filled path in `color`, moved by `offset` pixels; draw it before the shape.
  void shadow(const Path& path, Color color, Vec2 offset, float blurRadius);
  /// Puts a coverage mask on the target with `paint`. Masks are in target pixels.
  void fillMask(const Mask& mask, const Paint& paint);

  // Shorthands for the common shapes.
  void fillCircle(Vec2 centre, float radius, const Paint& paint);
  void fillEllipse(Vec2 centre, Vec2 radii, const Paint& paint);
  void fillRoundedRect(const Rect& r, float radius, const Paint& paint);
  void fillPolygon(std::span<const Vec2> points, const Paint& paint);
  void strokeCircle(Vec2 centre, float radius, float width, const Paint& paint);
  void strokeRoundedRect(const Rect& r, float radius, float width, const Paint& paint);
  void line(Vec2 a, Vec2 b, float width, const Paint& paint);

  /// Draws `src` scaled into `dst` (path units, under the transform) with bilinear filtering.
  void drawImage(const Image& src, const Rect& dst, float opacity = 1.f);
  /// Softens the whole target (or, with a clip set, only inside the clip) by about `radius` pixels.
  void blur(float radius);
  /// Replaces every pixel (ignores the clip).
  void clear(Color c) { img_->fill(c); }

 private:
  PixelBox bounds() const { return {0, 0, img_->width(), img_->height()}; }
  float clipAt(int x, int y) const { return clip_ ? clip_->at(x, y) : 1.f; }

  Image* img_;
  Affine xf_;
  std::optional<Mask> clip_;
};

}  // namespace pv

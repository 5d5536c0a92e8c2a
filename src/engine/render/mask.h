// Coverage masks: the anti-aliased footprint of a fill or a stroke, before any colour is applied.
//
// A mask covers a pixel-aligned region of the target image and holds one coverage value in [0, 1]
// per pixel. Fills use exact area coverage (each pixel gets the fraction of its square inside the
// shape); strokes use the distance to the centre line, which gives round joins and caps.
#pragma once
#include <vector>

#include "engine/render/path.h"

namespace pv {

enum class FillRule { NonZero, EvenOdd };

/// Integer pixel box [x0, x1) × [y0, y1).
struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  int width() const { return x1 - x0; }
  int height() const { return y1 - y0; }
  PixelBox intersect(const PixelBox& o) const;
};

struct Mask {
  PixelBox box;
  std::vector<float> cov;  // row-major over `box`

  bool empty() const { return box.empty(); }
  /// Coverage at image pixel (x, y); 0 outside the box.
  float at(int x, int y) const {
    if (x < box.x0 || y < box.y0 || x >= box.x1 || y >= box.y1) return 0.f;
    return cov[size_t(y - box.y0) * size_t(box.width()) + size_t(x - box.x0)];
  }
  float& local(int lx, int ly) { return cov[size_t(ly) * size_t(box.width()) + size_t(lx)]; }
};

/// Area coverage of closed contours (open ones are closed implicitly), limited to `clip`.
Mask rasterFill(const std::vector<Path::Contour>& contours, FillRule rule, const PixelBox& clip);

/// Coverage of the band within width/2 of the contours' segments (round joins and caps), limited to
/// `clip`. Widths under one pixel fade instead of thinning, so hairlines stay visible.
Mask rasterStroke(const std::vector<Path::Contour>& contours, float width, const PixelBox& clip);

/// Soft edge of roughly `radius` pixels (three box passes, close to a Gaussian). The mask grows by
/// the radius on every side; `limit` bounds the growth.
Mask blurred(const Mask& m, float radius, const PixelBox& limit);

/// Three box passes over interleaved float channels, `channels` values per pixel, zero outside.
void boxBlur3(std::vector<float>& data, int w, int h, int channels, int halfWidth);

}  // namespace pv

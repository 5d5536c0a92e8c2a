/*
 * Composites one image over another at a whole-pixel offset, blending the overlap pixel by pixel.
 */
#include "engine/render/pixel_ops.h"

namespace pv {

void compositeOver(Image& dst, const Image& src, int x, int y, float opacity) {
  opacity = std::clamp(opacity, 0.f, 1.f);
  if (opacity <= 0.f) return;
  // At x = -3 drawing starts in target column 0 and reads source column 3.
  int x0 = std::max(0, x), y0 = std::max(0, y);
  int x1 = std::min(dst.width(), x + src.width()), y1 = std::min(dst.height(), y + src.height());
  for (int py = y0; py < y1; ++py) {
    for (int px = x0; px < x1; ++px) {
      const Rgba8& s = src.at(px - x, py - y);
      if (s.a == 0) continue;
      blendOver(dst.at(px, py), toPremul(s) * opacity);
    }
  }
}

}  // namespace pv

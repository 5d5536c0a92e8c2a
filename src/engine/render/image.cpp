/*
 * Creates, fills and samples CPU pixel buffers. The sized constructor enforces the size limits and
 * fromPixels relies on it, so a refused request shows up as an empty image rather than an
 * exception.
 */
#include "engine/render/image.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/log.h"
#include "engine/render/pixel_ops.h"

namespace pv {

Image::Image(int w, int h, Color fill) {
  if (w <= 0 || h <= 0) return;
  if (w > kMaxSide || h > kMaxSide) {
    log::error("image of {}x{} pixels refused (largest side is {})", w, h, kMaxSide);
    return;
  }
  w_ = w;
  h_ = h;
  px_.assign(size_t(w) * size_t(h), Rgba8::from(fill));
}

Image Image::fromPixels(int w, int h, const uint8_t* rgba, size_t strideBytes) {
  Image img(w, h);
  if (img.empty() || rgba == nullptr) return Image();
  size_t row = size_t(w) * sizeof(Rgba8);
  if (strideBytes == 0) strideBytes = row;
  // Copying row by row skips source padding: at width 3 with a stride of 16, each row copies 12
  // bytes and passes over 4.
  for (int y = 0; y < h; ++y) std::memcpy(&img.at(0, y), rgba + size_t(y) * strideBytes, row);
  return img;
}

Color Image::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return Color::clear();
  return at(x, y).color();
}

void Image::fill(Color c) { std::fill(px_.begin(), px_.end(), Rgba8::from(c)); }

Color Image::sample(float u, float v) const {
  if (empty()) return Color::clear();
  // Clamping would let NaN through to the integer conversion below. Infinities also become 0, not
  // the nearer edge.
  if (!std::isfinite(u)) u = 0.f;
  if (!std::isfinite(v)) v = 0.f;
  u = std::clamp(u, 0.f, 1.f);
  v = std::clamp(v, 0.f, 1.f);
  // Pixel centres sit at (i + 0.5) / size; rows are stored top first while v grows upwards.
  float fx = std::clamp(u * float(w_) - 0.5f, 0.f, float(w_ - 1));
  // With height 4, v = 1 gives row 0 and v = 0 gives row 3.
  float fy = std::clamp((1.f - v) * float(h_) - 0.5f, 0.f, float(h_ - 1));
  int x0 = int(fx), y0 = int(fy);
  // On the last column or row both neighbours are the same pixel, which keeps the reads inside the
  // image.
  int x1 = std::min(x0 + 1, w_ - 1), y1 = std::min(y0 + 1, h_ - 1);
  float tx = fx - float(x0), ty = fy - float(y0);
  Premul top = toPremul(at(x0, y0)) * (1.f - tx) + toPremul(at(x1, y0)) * tx;
  Premul bottom = toPremul(at(x0, y1)) * (1.f - tx) + toPremul(at(x1, y1)) * tx;
  return toStraight(top * (1.f - ty) + bottom * ty);
}

}  // namespace pv

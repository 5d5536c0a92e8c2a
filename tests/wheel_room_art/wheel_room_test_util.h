// Picture measures shared by the wheel and room art tests.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/render/image.h"

namespace pv::wheelroomtest {

/// Share of pixels that show (alpha above a tenth; fainter shadow tails do not count).
inline double coverage(const Image& img) {
  if (img.empty()) return 0;
  long n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += img.at(x, y).a > 25;
  return double(n) / (double(img.width()) * img.height());
}

/// Share of fully opaque pixels.
inline double opaqueShare(const Image& img) {
  if (img.empty()) return 0;
  long n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += img.at(x, y).a == 255;
  return double(n) / (double(img.width()) * img.height());
}

/// Largest channel difference of two colours, 0..255.
inline int channelDistance(Color a, Color b) {
  Rgba8 x = Rgba8::from(a), y = Rgba8::from(b);
  return std::max({std::abs(x.r - y.r), std::abs(x.g - y.g), std::abs(x.b - y.b), std::abs(x.a - y.a)});
}

/// Mean absolute difference of premultiplied RGBA over all pixels, 0 (same) .. 1; pictures of
/// different sizes count as entirely different.
inline double pictureDifference(const Image& a, const Image& b) {
  if (a.width() != b.width() || a.height() != b.height() || a.empty()) return 1.0;
  double sum = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const Rgba8 p = a.at(x, y), q = b.at(x, y);
      auto pm = [](uint8_t c, uint8_t al) { return double(c) * double(al) / 255.0; };
      sum += std::abs(pm(p.r, p.a) - pm(q.r, q.a)) + std::abs(pm(p.g, p.a) - pm(q.g, q.a)) +
             std::abs(pm(p.b, p.a) - pm(q.b, q.a)) + std::abs(double(p.a) - double(q.a));
    }
  return sum / (double(a.width()) * a.height() * 4.0 * 255.0);
}

/// Mean colourfulness (largest minus smallest channel, 0..255) of the clearly visible pixels.
inline double meanChroma(const Image& img) {
  double sum = 0;
  long n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const Rgba8 p = img.at(x, y);
      if (p.a < 200) continue;
      sum += std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b});
      ++n;
    }
  return n ? sum / double(n) : 0;
}

}  // namespace pv::wheelroomtest

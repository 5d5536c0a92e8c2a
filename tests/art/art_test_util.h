// Helpers shared by the art tests: the shipped data folder, colour and picture comparisons.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/render/image.h"

namespace pv::arttest {

inline std::string assetsDir() {
  if (const char* env = std::getenv("POPVALE_ASSETS"); env && *env) return env;
  return POPVALE_SOURCE_ASSETS;
}

/// Largest channel difference, 0..255.
inline int channelDistance(Color a, Color b) {
  Rgba8 x = Rgba8::from(a), y = Rgba8::from(b);
  return std::max({std::abs(x.r - y.r), std::abs(x.g - y.g), std::abs(x.b - y.b), std::abs(x.a - y.a)});
}

inline ::testing::AssertionResult colourNear(Color got, Color want, int tol) {
  int d = channelDistance(got, want);
  if (d <= tol) return ::testing::AssertionSuccess();
  Rgba8 g = Rgba8::from(got), w = Rgba8::from(want);
  return ::testing::AssertionFailure() << "got (" << int(g.r) << "," << int(g.g) << "," << int(g.b) << "," << int(g.a)
                                       << ") want (" << int(w.r) << "," << int(w.g) << "," << int(w.b) << ","
                                       << int(w.a) << "), off by " << d << " > " << tol;
}

/// Mean absolute difference of premultiplied RGBA over all pixels, 0 (same) .. 1. Images of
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

/// Intersection over union of two alpha masks (alpha above half counts as inside).
inline double maskOverlap(const Image& a, const Image& b) {
  int both = 0, either = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      bool p = a.at(x, y).a > 127, q = b.at(x, y).a > 127;
      both += p && q;
      either += p || q;
    }
  return either ? double(both) / either : 1.0;
}

}  // namespace pv::arttest

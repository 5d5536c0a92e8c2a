/*
 * Paints the title pictures pixel by pixel into new images, which are returned by value. Sizes and
 * positions are fractions of the requested width, height or side, so a picture keeps its layout at
 * another resolution. Shapes are laid down from back to front, and nothing is random: the same
 * arguments give the same picture.
 */
#include "scenes/title_art.h"

#include <cmath>

#include "art/art_kit.h"
#include "engine/render/paint.h"
#include "engine/render/painter.h"
#include "engine/render/path.h"

namespace popvale {
using pv::Color;
using pv::Paint;
using pv::Painter;
using pv::Vec2;

using pv::art::mix;

namespace {
// `s` is a scale, not the width. The shade goes first and reaches 0.52 s below the centre, while
// the white base painted over it ends at 0.40 s, which leaves a bluish rim along the bottom.
void cloud(Painter& p, Vec2 c, float s) {
  Color white = Color::hex("#FFFFFF");
  Color shade = Color::hex("#E3F1FF");
  p.fillEllipse({c.x, c.y + s * 0.18f}, {s * 1.25f, s * 0.34f}, Paint::solid(shade));
  p.fillCircle({c.x - s * 0.55f, c.y}, s * 0.38f, Paint::solid(white));
  p.fillCircle({c.x + s * 0.05f, c.y - s * 0.22f}, s * 0.52f, Paint::solid(white));
  p.fillCircle({c.x + s * 0.62f, c.y + s * 0.02f}, s * 0.36f, Paint::solid(white));
  p.fillEllipse({c.x, c.y + s * 0.12f}, {s * 1.1f, s * 0.28f}, Paint::solid(white));
}

void hill(Painter& p, int w, float baseY, float amp, float phase, Color top, Color bottom, int h) {
  pv::Path path;
  path.moveTo({0.f, float(h)});
  const int steps = 48;
  for (int i = 0; i <= steps; ++i) {
    float x = float(w) * float(i) / steps;
    // Image y grows downward, so subtracting the waves raises the ground. The two sines together
    // stay within 1.35 amp of baseY: for the far hill of the meadow, 0.035 H gives at most about
    // 0.047 H around 0.70 H.
    float y = baseY - amp * std::sin(phase + float(i) / steps * 3.14159f * 1.6f) -
              amp * 0.35f * std::sin(phase * 2.f + float(i) / steps * 9.f);
    path.lineTo({x, y});
  }
  path.lineTo({float(w), float(h)});
  path.close();
  p.fill(path, Paint::linear({0.f, baseY - amp}, {0.f, float(h)}, top, bottom));
}
}  // namespace

pv::Image paintMeadow(int w, int h) {
  pv::Image img(w, h);
  Painter p(img);
  float W = float(w), H = float(h);
  p.fill(pv::Path::rect({0, 0, W, H}),
         Paint::linear({0, 0}, {0, H}, {{0.f, Color::hex("#5BB8FF")}, {0.55f, Color::hex("#A8DEFF")}, {1.f, Color::hex("#E6F7FF")}}));
  // Sun with a soft glow.
  Vec2 sun{W * 0.80f, H * 0.13f};
  p.fillCircle(sun, W * 0.22f, Paint::radial(sun, W * 0.22f, {{0.f, Color::hex("#FFF6B0A0")}, {1.f, Color::hex("#FFF6B000")}}));
  p.fillCircle(sun, W * 0.085f, Paint::radial({sun.x - W * 0.02f, sun.y - W * 0.02f}, W * 0.1f,
                                              {{0.f, Color::hex("#FFFBE0")}, {1.f, Color::hex("#FFD84A")}}));
  cloud(p, {W * 0.22f, H * 0.11f}, W * 0.12f);
  cloud(p, {W * 0.62f, H * 0.25f}, W * 0.09f);
  cloud(p, {W * 0.12f, H * 0.36f}, W * 0.07f);
  // Far to near: each hill has a lower baseline and is filled down to the bottom edge, so it must
  // be painted after the one behind it.
  hill(p, w, H * 0.70f, H * 0.035f, 0.3f, Color::hex("#9BE07A"), Color::hex("#6CC35A"), h);
  hill(p, w, H * 0.78f, H * 0.03f, 2.1f, Color::hex("#7ED36A"), Color::hex("#4FAE4A"), h);
  hill(p, w, H * 0.88f, H * 0.025f, 4.0f, Color::hex("#5CBF55"), Color::hex("#3A9440"), h);
  // A few flowers on the front hill.
  const Color petals[] = {Color::hex("#FF6F91"), Color::hex("#FFD21F"), Color::hex("#FFFFFF"), Color::hex("#A64DFF")};
  for (int i = 0; i < 14; ++i) {
    float x = W * (0.04f + 0.07f * float(i)) + (i % 3) * W * 0.01f;
    // The remainder runs 0, 3, 2, 1 and repeats, which scatters the flowers over four heights:
    // 0.905, 0.935, 0.925 and 0.915 H.
    float y = H * (0.905f + 0.03f * float((i * 7) % 4) / 3.f);
    float r = W * 0.009f;
    Color c = petals[i % 4];
    for (int k = 0; k < 5; ++k) {
      float a = float(k) / 5.f * 6.2831853f;
      p.fillCircle({x + std::cos(a) * r, y + std::sin(a) * r}, r * 0.75f, Paint::solid(c));
    }
    p.fillCircle({x, y}, r * 0.55f, Paint::solid(Color::hex("#FFB020")));
  }
  return img;
}

pv::Image paintBubble(int size, Color color) {
  pv::Image img(size, size);
  Painter p(img);
  float s = float(size);
  Vec2 c{s * 0.5f, s * 0.5f};
  // The radius leaves a margin for the shadow: at size 100 the bubble has radius 44, with 6 pixels
  // free on each side and the shadow moved 3 pixels down.
  float r = s * 0.44f;
  p.shadow(pv::Path::circle(c, r), Color{0, 0, 0, 0.25f}, {0, s * 0.03f}, s * 0.03f);
  Color light = mix(color, Color::white(), 0.45f);
  Color dark = mix(color, Color::black(), 0.25f);
  p.fillCircle(c, r, Paint::radial({c.x - r * 0.3f, c.y - r * 0.35f}, r * 1.35f, {{0.f, light}, {0.55f, color}, {1.f, dark}}));
  // The stroke is centred half its width inside the edge, so it ends exactly on the bubble's
  // outline: at size 100 it covers radius 42 to 44.
  p.strokeCircle(c, r - s * 0.01f, s * 0.02f, Paint::solid(mix(color, Color::black(), 0.35f).withAlpha(0.6f)));
  Vec2 hl{c.x - r * 0.38f, c.y - r * 0.42f};
  p.fillEllipse(hl, {r * 0.32f, r * 0.2f}, Paint::linear({hl.x, hl.y - r * 0.2f}, {hl.x, hl.y + r * 0.2f},
                                                         Color{1, 1, 1, 0.9f}, Color{1, 1, 1, 0.1f}));
  return img;
}

}  // namespace popvale

/*
 * Draws the face parts that pets share: outlines, ears, eyes, mouth, cheeks and paws. Positions
 * and sizes come from the `Face` passed in, so a part follows the head it belongs to, and its mood
 * selects the eye and mouth shapes and the strength of the blush. Paired parts are drawn in loops
 * where `side` is -1, then 1.
 */
#include "art/pet_features.h"

#include <cmath>

#include "art/art_kit.h"

namespace pv::art::pet {

// The outline goes first so that the fill hides its inner half and the shape keeps its full size.
void outlined(Painter& p, const Path& path, const Paint& fill, float outline) {
  outlineOf(p, path, outline);
  p.fill(path, fill);
}

void outlineOf(Painter& p, const Path& path, float outline) { p.stroke(path, outline * 2.f, Paint::solid(inkColor())); }

// Each side stops `round` pixels short of the tip, and a curve steered by the tip joins them, so
// the ear ends slightly below `tip`. With the tip at {0, 0}, `base0` at {-6, 8} and `round` 3, the
// curve starts at {-1.8, 2.4}. Keep `round` shorter than both sides.
Path earPath(Vec2 base0, Vec2 tip, Vec2 base1, float round) {
  Vec2 in0 = (base0 - tip).normalized(), in1 = (base1 - tip).normalized();
  Path e;
  e.moveTo(base0);
  e.lineTo(tip + in0 * round);
  e.quadTo(tip, tip + in1 * round);
  e.lineTo(base1);
  e.close();
  return e;
}

// 0 degrees is the top of the head and angles grow clockwise, so 90 is the right side. `radii` 1
// lies on the head's edge.
Vec2 onHead(const Face& f, float degrees, float radii) {
  float a = degrees * kDeg2Rad;
  return f.head + Vec2{std::sin(a), -std::cos(a)} * (radii * f.R);
}

Path turnedEllipse(Vec2 centre, Vec2 radii, float radians) {
  // Sampled around the rim; 48 points keep the curve round at the sizes the pets use.
  Path e;
  float c = std::cos(radians), s = std::sin(radians);
  for (int i = 0; i < 48; ++i) {
    float t = float(i) / 48.f * 2.f * kPi;
    Vec2 q{std::cos(t) * radii.x, std::sin(t) * radii.y};
    e.lineTo(centre + Vec2{q.x * c - q.y * s, q.x * s + q.y * c});
  }
  e.close();
  return e;
}

void eyes(Painter& p, const Face& f, float spread, float dy, float size) {
  const Paint ink = Paint::solid(inkColor());
  for (int side = -1; side <= 1; side += 2) {
    Vec2 e = f.at(float(side) * spread, dy);
    switch (f.mood) {
      case PetMood::Idle: {
        Vec2 radii{f.px(0.18f * size), f.px(0.235f * size)};
        p.fillEllipse(e, radii, ink);
        // A faint coloured lower half gives the eye depth without a second outline.
        p.setClip(Path::ellipse(e, radii));
        // This ellipse reaches 1.2 eye radii down, so the clip above must hold it inside the eye.
        p.fillEllipse(e + Vec2{0, radii.y * 0.75f}, {radii.x * 0.9f, radii.y * 0.45f},
                      Paint::solid(Color::hex("#7A5A4A").withAlpha(0.7f)));
        p.clearClip();
        // The highlights ignore `side`: both eyes shine at the upper left, as if lit by one lamp.
        p.fillCircle(e + Vec2{-radii.x * 0.3f, -radii.y * 0.38f}, radii.x * 0.48f, Paint::solid(Color::white()));
        p.fillCircle(e + Vec2{radii.x * 0.38f, radii.y * 0.4f}, radii.x * 0.22f, Paint::solid(Color::white()));
        break;
      }
      case PetMood::Blink: {
        float r = f.px(0.16f * size);
        // With y down, these angles follow the lower part of the ellipse, a sagging closed lid;
        // the cheering eye uses the upper part, an arch.
        p.stroke(Path().arc(e + Vec2{0, -r * 0.45f}, {r, r * 0.8f}, 0.18f * kPi, 0.82f * kPi), f.px(0.085f), ink);
        break;
      }
      case PetMood::Cheer: {
        float r = f.px(0.16f * size);
        p.stroke(Path().arc(e + Vec2{0, r * 0.55f}, {r, r * 0.9f}, 1.15f * kPi, 1.85f * kPi), f.px(0.1f), ink);
        break;
      }
    }
  }
}

void mouth(Painter& p, const Face& f, float dy, float width) {
  const Paint ink = Paint::solid(inkColor());
  float w = f.px(0.11f * width);
  Vec2 top = f.at(0.f, dy);
  if (f.mood == PetMood::Cheer) {
    float mw = w * 1.9f, mh = w * 2.1f;
    Path m;
    m.moveTo(top + Vec2{-mw, 0});
    m.lineTo(top + Vec2{mw, 0});
    // Continues from the right corner, down and round to the left one, closing the open mouth
    // below its straight upper edge.
    m.arc(top, {mw, mh}, 0.f, kPi);
    m.close();
    outlined(p, m, Paint::solid(Color::hex("#8E2F3A")), 1.4f);
    p.setClip(m);
    p.fillEllipse(top + Vec2{0, mh * 0.95f}, {mw * 0.7f, mh * 0.5f}, Paint::solid(Color::hex("#FF7E95")));
    p.clearClip();
    return;
  }
  Path m;
  // The two arcs meet at `top` in the middle, and each stops slightly short of its outer corner.
  m.arc(top + Vec2{-w, 0}, {w, w * 0.9f}, 0.f, kPi * 0.95f);
  Path m2;
  m2.arc(top + Vec2{w, 0}, {w, w * 0.9f}, kPi * 0.05f, kPi);
  p.stroke(m, f.px(0.07f), ink);
  p.stroke(m2, f.px(0.07f), ink);
}

void blush(Painter& p, const Face& f, float spread, float dy) {
  float a = f.mood == PetMood::Cheer ? 0.75f : 0.5f;
  for (int side = -1; side <= 1; side += 2) {
    Vec2 c = f.at(float(side) * spread, dy);
    Vec2 radii{f.px(0.16f), f.px(0.1f)};
    p.fillEllipse(c, radii, Paint::radial(c, radii, {{0.f, Color::hex("#FF6F91").withAlpha(a)},
                                                      {0.6f, Color::hex("#FF6F91").withAlpha(a * 0.8f)},
                                                      {1.f, Color::hex("#FF6F91").withAlpha(0.f)}}));
  }
}

void paws(Painter& p, const Face& f, Color fur) {
  for (int side = -1; side <= 1; side += 2) {
    Vec2 c = f.at(float(side) * 0.42f, 0.93f);
    outlined(p, Path::ellipse(c, {f.px(0.22f), f.px(0.15f)}), Paint::solid(fur));
    // Toe lines.
    for (int t = -1; t <= 1; t += 2) {
      // Two lines divide each paw into three toes.
      Vec2 a = c + Vec2{float(t) * f.px(0.07f), -f.px(0.02f)};
      p.line(a, a + Vec2{0, f.px(0.09f)}, f.px(0.045f), Paint::solid(inkColor().withAlpha(0.8f)));
    }
  }
}

}  // namespace pv::art::pet

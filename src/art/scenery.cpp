/*
 * Draws simple landscape shapes straight into the caller's `Painter`. Trees, clouds and flowers
 * take all their proportions from one length, so they scale as a whole. What is painted later
 * covers what came before, so a scene has to be built from back to front, and each shape orders
 * its own parts the same way. y grows downwards, which is why heights are subtracted from the
 * foot. `hash01` draws nothing and just gives repeatable numbers.
 */
#include "art/scenery.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "art/art_kit.h"

namespace pv::art::scenery {

void sky(Painter& p, std::span<const GradientStop> stops) {
  float w = float(p.target().width()), h = float(p.target().height());
  p.fill(Path::rect({0, 0, w, h}), Paint::linear({0, 0}, {0, h}, std::vector<GradientStop>(stops.begin(), stops.end())));
}

void cloud(Painter& p, Vec2 c, float s, Color body, Color shade) {
  // The shade goes first and reaches 0.52 s below `c`, the body only 0.38 s, so a strip of shade
  // stays visible along the underside.
  p.fillEllipse({c.x, c.y + s * 0.2f}, {s * 1.2f, s * 0.32f}, Paint::solid(shade));
  Path puff;
  puff.addCircle({c.x - s * 0.55f, c.y + s * 0.02f}, s * 0.36f);
  puff.addCircle({c.x + s * 0.02f, c.y - s * 0.2f}, s * 0.5f);
  puff.addCircle({c.x + s * 0.6f, c.y + s * 0.04f}, s * 0.34f);
  puff.addEllipse({c.x, c.y + s * 0.12f}, {s * 1.08f, s * 0.26f});
  p.fill(puff, Paint::solid(body));
}

void hill(Painter& p, float w, float h, float baseY, float amp, float phase, Color top, Color bottom) {
  Path path;
  path.moveTo({0.f, h});
  constexpr int kSteps = 48;
  for (int i = 0; i <= kSteps; ++i) {
    float t = float(i) / kSteps;
    // The two waves together can lift or lower the crest by up to 1.35 `amp`.
    float y = baseY - amp * std::sin(phase + t * kPi * 1.6f) - amp * 0.35f * std::sin(phase * 2.f + t * 9.f);
    path.lineTo({w * t, y});
  }
  path.lineTo({w, h});
  path.close();
  p.fill(path, Paint::linear({0.f, baseY - amp}, {0.f, h}, top, bottom));
}

void roundTree(Painter& p, Vec2 foot, float h, Color crown, Color crownShade) {
  float trunkW = h * 0.1f;
  p.fillRoundedRect({foot.x - trunkW * 0.5f, foot.y - h * 0.45f, trunkW, h * 0.45f}, trunkW * 0.3f,
                    Paint::solid(Color::hex("#8A5A2B")));
  // The crown spans 0.26 h to 0.98 h above the foot, so it hides the trunk's top edge at 0.45 h.
  Vec2 c{foot.x, foot.y - h * 0.62f};
  float r = h * 0.36f;
  Path crownPath;
  crownPath.addCircle(c, r);
  crownPath.addCircle(c + Vec2{-r * 0.6f, r * 0.3f}, r * 0.7f);
  crownPath.addCircle(c + Vec2{r * 0.62f, r * 0.28f}, r * 0.68f);
  p.fill(crownPath, Paint::linear(c + Vec2{0, -r}, c + Vec2{0, r}, crown, crownShade));
  p.fillCircle(c + Vec2{-r * 0.35f, -r * 0.35f}, r * 0.28f, Paint::solid(lighten(crown, 0.2f).withAlpha(0.6f)));
}

void pine(Painter& p, Vec2 foot, float h, Color body, Color shade, Color snow) {
  float trunkW = h * 0.08f;
  p.fill(Path::rect({foot.x - trunkW * 0.5f, foot.y - h * 0.16f, trunkW, h * 0.16f}), Paint::solid(Color::hex("#6B4423")));
  for (int tier = 0; tier < 3; ++tier) {
    float t = float(tier);
    // Tiers overlap: for h = 100 they span 12 to 58, 36 to 76 and 60 to 94 above the foot.
    float base = foot.y - h * (0.12f + 0.24f * t);
    float top = base - h * (0.46f - 0.06f * t);
    float half = h * (0.3f - 0.07f * t);
    const Vec2 tri[] = {{foot.x, top}, {foot.x + half, base}, {foot.x - half, base}};
    p.fillPolygon(tri, Paint::linear({foot.x - half, 0}, {foot.x + half, 0}, body, shade));
    if (snow.a > 0.f) {
      // Snow lies on the upper part of each tier with a wavy lower edge.
      Path cap;
      // The same 0.45 for height and half-width puts the cap's corners on the tier's slanted
      // sides.
      float capY = top + (base - top) * 0.45f;
      float capHalf = half * 0.45f;
      cap.moveTo({foot.x, top});
      cap.lineTo({foot.x + capHalf, capY});
      cap.quadTo({foot.x + capHalf * 0.5f, capY + h * 0.04f}, {foot.x, capY});
      cap.quadTo({foot.x - capHalf * 0.5f, capY + h * 0.04f}, {foot.x - capHalf, capY});
      cap.close();
      p.fill(cap, Paint::solid(snow));
    }
  }
}

void flower(Painter& p, Vec2 c, float r, Color petal) {
  for (int k = 0; k < 5; ++k) {
    float a = float(k) / 5.f * 2.f * kPi;
    p.fillCircle({c.x + std::cos(a) * r, c.y + std::sin(a) * r}, r * 0.75f, Paint::solid(petal));
  }
  p.fillCircle(c, r * 0.55f, Paint::solid(Color::hex("#FFB020")));
}

float hash01(int i, int seed) {
  uint32_t x = uint32_t(i) * 2654435761u ^ uint32_t(seed) * 40503u;
  x ^= x >> 15;
  x *= 2246822519u;
  x ^= x >> 13;
  // Keeps 24 bits, which a float holds exactly, so the largest result stays just below 1.
  return float(x & 0xFFFFFF) / float(0x1000000);
}

}  // namespace pv::art::scenery

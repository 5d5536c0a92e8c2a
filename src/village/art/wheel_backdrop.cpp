#include "village/art/wheel_backdrop.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "village/art/design_kit.h"
#include "village/art/wheel_geometry.h"

namespace pv::villageart {

namespace {

void wheelBackdropCloud(Painter& p, Vec2 c, float s) {
  const Color body = Color::white(), shade = Color::hex("#DCEEFF");
  p.fillEllipse({c.x, c.y + s * 0.22f}, {s * 1.15f, s * 0.3f}, Paint::solid(shade));
  p.fillCircle({c.x - s * 0.55f, c.y + s * 0.04f}, s * 0.36f, Paint::solid(body));
  p.fillCircle({c.x + s * 0.02f, c.y - s * 0.18f}, s * 0.5f, Paint::solid(body));
  p.fillCircle({c.x + s * 0.6f, c.y + s * 0.06f}, s * 0.34f, Paint::solid(body));
  p.fillEllipse({c.x, c.y + s * 0.14f}, {s * 1.05f, s * 0.26f}, Paint::solid(body));
}

// A string of pennants hanging from `a` to `b`, sagging by `sag`.
void wheelBackdropBunting(Painter& p, Vec2 a, Vec2 b, float sag, float flag, int seed) {
  const Color colours[] = {Color::hex("#FF4F5A"), Color::hex("#FFD21F"), Color::hex("#4CC35A"),
                           Color::hex("#2E86FF"), Color::hex("#A64DFF"), Color::hex("#FF9326")};
  auto at = [&](float t) {
    Vec2 q = Vec2::lerp(a, b, t);
    q.y += sag * 4.f * t * (1.f - t);
    return q;
  };
  Path string;
  string.moveTo(a);
  for (int i = 1; i <= 32; ++i) string.lineTo(at(float(i) / 32.f));
  p.stroke(string, flag * 0.06f, Paint::solid(Color::hex("#8A5A2B")));
  float len = Vec2::distance(a, b);
  int n = std::max(2, int(len / (flag * 1.25f)));
  for (int i = 0; i < n; ++i) {
    float t0 = (float(i) + 0.15f) / float(n), t1 = (float(i) + 0.85f) / float(n);
    Vec2 l = at(t0), r = at(t1), mid = at((t0 + t1) * 0.5f);
    Vec2 tip = mid + Vec2{0, flag * 1.05f};
    Color c = colours[(i + seed) % 6];
    Vec2 tri[3] = {l, r, tip};
    p.fillPolygon(tri, Paint::linear(mid, tip, designkit::lighten(c, 0.15f), designkit::darken(c, 0.12f)));
    Vec2 lit[3] = {l, Vec2::lerp(l, r, 0.45f), Vec2::lerp(l, tip, 0.55f)};
    p.fillPolygon(lit, Paint::solid(Color{1, 1, 1, 0.22f}));
  }
}

void wheelBackdropFlower(Painter& p, Vec2 c, float r, Color petal) {
  for (int k = 0; k < 5; ++k) {
    float a = float(k) / 5.f * 2.f * kPi;
    p.fillCircle({c.x + std::cos(a) * r, c.y + std::sin(a) * r}, r * 0.72f, Paint::solid(petal));
  }
  p.fillCircle(c, r * 0.55f, Paint::solid(Color::hex("#FFB020")));
}

void wheelBackdropHill(Painter& p, float W, float H, float baseY, float amp, float phase, Color top, Color bottom) {
  Path hill;
  hill.moveTo({0, H});
  for (int i = 0; i <= 40; ++i) {
    float t = float(i) / 40.f;
    hill.lineTo(
        {W * t, baseY - amp * std::sin(phase + t * kPi * 1.7f) - amp * 0.3f * std::sin(phase * 1.7f + t * 8.f)});
  }
  hill.lineTo({W, H});
  hill.close();
  p.fill(hill, Paint::linear({0, baseY - amp}, {0, H}, top, bottom));
}

Color wheelSkyGradient(float y, float floorY, Color top, Color mid, Color low) {
  float t = std::clamp(y / std::max(floorY, 1.f), 0.f, 1.f);
  return t < 0.55f ? designkit::mix(top, mid, t / 0.55f) : designkit::mix(mid, low, (t - 0.55f) / 0.45f);
}

// atan2 to within about 1e-5 radians, a few times faster than the library's.
float wheelSkyAtan2(float y, float x) {
  float ax = std::fabs(x), ay = std::fabs(y);
  float a = std::min(ax, ay) / (std::max(ax, ay) + 1e-20f), s = a * a;
  float r = ((-0.0464964749f * s + 0.15931422f) * s - 0.327622764f) * s * a + a;
  if (ay > ax) r = 1.57079637f - r;
  if (x < 0.f) r = 3.14159274f - r;
  return y < 0.f ? -r : r;
}

// The sky, a sunburst of pale wedges round the wheel and a warm glow about it, written straight into
// the pixels down to `yEnd`. Through the painter these are three full-screen layers, several times
// the cost of everything else in the backdrop. A wedge's edge is softened over one pixel.
void wheelBackdropSky(Image& img, Vec2 c, float glowR, float floorY, float yEnd) {
  const Color top = Color::hex("#3FA4F0"), mid = Color::hex("#86CDFB"), low = Color::hex("#D6F0FF");
  const Color warm = Color::hex("#FFF6C8");
  const int W = img.width(), rows = std::clamp(int(std::ceil(yEnd)), 0, img.height());
  constexpr int kRays = 24;
  const float slot = 2.f * kPi / float(kRays);
  const float r2 = glowR * glowR, invR = 1.f / std::max(glowR, 1.f);
  for (int y = 0; y < rows; ++y) {
    const float dy = float(y) + 0.5f - c.y;
    const Color sky = wheelSkyGradient(float(y) + 0.5f, floorY, top, mid, low);
    const Color ray =
        wheelSkyGradient(float(y) + 0.5f, floorY, designkit::lighten(top, 0.14f), designkit::lighten(mid, 0.16f), designkit::lighten(low, 0.2f));
    const float dr = ray.r - sky.r, dg = ray.g - sky.g, db = ray.b - sky.b;
    Rgba8* row = &img.at(0, y);
    for (int x = 0; x < W; ++x) {
      const float dx = float(x) + 0.5f - c.x, d2 = dx * dx + dy * dy, d = std::sqrt(d2);
      // Wedge k is centred on the angle -pi/2 + k * slot and half a slot wide.
      float f = (wheelSkyAtan2(dy, dx) + kPi * 0.5f) / slot;
      float e = std::fabs(f - std::round(f));
      float k = std::clamp(0.5f + (0.25f - e) * slot * d, 0.f, 1.f);
      float r = sky.r + dr * k, g = sky.g + dg * k, b = sky.b + db * k;
      if (d2 < r2) {
        float t = d * invR;
        float a = t < 0.6f ? 0.8f - 0.25f * t / 0.6f : 0.55f * (1.f - (t - 0.6f) / 0.4f);
        r += (warm.r - r) * a, g += (warm.g - g) * a, b += (warm.b - b) * a;
      }
      row[x] = {uint8_t(r * 255.f + 0.5f), uint8_t(g * 255.f + 0.5f), uint8_t(b * 255.f + 0.5f), 255};
    }
  }
}
}  // namespace

Image paintWheelBackdrop(int w, int h) {
  Image img(designkit::clampSide(w), designkit::clampSide(h));
  Painter p(img);
  const float W = float(img.width()), H = float(img.height());
  const WheelSceneLayout lay = wheelSceneLayout(img.width(), img.height());
  const float D = lay.diameter, floorY = lay.floorY;
  const Vec2 c = lay.centre;

  const float u = std::min(W, H * 0.5625f);  // a length that keeps sizes alike on every shape
  // The far hill's lowest dip is above the floor line; below it the sky is never seen.
  wheelBackdropSky(img, c, D * 0.78f, floorY, floorY);
  wheelBackdropCloud(p, {W * 0.12f, H * 0.2f}, u * 0.13f);
  wheelBackdropCloud(p, {W * 0.9f, H * 0.15f}, u * 0.15f);
  wheelBackdropCloud(p, {W * 0.95f, floorY - D * 0.55f}, u * 0.1f);
  wheelBackdropCloud(p, {W * 0.04f, floorY - D * 0.45f}, u * 0.09f);

  wheelBackdropHill(p, W, H, floorY - u * 0.1f, u * 0.05f, 0.6f, Color::hex("#A8E08A"), Color::hex("#86CC6E"));
  // Little trees on the far hill, left and right of the stage.
  for (int i = 0; i < 6; ++i) {
    float x = i < 3 ? W * (0.04f + 0.09f * float(i)) : W * (0.7f + 0.1f * float(i - 3));
    float y = floorY - u * (0.08f + 0.03f * designkit::scatter(i, 5));
    float s = u * (0.05f + 0.02f * designkit::scatter(i, 6));
    p.fillRoundedRect({x - s * 0.12f, y - s * 0.6f, s * 0.24f, s * 0.7f}, s * 0.08f,
                      Paint::solid(Color::hex("#8A5A3A")));
    p.fillCircle({x, y - s * 1.05f}, s * 0.62f,
                 Paint::radial({x - s * 0.2f, y - s * 1.3f}, s * 0.9f,
                               {{0.f, Color::hex("#7CD36A")}, {1.f, Color::hex("#3E9E46")}}));
  }
  wheelBackdropHill(p, W, H, floorY + u * 0.05f, u * 0.025f, 2.2f, Color::hex("#7FD066"), Color::hex("#4FA84A"));

  // The stage: a round wooden platform, planks seen from the front, its edge a little darker.
  const float stageRx = std::min(W * 0.47f, D * 0.62f), stageRy = stageRx * 0.2f;
  const Vec2 stage{c.x, floorY + stageRy * 0.55f};
  designkit::floorShadow(p, stage + Vec2{0, stageRy * 0.75f}, {stageRx * 1.05f, stageRy * 0.7f}, 0.3f);
  p.fillEllipse(stage + Vec2{0, stageRy * 0.35f}, {stageRx, stageRy}, Paint::solid(Color::hex("#9A5A2E")));
  p.fill(Path::rect({stage.x - stageRx, stage.y, stageRx * 2.f, stageRy * 0.35f}), Paint::solid(Color::hex("#9A5A2E")));
  Path top = Path::ellipse(stage, {stageRx, stageRy});
  p.fill(top,
         Paint::linear({0, stage.y - stageRy}, {0, stage.y + stageRy}, Color::hex("#F2C48A"), Color::hex("#D9985A")));
  p.setClip(top);
  for (int i = -4; i <= 4; ++i) {
    float x = stage.x + float(i) * stageRx * 0.22f;
    Path plank;
    designkit::chainTo(plank, {x, stage.y - stageRy}, {x + float(i) * stageRx * 0.03f, stage.y + stageRy});
    p.stroke(plank, std::max(1.f, u * 0.004f), Paint::solid(Color::hex("#B97A44A0")));
  }
  p.clearClip();
  p.stroke(Path::ellipse(stage, {stageRx, stageRy}), std::max(1.f, u * 0.008f), Paint::solid(Color::hex("#FFE2B0")));

  // Flowers in the grass in front.
  const Color petals[] = {Color::hex("#FF6F91"), Color::hex("#FFD21F"), Color::white(), Color::hex("#A64DFF")};
  for (int i = 0; i < 26; ++i) {
    float x = W * designkit::scatter(i, 21), y = floorY + (H - floorY) * (0.15f + 0.8f * designkit::scatter(i, 22));
    if (std::abs(x - stage.x) < stageRx * 1.05f && y < stage.y + stageRy * 1.6f) continue;
    wheelBackdropFlower(p, {x, y}, u * (0.008f + 0.004f * designkit::scatter(i, 23)), petals[i % 4]);
  }

  // Bunting last, across the sky above the wheel (clear of the pointer).
  float top1 = std::max(H * 0.1f, c.y - D * 0.5f - u * 0.22f);
  wheelBackdropBunting(p, {-u * 0.02f, top1 - u * 0.06f}, {W * 0.5f + u * 0.02f, top1 - u * 0.04f}, u * 0.09f,
                       u * 0.05f, 0);
  wheelBackdropBunting(p, {W * 0.5f - u * 0.02f, top1 - u * 0.04f}, {W + u * 0.02f, top1 - u * 0.06f}, u * 0.09f,
                       u * 0.05f, 3);
  return img;
}

}  // namespace pv::villageart

#include "riddles/art/cave_art.h"

#include <algorithm>
#include <cmath>

#include "riddles/art/riddle_art_kit.h"

namespace pv::riddleart {

namespace {
using kit::darken;
using kit::lighten;
using kit::mix;

// A jagged band of rock hugging one side wall, from the top to the bottom of the picture.
void caveSideWall(Painter& p, float W, float H, bool left, float depth, float phase, Color top, Color bottom) {
  Path wall;
  float edge = left ? 0.f : W;
  float dir = left ? 1.f : -1.f;
  wall.moveTo({edge, -2.f});
  const int steps = 14;
  for (int i = 0; i <= steps; ++i) {
    float t = float(i) / steps;
    float bulge = depth * (0.65f + 0.35f * std::sin(phase + t * 7.3f) + 0.18f * std::sin(phase * 1.7f + t * 19.f));
    wall.lineTo({edge + dir * bulge, -2.f + t * (H + 4.f)});
  }
  wall.lineTo({edge, H + 2.f});
  wall.close();
  p.fill(wall, Paint::linear({0, 0}, {0, H}, top, bottom));
}

void stalactite(Painter& p, Vec2 root, float w, float len, Color c) {
  Path s;
  s.moveTo(root + Vec2{-w, -2.f});
  s.quadTo(root + Vec2{-w * 0.5f, len * 0.6f}, root + Vec2{0, len});
  s.quadTo(root + Vec2{w * 0.5f, len * 0.6f}, root + Vec2{w, -2.f});
  s.close();
  p.fill(s, Paint::linear(root, root + Vec2{0, len}, c, darken(c, 0.25f)));
  // A lit left flank makes them read as round.
  p.line(root + Vec2{-w * 0.45f, len * 0.1f}, root + Vec2{-w * 0.12f, len * 0.72f}, w * 0.18f,
         Paint::solid(lighten(c, 0.25f).withAlpha(0.5f)));
}

void stalagmite(Painter& p, Vec2 root, float w, float len, Color c) {
  Path s;
  s.moveTo(root + Vec2{-w, 2.f});
  s.quadTo(root + Vec2{-w * 0.45f, -len * 0.6f}, root + Vec2{0, -len});
  s.quadTo(root + Vec2{w * 0.45f, -len * 0.6f}, root + Vec2{w, 2.f});
  s.close();
  p.fill(s, Paint::linear(root + Vec2{0, -len}, root, lighten(c, 0.12f), c));
}

// A cluster of three glowing crystals growing out of the rock at `base`, leaning by `lean` radians.
void crystalCluster(Painter& p, Vec2 base, float size, float lean, Color c) {
  kit::glow(p, base + Vec2{0, -size * 0.5f}, size * 1.5f, c.withAlpha(0.4f));
  const float tilt[3] = {-0.45f, 0.05f, 0.5f};
  const float tall[3] = {0.7f, 1.f, 0.6f};
  for (int i = 0; i < 3; ++i) {
    float a = lean + tilt[i];
    Vec2 up{std::sin(a), -std::cos(a)};
    Vec2 side{-up.y, up.x};
    float L = size * tall[i], hw = size * 0.2f;
    Vec2 b = base + side * (float(i - 1) * size * 0.22f);
    Vec2 pts[5] = {b - side * hw, b - side * hw + up * L * 0.78f, b + up * L, b + side * hw + up * L * 0.78f,
                   b + side * hw};
    p.fillPolygon(pts, Paint::linear(b, b + up * L, darken(c, 0.15f), lighten(c, 0.45f)));
    // Lit facet down the left half.
    Vec2 facet[4] = {pts[0], pts[1], pts[2], b};
    p.fillPolygon(facet, Paint::solid(lighten(c, 0.55f).withAlpha(0.45f)));
  }
  kit::twinkle(p, base + Vec2{size * 0.1f, -size * 0.95f}, size * 0.22f, Color{1, 1, 1, 0.85f});
}
// Bilinear enlargement of an opaque picture to w×h, straight on the pixels: the cave's soft layers
// are painted small and stretched, because gradients over a whole screen are the slow part.
Image caveEnlarged(const Image& small, int w, int h) {
  Image out(w, h);
  const int sw = small.width(), sh = small.height();
  const float fx = float(sw) / float(w), fy = float(sh) / float(h);
  for (int y = 0; y < h; ++y) {
    float sy = std::clamp((float(y) + 0.5f) * fy - 0.5f, 0.f, float(sh - 1));
    int y0 = int(sy), y1 = std::min(y0 + 1, sh - 1);
    int ty = int((sy - float(y0)) * 256.f);
    Rgba8* dst = &out.at(0, y);
    const Rgba8* r0 = &small.at(0, y0);
    const Rgba8* r1 = &small.at(0, y1);
    for (int x = 0; x < w; ++x) {
      float sx = std::clamp((float(x) + 0.5f) * fx - 0.5f, 0.f, float(sw - 1));
      int x0 = int(sx), x1 = std::min(x0 + 1, sw - 1);
      int tx = int((sx - float(x0)) * 256.f);
      auto ch = [&](uint8_t Rgba8::*c) {
        int top = (r0[x0].*c) * (256 - tx) + (r0[x1].*c) * tx;
        int bottom = (r1[x0].*c) * (256 - tx) + (r1[x1].*c) * tx;
        return uint8_t((top * (256 - ty) + bottom * ty + 32768) >> 16);
      };
      dst[x] = {ch(&Rgba8::r), ch(&Rgba8::g), ch(&Rgba8::b), 255};
    }
  }
  return out;
}

// The far, soft part of the cave: its colour, light, the distant walls and the dark corners. Smooth
// enough to be painted at a quarter of the size.
Image caveDepths(int w, int h, float W, float H, float u) {
  Image img(w, h);
  Painter p(img);
  p.setTransform(Affine::scale(float(w) / W, float(h) / H));
  p.fill(Path::rect({0, 0, W, H}),
         Paint::linear({0, 0}, {0, H},
                       {{0.f, Color::hex("#24150F")}, {0.45f, Color::hex("#4A2D20")}, {1.f, Color::hex("#2A1911")}}));
  // Soft warm light where the puzzle stands, and the lava's glow rising from below.
  p.fillEllipse({W * 0.5f, H * 0.48f}, {W * 0.75f, H * 0.42f},
                Paint::radial({W * 0.5f, H * 0.48f}, {W * 0.75f, H * 0.42f},
                              {{0.f, Color::hex("#C98A5A70")}, {0.55f, Color::hex("#9A5E3A30")}, {1.f, Color::hex("#9A5E3A00")}}));
  p.fillEllipse({W * 0.5f, H * 1.02f}, {W * 0.9f, H * 0.22f},
                Paint::radial({W * 0.5f, H * 1.02f}, {W * 0.9f, H * 0.22f},
                              {{0.f, Color::hex("#FF7A2A80")}, {1.f, Color::hex("#FF7A2A00")}}));
  caveSideWall(p, W, H, true, u * 0.2f, 0.3f, Color::hex("#5A3A2A"), Color::hex("#4A2E22"));
  caveSideWall(p, W, H, false, u * 0.2f, 2.1f, Color::hex("#5A3A2A"), Color::hex("#4A2E22"));
  // Nearer, darker rock in front of the distant walls.
  caveSideWall(p, W, H, true, u * 0.12f, 1.4f, Color::hex("#3A2419"), Color::hex("#2E1B13"));
  caveSideWall(p, W, H, false, u * 0.12f, 4.0f, Color::hex("#3A2419"), Color::hex("#2E1B13"));
  // Vignette: the cave deepens into darkness at the corners.
  p.fill(Path::rect({0, 0, W, H}),
         Paint::radial({W * 0.5f, H * 0.5f}, {W * 0.85f, H * 0.62f},
                       {{0.f, Color::hex("#14080400")}, {0.7f, Color::hex("#14080430")}, {1.f, Color::hex("#140804B0")}}));
  return img;
}
}  // namespace

Image paintCave(int w, int h) {
  w = kit::clampSide(w);
  h = kit::clampSide(h);
  const float W = float(w), H = float(h), u = std::min(W, H * 0.5625f);  // u: one screen width
  Image img = caveEnlarged(caveDepths(std::max(1, (w + 3) / 4), std::max(1, (h + 3) / 4), W, H, u), w, h);
  Painter p(img);
  kit::Dice dice(0xC0FFEEu);


  // Pebbles and pits scattered over the rock, faint so the puzzle stays in front.
  int specks = std::clamp(int(W * H / (u * u) * 40.f), 10, 140);
  for (int i = 0; i < specks; ++i) {
    Vec2 c{dice.range(0, W), dice.range(0, H)};
    float r = u * dice.range(0.006f, 0.02f);
    bool dark = dice.unit() < 0.6f;
    p.fillEllipse(c, {r * 1.4f, r}, Paint::solid(dark ? Color{0.08f, 0.04f, 0.02f, 0.25f} : Color{1.f, 0.8f, 0.6f, 0.08f}));
  }

  // Stalactites along the ceiling, bigger ones near the corners.
  Color drip = Color::hex("#5C3B2B");
  for (int i = 0; i < 9; ++i) {
    float t = (float(i) + 0.5f) / 9.f;
    float edgeness = std::fabs(t - 0.5f) * 2.f;
    float len = u * (0.05f + 0.12f * edgeness) * dice.range(0.7f, 1.2f);
    stalactite(p, {W * t + dice.range(-0.03f, 0.03f) * u, 0.f}, u * (0.025f + 0.03f * edgeness), len, drip);
  }
  // A dark ceiling band that the stalactites hang from.
  p.fill(Path::rect({0, 0, W, u * 0.02f}), Paint::solid(Color::hex("#24150F")));
  for (int i = 0; i < 7; ++i) {
    float t = (float(i) + 0.3f + dice.range(0.f, 0.4f)) / 7.f;
    float edgeness = std::fabs(t - 0.5f) * 2.f;
    stalagmite(p, {W * t, H}, u * (0.03f + 0.03f * edgeness), u * (0.04f + 0.1f * edgeness) * dice.range(0.7f, 1.2f),
               Color::hex("#3A2419"));
  }

  // Crystals set into the side walls: teal, violet and amber, the cave's only cool colours.
  crystalCluster(p, {u * 0.07f, H * 0.22f}, u * 0.09f, 0.5f, Color::hex("#4FD6D0"));
  crystalCluster(p, {W - u * 0.06f, H * 0.36f}, u * 0.075f, -0.55f, Color::hex("#B07CFF"));
  crystalCluster(p, {u * 0.05f, H * 0.72f}, u * 0.07f, 0.6f, Color::hex("#B07CFF"));
  crystalCluster(p, {W - u * 0.08f, H * 0.84f}, u * 0.085f, -0.45f, Color::hex("#4FD6D0"));

  return img;
}

Image paintRockSlab(int w, int h) {
  w = kit::clampSide(w);
  h = kit::clampSide(h);
  Image img(w, h);
  Painter p(img);
  const float W = float(w), H = float(h), s = std::min(W, H);
  const float radius = std::min(s * 0.32f, 30.f);
  const float edge = std::clamp(s * 0.08f, 1.f, 5.f);
  Rect r{0.f, 0.f, W, H};
  Path slab = Path::roundedRect(r, radius);
  Color stone = Color::hex("#8C6E58");
  p.fill(slab, Paint::solid(Color::hex("#3E2B20")));
  Rect inner{r.x + edge, r.y + edge, r.w - 2 * edge, r.h - 2 * edge};
  Path face = Path::roundedRect(inner, std::max(radius - edge, 1.f));
  p.fill(face, Paint::linear({0, inner.y}, {0, inner.y + inner.h},
                             {{0.f, lighten(stone, 0.12f)}, {0.6f, stone}, {1.f, darken(stone, 0.25f)}}));
  p.setClip(face);
  // Lit top lip and shaded underside, each at most a third of a thin slab.
  float lip = std::min(inner.h * 0.3f, 10.f);
  p.fill(Path::roundedRect({inner.x, inner.y, inner.w, lip * 2.f}, lip),
         Paint::linear({0, inner.y}, {0, inner.y + lip}, Color::hex("#E8CDAFCC"), Color::hex("#E8CDAF00")));
  p.fill(Path::rect({inner.x, inner.y + inner.h - lip, inner.w, lip}),
         Paint::linear({0, inner.y + inner.h - lip}, {0, inner.y + inner.h}, Color::hex("#2A1A1000"), Color::hex("#2A1A1070")));
  // Pits and cracks, placed from the size so the same slab always looks the same.
  kit::Dice dice(uint32_t(w) * 73856093u ^ uint32_t(h) * 19349663u);
  int pits = std::clamp(int(W * H / 900.f), 1, 40);
  for (int i = 0; i < pits; ++i) {
    Vec2 c{dice.range(inner.x + s * 0.15f, inner.x + inner.w - s * 0.15f), dice.range(inner.y + lip, inner.y + inner.h - lip * 0.5f)};
    float pr = dice.range(0.04f, 0.09f) * s;
    pr = std::min(pr, 7.f);
    p.fillEllipse(c, {pr * 1.3f, pr}, Paint::solid(Color{0.25f, 0.16f, 0.1f, 0.35f}));
    p.fillEllipse(c + Vec2{-pr * 0.2f, -pr * 0.35f}, {pr * 0.8f, pr * 0.35f}, Paint::solid(Color{1.f, 0.9f, 0.8f, 0.18f}));
  }
  int cracks = std::clamp(int(W / 160.f), 0, 4);
  for (int i = 0; i < cracks; ++i) {
    float x = dice.range(inner.x + inner.w * 0.15f, inner.x + inner.w * 0.85f);
    Path c;
    c.moveTo({x, inner.y + inner.h});
    c.lineTo({x + dice.range(-6.f, 6.f), inner.y + inner.h * 0.65f});
    c.lineTo({x + dice.range(-8.f, 8.f), inner.y + inner.h * 0.4f});
    p.stroke(c, std::max(edge * 0.5f, 1.f), Paint::solid(Color{0.2f, 0.12f, 0.08f, 0.45f}));
  }
  p.clearClip();
  return img;
}

}  // namespace pv::riddleart

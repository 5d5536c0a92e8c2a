/*
 * Paints the plants, fences, lights and path stones that dress a building. Shapes go into the
 * Painter from back to front, so the order of calls inside a function decides what covers what.
 * Flower boxes, flowering bushes and flower rows place their blooms and hand each one to flower(),
 * and lampPost() finishes by hanging a lantern() on its pole. No state is kept between calls:
 * variety comes from kit::hash01 on an index and a seed, and from the seed shifting the palette
 * index. Y grows downward, so heights are subtracted from a foot or ground line.
 */
#include "village/art/building_parts.h"

#include <algorithm>
#include <cmath>

namespace pv::villageart::parts {

namespace gardenpaint {
using kit::darken;
using kit::lighten;

const Color kLanternGlass = Color::hex("#FFE7A0");
const Color kLanternGlow = Color::hex("#FFC65A");
// The bulb colours are picked with a literal % 6, so the list and that number must change
// together.
const Color kBulbs[] = {Color::hex("#FF5A6E"), Color::hex("#FFD23F"), Color::hex("#4CC35A"),
                        Color::hex("#5AA9E6"), Color::hex("#FF9A1F"), Color::hex("#B36BFF")};
// The petal pickers use a literal % 5, which must match this length. Their seeds must not be
// negative, because % keeps the sign and would index before the array.
const Color kPetals[] = {Color::hex("#FF6F91"), Color::hex("#FFD21F"), Color::hex("#FFFFFF"), Color::hex("#B97BFF"),
                         Color::hex("#FF8A3D")};
}  // namespace gardenpaint

using namespace gardenpaint;

// r is the wooden box alone; the planting rises above it. Leaves and flowers are painted first so
// that the box then hides their lower parts. Leaf circles reach 0.55 of the box height above its
// top edge.
void flowerBox(Painter& p, const Ink& ink, Rect r, Color box, int seed) {
  for (int i = 0; i < 7; ++i) {
    float x = r.x + r.w * (0.08f + 0.84f * float(i) / 6.f);
    p.fillCircle({x, r.y - r.h * 0.1f}, r.h * 0.45f, ink.solid(i % 2 ? "#4FA84A" : "#3E9442"));
  }
  for (int i = 0; i < 6; ++i) {
    float x = r.x + r.w * (0.12f + 0.76f * float(i) / 5.f);
    float y = r.y - r.h * (0.35f + 0.3f * kit::hash01(i, seed));
    flower(p, ink, {x, y}, r.h * 0.2f, kPetals[(i + seed) % 5]);
  }
  ink.shadow(p, Path::roundedRect(r, r.h * 0.2f), 0.3f, {0, 4}, 4);
  p.fillRoundedRect(r, r.h * 0.2f, ink.solid(box));
  p.fillRoundedRect({r.x, r.y, r.w, r.h * 0.25f}, r.h * 0.12f, ink.solid(lighten(box, 0.25f)));
}

// The crown is one path of three circles and a flat ellipse, so a single gradient runs over the
// whole bush instead of restarting in each lobe. The highest lobe tops out at 0.85r + 0.72r =
// 1.57r above the foot, which is why the gradient starts at 1.6r.
void bush(Painter& p, const Ink& ink, Vec2 foot, float r, Color leaf, int seed, bool flowers) {
  ink.shadow(p, Path::ellipse(foot, {r * 1.2f, r * 0.25f}), 0.3f, {0, 3}, 6);
  Path crown;
  crown.addCircle(foot + Vec2{-r * 0.55f, -r * 0.55f}, r * 0.6f);
  crown.addCircle(foot + Vec2{r * 0.05f, -r * 0.85f}, r * 0.72f);
  crown.addCircle(foot + Vec2{r * 0.62f, -r * 0.5f}, r * 0.58f);
  crown.addEllipse(foot + Vec2{0, -r * 0.35f}, {r * 1.15f, r * 0.38f});
  p.fill(crown, ink.vertical(foot.y - r * 1.6f, foot.y, lighten(leaf, 0.12f), darken(leaf, 0.22f)));
  p.fillCircle(foot + Vec2{-r * 0.2f, -r * 1.15f}, r * 0.22f, ink.solid(lighten(leaf, 0.35f).withAlpha(0.8f)));
  if (flowers)
    for (int i = 0; i < 5; ++i) {
      // Separate seeds for x and y keep the blooms off a diagonal. Hash values from 0 to 1 spread
      // them 0.9r to either side and 0.3r to 1.2r above the foot.
      Vec2 c = foot + Vec2{r * (kit::hash01(i, seed) * 1.8f - 0.9f), -r * (0.3f + 0.9f * kit::hash01(i, seed + 1))};
      flower(p, ink, c, r * 0.1f, kPetals[(i + seed) % 5]);
    }
}

void flower(Painter& p, const Ink& ink, Vec2 c, float r, Color petal) {
  for (int k = 0; k < 5; ++k) {
    // Taking off a quarter turn points the first petal straight up.
    float a = float(k) / 5.f * 2.f * kPi - kPi / 2.f;
    p.fillCircle(c + Vec2{std::cos(a), std::sin(a)} * r, r * 0.72f, ink.solid(petal));
  }
  p.fillCircle(c, r * 0.55f, ink.solid("#FFB020"));
}

void flowerRow(Painter& p, const Ink& ink, float x0, float x1, float y, float r, int seed) {
  // One flower per 3.2r of width, but at least two however short the row: a width of 320 with r =
  // 10 gives 10. r must be above zero, as it divides here.
  int n = std::max(2, int((x1 - x0) / (r * 3.2f)));
  for (int i = 0; i < n; ++i) {
    // Each flower starts in the middle of its own slot and shifts by at most half of r, so the row
    // looks uneven without flowers changing places.
    float x = x0 + (x1 - x0) * (float(i) + 0.5f) / float(n) + r * (kit::hash01(i, seed) - 0.5f);
    float h = r * (1.6f + 1.2f * kit::hash01(i, seed + 3));
    p.line({x, y}, {x, y - h}, r * 0.25f, ink.solid("#3E9442"));
    p.fillEllipse({x + r * 0.45f, y - h * 0.45f}, {r * 0.45f, r * 0.2f}, ink.solid("#4FA84A"));
    flower(p, ink, {x, y - h}, r * 0.55f, kPetals[(i + seed) % 5]);
  }
}

// y is the ground line and h the post height, which must be above zero, since the post step is
// derived from it and the loop would otherwise never advance. The dark rails come first: pickets
// stay in front of them, while a rail fence gets lighter rails over its posts at the end.
void fence(Painter& p, const Ink& ink, float x0, float x1, float y, float h, Color wood, bool picket) {
  Color shade = darken(wood, 0.18f);
  ink.shadow(p, Path::rect({x0, y - h * 0.1f, x1 - x0, h * 0.16f}), 0.25f, {0, 4}, 6);
  p.fillRoundedRect({x0, y - h * 0.78f, x1 - x0, h * 0.13f}, h * 0.05f, ink.solid(shade));
  p.fillRoundedRect({x0, y - h * 0.38f, x1 - x0, h * 0.13f}, h * 0.05f, ink.solid(shade));
  float step = picket ? h * 0.34f : h * 1.05f;
  float bw = picket ? h * 0.22f : h * 0.2f;
  // The extra 1 keeps a last post that rounding pushes just past the end. From 40 to 300 with h =
  // 74, rail posts are 14.8 wide and stand at 47.4, 125.1, 202.8 and 280.5; the last one need not
  // touch x1.
  for (float x = x0 + bw * 0.5f; x <= x1 - bw * 0.5f + 1.f; x += step) {
    Path post;
    if (picket) {
      post.moveTo({x - bw * 0.5f, y})
          .lineTo({x - bw * 0.5f, y - h * 0.82f})
          .quadTo({x, y - h * 1.02f}, {x + bw * 0.5f, y - h * 0.82f})
          .lineTo({x + bw * 0.5f, y})
          .close();
    } else {
      post.addRoundedRect({x - bw * 0.5f, y - h, bw, h}, bw * 0.3f);
    }
    p.fill(post, ink.solid(wood));
    p.fill(Path::rect({x - bw * 0.5f, y - h * 0.85f, bw * 0.25f, h * 0.85f}), ink.solid(lighten(wood, 0.25f).withAlpha(0.8f)));
  }
  if (!picket) {
    // Rail fences show their rails in front of the posts.
    p.fillRoundedRect({x0, y - h * 0.8f, x1 - x0, h * 0.14f}, h * 0.06f, ink.solid(wood));
    // This rail ends at 0.28h above the ground while the dark one below it ends at 0.25h, so a
    // thin strip of shade remains as its underside.
    p.fillRoundedRect({x0, y - h * 0.42f, x1 - x0, h * 0.14f}, h * 0.06f, ink.solid(wood));
    p.fillRoundedRect({x0, y - h * 0.8f, x1 - x0, h * 0.04f}, h * 0.02f, ink.solid(lighten(wood, 0.3f)));
  }
}

void stringLights(Painter& p, const Ink& ink, Vec2 a, Vec2 b, float sag, int bulbs, int seed) {
  // A quadratic curve passes halfway between its chord and its control point, so the control point
  // drops by twice the sag. A sag of 14 puts it 28 down and the wire's middle 14 down.
  Vec2 mid = (a + b) * 0.5f + Vec2{0, sag * 2.f};
  // Evaluates the same curve that is stroked below, which keeps the bulbs on the wire; change both
  // together.
  auto at = [&](float t) {
    float u = 1.f - t;
    return a * (u * u) + mid * (2.f * u * t) + b * (t * t);
  };
  p.stroke(Path().moveTo(a).quadTo(mid, b), 3.f, ink.solid("#4A3A30"));
  for (int i = 0; i < bulbs; ++i) {
    // Half steps keep bulbs off the fixing points: ten bulbs sit at t = 0.05 to 0.95. With no
    // bulbs the loop is skipped and only the wire is drawn.
    float t = (float(i) + 0.5f) / float(bulbs);
    Vec2 c = at(t) + Vec2{0, 9.f};
    Color bulb = kBulbs[(i + seed) % 6];
    if (ink.dusk()) kit::glow(p, c, 30.f, kit::lighten(bulb, 0.3f).withAlpha(0.55f));
    p.fillRoundedRect({c.x - 4.f, c.y - 12.f, 8.f, 7.f}, 2.f, ink.solid("#6E6E6E"));
    // The bulb picks its own dusk colour and goes through Paint::solid, while the wire and socket
    // colours go through ink.
    p.fillEllipse(c, {7.5f, 10.f}, Paint::solid(ink.dusk() ? lighten(bulb, 0.45f) : bulb));
    p.fillEllipse(c + Vec2{-2.5f, -3.f}, {2.5f, 3.5f}, Paint::solid(Color{1, 1, 1, 0.7f}));
  }
}

// top is the hanging point and everything is measured down from it: cap to 0.3h, glass to 0.82h,
// base to 0.92h. The glow is painted first so that it lies behind the metal.
void lantern(Painter& p, const Ink& ink, Vec2 top, float h) {
  float w = h * 0.55f;
  Vec2 c = top + Vec2{0, h * 0.55f};
  if (ink.dusk()) kit::glow(p, c, h * 1.5f, kLanternGlow.withAlpha(0.55f));
  Color metal = Color::hex("#3F4A5A");
  p.line(top, top + Vec2{0, h * 0.15f}, 3.f, ink.solid(metal));
  p.fill(kit::polygon({top + Vec2{-w * 0.55f, h * 0.3f}, top + Vec2{0, h * 0.12f}, top + Vec2{w * 0.55f, h * 0.3f}}),
         ink.solid(metal));
  Rect glass{c.x - w * 0.4f, top.y + h * 0.3f, w * 0.8f, h * 0.52f};
  p.fillRoundedRect(glass, w * 0.12f, Paint::solid(ink.lamp(kLanternGlass, Color::hex("#FFE9A0"))));
  p.fillCircle(c, w * 0.16f, Paint::solid(ink.lamp(Color::hex("#FFB84A"), Color::hex("#FFFBEA"))));
  p.line({c.x, glass.y}, {c.x, glass.y + glass.h}, 2.5f, ink.solid(metal));
  p.fillRoundedRect({c.x - w * 0.5f, glass.y + glass.h, w, h * 0.1f}, 3.f, ink.solid(metal));
}

void lampPost(Painter& p, const Ink& ink, Vec2 foot, float h) {
  Color metal = Color::hex("#3F4A5A");
  ink.shadow(p, Path::ellipse(foot, {h * 0.12f, h * 0.03f}), 0.3f, {0, 2}, 4);
  p.fillRoundedRect({foot.x - h * 0.06f, foot.y - h * 0.08f, h * 0.12f, h * 0.08f}, 4.f, ink.solid(metal));
  p.fillRoundedRect({foot.x - h * 0.025f, foot.y - h * 0.8f, h * 0.05f, h * 0.8f}, 4.f, ink.solid(metal));
  p.fillRoundedRect({foot.x - h * 0.012f, foot.y - h * 0.78f, h * 0.015f, h * 0.7f}, 2.f, ink.solid(kit::lighten(metal, 0.35f)));
  // The lantern hangs from 1.02h and is 0.3h tall, so its base ends about 0.74h above the foot.
  // That overlaps the pole top at 0.8h and leaves no gap.
  lantern(p, ink, foot + Vec2{0, -h * 1.02f}, h * 0.3f);
}

void pathStones(Painter& p, const Ink& ink, Vec2 from, Vec2 to, float w) {
  int n = 5;
  for (int i = 0; i < n; ++i) {
    float t = float(i) / float(n - 1);
    Vec2 c = Vec2::lerp(from, to, t);
    // Stones grow from 0.7 to full width between from and to, so to should be the end nearer the
    // viewer. The hash seed is fixed, so every path has the same pattern of sizes.
    float s = w * (0.7f + 0.3f * t) * (0.85f + 0.3f * kit::hash01(i, 5));
    p.fillEllipse(c + Vec2{0, 4.f}, {s * 0.5f, s * 0.2f}, ink.solid("#A79E92"));
    p.fillEllipse(c, {s * 0.5f, s * 0.2f}, ink.solid("#D6CFC4"));
    p.fillEllipse(c + Vec2{-s * 0.12f, -s * 0.06f}, {s * 0.22f, s * 0.07f}, ink.solid("#EEEAE3"));
  }
}

}  // namespace pv::villageart::parts

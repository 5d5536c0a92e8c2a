/*
 * Paints the effect sprites: dust puffs, a hammer, a coin, confetti, firework bursts and a spark.
 * Each function sets up a sheet that maps a 200-unit square onto the requested pixels, draws in
 * those units from back to front, and moves the finished image out as its last step. Variant and
 * colour numbers are wrapped into range, negative ones included, so any integer picks a valid
 * picture.
 */
#include "village/art/effect_art.h"

#include <cmath>

#include "art/art_kit.h"
#include "village/art/village_art_kit.h"

namespace pv::villageart {

namespace effects {
using kit::darken;
using kit::lighten;

constexpr float kFrame = 200.f;

const Color kConfettiColours[] = {Color::hex("#FF5A7A"), Color::hex("#FFD23F"), Color::hex("#4CC35A"),
                                  Color::hex("#5AA9E6"), Color::hex("#B36BFF"), Color::hex("#FF8A3D")};
// Indexed modulo kFireworkColours, so it must hold at least that many entries.
const Color kFireworkTints[] = {Color::hex("#FF6FA8"), Color::hex("#FFD23F"), Color::hex("#6CFF8A"), Color::hex("#6FC8FF")};

// Bundles what a paint needs. The member order matters: the painter draws into the canvas's image
// and the ink reads its scale, so `cv` has to be constructed first.
struct Sheet {
  kit::Canvas cv;
  Painter p;
  kit::Ink ink;
  explicit Sheet(int px) : cv(kit::canvas(px, px, kFrame, kFrame)), p(cv.img), ink(Light::Day, cv.scale) { kit::useDesign(p, cv); }
  // Moves the image out from under the painter, so nothing may be drawn on the sheet afterwards.
  Image take() { return std::move(cv.img); }
};

}  // namespace effects

Image paintDustPuff(int px, int variant) {
  using namespace effects;
  Sheet s(px);
  Painter& p = s.p;
  // The second modulo brings negatives into range: -1 gives -1, then 2, then 2.
  const int v = ((variant % 3) + 3) % 3;
  struct Puff {
    float x, y, r;
  };
  const Puff shapes[3][5] = {{{70, 120, 44}, {112, 100, 54}, {146, 126, 38}, {100, 138, 40}, {56, 140, 28}},
                             {{64, 110, 36}, {100, 92, 46}, {140, 108, 42}, {88, 134, 44}, {132, 140, 30}},
                             {{80, 100, 50}, {124, 118, 46}, {60, 136, 32}, {104, 142, 36}, {150, 140, 24}}};
  // The circles are gathered into one path because the fill is translucent; filled one by one,
  // their overlaps would show as denser patches.
  Path cloud;
  for (const Puff& q : shapes[v]) cloud.addCircle({q.x, q.y}, q.r);
  const Color body = Color::hex("#E9DCC8");
  p.shadow(cloud, body.withAlpha(0.7f), {0, 0}, 10.f);
  p.fill(cloud, Paint::linear({0, 50}, {0, 180}, Color::hex("#FBF4E8").withAlpha(0.92f), Color::hex("#CDBBA2").withAlpha(0.85f)));
  // Highlights sit up and to the left in proportion to the circle: the one at (112, 100) with
  // radius 54 gets a spot of radius 18.9 at (95.8, 81.1).
  for (const Puff& q : shapes[v])
    p.fillCircle({q.x - q.r * 0.3f, q.y - q.r * 0.35f}, q.r * 0.35f, Paint::solid(Color{1, 1, 1, 0.45f}));
  return s.take();
}

Image paintHammer(int px) {
  using namespace effects;
  Sheet s(px);
  Painter& p = s.p;
  const kit::Ink& ink = s.ink;
  // Drawn upright, then turned a quarter of a right angle so the head sits at the upper right; the
  // grip lands on kHammerGrip.
  art::rotatedAbout(p, {100.f, 100.f}, kPi / 4.f, [&] {
    // The handle runs from y 60 to 186. The head, painted later, covers its top 10 units, and the
    // grip, reaching 188, hides its lower end.
    Path handle = kit::rounded(88.f, 60.f, 24.f, 126.f, 12.f);
    ink.shadow(p, handle, 0.3f, {3, 4}, 4);
    p.fill(handle, ink.linear({88, 0}, {112, 0}, Color::hex("#E6A866"), Color::hex("#A8672E")));
    p.fillRoundedRect({92.f, 66.f, 6.f, 110.f}, 3.f, ink.solid("#F6C890"));
    p.fillRoundedRect({86.f, 140.f, 28.f, 48.f}, 10.f, ink.solid("#D9473F"));  // rubber grip
    // Ridges fall at y 148, 158, 168 and 178, inside the grip's 140 to 188.
    for (float y = 148.f; y < 184.f; y += 10.f) p.line({88.f, y}, {112.f, y}, 2.5f, ink.solid("#B5322C"));
    // The head: a striking face on the right, a split claw on the left.
    Path head = kit::rounded(58.f, 28.f, 100.f, 42.f, 10.f);
    // Cast after the handle is painted, so the head's shadow also falls on the handle.
    ink.shadow(p, head, 0.3f, {3, 4}, 4);
    p.fill(head, ink.vertical(28.f, 70.f, Color::hex("#D6E0EA"), Color::hex("#7F93A8")));
    p.fillRoundedRect({140.f, 22.f, 26.f, 54.f}, 8.f, ink.vertical(22.f, 76.f, Color::hex("#E6EDF4"), Color::hex("#8C9EB2")));
    Path claw;
    claw.moveTo({62.f, 32.f}).quadTo({40.f, 30.f}, {24.f, 48.f}).quadTo({42.f, 44.f}, {60.f, 56.f}).close();
    p.fill(claw, ink.solid("#9AAABC"));
    p.fillRoundedRect({64.f, 32.f, 84.f, 8.f}, 4.f, Paint::solid(Color{1, 1, 1, 0.6f}));
  });
  return s.take();
}

Image paintCoin(int px) {
  using namespace effects;
  Sheet s(px);
  // The shadow's circle is centred 2 units below the face and offset by 5 more, so it shows along
  // the lower edge.
  s.ink.shadow(s.p, Path::circle({100.f, 100.f}, 86.f), 0.35f, {0, 5}, 5);
  kit::coinFace(s.p, s.ink, {100.f, 98.f}, 86.f);
  return s.take();
}

Image paintConfetti(int variant, int px) {
  using namespace effects;
  Sheet s(px);
  Painter& p = s.p;
  const int v = ((variant % kConfettiVariants) + kConfettiVariants) % kConfettiVariants;
  const int shape = v % 6;
  // Each further run of six shifts the colour by three, so a shape returns in another colour: 1 is
  // a disc in colour 1, 7 a disc in colour (7 + 3) % 6 = 4. From 12 on the pairs repeat.
  const Color c = kConfettiColours[(v + (v / 6) * 3) % 6];
  const Paint body = Paint::linear({40, 40}, {160, 160}, lighten(c, 0.2f), darken(c, 0.12f));
  const Paint shine = Paint::solid(Color{1, 1, 1, 0.45f});
  switch (shape) {
    case 0:  // strip
      art::rotatedAbout(p, {100, 100}, -0.4f, [&] {
        p.fillRoundedRect({30, 78, 140, 44}, 10, body);
        p.fillRoundedRect({40, 84, 110, 10}, 5, shine);
      });
      break;
    case 1:  // disc
      p.fillCircle({100, 100}, 62, body);
      p.fillEllipse({82, 80}, {24, 13}, shine);
      break;
    case 2: {  // star
      Path star;
      star.addStar({100, 104}, 82, 38, 5);
      p.fill(star, body);
      p.stroke(star, 10, Paint::solid(darken(c, 0.05f)));
      p.fillEllipse({82, 78}, {16, 9}, shine);
      break;
    }
    case 3: {  // triangle
      Path tri = kit::polygon({{100, 28}, {172, 160}, {28, 160}});
      // Stroking with the same paint as the fill grows the triangle by 10 units on each side.
      p.stroke(tri, 20, body);
      p.fill(tri, body);
      p.fillEllipse({90, 90}, {16, 8}, shine);
      break;
    }
    case 4: {  // curl
      Path curl;
      curl.moveTo({40, 150}).cubicTo({40, 60}, {100, 60}, {100, 100}).cubicTo({100, 140}, {160, 140}, {160, 50});
      // The curl is an open path, so it gets its body from a wide stroke and its shine from a
      // narrow one along the same line.
      p.stroke(curl, 30, body);
      p.stroke(curl, 8, shine);
      break;
    }
    default:  // square
      art::rotatedAbout(p, {100, 100}, 0.35f, [&] {
        p.fillRoundedRect({46, 46, 108, 108}, 18, body);
        p.fillRoundedRect({58, 56, 60, 14}, 7, shine);
      });
      break;
  }
  return s.take();
}

Image paintFireworkBurst(int colour, int px) {
  using namespace effects;
  Sheet s(px);
  Painter& p = s.p;
  const Color c = kFireworkTints[((colour % kFireworkColours) + kFireworkColours) % kFireworkColours];
  const Vec2 o{100, 100};
  kit::glow(p, o, 90.f, c.withAlpha(0.35f));
  for (int i = 0; i < 14; ++i) {
    float a = float(i) / 14.f * 2.f * kPi;
    Vec2 d{std::cos(a), std::sin(a)};
    // Even rays are long and odd ones short. The first long tip lies at (186, 100), and its dot of
    // radius 7 reaches 193, still inside the frame.
    float len = i % 2 ? 72.f : 86.f;
    Vec2 tip = o + d * len;
    // {-d.y, d.x} is the ray's perpendicular: the wedge widens from 4 units at distance 22 to 10
    // at the tip, while its colour rises from clear to full.
    p.fill(kit::polygon({o + d * 22.f + Vec2{-d.y, d.x} * 2.f, tip + Vec2{-d.y, d.x} * 5.f, tip - Vec2{-d.y, d.x} * 5.f,
                         o + d * 22.f - Vec2{-d.y, d.x} * 2.f}),
           Paint::linear(o + d * 22.f, tip, c.withAlpha(0.f), c));
    p.fillCircle(tip, 7.f, Paint::solid(lighten(c, 0.6f)));
    if (i % 2 == 0) kit::twinkle(p, o + d * (len * 0.62f) + Vec2{-d.y, d.x} * 10.f, 9.f, Color{1, 1, 1, 0.9f});
  }
  // Painted after the rays so that the bright core covers their inner ends.
  kit::glow(p, o, 34.f, lighten(c, 0.7f));
  kit::twinkle(p, o, 26.f, Color::white());
  return s.take();
}

Image paintSpark(int px) {
  using namespace effects;
  Sheet s(px);
  // Layers shrink towards the centre, from 96 to 90, 54 and 14, so the spark goes from a soft
  // yellow halo to a solid white core.
  kit::glow(s.p, {100, 100}, 96.f, Color::hex("#FFD86B").withAlpha(0.7f));
  kit::twinkle(s.p, {100, 100}, 90.f, Color::hex("#FFF3B0"));
  kit::twinkle(s.p, {100, 100}, 54.f, Color::white());
  s.p.fillCircle({100, 100}, 14.f, Paint::solid(Color::white()));
  return s.take();
}

}  // namespace pv::villageart

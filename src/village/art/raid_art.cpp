/*
 * Paints the pictures of a raid: the bomb with its spark and shadow, the explosion and smoke, the
 * shield and the treasure chest. Each function opens a Sheet, paints back to front in design units
 * and returns the image through take(). Most use a 200-unit square; the bomb's shadow has a
 * flatter frame, and the shield uses the frame of the building parts. The chest is put together
 * from helpers shared by its states, and their order of painting is what puts the coins inside the
 * box.
 */
#include "village/art/raid_art.h"

#include <cmath>

#include "art/art_kit.h"
#include "village/art/building_parts.h"
#include "village/art/village_art_kit.h"

namespace pv::villageart {

namespace raid {
using kit::darken;
using kit::Ink;
using kit::lighten;
using kit::polygon;

constexpr float kFrame = 200.f;

// Unlike the Sheet in the profile art, this one takes a width, a height and a design size, for
// pictures that are not square or use another frame. The two types are kept apart by their
// namespaces. `cv` has to be declared first, since the painter and the ink are built from it.
struct Sheet {
  kit::Canvas cv;
  Painter p;
  Ink ink;
  Sheet(int w, int h, float designW, float designH)
      : cv(kit::canvas(w, h, designW, designH)), p(cv.img), ink(Light::Day, cv.scale) {
    kit::useDesign(p, cv);
  }
  Image take() { return std::move(cv.img); }
};

const Color kWood = Color::hex("#C07A3E");
const Color kWoodDark = Color::hex("#8A5430");
const Color kIron = Color::hex("#5E6672");
const Color kInside = Color::hex("#3A2414");

// The rivets sit 7 units in from both ends, so a band should be clearly taller than 14 units or
// they run together.
void ironBand(Painter& p, const Ink& ink, Rect r) {
  p.fillRoundedRect(r, 4.f, ink.solid(kIron));
  p.fillRoundedRect({r.x + 2.f, r.y + 1.f, r.w * 0.3f, r.h - 2.f}, 2.f, ink.solid(lighten(kIron, 0.35f)));
  for (float y : {r.y + 7.f, r.y + r.h - 7.f}) p.fillCircle({r.x + r.w * 0.5f, y}, 2.6f, ink.solid(lighten(kIron, 0.5f)));
}

void chestBody(Painter& p, const Ink& ink) {
  Path body = kit::rounded(28.f, 98.f, 144.f, 78.f, 12.f);
  p.fill(body, ink.vertical(98.f, 176.f, kWood, darken(kWood, 0.2f)));
  p.setClip(body);
  // Gives plank seams at y 120, 144 and 168. They run from edge to edge, and the clip trims them
  // to the rounded box.
  for (float y = 120.f; y < 176.f; y += 24.f) p.line({28.f, y}, {172.f, y}, 3.f, ink.solid(darken(kWood, 0.28f)));
  p.fillRoundedRect({28.f, 98.f, 144.f, 10.f}, 4.f, ink.solid(lighten(kWood, 0.25f)));
  p.clearClip();
  ironBand(p, ink, {50.f, 98.f, 16.f, 78.f});
  ironBand(p, ink, {134.f, 98.f, 16.f, 78.f});
  // The rim comes after the upright bands to cover their tops, and it stands out 4 units past the
  // wood on each side.
  p.fillRoundedRect({24.f, 96.f, 152.f, 12.f}, 5.f, ink.solid(kIron));  // rim band
  p.fillRoundedRect({24.f, 96.f, 152.f, 4.f}, 2.f, ink.solid(lighten(kIron, 0.4f)));
}

// `y` is the top of the plate; the keyhole, a circle over a flared slot, moves with it.
void lockPlate(Painter& p, const Ink& ink, float y) {
  Path plate = kit::rounded(86.f, y, 28.f, 34.f, 7.f);
  p.fill(plate, ink.vertical(y, y + 34.f, Color::hex("#FFE27A"), Color::hex("#D99A1F")));
  p.fillCircle({100.f, y + 13.f}, 4.5f, ink.solid("#5A3A10"));
  p.fill(polygon({{98.f, y + 14.f}, {102.f, y + 14.f}, {103.5f, y + 25.f}, {96.5f, y + 25.f}}), ink.solid("#5A3A10"));
}

// Row `row` holds 6 - row coins, so five rows give 6, 5, 4, 3 and 2, and rows past the sixth would
// add nothing. `baseY` is the level of the lowest row, and later rows overlap it from above. The
// sideways shift of +4 or -3 and the sine keep the heap from looking like a grid.
void coinHeap(Painter& p, const Ink& ink, int rows, float baseY) {
  for (int row = 0; row < rows; ++row) {
    int n = 6 - row;
    for (int i = 0; i < n; ++i) {
      float x = 100.f + (float(i) - float(n - 1) * 0.5f) * 22.f + (row % 2 ? 4.f : -3.f);
      float y = baseY - float(row) * 11.f - 3.f * std::sin(float(i) * 1.7f);
      kit::coinLying(p, ink, {x, y}, 14.f, 0.45f);
    }
  }
}

}  // namespace raid

Image paintBomb(int px) {
  using namespace raid;
  Sheet s(px, px, kFrame, kFrame);
  Painter& p = s.p;
  const Ink& ink = s.ink;
  const Vec2 c{92.f, 116.f};
  // The fuse, from the cap to its burning tip at kBombFuseTip.
  Path fuse;
  // The curve starts at (140, 60), a point the metal cap later covers, so the fuse seems to come
  // out of it. It ends at (156, 26), or 0.78 and 0.13 of the picture; the dark tip and the glow
  // repeat that point and must move with it.
  fuse.moveTo({140.f, 60.f}).cubicTo({150.f, 44.f}, {140.f, 36.f}, {156.f, 26.f});
  p.stroke(fuse, 9.f, ink.solid("#C9A06A"));
  p.stroke(fuse, 3.f, ink.solid("#E8C892"));
  p.fillCircle({156.f, 26.f}, 6.f, ink.solid("#3A2A20"));
  kit::glow(p, {156.f, 26.f}, 22.f, Color::hex("#FFB84A").withAlpha(0.7f));
  ink.shadow(p, Path::circle(c, 70.f), 0.35f, {0, 6}, 6);
  p.fillCircle(c, 70.f, ink.radial(c + Vec2{-24.f, -28.f}, 100.f, {{0.f, Color::hex("#67728A")}, {0.55f, Color::hex("#343B4E")}, {1.f, Color::hex("#1E2231")}}));
  // The cap is laid out upright and then turned by about 45 degrees. Its pivot is some 64 units
  // from the bomb's centre, inside the radius of 70, so the cap sits on the body without a gap.
  art::rotatedAbout(p, {134.f, 68.f}, -0.78f, [&] {
    p.fillRoundedRect({114.f, 56.f, 40.f, 26.f}, 6.f, ink.vertical(56.f, 82.f, Color::hex("#B8C4D2"), Color::hex("#6E7C8E")));
    p.fillRoundedRect({110.f, 52.f, 48.f, 10.f}, 5.f, ink.solid("#D6DEE8"));
  });
  // One highlight, up and to the left.
  art::rotatedAbout(p, c + Vec2{-30.f, -34.f}, -0.7f, [&] {
    p.fillEllipse(c + Vec2{-30.f, -34.f}, {22.f, 11.f}, Paint::solid(Color{1, 1, 1, 0.55f}));
  });
  p.fillCircle(c + Vec2{-50.f, -4.f}, 5.f, Paint::solid(Color{1, 1, 1, 0.35f}));
  return s.take();
}

Image paintFuseSpark(int px) {
  using namespace raid;
  Sheet s(px, px, kFrame, kFrame);
  Painter& p = s.p;
  kit::glow(p, {100, 100}, 96.f, Color::hex("#FF9A1F").withAlpha(0.65f));
  for (int i = 0; i < 8; ++i) {
    // The extra 0.2 radians keeps the eight rays off the horizontal and vertical axes.
    float a = float(i) / 8.f * 2.f * kPi + 0.2f;
    Vec2 d{std::cos(a), std::sin(a)};
    // Even rays are 84 units long and odd ones 62. The beads sit 4 units beyond, so the longest
    // reach 88 + 5 = 93, still inside the frame's half-width of 100.
    p.line(Vec2{100, 100} + d * 20.f, Vec2{100, 100} + d * (i % 2 ? 62.f : 84.f), 7.f, Paint::solid(Color::hex("#FFD23F")));
    p.fillCircle(Vec2{100, 100} + d * (i % 2 ? 66.f : 88.f), 5.f, Paint::solid(Color::hex("#FFF3B0")));
  }
  kit::twinkle(p, {100, 100}, 60.f, Color::hex("#FFF6C8"));
  p.fillCircle({100, 100}, 16.f, Paint::solid(Color::white()));
  return s.take();
}

Image paintBombShadow(int px) {
  using namespace raid;
  // The integer division gives 0 for a `px` of 1 or 2, hence the floor of 1. A `px` of 180 gives a
  // picture of 180 × 60.
  Sheet s(px, std::max(1, px / 3), kFrame, kFrame / 3.f);
  // Just the blurred shadow is painted, with no shape on top. The ellipse stops 22 units short of
  // the sides and about 13 short of the top and bottom, which leaves room for the blur of 10.
  s.p.shadow(Path::ellipse({100.f, 33.f}, {78.f, 20.f}), Color{0.08f, 0.06f, 0.14f, 0.45f}, {0, 0}, 10.f);
  return s.take();
}

Image paintExplosion(int px) {
  using namespace raid;
  Sheet s(px, px, kFrame, kFrame);
  Painter& p = s.p;
  const Vec2 o{100, 100};
  kit::glow(p, o, 98.f, Color::hex("#FFB84A").withAlpha(0.55f));
  // Builds a ragged star with 2 × `points` corners, switching between the outer and the inner
  // radius. Each radius is multiplied by 0.85 plus up to 0.3 from a hash of the corner's number
  // and `seed`, so the layers get different outlines.
  auto burst = [&](int points, float outer, float inner, float turn, int seed) {
    Path b;
    for (int i = 0; i < points * 2; ++i) {
      float a = turn + float(i) / float(points * 2) * 2.f * kPi;
      float r = (i % 2 ? inner : outer) * (0.85f + 0.3f * kit::hash01(i, seed));
      b.lineTo(o + Vec2{std::cos(a), std::sin(a)} * r);
    }
    b.close();
    return b;
  };
  // The layers go from the largest to the smallest, each covering the middle of the one before.
  // Their differing point counts (11, 10, 9) and turns keep the tips from lining up.
  Path outer = burst(11, 92.f, 58.f, 0.1f, 3);
  p.stroke(outer, 10.f, Paint::solid(Color::hex("#E8302A")));
  p.fill(outer, Paint::solid(Color::hex("#FF4A2A")));
  p.fill(burst(10, 70.f, 46.f, 0.4f, 5), Paint::solid(Color::hex("#FF9A1F")));
  p.fill(burst(9, 48.f, 32.f, 0.2f, 7), Paint::solid(Color::hex("#FFE066")));
  p.fillCircle(o, 20.f, Paint::solid(Color::hex("#FFFBEA")));
  // Bits flying out.
  for (int i = 0; i < 8; ++i) {
    float a = float(i) / 8.f * 2.f * kPi + 0.35f;
    Vec2 c = o + Vec2{std::cos(a), std::sin(a)} * (80.f + 12.f * kit::hash01(i, 9));
    p.fillRoundedRect({c.x - 5.f, c.y - 4.f, 10.f, 8.f}, 3.f, Paint::solid(Color::hex(i % 2 ? "#6B4423" : "#4A3A40")));
  }
  kit::twinkle(p, o + Vec2{-30.f, -34.f}, 16.f, Color::white());
  return s.take();
}

Image paintSmokePuff(int px) {
  using namespace raid;
  Sheet s(px, px, kFrame, kFrame);
  Painter& p = s.p;
  Path cloud;
  const float puffs[][3] = {{70, 112, 46}, {116, 92, 56}, {150, 124, 38}, {100, 138, 44}, {54, 140, 30}};
  // The circles are joined in one path because the fill is see-through: filled one by one, they
  // would show darker patches where they overlap.
  for (const auto& q : puffs) cloud.addCircle({q[0], q[1]}, q[2]);
  p.shadow(cloud, Color::hex("#9C96A0").withAlpha(0.6f), {0, 0}, 10.f);
  p.fill(cloud, Paint::linear({0, 40}, {0, 180}, Color::hex("#D6D2DA").withAlpha(0.9f), Color::hex("#8C8692").withAlpha(0.85f)));
  for (const auto& q : puffs) p.fillCircle({q[0] - q[2] * 0.3f, q[1] - q[2] * 0.35f}, q[2] * 0.34f, Paint::solid(Color{1, 1, 1, 0.3f}));
  return s.take();
}

Image paintShieldDome(int px) {
  using namespace raid;
  // Drawn in the frame and on the ground line of the building parts, not in the 200-unit square,
  // so its coordinates match theirs. The base lies 20 units below parts::kGround.
  Sheet s(px, px, parts::kFrame, parts::kFrame);
  Painter& p = s.p;
  const float base = parts::kGround + 20.f;
  const Vec2 c{500.f, base};
  const Vec2 radii{484.f, 820.f};
  Path dome;
  dome.moveTo({c.x - radii.x, base}).arc(c, radii, kPi, 2.f * kPi).close();
  const Color blue = Color::hex("#5AB8FF");
  // The tint is weakest in the middle, with an alpha of 0.12, and rises to 0.55 at the edge, so
  // what stands behind the dome stays visible.
  p.fill(dome, Paint::radial({500.f, 620.f}, {520.f, 700.f},
                             {{0.f, blue.withAlpha(0.12f)}, {0.7f, blue.withAlpha(0.24f)}, {1.f, Color::hex("#7FD4FF").withAlpha(0.55f)}}));
  // A faint honeycomb over the glass.
  p.setClip(dome);
  const float hexR = 70.f;
  for (int row = 0; row < 16; ++row)
    for (int col = 0; col < 9; ++col) {
      // Corners start at 30 degrees, so the hexagons stand on a point and are about 1.73 hexR
      // wide. Columns 1.75 hexR apart, rows 1.5 hexR apart and a shift of half a width on odd rows
      // make them fit together. The clip trims what falls outside the dome.
      Vec2 hc{col * hexR * 1.75f + (row % 2 ? hexR * 0.87f : 0.f), base - row * hexR * 1.5f};
      Path hex;
      for (int k = 0; k < 6; ++k) hex.lineTo(hc + Vec2{std::cos(kPi / 6.f + k * kPi / 3.f), std::sin(kPi / 6.f + k * kPi / 3.f)} * hexR);
      hex.close();
      p.stroke(hex, 4.f, Paint::solid(Color::hex("#CFF2FF").withAlpha(0.16f)));
    }
  // The clip has to go before the rim is stroked, as it would cut off the outer half of the line.
  p.clearClip();
  // The glowing rim and its base ring.
  Path rim;
  // The same curve as the dome but left open, so that no straight line is stroked across the base;
  // the flat ellipse below closes it instead.
  rim.moveTo({c.x - radii.x, base}).arc(c, radii, kPi, 2.f * kPi);
  p.stroke(rim, 46.f, Paint::solid(Color::hex("#7FD4FF").withAlpha(0.25f)));
  p.stroke(rim, 16.f, Paint::solid(Color::hex("#BFF0FF").withAlpha(0.9f)));
  p.stroke(Path::ellipse(c, {radii.x, 44.f}), 14.f, Paint::solid(Color::hex("#9FE4FF").withAlpha(0.75f)));
  p.fillEllipse(c, {radii.x, 44.f}, Paint::solid(Color::hex("#7FD4FF").withAlpha(0.18f)));
  // One highlight arc, up and to the left.
  p.stroke(Path().arc(c, radii * 0.86f, kPi * 1.16f, kPi * 1.42f), 26.f, Paint::solid(Color{1, 1, 1, 0.5f}));
  kit::twinkle(p, {300.f, 250.f}, 40.f, Color{1, 1, 1, 0.9f});
  return s.take();
}

// Closed is handled first and returns early; any other state gets the open lid. One that is
// neither OpenHalf nor OpenFull shows just the dark inside.
Image paintChest(ChestState state, int px) {
  using namespace raid;
  Sheet s(px, px, kFrame, kFrame);
  Painter& p = s.p;
  const Ink& ink = s.ink;
  ink.shadow(p, Path::ellipse({100.f, 176.f}, {80.f, 12.f}), 0.35f, {0, 3}, 6);
  if (state == ChestState::Closed) {
    chestBody(p, ink);
    Path lid;
    lid.moveTo({24.f, 104.f}).lineTo({24.f, 74.f}).cubicTo({24.f, 40.f}, {176.f, 40.f}, {176.f, 74.f}).lineTo({176.f, 104.f}).close();
    ink.shadow(p, lid, 0.3f, {0, 3}, 3);
    p.fill(lid, ink.vertical(44.f, 104.f, lighten(kWood, 0.12f), kWood));
    p.setClip(lid);
    p.line({24.f, 78.f}, {176.f, 78.f}, 3.f, ink.solid(darken(kWood, 0.25f)));
    p.fillEllipse({70.f, 58.f}, {34.f, 8.f}, ink.solid(lighten(kWood, 0.35f).withAlpha(0.8f)));
    p.clearClip();
    // These straps have the same x and width as the ones in chestBody(), so they seem to run on
    // from the box over the lid. Keep the two in step.
    ironBand(p, ink, {50.f, 46.f, 16.f, 58.f});
    ironBand(p, ink, {134.f, 46.f, 16.f, 58.f});
    // Lies over the box's own rim band at the same height and 2 units wider on each side, so the
    // lid seems to close over it.
    p.fillRoundedRect({22.f, 96.f, 156.f, 12.f}, 5.f, ink.solid(kIron));
    lockPlate(p, ink, 92.f);
    return s.take();
  }
  // The lid has sprung back: its inside shows, leaning behind the box.
  Path lid;
  // The lid widens from 140 units at the hinge to 160 at y 30, which makes it look tipped back.
  lid.moveTo({30.f, 96.f}).lineTo({20.f, 30.f}).cubicTo({24.f, 10.f}, {176.f, 10.f}, {180.f, 30.f}).lineTo({170.f, 96.f}).close();
  ink.shadow(p, lid, 0.3f, {0, 3}, 4);
  p.fill(lid, ink.vertical(14.f, 96.f, darken(kWood, 0.18f), darken(kWood, 0.42f)));
  p.fillRoundedRect({30.f, 22.f, 140.f, 8.f}, 4.f, ink.solid(lighten(kWoodDark, 0.2f)));
  ironBand(p, ink, {46.f, 20.f, 16.f, 74.f});
  ironBand(p, ink, {138.f, 20.f, 16.f, 74.f});
  for (int sgn = -1; sgn <= 1; sgn += 2) {  // the pop of the lid
    Vec2 a{100.f + float(sgn) * 70.f, 16.f};
    for (int k = 0; k < 3; ++k) {
      // The three ticks turn from nearly upright (k = 0) to nearly sideways (k = 2). Normalising
      // makes each of them 10 units long whatever its slant.
      Vec2 d = Vec2{float(sgn) * (0.2f + 0.45f * float(k)), -1.f + 0.3f * float(k)}.normalized();
      p.line(a + d * 4.f, a + d * 14.f, 4.f, Paint::solid(Color{1, 1, 1, 0.9f}));
    }
  }
  if (state == ChestState::OpenFull) kit::glow(p, {100.f, 70.f}, 90.f, Color::hex("#FFE27A").withAlpha(0.75f));
  // The dark opening reaches down to y 108, but the box painted later covers it from 96 on,
  // leaving a strip above the rim.
  p.fillRoundedRect({32.f, 86.f, 136.f, 22.f}, 6.f, ink.solid(kInside));
  if (state == ChestState::OpenHalf) {
    // The five coins lie at y 96 or 93, so the box's front hides their lower parts and they look
    // sunk into it.
    for (int i = 0; i < 5; ++i) kit::coinLying(p, ink, {56.f + float(i) * 22.f, 96.f - 3.f * float(i % 2)}, 13.f, 0.45f);
  } else if (state == ChestState::OpenFull) {
    coinHeap(p, ink, 5, 98.f);
    kit::gem(p, ink, {102.f, 44.f}, 20.f, Color::hex("#FF3B55"));
    kit::coinFace(p, ink, {62.f, 66.f}, 13.f);
  }
  // The front has to come after the lid, the opening and the coins, and before the coins that
  // spill over it.
  chestBody(p, ink);
  if (state == ChestState::OpenFull) {
    // These two lie on the rim at y 104 and 106; painted before the box, they would be hidden by
    // it.
    kit::coinLying(p, ink, {48.f, 104.f}, 13.f, 0.5f);
    kit::coinLying(p, ink, {150.f, 106.f}, 12.f, 0.5f);
    kit::twinkle(p, {150.f, 50.f}, 16.f, Color::white());
    kit::twinkle(p, {46.f, 60.f}, 12.f, Color::white());
  }
  lockPlate(p, ink, 100.f);  // the hasp hangs open on the front
  return s.take();
}

}  // namespace pv::villageart

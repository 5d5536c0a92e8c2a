// The snow village's cabin: red plank walls under a steep roof heaped with snow, icicles along the
// eaves, a smoking chimney and a woodshed at the side.
#include <cmath>

#include "village/art/building_kinds.h"

namespace pv::villageart::houses {

namespace cabin {
using kit::darken;
using kit::lighten;
using kit::polygon;
using namespace parts;

// kCx is the midpoint of kX0 and kX1, (275 + 725) / 2 = 500, and has to move with them. y grows
// downwards, so the apex at 380 is above the eave at 640.
constexpr float kX0 = 275.f, kX1 = 725.f, kCx = 500.f, kEave = 640.f, kApex = 380.f;

const Color kPlank = Color::hex("#C0563E");
const Color kTrim = Color::hex("#FFF7EA");
const Color kSnow = Color::hex("#FBFDFF");
const Color kSnowShade = Color::hex("#CFE0F2");
const Color kIce = Color::hex("#CFEFFF");

// A heap of snow along the top of a shape: lumpy, bulging over the edges.
void snowCap(Painter& p, const Ink& ink, const Path& cap, float y0, float y1) {
  ink.shadow(p, cap, 0.25f, {0, 6}, 8);
  // y0 and y1 set only where the shading starts and ends; they do not cut the shape, so they
  // should span the cap's own height.
  p.fill(cap, ink.vertical(y0, y1, kSnow, kSnowShade));
}

void walls(Painter& p, const Ink& ink) {
  Rect box{kX0, kEave, kX1 - kX0, kGround - kEave};
  Path shape = Path::rect(box);
  ink.shadow(p, shape, 0.3f, {6, 6}, 8);
  wall(p, ink, shape, box, kPlank);
  boards(p, ink, shape, box, 32.f, false, darken(kPlank, 0.16f));
  // The corner boards are 22 wide, with 6 outside the wall and 16 on it: 269 to 291 on the left
  // and 709 to 731 on the right.
  p.fillRoundedRect({kX0 - 6.f, kEave, 22.f, kGround - kEave}, 6.f, ink.solid(kTrim));
  p.fillRoundedRect({kX1 - 16.f, kEave, 22.f, kGround - kEave}, 6.f, ink.solid(kTrim));
}

// Paints a brown triangle, then a smaller plank gable inside it, so the brown left showing becomes
// the roof's edge. With heaped set, a thick snow cap goes over the top; icicles() relies on that
// cap's lower edge.
void roof(Painter& p, const Ink& ink, bool heaped) {
  Path shape = polygon({{kX0 - 50.f, kEave + 20.f}, {kCx, kApex - 40.f}, {kX1 + 50.f, kEave + 20.f}});
  ink.shadow(p, shape, 0.35f, {0, 8}, 10);
  p.fill(shape, ink.solid("#6E4A3A"));
  Path gable = polygon({{kX0 + 4.f, kEave + 4.f}, {kCx, kApex + 16.f}, {kX1 - 4.f, kEave + 4.f}});
  Rect box{kX0, kApex, kX1 - kX0, kEave - kApex};
  wall(p, ink, gable, box, darken(kPlank, 0.08f));
  boards(p, ink, gable, box, 30.f, true, darken(kPlank, 0.24f));
  // The thin dusting follows each slope from near the eave to just below the peak. The return then
  // skips the heap, so the two kinds of snow are never drawn together.
  if (!heaped) {
    // A first dusting along the slopes.
    for (int s = -1; s <= 1; s += 2)
      p.line({kCx + float(s) * 265.f, kEave + 6.f}, {kCx, kApex - 32.f}, 14.f, ink.solid(kSnow.withAlpha(0.9f)));
    return;
  }
  // The cap is one closed outline: up from the left eave, over the peak, down to the right eave,
  // then back underneath in lumps. The order matters, since each curve starts where the last one
  // ended.
  Path cap;
  cap.moveTo({kX0 - 78.f, kEave + 40.f});
  cap.quadTo({kX0 - 96.f, kEave - 10.f}, {kX0 - 40.f, kEave - 40.f});
  cap.lineTo({kCx - 80.f, kApex - 62.f});
  // The control point at y = 256 is not on the curve. With both ends at 318, the rounded peak
  // comes to 287, about half of the way up to it.
  cap.quadTo({kCx, kApex - 124.f}, {kCx + 80.f, kApex - 62.f});
  cap.lineTo({kX1 + 40.f, kEave - 40.f});
  cap.quadTo({kX1 + 96.f, kEave - 10.f}, {kX1 + 78.f, kEave + 40.f});
  // The lower edge sags in lumps just above each slope.
  const int lumps = 7;
  // right is the point the outline has just reached and left is the point it started from, so the
  // lumpy edge joins on without a jump. Changing either means changing the matching curve above.
  Vec2 right{kX1 + 78.f, kEave + 40.f}, apex{kCx, kApex - 2.f}, left{kX0 - 78.f, kEave + 40.f};
  for (int i = 1; i <= lumps; ++i) {
    Vec2 a = Vec2::lerp(right, apex, float(i - 1) / lumps), b = Vec2::lerp(right, apex, float(i) / lumps);
    // The control point hangs 26 below the middle of the chord, so the lump itself sags by half of
    // that, 13. Each of the seven lumps on a side is about 43 across and 43 down.
    cap.quadTo((a + b) * 0.5f + Vec2{0, 26.f}, b);
  }
  for (int i = 1; i <= lumps; ++i) {
    Vec2 a = Vec2::lerp(apex, left, float(i - 1) / lumps), b = Vec2::lerp(apex, left, float(i) / lumps);
    cap.quadTo((a + b) * 0.5f + Vec2{0, 26.f}, b);
  }
  cap.close();
  snowCap(p, ink, cap, kApex - 100.f, kEave + 40.f);
  p.stroke(Path().moveTo({kX0 - 50.f, kEave - 36.f}).lineTo({kCx - 30.f, kApex - 76.f}), 10.f, ink.solid(Color::white()));
}

// Meant for the heaped roof: the icicles are placed along the edge of its snow cap and would hang
// from nothing on the bare one. Drawn after walls() so that they show in front of the planks.
void icicles(Painter& p, const Ink& ink) {
  for (int s = -1; s <= 1; s += 2) {
    // Hung from the lumps of the snow cap's lower edge (see roof), on its lower part only.
    Vec2 low{kCx + float(s) * (kX1 - kCx + 78.f), kEave + 40.f}, high{kCx, kApex - 2.f};
    for (int i = 0; i < 4; ++i) {
      // The half step picks the middle of a lump, and 7 is the lump count from roof(). The extra
      // 14 brings the icicle down to the sagging edge, which is 13 below the chord there. Four of
      // the seven lumps get one, counted from the eave.
      Vec2 c = Vec2::lerp(low, high, (float(i) + 0.5f) / 7.f) + Vec2{0, 14.f};
      // s + 7 hands the hash 6 for the left side and 8 for the right, so the two sides need not
      // mirror each other and the length depends on nothing but position.
      float len = 30.f + 40.f * kit::hash01(i, s + 7);
      Path ice = polygon({c + Vec2{-9.f, -6.f}, c + Vec2{9.f, -6.f}, c + Vec2{1.5f, len}, c + Vec2{-1.5f, len}});
      p.fill(ice, ink.vertical(c.y, c.y + len, Color::hex("#FFFFFF"), kIce.withAlpha(0.8f)));
      p.line(c + Vec2{-3.f, 0}, c + Vec2{-1.f, len * 0.6f}, 2.5f, Paint::solid(Color{1, 1, 1, 0.8f}));
    }
  }
}

// gable is false while there is no roof yet, as the round window would float in the air above the
// walls. g sets the state of the windows and built that of the door.
void openings(Painter& p, const Ink& ink, Glass g, bool built, bool gable = true) {
  door(p, ink, {kCx - 40.f, 735.f, 80.f, kGround - 735.f}, Color::hex("#7A4A2A"), built, true);
  for (float x : {kX0 + 40.f, kX1 - 40.f - 72.f}) window(p, ink, {x, 705.f, 72.f, 78.f}, kTrim, g);
  // The round window has only two looks here: with Glass::Boarded it falls back to Glass::Open.
  if (gable) roundWindow(p, ink, {kCx, 545.f}, 36.f, kTrim, g == Glass::Glazed ? g : Glass::Open);
  // Sill snow waits for the glazed stages. Each pad is 104 wide under a window of 72, so it sticks
  // out 16 on both sides, and it starts at 790, just below the window's lower edge at 783.
  if (g == Glass::Glazed)
    for (float x : {kX0 + 40.f, kX1 - 40.f - 72.f}) {
      // Snow on the sills.
      p.fillRoundedRect({x - 16.f, 790.f, 104.f, 16.f}, 8.f, ink.solid(kSnow));
    }
}

// Built back to front: a dark recess, the log ends, the sloping roof that covers the recess's top
// edge, then the snow on that roof.
void woodshed(Painter& p, const Ink& ink) {
  Rect box{kX1 + 6.f, 770.f, 130.f, kGround - 770.f};
  p.fillRoundedRect(box, 6.f, ink.solid(darken(kPlank, 0.35f)));
  for (int row = 0; row < 3; ++row)
    for (int i = 0; i < 5; ++i) {
      // Logs are 24 apart, twice their radius of 12, so neighbours touch. The middle row is
      // shifted by 10 so that its logs do not sit straight above those below.
      Vec2 c{box.x + 16.f + float(i) * 24.f + float(row % 2) * 10.f, kGround - 16.f - float(row) * 24.f};
      p.fillCircle(c, 12.f, ink.solid("#A8733C"));
      p.fillCircle(c, 8.f, ink.solid("#E8C08A"));
    }
  Path lean = polygon({{box.x - 10.f, 750.f}, {box.x + box.w + 22.f, 790.f}, {box.x + box.w + 22.f, 800.f}, {box.x - 10.f, 764.f}});
  p.fill(lean, ink.solid("#6E4A3A"));
  Path cap;
  cap.moveTo({box.x - 14.f, 756.f}).quadTo({box.x + 60.f, 720.f}, {box.x + box.w + 30.f, 786.f}).quadTo({box.x + box.w + 10.f, 800.f},
                                                                                                         {box.x + 60.f, 776.f});
  cap.quadTo({box.x + 10.f, 770.f}, {box.x - 14.f, 756.f}).close();
  snowCap(p, ink, cap, 720.f, 800.f);
}

// The foot stays at y = 520 while top varies, so 470 gives a stack 50 high and 420 one of 100.
void chimney(Painter& p, const Ink& ink, float top, bool smoke) {
  // The parts:: prefix is needed because this function hides the shared one of the same name.
  parts::chimney(p, ink, {kX0 + 40.f, top, 56.f, 520.f - top}, Color::hex("#A8A29A"), smoke);
  // The snow is centred on the stack, 40 + 56 / 2 = 68 from kX0, and overhangs it by 12 on each
  // side.
  p.fillEllipse({kX0 + 68.f, top - 2.f}, {40.f, 14.f}, ink.solid(kSnow));
}

// Mounds are 115 apart but at least 140 wide, so they merge into one bank. They rise 22 above
// kGround and have to come after the walls and door to bury their feet.
void drifts(Painter& p, const Ink& ink) {
  for (int i = 0; i < 5; ++i) {
    float x = kX0 - 40.f + float(i) * 115.f;
    p.fillEllipse({x, kGround + 4.f}, {70.f + 10.f * float(i % 2), 26.f}, ink.solid(i % 2 ? kSnow : lighten(kSnowShade, 0.4f)));
  }
}

void snowman(Painter& p, const Ink& ink, Vec2 foot) {
  ink.shadow(p, Path::ellipse(foot, {70.f, 12.f}), 0.3f, {0, 3}, 6);
  // The balls go from the bottom up, each overlapping the one before: the lower one tops out at
  // -116 and the middle one begins at -102, which hides the joint.
  for (auto [dy, r] : {std::pair{-56.f, 60.f}, std::pair{-146.f, 44.f}, std::pair{-214.f, 32.f}}) {
    Vec2 c = foot + Vec2{0, dy};
    p.fillCircle(c, r, ink.radial(c + Vec2{-r * 0.35f, -r * 0.4f}, r * 1.4f, {{0.f, kSnow}, {0.7f, kSnow}, {1.f, kSnowShade}}));
  }
  // The same -214 as the top ball above. Eyes, nose, scarf and hat hang on this point, so both
  // values have to change together.
  Vec2 head = foot + Vec2{0, -214.f};
  p.fillCircle(head + Vec2{-11.f, -6.f}, 5.f, ink.solid("#2E2A33"));
  p.fillCircle(head + Vec2{11.f, -6.f}, 5.f, ink.solid("#2E2A33"));
  p.fill(polygon({head + Vec2{-2.f, 2.f}, head + Vec2{34.f, 10.f}, head + Vec2{-2.f, 12.f}}), ink.solid("#FF8A1F"));
  // Scarf and hat.
  p.fillRoundedRect({head.x - 38.f, head.y + 22.f, 76.f, 16.f}, 8.f, ink.solid("#FF3B55"));
  p.fillRoundedRect({head.x + 10.f, head.y + 30.f, 16.f, 44.f}, 7.f, ink.solid("#E8304A"));
  p.fillRoundedRect({head.x - 36.f, head.y - 34.f, 72.f, 12.f}, 5.f, ink.solid("#3A3F5A"));
  p.fillRoundedRect({head.x - 24.f, head.y - 74.f, 48.f, 44.f}, 6.f, ink.solid("#3A3F5A"));
  for (float dy : {-112.f, -140.f}) p.fillCircle(foot + Vec2{0, dy}, 6.f, ink.solid("#2E2A33"));
  p.line(foot + Vec2{-36.f, -150.f}, foot + Vec2{-92.f, -190.f}, 6.f, ink.solid("#7A4A2A"));
  p.line(foot + Vec2{36.f, -150.f}, foot + Vec2{92.f, -186.f}, 6.f, ink.solid("#7A4A2A"));
}

void snowyPine(Painter& p, const Ink& ink, Vec2 foot, float h) {
  p.fillRoundedRect({foot.x - h * 0.04f, foot.y - h * 0.16f, h * 0.08f, h * 0.16f}, 3.f, ink.solid("#6B4423"));
  for (int t = 0; t < 3; ++t) {
    // Each tier starts 0.24 h higher and is narrower and shorter than the last. The bottom one
    // spans 0.12 h to 0.54 h and the next starts at 0.36 h, so they overlap. The tip ends at 0.92
    // h, about 202 for h = 220.
    float base = foot.y - h * (0.12f + 0.24f * float(t)), half = h * (0.3f - 0.07f * float(t)), top = base - h * (0.42f - 0.05f * float(t));
    p.fill(polygon({{foot.x - half, base}, {foot.x + half, base}, {foot.x, top}}),
           ink.linear({foot.x - half, 0}, {foot.x + half, 0}, Color::hex("#3F8F66"), Color::hex("#2A6A4E")));
    Path snow;
    // Going 55% of the way down and 55% of the half-width out lands exactly on the tier's sloping
    // side, so the snow follows the green edge. The curve below it sags to 65% in the middle.
    snow.moveTo({foot.x, top}).lineTo({foot.x + half * 0.55f, top + (base - top) * 0.55f});
    snow.quadTo({foot.x, top + (base - top) * 0.75f}, {foot.x - half * 0.55f, top + (base - top) * 0.55f}).close();
    p.fill(snow, ink.solid(kSnow));
  }
}

void wreath(Painter& p, const Ink& ink, Vec2 c) {
  p.strokeCircle(c, 22.f, 14.f, ink.solid("#2F8A4A"));
  for (int k = 0; k < 6; ++k) {
    float a = float(k) / 6.f * 2.f * kPi;
    // Six berries, 60 degrees apart, sit on the ring's centre line at radius 22; the ring itself
    // covers 15 to 29.
    p.fillCircle(c + Vec2{std::cos(a), std::sin(a)} * 22.f, 4.5f, ink.solid("#FF3B55"));
  }
  p.fill(polygon({c + Vec2{0, 22.f}, c + Vec2{-14.f, 40.f}, c + Vec2{-4.f, 42.f}, c + Vec2{0, 30.f}, c + Vec2{4.f, 42.f},
                  c + Vec2{14.f, 40.f}}),
         ink.solid("#E8304A"));
}

void sled(Painter& p, const Ink& ink, Vec2 foot) {
  Color wood = Color::hex("#D9473F");
  p.stroke(Path().moveTo(foot + Vec2{-70.f, 0}).lineTo(foot + Vec2{60.f, 0}).quadTo(foot + Vec2{90.f, 0}, foot + Vec2{84.f, -26.f}),
           7.f, ink.solid("#5A6270"));
  // The struts rise from the runner to -22, and the seat's lower edge is at -20, so they tuck 2
  // behind the seat that is drawn next.
  for (float dx : {-50.f, 30.f}) p.line(foot + Vec2{dx, 0}, foot + Vec2{dx, -22.f}, 7.f, ink.solid("#5A6270"));
  p.fillRoundedRect({foot.x - 78.f, foot.y - 40.f, 150.f, 20.f}, 8.f, ink.solid(wood));
  p.fillRoundedRect({foot.x - 78.f, foot.y - 40.f, 150.f, 6.f}, 3.f, ink.solid(lighten(wood, 0.3f)));
}

void garden(Painter& p, const Ink& ink) {
  fence(p, ink, 40.f, 260.f, kGround + 52.f, 70.f, Color::hex("#A8733C"), true);
  fence(p, ink, 760.f, 965.f, kGround + 52.f, 70.f, Color::hex("#A8733C"), true);
  // 40 and 760 repeat the left ends of the two fences above, so the snow has to move with them.
  // From x0 + 8 in steps of 24, each fence gets nine caps.
  for (float x0 : {40.f, 760.f})
    for (float x = x0 + 8.f; x < x0 + 205.f; x += 24.f) p.fillEllipse({x, kGround - 20.f}, {12.f, 6.f}, ink.solid(kSnow));
  snowyPine(p, ink, {230.f, kGround + 20.f}, 220.f);
  snowyPine(p, ink, {880.f, kGround + 10.f}, 180.f);
  // The snowman comes after the pine at x = 230 because his foot is 50 lower in the picture and
  // his right arm reaches in front of its branches.
  snowman(p, ink, {120.f, kGround + 70.f});
  sled(p, ink, {800.f, kGround + 80.f});
  wreath(p, ink, {kCx, 790.f});
  lantern(p, ink, {kCx - 76.f, 730.f}, 58.f);
  lantern(p, ink, {kCx + 76.f, 730.f}, 58.f);
  // The two strings climb the slopes and stop 6 short of the centre on each side, leaving a gap of
  // 12 at the peak.
  stringLights(p, ink, {kX0 - 60.f, kEave + 52.f}, {kCx - 6.f, kApex + 14.f}, 14.f, 9, 1);
  stringLights(p, ink, {kCx + 6.f, kApex + 14.f}, {kX1 + 60.f, kEave + 52.f}, 14.f, 9, 4);
  pathStones(p, ink, {kCx, kGround + 20.f}, {kCx + 24.f, kGround + 96.f}, 70.f);
}

}  // namespace cabin

// Stages 1, 2 and 3 return early with their own building-site scene, and later ones go on to the
// snowed-in cabin. Each call paints over the ones before, so the order is the depth order. The
// garden is added at exactly stage 5.
void snowCabin(Painter& p, const kit::Ink& ink, int stage) {
  using namespace cabin;
  plot(p, ink, 510.f, 430.f, Color::hex("#F4F9FF"), Color::hex("#C9DDF0"));
  if (stage == 1) {
    foundation(p, ink, kX0 - 16.f, kX1 + 16.f, 34.f, Color::hex("#B9B4AA"));
    // This strip runs from 44 to 28 above kGround, across the foundation's top edge at 34, so the
    // snow appears to lie on the stone.
    p.fillRoundedRect({kX0 - 20.f, kGround - 44.f, kX1 - kX0 + 40.f, 16.f}, 8.f, ink.solid(kSnow));
    scaffold(p, ink, kX0, kX1, kEave + 10.f, 2);
    plankStack(p, ink, {860.f, kGround + 36.f}, 160.f, Color::hex("#D9A25F"));
    p.fillRoundedRect({780.f, kGround - 10.f, 160.f, 14.f}, 7.f, ink.solid(kSnow));
    sled(p, ink, {170.f, kGround + 50.f});
    return;
  }
  // The right end reaches 150 past the wall to leave room for the woodshed, whose recess ends 136
  // past it.
  contactShadow(p, ink, kX0 - 40.f, kX1 + 150.f);
  if (stage == 2) {
    walls(p, ink);
    openings(p, ink, Glass::Open, false, false);
    scaffold(p, ink, kX1 - 140.f, kX1 + 30.f, kEave - 30.f, 2);
    plankStack(p, ink, {860.f, kGround + 36.f}, 150.f, Color::hex("#D9A25F"));
    drifts(p, ink);
    return;
  }
  // The chimney comes before the roof so that the heaped snow can lap over its lower part. From
  // stage 4 it is 50 taller, which keeps it showing above the heap.
  chimney(p, ink, stage >= 4 ? 420.f : 470.f, stage >= 4);
  roof(p, ink, stage >= 4);
  walls(p, ink);
  if (stage == 3) {
    openings(p, ink, Glass::Boarded, false);
    ladder(p, ink, {kX1 + 80.f, kGround + 20.f}, {kX1, kEave - 30.f}, 44.f);
    drifts(p, ink);
    return;
  }
  icicles(p, ink);
  woodshed(p, ink);
  openings(p, ink, Glass::Glazed, true);
  drifts(p, ink);
  if (stage == 5) garden(p, ink);
}

}  // namespace pv::villageart::houses

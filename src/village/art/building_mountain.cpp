// The mountain chalet: a stone ground floor, a timber upper floor with a balcony, and a wide low
// roof with deep eaves and carved bargeboards.
#include <cmath>

#include "village/art/building_kinds.h"

namespace pv::villageart::houses {

namespace chaletparts {
using kit::darken;
using kit::lighten;
using kit::polygon;
using namespace parts;

// Walls, roof and openings are all placed from these edges. kCx must stay the middle of kX0 and
// kX1, (270 + 730) / 2 = 500, or the roof and doors go off centre. Heights run downward: apex,
// eave, floor, then kGround.
constexpr float kX0 = 270.f, kX1 = 730.f, kCx = 500.f;
constexpr float kFloor = 700.f, kEave = 530.f, kApex = 360.f;

const Color kStone = Color::hex("#C2BDB3");
const Color kTimber = Color::hex("#D08A45");
const Color kRoof = Color::hex("#7A4630");
const Color kBarge = Color::hex("#F0C27E");
const Color kShutter = Color::hex("#4CAF6A");

void stoneFloor(Painter& p, const Ink& ink) {
  Rect box{kX0, kFloor, kX1 - kX0, kGround - kFloor};
  Path shape = Path::rect(box);
  ink.shadow(p, shape, 0.3f, {6, 6}, 8);
  // The darker wall is what shows as mortar, because stones() leaves a margin of 3 around each
  // stone.
  wall(p, ink, shape, box, darken(kStone, 0.25f));
  stones(p, ink, shape, {box.x + 3, box.y + 3, box.w - 6, box.h - 3}, 58.f, kStone, 33);
}

// The bare skeleton, used only at stage 2, before timberWalls() is drawn. The horizontal beams
// follow the posts so that they cover the post ends, and the braces lie over both.
void timberFrame(Painter& p, const Ink& ink) {
  Color beam = darken(kTimber, 0.2f);
  // The step is 448 / 4 = 112, giving five posts at 276, 388, 500, 612 and 724. The limit of 725
  // leaves one unit of room so that rounding cannot drop the last post.
  for (float x = kX0 + 6.f; x <= kX1 - 5.f; x += (kX1 - kX0 - 12.f) / 4.f)
    p.fillRoundedRect({x - 10.f, kEave, 20.f, kFloor - kEave}, 6.f, ink.solid(beam));
  p.fillRoundedRect({kX0 - 10.f, kEave - 10.f, kX1 - kX0 + 20.f, 22.f}, 7.f, ink.solid(beam));
  p.fillRoundedRect({kX0 - 10.f, kFloor - 12.f, kX1 - kX0 + 20.f, 22.f}, 7.f, ink.solid(beam));
  p.line({kX0 + 6.f, kFloor - 10.f}, {kX0 + 120.f, kEave + 10.f}, 12.f, ink.solid(beam));
  p.line({kX1 - 6.f, kFloor - 10.f}, {kX1 - 120.f, kEave + 10.f}, 12.f, ink.solid(beam));
}

void timberWalls(Painter& p, const Ink& ink) {
  // The upper storey is 10 wider than the stone floor on each side and reaches 4 below kFloor, so
  // no gap opens at the joint.
  Rect box{kX0 - 10.f, kEave, kX1 - kX0 + 20.f, kFloor - kEave + 4.f};
  Path shape = Path::rect(box);
  wall(p, ink, shape, box, kTimber);
  boards(p, ink, shape, box, 30.f, true, darken(kTimber, 0.16f));
  // This band runs from 692 to 710 and covers the joint between timber and stone at 700.
  p.fillRoundedRect({kX0 - 16.f, kFloor - 8.f, kX1 - kX0 + 32.f, 18.f}, 6.f, ink.solid(darken(kTimber, 0.25f)));
}

// Paints the whole roof as one slab and then lays the timber gable over its middle, so that only
// the sloping edges remain visible as roof. The carving and light boards appear from stage 4; at
// stage 3 a single highlight along the left slope stands in their place.
void roof(Painter& p, const Ink& ink, bool carved) {
  Path shape = polygon({{kCx - 360.f, kEave + 26.f}, {kCx, kApex - 36.f}, {kCx + 360.f, kEave + 26.f}, {kCx + 330.f, kEave + 40.f},
                        {kCx - 330.f, kEave + 40.f}});
  ink.shadow(p, shape, 0.4f, {0, 12}, 12);
  p.fill(shape, ink.solid(kRoof));
  // The box is larger than the slab on every side, 130 to 870 against 140 to 860 across, so the
  // rows reach its edges and the clip trims them.
  shingles(p, ink, shape, {kCx - 370.f, kApex - 40.f, 740.f, kEave - kApex + 90.f}, 30.f, darken(kRoof, 0.22f));
  // Gable of timber with a carved cross under the ridge.
  Path gable = polygon({{kX0 - 10.f, kEave + 4.f}, {kCx, kApex + 14.f}, {kX1 + 10.f, kEave + 4.f}});
  Rect box{kX0, kApex, kX1 - kX0, kEave - kApex};
  wall(p, ink, gable, box, darken(kTimber, 0.06f));
  boards(p, ink, gable, box, 30.f, true, darken(kTimber, 0.2f));
  if (carved) {
    Color beam = darken(kTimber, 0.3f);
    p.line({kCx - 90.f, kEave - 6.f}, {kCx + 40.f, kApex + 70.f}, 12.f, ink.solid(beam));
    p.line({kCx + 90.f, kEave - 6.f}, {kCx - 40.f, kApex + 70.f}, 12.f, ink.solid(beam));
    p.fillRoundedRect({kX0 + 40.f, kEave - 18.f, kX1 - kX0 - 80.f, 16.f}, 6.f, ink.solid(beam));
    // Bargeboards: light carved boards along both slopes, scalloped underneath.
    for (int s = -1; s <= 1; s += 2) {
      // s mirrors the board about kCx: the left one runs from (148, 552) up to (500, 330), the
      // right one from (852, 552) to the same ridge point.
      Vec2 a{kCx + float(s) * 352.f, kEave + 22.f}, b{kCx, kApex - 30.f};
      p.line(a, b, 26.f, ink.solid(kBarge));
      p.line(a + Vec2{0, -8.f}, b + Vec2{0, -8.f}, 6.f, ink.solid(lighten(kBarge, 0.4f)));
      for (int k = 1; k < 9; ++k) {
        // Eight circles at ninths of the slope, leaving out both ends. Dropping them 16 puts their
        // centres about 13.5 from the board's middle line, just at its lower edge, so roughly half
        // of each shows as a scallop.
        Vec2 c = Vec2::lerp(a, b, float(k) / 9.f) + Vec2{0, 16.f};
        p.fillCircle(c, 9.f, ink.solid(kBarge));
      }
    }
    // Covers the meeting of the two boards at the ridge.
    p.fillCircle({kCx, kApex - 26.f}, 16.f, ink.solid(kBarge));
  } else {
    p.line({kCx - 340.f, kEave + 20.f}, {kCx - 6.f, kApex - 30.f}, 8.f, ink.solid(lighten(kRoof, 0.3f)));
  }
}

// Must be painted after upperOpenings(), since the railing stands in front of the upper door,
// which runs from 560 to 692 while the railing starts at 625.
void balcony(Painter& p, const Ink& ink) {
  Color wood = Color::hex("#E8A65C");
  float y0 = 625.f, y1 = kFloor + 4.f;
  Rect rail{kX0 - 36.f, y0, kX1 - kX0 + 72.f, y1 - y0};
  ink.shadow(p, Path::rect(rail), 0.35f, {0, 8}, 8);
  p.fillRoundedRect({rail.x - 6.f, y1 - 6.f, rail.w + 12.f, 22.f}, 6.f, ink.solid(darken(wood, 0.3f)));
  // Cut-out balusters: flat boards with a round hole each.
  for (float x = rail.x + 4.f; x < rail.x + rail.w - 6.f; x += 34.f) {
    // Boards 28 wide at steps of 34 leave gaps of 6, through which the wall and the door show.
    p.fillRoundedRect({x, y0 + 10.f, 28.f, y1 - y0 - 12.f}, 8.f, ink.solid(wood));
    p.fillCircle({x + 14.f, y0 + 38.f}, 7.f, ink.solid(darken(kTimber, 0.4f)));
    p.fillRoundedRect({x, y0 + 10.f, 6.f, y1 - y0 - 14.f}, 3.f, ink.solid(lighten(wood, 0.3f)));
  }
  p.fillRoundedRect({rail.x - 6.f, y0, rail.w + 12.f, 18.f}, 7.f, ink.solid(darken(wood, 0.15f)));
  p.fillRoundedRect({rail.x - 6.f, y0, rail.w + 12.f, 6.f}, 3.f, ink.solid(lighten(wood, 0.3f)));
  // The brackets start near the railing ends, and the test against kCx turns both inward: the left
  // one goes from x = 244 to 280, the right one from 756 to 720.
  for (float x : {rail.x + 10.f, rail.x + rail.w - 10.f})
    p.line({x, y1 + 14.f}, {x + (x < kCx ? 36.f : -36.f), y1 + 70.f}, 14.f, ink.solid(darken(wood, 0.35f)));  // brackets
}

// The door and windows share one glazing state, but shutters are hung only once the windows are
// glazed. The 70 taken off in the second position is the window width, which makes the right
// margin 44 like the left.
void upperOpenings(Painter& p, const Ink& ink, Glass g, bool built) {
  Color frame = Color::hex("#FFF4DC");
  door(p, ink, {kCx - 36.f, 560.f, 72.f, 132.f}, Color::hex("#9A5F33"), built, false);
  for (float x : {kX0 + 44.f, kX1 - 44.f - 70.f}) {
    Rect r{x, 555.f, 70.f, 72.f};
    if (g == Glass::Glazed) shutters(p, ink, r, kShutter);
    window(p, ink, r, frame, g);
  }
}

void lowerOpenings(Painter& p, const Ink& ink, Glass g, bool built) {
  door(p, ink, {kCx - 44.f, 760.f, 88.f, kGround - 760.f}, Color::hex("#9A5F33"), built, true);
  // garden() repeats these two positions for its flower boxes, so a moved window needs the same
  // change there.
  for (float x : {kX0 + 56.f, kX1 - 56.f - 62.f}) {
    Rect r{x, 760.f, 62.f, 62.f};
    if (g == Glass::Glazed) shutters(p, ink, r, kShutter);
    window(p, ink, r, Color::hex("#FFF4DC"), g);
  }
}

void stonePile(Painter& p, const Ink& ink, Vec2 foot) {
  ink.shadow(p, Path::ellipse(foot, {80.f, 12.f}), 0.3f, {0, 3}, 6);
  // Listed from the bottom row up, three, two and one, so each higher stone overlaps the ones it
  // rests on.
  const Vec2 at[] = {{-46, -22}, {0, -24}, {46, -20}, {-22, -58}, {24, -56}, {2, -88}};
  for (int i = 0; i < 6; ++i) {
    Vec2 c = foot + at[i];
    p.fillEllipse(c, {28.f, 22.f}, ink.solid(kit::mix(kStone, darken(kStone, 0.2f), kit::hash01(i, 3))));
    p.fillEllipse(c + Vec2{-8.f, -8.f}, {10.f, 6.f}, ink.solid(lighten(kStone, 0.35f)));
  }
}

void cowbell(Painter& p, const Ink& ink, Vec2 top) {
  p.stroke(Path().moveTo(top + Vec2{-14.f, 0}).quadTo(top + Vec2{0, 20.f}, top + Vec2{14.f, 0}), 6.f, ink.solid("#D9473F"));
  // The bell starts 14 below top, while the strap's curve dips only 10 in the middle, half of its
  // control point's 20.
  Path bell = polygon({top + Vec2{-12.f, 14.f}, top + Vec2{12.f, 14.f}, top + Vec2{22.f, 56.f}, top + Vec2{-22.f, 56.f}});
  p.fill(bell, ink.linear(top + Vec2{-22.f, 0}, top + Vec2{22.f, 0}, Color::hex("#FFE27A"), Color::hex("#C98B12")));
  p.fillCircle(top + Vec2{0, 60.f}, 7.f, ink.solid("#8A5A12"));
}

void edelweiss(Painter& p, const Ink& ink, Vec2 c, float r) {
  for (int k = 0; k < 7; ++k) {
    float a = float(k) / 7.f * 2.f * kPi;
    p.fillEllipse(c + Vec2{std::cos(a), std::sin(a)} * r * 0.8f, {r * 0.5f, r * 0.5f}, ink.solid("#FFFFFF"));
  }
  p.fillCircle(c, r * 0.45f, ink.solid("#F2D26B"));
}

// h is the full height with pot. Tier bases stand at 0.22h, 0.44h and 0.66h, and each tier is
// 0.34h tall, so neighbours overlap by 0.12h and the last tip ends exactly at h.
void pottedPine(Painter& p, const Ink& ink, Vec2 foot, float h) {
  p.fill(polygon({foot + Vec2{-h * 0.2f, -h * 0.22f}, foot + Vec2{h * 0.2f, -h * 0.22f}, foot + Vec2{h * 0.15f, 0},
                  foot + Vec2{-h * 0.15f, 0}}),
         ink.solid("#C8623E"));
  for (int t = 0; t < 3; ++t) {
    float base = foot.y - h * (0.22f + 0.22f * float(t)), half = h * (0.32f - 0.08f * float(t));
    p.fill(polygon({{foot.x - half, base}, {foot.x + half, base}, {foot.x, base - h * 0.34f}}),
           ink.linear({foot.x - half, 0}, {foot.x + half, 0}, Color::hex("#4FA86A"), Color::hex("#2F7A4A")));
  }
}

// Split logs stacked under a little roof against the wall.
void firewood(Painter& p, const Ink& ink, Vec2 foot) {
  p.fillRoundedRect({foot.x - 58.f, foot.y - 150.f, 116.f, 150.f}, 6.f, ink.solid(darken(kTimber, 0.45f)));
  for (int row = 0; row < 5; ++row)
    for (int i = 0; i < 4; ++i) {
      // A step of 26 is twice the log radius, so logs in a row just touch. Odd rows shift by 6,
      // the most that fits: 39 + 6 + 13 = 58, half the width of the shelter.
      Vec2 c{foot.x - 39.f + float(i) * 26.f + float(row % 2) * 6.f, foot.y - 16.f - float(row) * 26.f};
      p.fillCircle(c, 13.f, ink.solid("#A8733C"));
      p.fillCircle(c, 9.f, ink.solid("#E8C08A"));
    }
  p.fill(polygon({foot + Vec2{-72.f, -150.f}, foot + Vec2{0, -186.f}, foot + Vec2{72.f, -150.f}}), ink.solid(kRoof));
}

// Drawn last and only at stage 5, because its parts hang in front of the finished house. One
// potted pine stands at x = 790, the same centre as the firewood, and has to cover it.
void garden(Painter& p, const Ink& ink) {
  fence(p, ink, 40.f, 300.f, kGround + 52.f, 74.f, Color::hex("#B9824A"), false);
  fence(p, ink, 700.f, 965.f, kGround + 52.f, 74.f, Color::hex("#B9824A"), false);
  // Red geraniums all along the balcony and under the windows.
  for (int i = 0; i < 3; ++i) {
    // Three boxes of 150 at steps of 175 start at 250, 425 and 600, leaving gaps of 25. Leaves and
    // blooms are painted before each box so that its front hides their lower edges.
    Rect box{kX0 - 20.f + float(i) * 175.f, 646.f, 150.f, 26.f};
    for (int k = 0; k < 8; ++k) {
      float x = box.x + 10.f + float(k) * 18.5f;
      p.fillCircle({x, box.y - 6.f}, 15.f, ink.solid(k % 2 ? "#3E9442" : "#4FA84A"));
    }
    for (int k = 0; k < 6; ++k) {
      // The box index serves as the seed, so the three boxes do not repeat the same heights.
      Vec2 c{box.x + 16.f + float(k) * 24.f, box.y - 16.f - 10.f * kit::hash01(k, i)};
      p.fillCircle(c, 11.f, ink.solid(k % 2 ? "#FF3B55" : "#FF5A78"));
      p.fillCircle(c + Vec2{-3, -3}, 4.f, ink.solid("#FFB3C0"));
    }
    p.fillRoundedRect(box, 6.f, ink.solid("#9A5F33"));
    p.fillRoundedRect({box.x, box.y, box.w, 7.f}, 3.f, ink.solid("#C98B4A"));
  }
  // A box of 90 is the 62 window plus 14 on each side, placed right under the sill. int(x) gives
  // seeds 326 and 612, which start the petal colours at 1 and 2 and make the boxes differ.
  for (float x : {kX0 + 56.f, kX1 - 56.f - 62.f}) flowerBox(p, ink, {x - 14.f, 834.f, 90.f, 22.f}, Color::hex("#9A5F33"), int(x));
  cowbell(p, ink, {kCx + 70.f, 752.f});
  lantern(p, ink, {kCx - 72.f, 752.f}, 56.f);
  stringLights(p, ink, {kCx - 330.f, kEave + 44.f}, {kCx - 4.f, kApex + 10.f}, 14.f, 10, 3);
  stringLights(p, ink, {kCx + 4.f, kApex + 10.f}, {kCx + 330.f, kEave + 44.f}, 14.f, 10, 0);
  pottedPine(p, ink, {220.f, kGround + 30.f}, 140.f);
  pottedPine(p, ink, {790.f, kGround + 30.f}, 120.f);
  // From the fourth flower on, 560 is added, which splits the row into x = 80 to 168 and 772 to
  // 860 and keeps the middle free for the path.
  for (int i = 0; i < 6; ++i) edelweiss(p, ink, {80.f + float(i) * 44.f + (i > 2 ? 560.f : 0.f), kGround + 70.f - float(i % 2) * 10.f}, 12.f);
  pathStones(p, ink, {kCx, kGround + 20.f}, {kCx - 20.f, kGround + 96.f}, 72.f);
}

}  // namespace chaletparts

// Each stage paints the chalet afresh, from the ground forward, and the unfinished ones return
// early. Stage 1 has foundations and materials, stage 2 the stone floor and bare frame, stage 3 a
// plain roof with boarded openings, stage 4 the finished house, and stage 5 adds the garden. The
// order of calls is the depth order, so moving one changes what covers what.
void chalet(Painter& p, const kit::Ink& ink, int stage) {
  using namespace chaletparts;
  if (stage <= 3) plot(p, ink, 500.f, 420.f, Color::hex("#CDBA98"), Color::hex("#A89574"));
  else plot(p, ink, 500.f, 450.f, Color::hex("#8FD06E"), Color::hex("#62AE55"));
  if (stage == 1) {
    foundation(p, ink, kX0 - 16.f, kX1 + 16.f, 44.f, kStone);
    scaffold(p, ink, kX0, kX1, kEave, 3);
    ladder(p, ink, {kX1 + 80.f, kGround + 10.f}, {kX1 + 10.f, kEave - 20.f}, 46.f);
    stonePile(p, ink, {150.f, kGround + 40.f});
    plankStack(p, ink, {880.f, kGround + 36.f}, 150.f, kTimber);
    return;
  }
  contactShadow(p, ink, kX0 - 40.f, kX1 + 40.f);
  stoneFloor(p, ink);
  if (stage == 2) {
    timberFrame(p, ink);
    lowerOpenings(p, ink, Glass::Open, false);
    scaffold(p, ink, kX0 - 20.f, kX1 + 20.f, kEave - 20.f, 3);
    plankStack(p, ink, {880.f, kGround + 36.f}, 150.f, kTimber);
    return;
  }
  // The roof slab reaches down to 570 across the whole front. The timber walls start at 530 and
  // must follow it, or the slab would hide the top of the upper floor.
  roof(p, ink, stage >= 4);
  timberWalls(p, ink);
  if (stage == 3) {
    upperOpenings(p, ink, Glass::Boarded, false);
    lowerOpenings(p, ink, Glass::Boarded, false);
    ladder(p, ink, {kX1 + 80.f, kGround + 10.f}, {kX1 + 10.f, kEave - 20.f}, 46.f);
    return;
  }
  chimney(p, ink, {kCx + 150.f, 380.f, 56.f, 60.f}, kStone, true);
  upperOpenings(p, ink, Glass::Glazed, true);
  balcony(p, ink);
  lowerOpenings(p, ink, Glass::Glazed, true);
  firewood(p, ink, {kX1 + 60.f, kGround + 6.f});
  if (stage == 5) garden(p, ink);
}

}  // namespace pv::villageart::houses

// The forest's log lodge: walls of round logs crossed at the corners, a steep mossy A-frame roof, a
// porch over the door and a tall stone chimney up the side.
#include <cmath>

#include "village/art/building_kinds.h"

namespace pv::villageart::houses {

namespace lodge {
using kit::darken;
using kit::lighten;
using kit::polygon;
using namespace parts;

// kCx is the middle of the log walls, (250 + 730) / 2 = 490; roof, porch, door and round window
// are centred on it, so moving a wall means moving it too.
constexpr float kX0 = 250.f, kX1 = 730.f, kCx = 490.f, kEave = 620.f, kApex = 300.f;
// The chimney starts 15 units to the right of the wall, but the roof overhangs by 70, so the two
// overlap and their painting order matters.
constexpr float kChimX0 = 745.f, kChimX1 = 835.f;

const Color kLog = Color::hex("#B8743F");
const Color kGableWood = Color::hex("#9A5F33");
const Color kMoss = Color::hex("#4F9A55");
const Color kStone = Color::hex("#B9B4AA");

void logRow(Painter& p, const Ink& ink, float x0, float x1, float y, float h, int i) {
  // Odd and even rows differ slightly in colour, which keeps neighbouring logs apart to the eye.
  Color c = i % 2 ? kLog : darken(kLog, 0.06f);
  p.fillRoundedRect({x0, y, x1 - x0, h}, h * 0.5f, ink.vertical(y, y + h, lighten(c, 0.18f), darken(c, 0.22f)));
  p.fillRoundedRect({x0 + h * 0.4f, y + h * 0.14f, (x1 - x0) * 0.55f, h * 0.16f}, h * 0.08f,
                    ink.solid(lighten(c, 0.32f).withAlpha(0.7f)));
}

// Bark, cut wood, a growth ring and the core, painted from the largest to the smallest. The
// corners of the walls and the log piles share it.
void logEnd(Painter& p, const Ink& ink, Vec2 c, float r) {
  p.fillCircle(c, r, ink.solid(darken(kLog, 0.2f)));
  p.fillCircle(c, r * 0.82f, ink.solid("#E8C08A"));
  p.strokeCircle(c, r * 0.5f, 2.5f, ink.solid("#C4955E"));
  p.fillCircle(c, r * 0.16f, ink.solid("#C4955E"));
}

void logWalls(Painter& p, const Ink& ink, float top) {
  ink.shadow(p, Path::rect({kX0, top, kX1 - kX0, kGround - top}), 0.3f, {6, 6}, 8);
  const float h = 36.f;
  int i = 0;
  // Logs are laid from the ground upwards, so a rest shorter than a log is left at the top, not at
  // the foot. The 1 unit of tolerance still admits a row that passes `top` by no more than that.
  for (float y = kGround - h; y >= top - 1.f; y -= h, ++i) {
    logRow(p, ink, kX0 - 4.f, kX1 + 4.f, y, h - 2.f, i);
    // A log is drawn 34 units high in a row of 36, so its middle is at y + 17, which is h / 2 - 1.
    // The ends have a radius of 18 and just touch those of the next row.
    logEnd(p, ink, {kX0 - 8.f, y + h * 0.5f - 1.f}, h * 0.5f);
    logEnd(p, ink, {kX1 + 8.f, y + h * 0.5f - 1.f}, h * 0.5f);
  }
}

// The gable boards are painted here, on top of the roof, and stay inside its outline: their tip is
// at 310 and the roof's at 240, which leaves a mossy rim along the slopes.
void roof(Painter& p, const Ink& ink) {
  Path shape = polygon({{kX0 - 70.f, kEave + 34.f}, {kCx, kApex - 60.f}, {kX1 + 70.f, kEave + 34.f}});
  ink.shadow(p, shape, 0.35f, {0, 8}, 10);
  p.fill(shape, ink.solid(kMoss));
  // The box spans x 170 to 810 and y 240 to 660, enough for the whole roof, which reaches from 180
  // to 800 and down to 654. Change the overhang and the box has to follow.
  shingles(p, ink, shape, {kX0 - 80.f, kApex - 60.f, kX1 - kX0 + 160.f, kEave - kApex + 100.f}, 32.f, darken(kMoss, 0.2f));
  p.line({kX0 - 60.f, kEave + 26.f}, {kCx - 6.f, kApex - 52.f}, 10.f, ink.solid(lighten(kMoss, 0.3f)));
  // Gable of vertical boards under the roof.
  Path gable = polygon({{kX0 + 10.f, kEave + 2.f}, {kCx, kApex + 10.f}, {kX1 - 10.f, kEave + 2.f}});
  Rect box{kX0, kApex, kX1 - kX0, kEave - kApex};
  wall(p, ink, gable, box, kGableWood);
  boards(p, ink, gable, box, 34.f, true, darken(kGableWood, 0.2f));
}

void chimney(Painter& p, const Ink& ink, float top, bool smoke) {
  // Smoke goes first, so that the stones and the cap cover its lower end and it seems to come out
  // from behind the rim.
  if (smoke) smokePuffs(p, ink, {(kChimX0 + kChimX1) * 0.5f + 8.f, top - 30.f}, 40.f);
  Path shape = polygon({{kChimX0 - 10.f, kGround}, {kChimX0 - 10.f, 720.f}, {kChimX0 + 15.f, 660.f}, {kChimX0 + 15.f, top},
                        {kChimX1 - 5.f, top}, {kChimX1 - 5.f, 660.f}, {kChimX1 + 10.f, 720.f}, {kChimX1 + 10.f, kGround}});
  Rect box{kChimX0 - 10.f, top, kChimX1 - kChimX0 + 20.f, kGround - top};
  ink.shadow(p, shape, 0.3f, {6, 6}, 8);
  // A darker ground is laid first and the lighter stones go over it, so that whatever they leave
  // free looks like mortar.
  wall(p, ink, shape, box, darken(kStone, 0.25f));
  stones(p, ink, shape, {box.x + 3, box.y + 3, box.w - 6, box.h - 3}, 44.f, kStone, 21);
  // The cap runs from 750 to 840 over a shaft from 760 to 830, standing out 10 units on both
  // sides.
  p.fillRoundedRect({kChimX0 + 5.f, top - 14.f, kChimX1 - kChimX0, 22.f}, 7.f, ink.solid(darken(kStone, 0.3f)));
}

// Posts come before the little roof, which hides their upper ends: they start at 690, where the
// roof already covers them. The board triangle goes on last and is smaller, so a rim of moss
// remains.
void porch(Painter& p, const Ink& ink) {
  Color post = Color::hex("#8A5430");
  for (float x : {kCx - 96.f, kCx + 96.f}) {
    p.fillRoundedRect({x - 12.f, 690.f, 24.f, kGround - 690.f}, 8.f, ink.linear({x - 12.f, 0}, {x + 12.f, 0}, lighten(post, 0.2f), post));
  }
  Path cap = polygon({{kCx - 135.f, 706.f}, {kCx, 620.f}, {kCx + 135.f, 706.f}});
  ink.shadow(p, cap, 0.35f, {0, 6}, 6);
  p.fill(cap, ink.solid(kMoss));
  p.line({kCx - 130.f, 702.f}, {kCx, 626.f}, 8.f, ink.solid(lighten(kMoss, 0.3f)));
  p.fill(polygon({{kCx - 100.f, 700.f}, {kCx, 642.f}, {kCx + 100.f, 700.f}}), ink.solid(kGableWood));
}

void openings(Painter& p, const Ink& ink, Glass g, bool built, bool gable = true) {
  Color frame = Color::hex("#7A4A28");
  door(p, ink, {kCx - 40.f, 735.f, 80.f, kGround - 735.f}, Color::hex("#C98B4A"), built, false);
  window(p, ink, {kX0 + 42.f, 700.f, 80.f, 80.f}, frame, g);
  window(p, ink, {kX1 - 42.f - 80.f, 700.f, 80.f, 80.f}, frame, g);
  // The round window sits in the gable, so stage 2, which has none, passes `gable` as false. It is
  // never boarded up: when the lower windows are Boarded in stage 3, this one is Open.
  if (gable) roundWindow(p, ink, {kCx, 480.f}, 40.f, frame, g == Glass::Glazed ? g : Glass::Open);
}

void logPile(Painter& p, const Ink& ink, Vec2 foot, float r) {
  ink.shadow(p, Path::ellipse(foot, {r * 3.2f, r * 0.5f}), 0.3f, {0, 3}, 6);
  // Rows of three, two and one log, each centred on the foot: the offsets are -2r, 0, 2r, then -r,
  // r, then 0. Circles nested like this touch at a height step of about 1.73 r, so 1.75 r leaves
  // them all but touching.
  for (int row = 0; row < 3; ++row)
    for (int i = 0; i < 3 - row; ++i) logEnd(p, ink, foot + Vec2{(float(i) - float(2 - row) * 0.5f) * r * 2.f, -r - float(row) * r * 1.75f}, r);
}

void stumpAndAxe(Painter& p, const Ink& ink, Vec2 foot) {
  p.fillRoundedRect({foot.x - 40.f, foot.y - 50.f, 80.f, 50.f}, 12.f, ink.solid(darken(kLog, 0.15f)));
  p.fillEllipse({foot.x, foot.y - 50.f}, {40.f, 14.f}, ink.solid("#E8C08A"));
  p.strokeCircle({foot.x, foot.y - 50.f}, 18.f, 2.f, ink.solid("#C4955E"));
  p.line({foot.x + 4.f, foot.y - 58.f}, {foot.x + 50.f, foot.y - 130.f}, 10.f, ink.solid("#C98B4A"));
  // The blade is painted after the handle and covers its lower end.
  p.fill(polygon({{foot.x - 14.f, foot.y - 70.f}, {foot.x + 14.f, foot.y - 52.f}, {foot.x + 26.f, foot.y - 76.f},
                  {foot.x + 4.f, foot.y - 94.f}}),
         ink.solid("#9AA8B8"));
}

void mushroom(Painter& p, const Ink& ink, Vec2 foot, float s) {
  p.fillRoundedRect({foot.x - s * 0.3f, foot.y - s, s * 0.6f, s}, s * 0.25f, ink.solid(kit::cream()));
  Path cap;
  // The cap starts at 0.85 s and the stalk reaches up to s, so its top is hidden. The moveTo is
  // the arc's own left end, and the arc passes over the top to the right.
  cap.moveTo({foot.x - s, foot.y - s * 0.85f}).arc({foot.x, foot.y - s * 0.85f}, {s, s * 0.8f}, kPi, 2.f * kPi).close();
  p.fill(cap, ink.solid("#FF4D5E"));
  for (Vec2 d : {Vec2{-0.4f, -1.2f}, Vec2{0.35f, -1.3f}, Vec2{0.f, -1.5f}}) p.fillCircle(foot + d * s, s * 0.13f, ink.solid("#FFFFFF"));
}

void bench(Painter& p, const Ink& ink, Vec2 foot) {
  Color wood = Color::hex("#C98B4A");
  ink.shadow(p, Path::ellipse(foot, {80.f, 10.f}), 0.3f, {0, 3}, 5);
  // The legs are 50 units high and the underside of the seat is at 42, so their upper ends vanish
  // behind the seat, which is painted next.
  for (float dx : {-60.f, 60.f}) p.fillRoundedRect({foot.x + dx - 8.f, foot.y - 50.f, 16.f, 50.f}, 5.f, ink.solid(darken(wood, 0.2f)));
  p.fillRoundedRect({foot.x - 80.f, foot.y - 60.f, 160.f, 18.f}, 6.f, ink.solid(wood));
  p.fillRoundedRect({foot.x - 80.f, foot.y - 110.f, 160.f, 16.f}, 6.f, ink.solid(wood));
  p.fillRoundedRect({foot.x - 80.f, foot.y - 88.f, 160.f, 16.f}, 6.f, ink.solid(darken(wood, 0.08f)));
}

void fern(Painter& p, const Ink& ink, Vec2 foot, float h) {
  for (int k = -2; k <= 2; ++k) {
    // Five fronds, 0.38 radians or about 22 degrees apart, around straight up (-pi / 2). The bend
    // point lies high and close in, so a frond rises first and then droops outwards.
    float a = -kPi * 0.5f + float(k) * 0.38f;
    Vec2 tip = foot + Vec2{std::cos(a), std::sin(a)} * h;
    // For k = -1 the remainder is -1, which also counts as true, so both odd fronds get the darker
    // green.
    p.stroke(Path().moveTo(foot).quadTo(foot + Vec2{std::cos(a) * h * 0.4f, -h * 0.7f}, tip), 10.f, ink.solid(k % 2 ? "#3E8F4A" : "#57A85A"));
  }
}

void rainBarrel(Painter& p, const Ink& ink, Vec2 foot) {
  ink.shadow(p, Path::ellipse(foot, {50.f, 10.f}), 0.3f, {0, 3}, 5);
  Path body;
  // A curve goes halfway towards its control point here: from 40 at the ends towards 54, the
  // barrel is 47 units wide to each side at its middle. The hoops reach 50 and so stand out a
  // little.
  body.moveTo(foot + Vec2{-40.f, 0}).quadTo(foot + Vec2{-54.f, -60.f}, foot + Vec2{-40.f, -120.f}).lineTo(foot + Vec2{40.f, -120.f});
  body.quadTo(foot + Vec2{54.f, -60.f}, foot + Vec2{40.f, 0}).close();
  p.fill(body, ink.linear(foot + Vec2{-50.f, 0}, foot + Vec2{50.f, 0}, Color::hex("#C98B4A"), Color::hex("#8A5430")));
  boards(p, ink, body, {foot.x - 54.f, foot.y - 120.f, 108.f, 120.f}, 20.f, true, Color::hex("#7A4A28"));
  for (float dy : {-24.f, -96.f}) p.fillRoundedRect({foot.x - 50.f, foot.y + dy - 6.f, 100.f, 12.f}, 5.f, ink.solid("#5E6672"));
  p.fillEllipse(foot + Vec2{0, -120.f}, {40.f, 10.f}, ink.solid("#4A7FA8"));
}

// Goes over the finished lodge, porch included, since the lantern hangs at the left post and one
// string of lights runs along the porch eave.
void garden(Painter& p, const Ink& ink) {
  fence(p, ink, 40.f, 330.f, kGround + 52.f, 74.f, Color::hex("#A8733C"), false);
  fence(p, ink, 650.f, 965.f, kGround + 52.f, 74.f, Color::hex("#A8733C"), false);
  // The box is 8 units wider than the window on both sides, 284 to 380 under 292 to 372, and
  // starts 12 below it. Both boxes follow the window positions in openings.
  flowerBox(p, ink, {kX0 + 34.f, 792.f, 96.f, 26.f}, Color::hex("#8A5430"), 1);
  flowerBox(p, ink, {kX1 - 34.f - 96.f, 792.f, 96.f, 26.f}, Color::hex("#8A5430"), 4);
  logPile(p, ink, {190.f, kGround + 14.f}, 24.f);
  bench(p, ink, {880.f, kGround + 12.f});
  fern(p, ink, {kX0 - 20.f, kGround + 30.f}, 80.f);
  fern(p, ink, {kChimX1 + 20.f, kGround + 30.f}, 70.f);
  // The two flower rows stop 70 units from the centre on either side, which keeps the way to the
  // door free for the path stones.
  flowerRow(p, ink, kX0 + 20.f, kCx - 70.f, kGround + 36.f, 13.f, 8);
  flowerRow(p, ink, kCx + 70.f, kX1 - 10.f, kGround + 36.f, 13.f, 9);
  mushroom(p, ink, {220.f, kGround + 66.f}, 30.f);
  mushroom(p, ink, {255.f, kGround + 74.f}, 20.f);
  mushroom(p, ink, {760.f, kGround + 70.f}, 26.f);
  lampPost(p, ink, {80.f, kGround + 40.f}, 190.f);
  lantern(p, ink, {kCx - 96.f, 708.f}, 56.f);
  stringLights(p, ink, {kCx - 128.f, 708.f}, {kCx + 128.f, 708.f}, 16.f, 7, 2);
  stringLights(p, ink, {kX0 - 60.f, kEave + 34.f}, {kCx - 4.f, kApex - 48.f}, 18.f, 9, 0);
  stringLights(p, ink, {kCx + 4.f, kApex - 48.f}, {kX1 + 60.f, kEave + 34.f}, 18.f, 9, 4);
  pathStones(p, ink, {kCx, kGround + 20.f}, {kCx + 20.f, kGround + 96.f}, 70.f);
}

}  // namespace lodge

// Works like farmhouse: back to front, returning once the stage is complete, with the stage
// already clamped by the caller.
void logLodge(Painter& p, const kit::Ink& ink, int stage) {
  using namespace lodge;
  if (stage <= 3) plot(p, ink, 520.f, 420.f, Color::hex("#C9A070"), Color::hex("#A67C4E"));
  else plot(p, ink, 510.f, 450.f, Color::hex("#8CC66A"), Color::hex("#62A550"));
  if (stage == 1) {
    foundation(p, ink, kX0 - 20.f, kX1 + 20.f, 34.f, kStone);
    chimney(p, ink, 790.f, false);
    scaffold(p, ink, kX0, kX1, kEave + 10.f, 2);
    logPile(p, ink, {150.f, kGround + 40.f}, 26.f);
    stumpAndAxe(p, ink, {900.f, kGround + 40.f});
    return;
  }
  // The shadow reaches past the chimney, from 220 to 855, as the chimney stands on the ground
  // beside the walls.
  contactShadow(p, ink, kX0 - 30.f, kChimX1 + 20.f);
  if (stage == 2) {
    chimney(p, ink, 600.f, false);
    logWalls(p, ink, kEave);
    openings(p, ink, Glass::Open, false, false);
    scaffold(p, ink, kX0 - 40.f, kX0 + 120.f, kEave - 40.f, 2);
    logPile(p, ink, {150.f, kGround + 40.f}, 22.f);
    stumpAndAxe(p, ink, {900.f, kGround + 40.f});
    return;
  }
  // The chimney has to precede the roof: the right eave extends to x = 800 and passes in front of
  // the shaft, which begins at 760. Smoke appears from stage 4 on, when the house is finished.
  chimney(p, ink, 340.f, stage >= 4);
  roof(p, ink);
  // The logs follow the roof and cover the part that hangs below the eave line between the walls,
  // leaving the overhang visible at the sides.
  logWalls(p, ink, kEave);
  if (stage == 3) {
    openings(p, ink, Glass::Boarded, false);
    ladder(p, ink, {kX0 - 90.f, kGround + 20.f}, {kX0 + 10.f, kEave - 40.f}, 44.f);
    return;
  }
  openings(p, ink, Glass::Glazed, true);
  porch(p, ink);
  rainBarrel(p, ink, {kX0 - 40.f, kGround + 14.f});
  // Stage 4 ends with the porch and the barrel. The garden comes last because its pieces are
  // placed in front of both.
  if (stage == 5) garden(p, ink);
}

}  // namespace pv::villageart::houses

// The seaside cottage: a whitewashed cottage under a blue hipped roof with a dormer, joined by a
// red-and-white lighthouse.
#include <cmath>

#include "village/art/building_kinds.h"

namespace pv::villageart::houses {

namespace seaside {
using kit::darken;
using kit::lighten;
using kit::polygon;
using namespace parts;

// y grows downwards, so kTowerTop = 292 lies above the cottage's eave at 640. The tower is 160
// wide at the ground and 108 wide at the top, centred on x = 285.
constexpr float kTowerCx = 285.f, kTowerBase = 80.f, kTowerTopHalf = 54.f, kTowerTop = 292.f;
// kCx is the midpoint of the two walls, (425 + 805) / 2 = 615, written out by hand, so it has to
// be changed along with kX0 or kX1.
constexpr float kX0 = 425.f, kX1 = 805.f, kCx = 615.f, kEave = 640.f;

const Color kWhite = Color::hex("#FFFBF2");
const Color kBlue = Color::hex("#3C8FD6");
const Color kStripe = Color::hex("#E8473F");

// Interpolates the tower's half-width in a straight line from 80 at kGround to 54 at kTowerTop;
// halfway up it gives 67. The height is not clamped, so a y beyond either end carries the same
// slope on.
float towerHalfAt(float y) {
  float t = (kGround - y) / (kGround - kTowerTop);
  return kTowerBase + (kTowerTopHalf - kTowerBase) * t;
}

// Cuts the tower off at a given height. The half-width comes from towerHalfAt, so an unfinished
// tower has the same sloping sides as the full one and simply stops lower down.
Path towerShape(float top) {
  return polygon({{kTowerCx - kTowerBase, kGround}, {kTowerCx - towerHalfAt(top), top}, {kTowerCx + towerHalfAt(top), top},
                  {kTowerCx + kTowerBase, kGround}});
}

// Paints the shaft up to top, either white with red bands or as bare stone. The lamp room is left
// to towerTop, and doors and windows to towerOpenings, so both of those have to come afterwards.
void tower(Painter& p, const Ink& ink, float top, bool painted) {
  Path shape = towerShape(top);
  Rect box{kTowerCx - kTowerBase, top, kTowerBase * 2.f, kGround - top};
  ink.shadow(p, shape, 0.3f, {8, 6}, 8);
  wall(p, ink, shape, box, painted ? kWhite : Color::hex("#E9E3D8"));
  // The bands and stones are laid out in a box as wide as the tower's base, which sticks out past
  // the tapering sides higher up. The clip trims them to the slope.
  p.setClip(shape);
  if (painted) {
    // y is the lower edge of a band 80 high, and the step of 160 leaves an equal white gap below
    // each one. The first band covers kGround - 160 to kGround - 80, so the foot stays white. The
    // clip cuts whatever rises above top.
    for (float y = kGround - 80.f; y > top - 80.f; y -= 160.f)
      p.fill(Path::rect({box.x, y - 80.f, box.w, 80.f}),
             ink.linear({box.x, 0}, {box.x + box.w, 0},
                        {{0.f, lighten(kStripe, 0.1f)}, {0.3f, lighten(kStripe, 0.2f)}, {1.f, darken(kStripe, 0.2f)}}));
  } else {
    stones(p, ink, shape, box, 48.f, Color::hex("#E9E3D8"), 9);
  }
  // The clip has to go before the slab is drawn, because the slab overhangs the shaft by 6 on each
  // side and would lose its ends.
  p.clearClip();
  p.fillRoundedRect({kTowerCx - towerHalfAt(top) - 6.f, top - 10.f, towerHalfAt(top) * 2.f + 12.f, 16.f}, 6.f,
                    ink.solid(painted ? darken(kStripe, 0.25f) : Color::hex("#BDB5A8")));
}

// Works from kTowerTop rather than from a parameter, so it fits only a tower drawn to that full
// height. Parts are painted back to front: glow, lamp room, dome, then the railing across the
// front.
void towerTop(Painter& p, const Ink& ink) {
  const Color dark = Color::hex("#2F3A4A");
  // The gallery, the lamp room and the dome.
  Rect room{kTowerCx - 40.f, kTowerTop - 88.f, 80.f, 80.f};
  // The glow goes down first so that the dark room covers its middle and leaves a halo. At dusk it
  // is nearly twice as wide, 150 against 80, and a little stronger.
  if (ink.dusk()) kit::glow(p, room.center(), 150.f, Color::hex("#FFE28A").withAlpha(0.6f));
  else kit::glow(p, room.center(), 80.f, Color::hex("#FFF6C8").withAlpha(0.5f));
  p.fillRoundedRect(room, 8.f, ink.solid(dark));
  p.fillRoundedRect({room.x + 8.f, room.y + 6.f, room.w - 16.f, room.h - 10.f}, 6.f,
                    Paint::linear({0, room.y}, {0, room.y + room.h}, ink.lamp(Color::hex("#FFF8D6"), Color::hex("#FFFBE0")),
                                  ink.lamp(Color::hex("#FFD36B"), Color::hex("#FFC24A"))));
  p.fillCircle(room.center() + Vec2{0, 4.f}, 16.f, Paint::solid(ink.lamp(Color::hex("#FFB020"), Color::hex("#FFFFFF"))));
  p.line({room.center().x, room.y + 6.f}, {room.center().x, room.y + room.h - 4.f}, 5.f, ink.solid(dark));
  Vec2 c{kTowerCx, room.y + 2.f};
  Path dome;
  // With y pointing down, the angles from kPi to 2 kPi run over the top of the ellipse. The path
  // starts at the arc's own first point, and close() draws the flat base, which the collar below
  // then covers.
  dome.moveTo({c.x - 50.f, c.y}).arc(c, {50.f, 46.f}, kPi, 2.f * kPi).close();
  p.fill(dome, ink.radial(c + Vec2{-16.f, -30.f}, 70.f, {{0.f, lighten(kStripe, 0.35f)}, {1.f, darken(kStripe, 0.15f)}}));
  p.fillRoundedRect({c.x - 56.f, c.y - 6.f, 112.f, 14.f}, 6.f, ink.solid(darken(kStripe, 0.3f)));
  p.line({c.x, c.y - 46.f}, {c.x, c.y - 72.f}, 5.f, ink.solid(dark));
  p.fillCircle({c.x, c.y - 76.f}, 9.f, ink.solid("#FFD23F"));
  // Railing round the gallery.
  float gy = kTowerTop - 8.f;
  // The floor slab spans y 280 to 298. It hides the bottom of the lamp room, which ends at 284,
  // and the slab that tower() left at 282 to 298.
  p.fillRoundedRect({kTowerCx - 72.f, gy - 4.f, 144.f, 18.f}, 6.f, ink.solid(dark));
  p.line({kTowerCx - 70.f, gy - 42.f}, {kTowerCx + 70.f, gy - 42.f}, 5.f, ink.solid(dark));
  // Posts stand at x = 215, 235 and so on up to 355, eight in all. The limit is 1 past the last
  // post so that a rounding error in x could not drop it.
  for (float x = kTowerCx - 70.f; x <= kTowerCx + 71.f; x += 20.f) p.line({x, gy - 42.f}, {x, gy}, 3.5f, ink.solid(dark));
}

// The windows are 32 wide and start 16 left of the tower's axis, which centres them. Has to follow
// tower(), whose paint would cover them.
void towerOpenings(Painter& p, const Ink& ink, bool built) {
  door(p, ink, {kTowerCx - 26.f, 800.f, 52.f, kGround - 800.f}, kBlue, built, true);
  for (float y : {620.f, 450.f})
    window(p, ink, {kTowerCx - 16.f, y, 32.f, 46.f}, Color::hex("#2F3A4A"), built ? Glass::Glazed : Glass::Open, true);
}

// A trapezoid whose eaves reach 32 past each wall and 18 below kEave, while the ridge at y = 470
// is drawn in by 55 at each end to give the hipped slope.
void roof(Painter& p, const Ink& ink) {
  Path shape = polygon({{kX0 - 32.f, kEave + 18.f}, {kX0 + 55.f, 470.f}, {kX1 - 55.f, 470.f}, {kX1 + 32.f, kEave + 18.f}});
  ink.shadow(p, shape, 0.35f, {0, 8}, 10);
  p.fill(shape, ink.vertical(470.f, kEave, lighten(kBlue, 0.08f), darken(kBlue, 0.1f)));
  // The shingle box runs from 470 to 660 and 8 past the eaves on each side, just beyond the
  // polygon, so the rows reach its lower edge at 658.
  shingles(p, ink, shape, {kX0 - 40.f, 470.f, kX1 - kX0 + 80.f, kEave - 450.f}, 30.f, darken(kBlue, 0.22f));
  p.fillRoundedRect({kX0 + 45.f, 460.f, kX1 - kX0 - 90.f, 20.f}, 8.f, ink.solid(darken(kBlue, 0.25f)));  // ridge
  p.line({kX0 - 26.f, kEave + 12.f}, {kX0 + 52.f, 478.f}, 8.f, ink.solid(lighten(kBlue, 0.4f)));
  p.fillRoundedRect({kX0 - 36.f, kEave + 10.f, kX1 - kX0 + 72.f, 16.f}, 7.f, ink.solid(kWhite));  // fascia
}

// Sits on the roof slope, so it has to be drawn after roof(). The cap comes after the wall and
// window because it laps 8 over the wall's top edge; finished changes only the glazing.
void dormer(Painter& p, const Ink& ink, bool finished) {
  Rect box{kCx - 44.f, 530.f, 88.f, 86.f};
  Path front = Path::rect(box);
  wall(p, ink, front, box, kWhite);
  window(p, ink, {box.x + 20.f, box.y + 16.f, box.w - 40.f, 50.f}, kBlue, finished ? Glass::Glazed : Glass::Open, true);
  Path cap = polygon({{box.x - 18.f, box.y + 8.f}, {kCx, box.y - 48.f}, {box.x + box.w + 18.f, box.y + 8.f}});
  p.fill(cap, ink.solid(darken(kBlue, 0.05f)));
  p.line({box.x - 14.f, box.y + 6.f}, {kCx, box.y - 44.f}, 7.f, ink.solid(lighten(kBlue, 0.4f)));
}

void walls(Painter& p, const Ink& ink) {
  Rect box{kX0, kEave, kX1 - kX0, kGround - kEave};
  Path shape = Path::rect(box);
  wall(p, ink, shape, box, kWhite);
  boards(p, ink, shape, box, 30.f, false, Color::hex("#D9E2EA"));
}

void openings(Painter& p, const Ink& ink, Glass g, bool built) {
  door(p, ink, {kCx - 36.f, 740.f, 72.f, kGround - 740.f}, kBlue, built, true);
  // The two windows mirror each other: the left one starts at 425 + 48 = 473, and the right one at
  // 805 - 48 - 72 = 685, which leaves 48 between its far side and the wall's end.
  for (float x : {kX0 + 48.f, kX1 - 48.f - 72.f}) {
    Rect r{x, 705.f, 72.f, 82.f};
    // Shutters are added only once the glass is in, and go under the window so that its frame
    // stays on top.
    if (g == Glass::Glazed) shutters(p, ink, r, kBlue);
    window(p, ink, r, kWhite, g);
  }
}

// The darker copy 8 lower reads as the front edge of the boards. The deck comes before openings(),
// since the door's rectangle runs down to kGround and overlaps the deck's top 6 units.
void deck(Painter& p, const Ink& ink) {
  Rect r{kX0 - 40.f, kGround - 6.f, kX1 - kX0 + 80.f, 26.f};
  p.fillRoundedRect({r.x, r.y + 8.f, r.w, r.h}, 8.f, ink.solid("#9C6B3E"));
  p.fillRoundedRect(r, 8.f, ink.solid("#D9A86A"));
  for (float x = r.x + 40.f; x < r.x + r.w; x += 40.f) p.line({x, r.y + 3.f}, {x, r.y + r.h - 3.f}, 3.f, ink.solid("#B98550"));
}

void rowboat(Painter& p, const Ink& ink, Vec2 c) {
  Path hull;
  hull.moveTo(c + Vec2{-100.f, -30.f}).quadTo(c + Vec2{-80.f, 30.f}, c + Vec2{0, 32.f}).quadTo(c + Vec2{80.f, 30.f}, c + Vec2{104.f, -36.f}).close();
  ink.shadow(p, hull, 0.3f, {0, 8}, 8);
  p.fill(hull, ink.vertical(c.y - 36.f, c.y + 32.f, Color::hex("#FF8A3D"), Color::hex("#D9602A")));
  // The white stripe is a plain rectangle 220 wide, wider than the hull, so the clip gives it the
  // hull's curved ends. The rim and oar extend outside the hull and are drawn after the clip is
  // cleared.
  p.setClip(hull);
  p.fill(Path::rect({c.x - 110.f, c.y - 8.f, 220.f, 14.f}), ink.solid(kWhite));
  p.clearClip();
  p.line(c + Vec2{-100.f, -30.f}, c + Vec2{104.f, -36.f}, 9.f, ink.solid("#8A5A2B"));
  p.line(c + Vec2{-20.f, -40.f}, c + Vec2{70.f, -70.f}, 8.f, ink.solid("#C98B4A"));  // an oar
  p.fillEllipse(c + Vec2{82.f, -75.f}, {22.f, 10.f}, ink.solid("#C98B4A"));
}

void lifebuoy(Painter& p, const Ink& ink, Vec2 c, float r) {
  p.strokeCircle(c, r * 0.72f, r * 0.5f, ink.solid(kWhite));
  for (int k = 0; k < 4; ++k) {
    // The red patches are centred on the diagonals, 45, 135, 225 and 315 degrees. Each covers 0.7
    // radians, about 40 degrees, leaving white gaps of about 50.
    float a = float(k) * kPi * 0.5f + kPi * 0.25f;
    p.stroke(Path().arc(c, {r * 0.72f, r * 0.72f}, a - 0.35f, a + 0.35f), r * 0.5f, ink.solid(kStripe));
  }
  p.stroke(Path().arc(c, {r * 0.9f, r * 0.9f}, kPi * 1.1f, kPi * 1.4f), r * 0.1f, Paint::solid(Color{1, 1, 1, 0.6f}));
}

// Five blades fan out from one foot. For h = 60 the tips lean -36, -18, 0, 18 and 36. A negative
// odd k gives k % 2 = -1, which still counts as true, so the colours alternate on both sides.
void grassTuft(Painter& p, const Ink& ink, Vec2 foot, float h) {
  for (int k = -2; k <= 2; ++k)
    p.stroke(Path().moveTo(foot).quadTo(foot + Vec2{float(k) * h * 0.1f, -h * 0.6f}, foot + Vec2{float(k) * h * 0.3f, -h}),
             5.f, ink.solid(k % 2 ? "#8DBF5A" : "#6FA84A"));
}

void garden(Painter& p, const Ink& ink) {
  fence(p, ink, 40.f, 200.f, kGround + 50.f, 70.f, kWhite, true);
  fence(p, ink, 370.f, 520.f, kGround + 50.f, 70.f, kWhite, true);
  for (float x : {70.f, 395.f, 930.f}) grassTuft(p, ink, {x, kGround + 20.f}, 60.f);
  bush(p, ink, {kX0 + 20.f, kGround + 10.f}, 50.f, Color::hex("#5DB85A"), 11, false);
  bush(p, ink, {kX1 - 20.f, kGround + 10.f}, 50.f, Color::hex("#5DB85A"), 12, false);
  // Hydrangeas: balls of blue and pink flowers on the bushes.
  for (int i = 0; i < 6; ++i) {
    // The first three balls go on the left bush and the rest on the right, at -30, 0 and +30 from
    // its middle. For i = 4, i % 3 - 1 is 0, so it sits at x = 785.
    float x = (i < 3 ? kX0 + 20.f : kX1 - 20.f) + float(i % 3 - 1) * 30.f;
    Vec2 c{x, kGround - 48.f - float(i % 2) * 18.f};
    p.fillCircle(c, 18.f, ink.solid(i % 2 ? "#8FB8FF" : "#F59BC4"));
    p.fillCircle(c + Vec2{-5, -5}, 8.f, ink.solid(i % 2 ? "#C2D8FF" : "#FFC8DE"));
  }
  // The two flower rows stop 50 short of the door's centre on either side, which keeps the 72 wide
  // door clear.
  flowerRow(p, ink, kX0 + 70.f, kCx - 50.f, kGround + 30.f, 13.f, 3);
  flowerRow(p, ink, kCx + 50.f, kX1 - 60.f, kGround + 30.f, 13.f, 6);
  stringLights(p, ink, {kX0 - 30.f, kEave + 24.f}, {kX1 + 30.f, kEave + 24.f}, 14.f, 12, 4);
  lifebuoy(p, ink, {kTowerCx + 2.f, 720.f}, 40.f);
  rowboat(p, ink, {840.f, kGround + 36.f});
  lantern(p, ink, {kCx - 66.f, 736.f}, 60.f);
  lantern(p, ink, {kCx + 66.f, 736.f}, 60.f);
  stringLights(p, ink, {kTowerCx + 70.f, kTowerTop - 40.f}, {kX1 - 40.f, 480.f}, 46.f, 11, 1);
  // Shells and a starfish in the sand.
  p.fillEllipse({330.f, kGround + 70.f}, {14.f, 9.f}, ink.solid("#FFD1DC"));
  p.fillEllipse({690.f, kGround + 76.f}, {12.f, 8.f}, ink.solid("#FFE6C8"));
  Path star;
  star.addStar({240.f, kGround + 62.f}, 22.f, 10.f, 5, 0.3f);
  p.fill(star, ink.solid("#FF8A5C"));
  if (ink.dusk()) {
    // The lamp's beam sweeping out over the sea.
    Vec2 c{kTowerCx, kTowerTop - 48.f};
    // The beam starts at y = 244, the middle of the lamp room in towerTop, and has to move with
    // it. Both gradient colours share the same red, green and blue, so the beam fades out without
    // changing hue.
    p.fill(polygon({c, c + Vec2{-300.f, -90.f}, c + Vec2{-300.f, 30.f}}),
           Paint::linear(c, c + Vec2{-300.f, -30.f}, Color::hex("#FFF3B060"), Color::hex("#FFF3B000")));
  }
}

}  // namespace seaside

// Stages 1 to 3 each paint their own scene and return; later stages fall through to the finished
// cottage. The garden tests for exactly 5, so a higher number would draw like stage 4. Call order
// is depth order: what comes later covers what came before.
void seasideCottage(Painter& p, const kit::Ink& ink, int stage) {
  using namespace seaside;
  plot(p, ink, 510.f, 420.f, Color::hex("#F5DFA8"), Color::hex("#D9B87A"));
  if (stage == 1) {
    foundation(p, ink, kX0 - 10.f, kX1 + 10.f, 28.f, Color::hex("#D0CAC0"));
    foundation(p, ink, kTowerCx - kTowerBase - 8.f, kTowerCx + kTowerBase + 8.f, 60.f, Color::hex("#D0CAC0"));
    scaffold(p, ink, kTowerCx - kTowerBase, kTowerCx + kTowerBase, 470.f, 4);
    scaffold(p, ink, kX0 + 10.f, kX1 - 10.f, kEave + 10.f, 2);
    plankStack(p, ink, {880.f, kGround + 30.f}, 150.f, Color::hex("#D9A25F"));
    brickStack(p, ink, {500.f, kGround + 44.f}, 110.f, Color::hex("#E9E3D8"));
    bucket(p, ink, {130.f, kGround + 36.f}, 46.f);
    return;
  }
  contactShadow(p, ink, kTowerCx - kTowerBase - 10.f, kX1 + 30.f);
  if (stage == 2) {
    // The half-built tower stops at 560 while the scaffold in front of it goes on to 420, so the
    // staging stands 140 above the masonry.
    tower(p, ink, 560.f, false);
    scaffold(p, ink, kTowerCx - 95.f, kTowerCx + 95.f, 420.f, 3);
    walls(p, ink);
    openings(p, ink, Glass::Open, false);
    plankStack(p, ink, {880.f, kGround + 30.f}, 140.f, Color::hex("#D9A25F"));
    return;
  }
  tower(p, ink, kTowerTop, stage >= 4);
  roof(p, ink);
  walls(p, ink);
  if (stage == 3) {
    dormer(p, ink, false);
    openings(p, ink, Glass::Boarded, false);
    towerOpenings(p, ink, false);
    ladder(p, ink, {kX1 + 60.f, kGround + 20.f}, {kX1 - 10.f, kEave - 30.f}, 44.f);
    return;
  }
  towerTop(p, ink);
  // The chimney follows the roof because its foot reaches y = 490, 20 below the ridge line, and
  // has to show in front of the slope.
  chimney(p, ink, {kX1 - 110.f, 420.f, 46.f, 70.f}, Color::hex("#D9674E"), false);
  dormer(p, ink, true);
  deck(p, ink);
  openings(p, ink, Glass::Glazed, true);
  towerOpenings(p, ink, true);
  if (stage == 5) garden(p, ink);
}

}  // namespace pv::villageart::houses

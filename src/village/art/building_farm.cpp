// The meadow's farmhouse: a red barn under a gambrel roof with white trim, a hayloft and a cupola,
// beside a tall silo.
#include <cmath>
#include <vector>

#include "village/art/building_kinds.h"

namespace pv::villageart::houses {

namespace farm {
using kit::darken;
using kit::lighten;
using kit::polygon;
using namespace parts;

// Design units, with y growing downwards. kCx has to stay the middle of the walls, (345 + 785) / 2
// = 565, because the peak, doors, hayloft and cupola are centred on it.
constexpr float kX0 = 345.f, kX1 = 785.f, kCx = 565.f;  // barn walls
// The knee is where the roof changes its slope; kKneeIn is how far it lies in from the wall, so
// the left knee is at x = 345 + 52 = 397. Heights must keep the order kPeak, kKnee, kEave from top
// to bottom.
constexpr float kEave = 585.f, kKnee = 440.f, kKneeIn = 52.f, kPeak = 330.f;
constexpr float kSiloX0 = 195.f, kSiloX1 = 315.f, kSiloTop = 345.f;

const Color kRed = Color::hex("#E2553F");
const Color kTrim = Color::hex("#FFF7EA");
const Color kRoof = Color::hex("#5F6F8F");
const Color kSilo = Color::hex("#D9E4EC");

// Runs from the left eave over the peak to the right eave: (345, 585), (397, 440), (565, 330),
// (733, 440), (785, 585). gableWall and trim both build on this order.
std::vector<Vec2> gableLine() {
  return {{kX0, kEave}, {kX0 + kKneeIn, kKnee}, {kCx, kPeak}, {kX1 - kKneeIn, kKnee}, {kX1, kEave}};
}

void roof(Painter& p, const Ink& ink) {
  // The same five corners as the gable, pushed outwards. The gable wall is painted over it later,
  // so what remains visible is a rim, 52 units high at the peak and 42 wide at the eaves.
  Path shape = polygon({{kX0 - 42.f, kEave + 26.f}, {kX0 + kKneeIn - 36.f, kKnee - 22.f}, {kCx, kPeak - 52.f},
                        {kX1 - kKneeIn + 36.f, kKnee - 22.f}, {kX1 + 42.f, kEave + 26.f}});
  ink.shadow(p, shape, 0.35f, {0, 8}, 10);
  p.fill(shape, ink.solid(kRoof));
  // The box has to enclose the whole roof shape: it covers x 295 to 835 and y 270 to 615, around a
  // roof of 303 to 827 and 278 to 611.
  shingles(p, ink, shape, {kX0 - 50.f, kPeak - 60.f, kX1 - kX0 + 100.f, kEave - kPeak + 90.f}, 34.f, darken(kRoof, 0.2f));
  // The one highlight, along the upper slope on the sunny side.
  p.line({kX0 + kKneeIn - 30.f, kKnee - 30.f}, {kCx - 10.f, kPeak - 50.f}, 8.f, ink.solid(lighten(kRoof, 0.35f)));
}

Path gableWall() {
  std::vector<Vec2> pts = gableLine();
  // The left ground corner goes in front and the right one at the end, which keeps the points in
  // order round the outline, and the closing edge runs along the ground. Appending both would make
  // the outline cross itself.
  pts.insert(pts.begin(), {kX0, kGround});
  pts.push_back({kX1, kGround});
  Path path;
  path.addPolygon(pts, true);
  return path;
}

// Without the gable, the walls stop at the eaves under a wooden top plate, as stage 2 needs. `box`
// must follow the same choice as `shape`, since both go to the wall and board painters.
void walls(Painter& p, const Ink& ink, bool gable) {
  Path shape = gable ? gableWall() : Path::rect({kX0, kEave, kX1 - kX0, kGround - kEave});
  Rect box{kX0, gable ? kPeak : kEave, kX1 - kX0, kGround - (gable ? kPeak : kEave)};
  wall(p, ink, shape, box, kRed);
  boards(p, ink, shape, box, 36.f, true, darken(kRed, 0.14f));
  if (!gable) {
    p.fillRoundedRect({kX0 - 6.f, kEave - 14.f, kX1 - kX0 + 12.f, 18.f}, 5.f, ink.solid("#B07A3F"));  // top plate
  }
}

void trim(Painter& p, const Ink& ink) {
  std::vector<Vec2> line = gableLine();
  Path t;
  // The line stays open: closed, it would also be stroked straight across from eave to eave. That
  // crossbar is painted separately below, as a rounded bar.
  t.addPolygon(line, false);
  p.stroke(t, 16.f, ink.solid(kTrim));
  p.fillRoundedRect({kX0 - 4.f, kEave, 20.f, kGround - kEave}, 6.f, ink.solid(kTrim));
  // Starts 16 units inside the wall and is 20 wide, so it stands out by 4 units, just as the left
  // post does.
  p.fillRoundedRect({kX1 - 16.f, kEave, 20.f, kGround - kEave}, 6.f, ink.solid(kTrim));
  p.fillRoundedRect({kX0 - 4.f, kEave - 6.f, kX1 - kX0 + 8.f, 16.f}, 6.f, ink.solid(kTrim));
}

void barnDoors(Painter& p, const Ink& ink, bool built) {
  Rect r{kCx - 82.f, 690.f, 164.f, kGround - 690.f};
  // Until the doors are hung there is just a dark opening in a dark red frame, without leaves,
  // trim or rail.
  if (!built) {
    p.fillRoundedRect({r.x - 10, r.y - 10, r.w + 20, r.h + 10}, 10.f, ink.solid(darken(kRed, 0.35f)));
    p.fillRoundedRect(r, 8.f, ink.solid("#3E2C22"));
    return;
  }
  p.fillRoundedRect({r.x - 12, r.y - 12, r.w + 24, r.h + 12}, 10.f, ink.solid(kTrim));
  for (int s = 0; s < 2; ++s) {
    // Each leaf gets half of the 164 units less 3 on either side: 486 to 562 and 568 to 644. The 6
    // units between them let the trim colour show as the gap.
    Rect leaf{r.x + float(s) * r.w * 0.5f + 3.f, r.y, r.w * 0.5f - 6.f, r.h};
    p.fillRoundedRect(leaf, 6.f, ink.solid(darken(kRed, 0.06f)));
    boards(p, ink, Path::rect(leaf), leaf, leaf.w / 3.f, true, darken(kRed, 0.2f));
    p.strokeRoundedRect({leaf.x + 6, leaf.y + 6, leaf.w - 12, leaf.h - 12}, 4.f, 9.f, ink.solid(kTrim));
    p.line({leaf.x + 8, leaf.y + 8}, {leaf.x + leaf.w - 8, leaf.y + leaf.h - 8}, 9.f, ink.solid(kTrim));
    p.line({leaf.x + leaf.w - 8, leaf.y + 8}, {leaf.x + 8, leaf.y + leaf.h - 8}, 9.f, ink.solid(kTrim));
  }
  p.fillRoundedRect({r.x - 20, r.y - 26, r.w + 40, 14}, 5.f, ink.solid("#8C8C96"));  // the sliding rail
}

void hayloft(Painter& p, const Ink& ink, bool built) {
  Rect r{kCx - 44.f, 455.f, 88.f, 90.f};
  p.fillRoundedRect({r.x - 10, r.y - 10, r.w + 20, r.h + 20}, 8.f, ink.solid(built ? kTrim : darken(kRed, 0.3f)));
  p.fillRoundedRect(r, 6.f, ink.solid("#3E2C22"));
  if (!built) return;
  // Hay spilling over the sill.
  p.fillEllipse({kCx, r.y + r.h - 18.f}, {40.f, 26.f}, ink.solid("#F2C94C"));
  // Nine straws from x = 531 to 599. `i % 3 - 1` gives -1, 0 and 1 in turn, so they lean left,
  // hang straight and lean right, and end 6 units below the opening.
  for (int i = 0; i < 9; ++i) {
    float x = r.x + 10.f + float(i) * 8.5f;
    p.line({x, r.y + r.h - 30.f}, {x + (float(i % 3) - 1.f) * 8.f, r.y + r.h + 6.f}, 4.f, ink.solid(i % 2 ? "#E0A92E" : "#FFE07A"));
  }
  // The hoist beam and its hook above the door.
  p.fillRoundedRect({kCx - 12.f, r.y - 40.f, 24.f, 22.f}, 5.f, ink.solid("#8A5A2B"));
  p.line({kCx, r.y - 20.f}, {kCx, r.y + 6.f}, 3.f, ink.solid("#5A4030"));
}

// `top` sets how far the silo has been built: 640 in stage 2, kSiloTop from stage 3 on. Without
// the dome it is finished with a plain rim.
void silo(Painter& p, const Ink& ink, float top, bool dome) {
  Rect r{kSiloX0, top, kSiloX1 - kSiloX0, kGround - top};
  Path body = Path::roundedRect(r, 8.f);
  ink.shadow(p, body, 0.3f, {6, 6}, 8);
  // The brightest stop at a quarter of the width and the darkest at the right edge make the flat
  // rectangle look like a cylinder lit from the left.
  p.fill(body, ink.linear({r.x, 0}, {r.x + r.w, 0},
                          {{0.f, darken(kSilo, 0.06f)}, {0.25f, lighten(kSilo, 0.5f)}, {0.6f, kSilo}, {1.f, darken(kSilo, 0.25f)}}));
  p.setClip(body);
  for (float y = top + 40.f; y < kGround; y += 58.f) p.line({r.x, y}, {r.x + r.w, y}, 6.f, ink.solid(darken(kSilo, 0.2f)));
  // The clip keeps the bands inside the rounded body. It must go before the dome is painted, as
  // the dome rises above the body and is 8 units wider on both sides.
  p.clearClip();
  if (dome) {
    Vec2 c{(kSiloX0 + kSiloX1) * 0.5f, top + 4.f};
    Path cap;
    // With y pointing down, the arc from pi to 2 pi passes over the top. It starts at 255 - 68 =
    // 187, the very point of the moveTo, so no extra edge appears.
    cap.moveTo({kSiloX0 - 8.f, c.y}).arc(c, {r.w * 0.5f + 8.f, r.w * 0.55f}, kPi, 2.f * kPi).close();
    p.fill(cap, ink.radial(c + Vec2{-20.f, -40.f}, 90.f, {{0.f, lighten(kRed, 0.35f)}, {1.f, darken(kRed, 0.12f)}}));
    p.fillRoundedRect({kSiloX0 - 10.f, c.y - 6.f, r.w + 20.f, 14.f}, 6.f, ink.solid(darken(kRed, 0.25f)));
    p.fillCircle({c.x, c.y - r.w * 0.55f - 8.f}, 10.f, ink.solid("#FFD23F"));
    // A ladder up the side.
    p.line({kSiloX1 - 26.f, top + 30.f}, {kSiloX1 - 26.f, kGround - 10.f}, 4.f, ink.solid("#8C9AA8"));
    p.line({kSiloX1 - 8.f, top + 30.f}, {kSiloX1 - 8.f, kGround - 10.f}, 4.f, ink.solid("#8C9AA8"));
    for (float y = top + 50.f; y < kGround - 10.f; y += 26.f)
      p.line({kSiloX1 - 26.f, y}, {kSiloX1 - 8.f, y}, 3.f, ink.solid("#8C9AA8"));
  } else {
    p.fillRoundedRect({kSiloX0 - 6.f, top - 8.f, r.w + 12.f, 16.f}, 6.f, ink.solid(darken(kSilo, 0.18f)));
  }
}

void cupola(Painter& p, const Ink& ink) {
  Rect box{kCx - 34.f, kPeak - 108.f, 68.f, 70.f};
  p.fill(kit::rounded(box.x, box.y, box.w, box.h, 6.f), ink.solid(kRed));
  p.fillRoundedRect({box.x + 14.f, box.y + 16.f, box.w - 28.f, box.h - 30.f}, 5.f, ink.solid(kTrim));
  p.fillRoundedRect({box.x + 18.f, box.y + 20.f, box.w - 36.f, box.h - 38.f}, 3.f, ink.solid("#3E2C22"));
  Path cap = polygon({{box.x - 14.f, box.y + 4.f}, {kCx, box.y - 46.f}, {box.x + box.w + 14.f, box.y + 4.f}});
  p.fill(cap, ink.solid(kRoof));
  p.line({box.x - 10.f, box.y + 2.f}, {kCx, box.y - 42.f}, 6.f, ink.solid(lighten(kRoof, 0.35f)));
  // Weathervane: a rod, an arrow and a ball.
  Vec2 top{kCx, box.y - 110.f};
  p.line({kCx, box.y - 44.f}, top, 5.f, ink.solid("#3F4A5A"));
  p.fill(polygon({top + Vec2{-52.f, 14.f}, top + Vec2{40.f, 14.f}, top + Vec2{40.f, 4.f}, top + Vec2{62.f, 18.f},
                  top + Vec2{40.f, 32.f}, top + Vec2{40.f, 22.f}, top + Vec2{-52.f, 22.f}}),
         ink.solid("#3F4A5A"));
  p.fill(polygon({top + Vec2{-52.f, 18.f}, top + Vec2{-70.f, 4.f}, top + Vec2{-62.f, 18.f}, top + Vec2{-70.f, 32.f}}),
         ink.solid("#3F4A5A"));
  p.fillCircle({kCx, box.y - 58.f}, 9.f, ink.solid("#FFD23F"));
}

void barnWindows(Painter& p, const Ink& ink, Glass g) {
  // The right window subtracts its own width as well, so both stand 48 units in from their wall:
  // 393 to 467 and 663 to 737.
  for (float x : {kX0 + 48.f, kX1 - 48.f - 74.f}) window(p, ink, {x, 640.f, 74.f, 84.f}, kTrim, g);
}

// Expects the finished house to be painted already. Lanterns and string lights hang on its front,
// and bushes and pumpkins stand before it, so painting the house afterwards would hide them.
void garden(Painter& p, const Ink& ink) {
  pathStones(p, ink, {kCx, kGround + 18.f}, {kCx - 30.f, kGround + 96.f}, 70.f);
  // The two fences leave x 350 to 790 open for the path and the barn doors.
  fence(p, ink, 40.f, 350.f, kGround + 48.f, 78.f, kTrim, false);
  fence(p, ink, 790.f, 965.f, kGround + 48.f, 78.f, kTrim, false);
  // Sunflowers leaning over the fence on the left, hay bales on the right.
  for (int i = 0; i < 3; ++i) {
    // Stems stand at x = 90, 185 and 280; the middle one is 160 units high and the others 120.
    float x = 90.f + float(i) * 95.f, top = kGround - 120.f - float(i % 2) * 40.f;
    p.line({x, kGround + 40.f}, {x, top}, 7.f, ink.solid("#3E9442"));
    p.fillEllipse({x + 22.f, top + 70.f}, {24.f, 10.f}, ink.solid("#4FA84A"));
    // Twelve petals, 30 degrees apart. Their centres are about 13.5 units from each other while a
    // petal is 28 across, so they merge into a ring, and the brown disc then covers its inner
    // part.
    for (int k = 0; k < 12; ++k) {
      float a = float(k) / 12.f * 2.f * kPi;
      p.fillEllipse(Vec2{x, top} + Vec2{std::cos(a), std::sin(a)} * 26.f, {14.f, 14.f}, ink.solid("#FFD21F"));
    }
    p.fillCircle({x, top}, 20.f, ink.solid("#8A5A2B"));
    p.fillCircle({x - 5.f, top - 5.f}, 7.f, ink.solid("#A8733C"));
  }
  for (int i = 0; i < 2; ++i) {
    // The second bale lies 40 units to the right and 62 higher. A bale is 68 high, so it overlaps
    // the first by 6 and seems to rest on it.
    Rect bale{822.f + float(i) * 40.f, kGround - 26.f - float(i) * 62.f, 100.f, 68.f};
    ink.shadow(p, Path::roundedRect(bale, 20.f), 0.3f, {0, 5}, 6);
    p.fillRoundedRect(bale, 20.f, ink.solid("#F2C94C"));
    p.fillRoundedRect({bale.x, bale.y, bale.w, 16.f}, 8.f, ink.solid("#FFE58A"));
    for (float x = bale.x + 26.f; x < bale.x + bale.w; x += 30.f)
      p.line({x, bale.y + 4.f}, {x, bale.y + bale.h - 4.f}, 4.f, ink.solid("#D9A82E"));
  }
  bush(p, ink, {kX0 + 50.f, kGround + 14.f}, 58.f, Color::hex("#5DB85A"), 3, true);
  bush(p, ink, {kX1 - 40.f, kGround + 14.f}, 54.f, Color::hex("#5DB85A"), 7, true);
  // Two pumpkins by the door.
  for (int i = 0; i < 2; ++i) {
    Vec2 c{kCx + (i ? 118.f : -122.f), kGround + 8.f - float(i) * 4.f};
    float r = i ? 30.f : 38.f;
    ink.shadow(p, Path::ellipse(c + Vec2{0, r * 0.6f}, {r, r * 0.2f}), 0.3f, {0, 2}, 4);
    p.fillEllipse(c, {r * 1.2f, r * 0.85f}, ink.solid("#FF8A1F"));
    p.fillEllipse(c, {r * 0.5f, r * 0.85f}, ink.solid("#FF9E3D"));
    p.fillEllipse(c + Vec2{-r * 0.5f, -r * 0.3f}, {r * 0.25f, r * 0.15f}, ink.solid("#FFC27A"));
    p.line(c + Vec2{0, -r * 0.8f}, c + Vec2{6.f, -r * 1.15f}, 7.f, ink.solid("#5A8A3A"));
  }
  flowerRow(p, ink, 60.f, 340.f, kGround + 72.f, 14.f, 2);
  flowerRow(p, ink, 800.f, 950.f, kGround + 72.f, 14.f, 5);
  lantern(p, ink, {kCx - 112.f, 690.f}, 64.f);
  lantern(p, ink, {kCx + 112.f, 690.f}, 64.f);
  stringLights(p, ink, {kX0 - 30.f, kEave + 10.f}, {kCx - 6.f, kPeak - 30.f}, 22.f, 8, 0);
  stringLights(p, ink, {kCx + 6.f, kPeak - 30.f}, {kX1 + 30.f, kEave + 10.f}, 22.f, 8, 3);
}

}  // namespace farm

// Paints from back to front and returns as soon as the given stage is complete. It relies on
// paintBuilding to clamp the stage; no check is made here.
void farmhouse(Painter& p, const kit::Ink& ink, int stage) {
  using namespace farm;
  const Color dirt = Color::hex("#D9B27C"), dirtRim = Color::hex("#B88A55");
  if (stage <= 3) plot(p, ink, 490.f, 380.f, dirt, dirtRim);
  else if (stage == 4) plot(p, ink, 490.f, 400.f, Color::hex("#E9D6A8"), Color::hex("#CDB27E"));
  else plot(p, ink, 500.f, 450.f, Color::hex("#86D46E"), Color::hex("#5FB457"));
  if (stage == 1) {
    foundation(p, ink, kX0 - 10.f, kX1 + 10.f, 30.f, Color::hex("#C8C2B8"));
    p.fillEllipse({(kSiloX0 + kSiloX1) * 0.5f, kGround - 4.f}, {70.f, 22.f}, ink.solid("#A9A299"));
    p.fillEllipse({(kSiloX0 + kSiloX1) * 0.5f, kGround - 10.f}, {64.f, 17.f}, ink.solid("#D0CAC0"));
    scaffold(p, ink, kX0 + 10.f, kX1 - 10.f, kEave + 10.f, 2);
    ladder(p, ink, {kX1 + 70.f, kGround + 10.f}, {kX1 - 10.f, kEave - 20.f}, 46.f);
    plankStack(p, ink, {860.f, kGround + 30.f}, 170.f, Color::hex("#D9A25F"));
    brickStack(p, ink, {175.f, kGround + 34.f}, 120.f, Color::hex("#D9674E"));
    bucket(p, ink, {440.f, kGround + 40.f}, 46.f);
    return;
  }
  // Stage 1 has returned by now: with no building standing yet, it gets no contact shadow.
  contactShadow(p, ink, kSiloX0 - 20.f, kX1 + 30.f);
  if (stage == 2) {
    silo(p, ink, 640.f, false);
    walls(p, ink, false);
    barnWindows(p, ink, Glass::Open);
    barnDoors(p, ink, false);
    scaffold(p, ink, kX1 - 150.f, kX1 + 20.f, kEave - 30.f, 2);
    plankStack(p, ink, {880.f, kGround + 30.f}, 150.f, Color::hex("#D9A25F"));
    bucket(p, ink, {kSiloX0 + 20.f, kGround + 40.f}, 46.f);
    return;
  }
  // The silo comes before the roof because they overlap: the eave reaches out to x = 303 and the
  // silo extends to 315, so the barn appears to stand in front.
  silo(p, ink, kSiloTop, stage >= 4);
  roof(p, ink);
  // The walls must follow the roof, which is painted as one solid shape; the other way round it
  // would cover the gable.
  walls(p, ink, true);
  if (stage == 3) {
    barnWindows(p, ink, Glass::Boarded);
    barnDoors(p, ink, false);
    hayloft(p, ink, false);
    ladder(p, ink, {kSiloX1 + 40.f, kGround + 16.f}, {kSiloX1 - 20.f, kSiloTop + 20.f}, 44.f);
    plankStack(p, ink, {880.f, kGround + 30.f}, 130.f, Color::hex("#D9A25F"));
    return;
  }
  trim(p, ink);
  cupola(p, ink);
  barnWindows(p, ink, Glass::Glazed);
  barnDoors(p, ink, true);
  hayloft(p, ink, true);
  // Stage 4 lays the path stones itself and returns, since garden paints the same stones for stage
  // 5.
  if (stage == 4) {
    pathStones(p, ink, {kCx, kGround + 18.f}, {kCx - 30.f, kGround + 96.f}, 70.f);
    return;
  }
  garden(p, ink);
}

}  // namespace pv::villageart::houses

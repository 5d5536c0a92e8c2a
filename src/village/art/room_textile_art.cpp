// The rug and the curtains of each room. Canonical boxes: rug 860×330, curtains 580×690 (the
// panels hang at the sides and leave the middle clear for the window).
#include <cmath>

#include "village/art/room_piece_painters.h"

namespace pv::villageart::roompaint {

namespace {

// A rug's outline: an oval, or a rectangle seen from the front (narrower at its far edge).
Path rugOval(float inset) { return Path::ellipse({430, 165}, {420 - inset, 140 - inset * 0.35f}); }
// The far and near edges move in by only 0.35 of the inset, which keeps borders foreshortened like
// the rug itself. An inset of 40 puts the far left corner at (130, 44) and the near left one at
// (54, 286).
Path rugTrapezoid(float inset) {
  Vec2 q[4] = {{90 + inset, 30 + inset * 0.35f},
               {770 - inset, 30 + inset * 0.35f},
               {850 - inset * 1.1f, 300 - inset * 0.35f},
               {10 + inset * 1.1f, 300 - inset * 0.35f}};
  return std::move(Path().addPolygon(q));
}
// The point at (u, v) of the trapezoid, both 0..1 (u across, v from the far edge to the near).
Vec2 rugAt(float u, float v) {
  // These edges repeat the corners of `rugTrapezoid(0)`, so change both together. Halfway down, v
  // = 0.5, the rug runs from x = 50 to x = 810.
  float left = 90.f + (10.f - 90.f) * v, right = 770.f + (850.f - 770.f) * v;
  return {left + (right - left) * u, 30.f + 270.f * v};
}

// Threads stand 14 units apart and 16 long; `dir` is 1 to hang down from the near edge and -1 to
// point up from the far one.
void rugFringe(Painter& p, float y, float x0, float x1, float dir, Color c) {
  for (float x = x0; x <= x1; x += 14.f) p.line({x, y}, {x, y + dir * 16.f}, 4.f, Paint::solid(c));
}

// `w` and `h` are half sizes: 62 and 78 give a diamond 124 wide and 156 high.
void rugDiamond(Painter& p, Vec2 c, float w, float h, Color fill) {
  Vec2 q[4] = {{c.x, c.y - h}, {c.x + w, c.y}, {c.x, c.y + h}, {c.x - w, c.y}};
  p.fillPolygon(q, Paint::solid(fill));
}

// A curtain panel hanging from the rod at [x0, x1], gathered at `gatherY`; `left` mirrors nothing
// but tells which side faces the window.
Path curtainPanel(float x0, float x1, float gatherY, bool left) {
  // The side facing the window is drawn in by 40 and the wall side by 26, so the waist sits nearer
  // the wall. The left panel, 18 to 180, narrows to 44 to 140; the right one, 400 to 562, to 440
  // to 536.
  float gIn = left ? x1 - 40.f : x0 + 40.f, gOut = left ? x0 + 26.f : x1 - 26.f;
  float gl = std::min(gIn, gOut), gr = std::max(gIn, gOut);
  Path s;
  s.moveTo({x0, 40});
  s.lineTo({x1, 40});
  // The outline runs along the rod, down the right side, along the hem and up the left side. The
  // control points 40 above and below `gatherY` share the waist's x, which keeps the curve smooth
  // there. At the hem only the window side flares out, by 6 units.
  s.cubicTo({x1 - (left ? 4.f : -8.f), 200}, {gr, gatherY - 40.f}, {gr, gatherY});
  s.cubicTo({gr, gatherY + 40.f}, {x1 + (left ? 10.f : 0.f), 600}, {x1 + (left ? 6.f : 0.f), 684});
  s.lineTo({x0 - (left ? 0.f : 6.f), 684});
  s.cubicTo({x0 - (left ? 0.f : 10.f), 600}, {gl, gatherY + 40.f}, {gl, gatherY});
  s.cubicTo({gl, gatherY - 40.f}, {x0 + (left ? 8.f : 4.f), 200}, {x0, 40});
  s.close();
  return s;
}

// Covers the whole box without regard to the fabric's shape, so the caller sets a clip first.
void curtainPattern(Painter& p, const PieceLook& look, const Rect& box) {
  const Color main = look.f.main, accent = look.f.accent;
  switch (look.style) {
    case RoomStyle::MeadowFarm:
      gingham(p, box, 22.f, accent, main);
      break;
    case RoomStyle::Seaside:
      p.fill(Path::rect(box), Paint::solid(main));
      stripes(p, box, 12.f, 48.f, accent.withAlpha(0.85f), true);
      break;
    case RoomStyle::Forest:
      p.fill(Path::rect(box), Paint::solid(main));
      for (int i = 0; i < 30; ++i) {
        // Rows of five leaves, 60 apart across and 110 down, with odd rows shifted by half a step.
        // Leaf 7 is in row 1, column 2, at box.x + 180 and box.y + 170.
        Vec2 c{box.x + 30.f + float(i % 5) * 60.f + float((i / 5) % 2) * 30.f, box.y + 60.f + float(i / 5) * 110.f};
        p.fill(leafShape(c, c + Vec2{14, -26}, 16.f), Paint::solid(accent.withAlpha(0.75f)));
      }
      break;
    case RoomStyle::Mountain: {
      p.fill(Path::rect(box), Paint::solid(main));
      // The bands are translucent, so the cloth comes out darkest where the two directions cross.
      // The thin accent lines follow on top to stay visible.
      stripes(p, box, 18.f, 64.f, darken(main, 0.25f).withAlpha(0.55f), true);
      stripes(p, box, 18.f, 64.f, darken(main, 0.25f).withAlpha(0.55f), false);
      stripes(p, box, 4.f, 64.f, accent.withAlpha(0.8f), true);
      stripes(p, box, 4.f, 64.f, accent.withAlpha(0.8f), false);
      break;
    }
    case RoomStyle::Snow:
      p.fill(Path::rect(box), Paint::solid(main));
      for (int i = 0; i < 24; ++i) {
        Vec2 c{box.x + 34.f + float(i % 4) * 62.f + float((i / 4) % 2) * 31.f, box.y + 70.f + float(i / 4) * 104.f};
        snowflake(p, c, 14.f, 3.f, accent.withAlpha(0.85f));
      }
      break;
  }
}
}  // namespace

// The size argument is unnamed because the coordinates are fixed to the canonical box. Each design
// is layered from the outer edge inwards, as later fills cover the middle of earlier ones.
void rug(Painter& p, const PieceLook& look, Vec2) {
  const Color main = look.f.main, second = look.f.second, accent = look.f.accent;
  switch (look.style) {
    case RoomStyle::MeadowFarm: {  // round braided rings
      // The second oval lies 10 units lower, and what the rings leave uncovered of it shows as a
      // dark rim along the near edge.
      p.fill(rugOval(0).addEllipse({430, 175}, {420, 140}), Paint::solid(darken(main, 0.25f)));
      const Color rings[3] = {main, second, accent};
      // Seven is the limit for this step. The last ring has inset 336 and is still 22.4 units in
      // half height, but an eighth would put its stitch line at inset 404, where the half height
      // is 140 - 141.4, below zero.
      for (int i = 0; i < 7; ++i) {
        float inset = float(i) * 56.f;
        Color c = rings[i % 3];
        p.fill(rugOval(inset), Paint::solid(c));
        Path ring = rugOval(inset + 12.f);
        p.stroke(ring, 3.f, Paint::solid(darken(c, 0.12f).withAlpha(0.7f)));
      }
      break;
    }
    case RoomStyle::Seaside: {  // striped flat weave with fringes
      // Fringes go down before the weave so that its edge covers their roots. They start and stop
      // 10 units inside the corners.
      rugFringe(p, 300, 20, 840, 1.f, lighten(second, 0.05f));
      rugFringe(p, 30, 100, 760, -1.f, lighten(second, 0.05f));
      p.fill(rugTrapezoid(0), Paint::solid(darken(second, 0.15f)));
      p.fill(rugTrapezoid(6), Paint::solid(second));
      for (int i = 0; i < 6; ++i) {
        // Stripes take 0.07 of the depth and repeat every 0.155, so the second colour shows
        // through in gaps of 0.085. The last one ends at 0.925, short of the near edge.
        float v0 = 0.08f + float(i) * 0.155f, v1 = v0 + 0.07f;
        Color c = i % 2 ? accent : main;
        Vec2 q[4] = {rugAt(0.02f, v0), rugAt(0.98f, v0), rugAt(0.98f, v1), rugAt(0.02f, v1)};
        p.fillPolygon(q, Paint::solid(c));
      }
      break;
    }
    case RoomStyle::Forest: {  // an oval with a leafy border
      p.fill(rugOval(0), Paint::solid(second));
      p.fill(rugOval(30), Paint::solid(main));
      p.stroke(rugOval(15), 6.f, Paint::solid(darken(second, 0.2f)));
      for (int i = 0; i < 22; ++i) {
        float a = float(i) / 22.f * 2.f * kPi;
        Vec2 c{430.f + std::cos(a) * 340.f, 165.f + std::sin(a) * 106.f};
        // The tip is turned 1.3 radians on from the outward direction, so the leaves lie along the
        // border instead of pointing straight out.
        Vec2 tip = c + Vec2{std::cos(a + 1.3f) * 30.f, std::sin(a + 1.3f) * 12.f};
        p.fill(leafShape(c, tip, 16.f), Paint::solid(accent));
      }
      p.fill(rugOval(150), Paint::solid(lighten(main, 0.12f)));
      p.fill(leafShape({400, 190}, {470, 140}, 40.f), Paint::solid(accent));
      break;
    }
    case RoomStyle::Mountain: {  // a kilim: border, diamonds, fringes
      rugFringe(p, 300, 20, 840, 1.f, lighten(second, 0.1f));
      rugFringe(p, 30, 100, 760, -1.f, lighten(second, 0.1f));
      p.fill(rugTrapezoid(0), Paint::solid(darken(main, 0.2f)));
      p.fill(rugTrapezoid(6), Paint::solid(second));
      p.fill(rugTrapezoid(40), Paint::solid(main));
      for (int i = 0; i < 5; ++i) {
        // At half depth the rug is 760 wide, so centres 0.18 apart lie 136.8 units from each
        // other. The widest diamond takes 124, leaving a gap of about 13.
        Vec2 c = rugAt(0.14f + float(i) * 0.18f, 0.5f);
        rugDiamond(p, c, 62.f, 78.f, second);
        rugDiamond(p, c, 40.f, 50.f, accent);
        rugDiamond(p, c, 16.f, 20.f, second);
      }
      break;
    }
    case RoomStyle::Snow: {  // fluffy, with a scalloped edge and snowflakes
      Path fluff;
      for (int i = 0; i < 40; ++i) {
        // Circles along the rim make the scallops, and the ellipse added afterwards fills the
        // middle. Equal angles set them closer together at the rug's narrow ends than along its
        // long edges.
        float a = float(i) / 40.f * 2.f * kPi;
        fluff.addCircle({430.f + std::cos(a) * 398.f, 165.f + std::sin(a) * 128.f}, 26.f);
      }
      fluff.addEllipse({430, 165}, {400, 130});
      p.fill(fluff, Paint::solid(darken(main, 0.08f)));
      p.fill(rugOval(22), Paint::solid(main));
      p.stroke(rugOval(50), 5.f, Paint::solid(second));
      for (int i = 0; i < 7; ++i) {
        float u = float(i) / 6.f;
        // Flakes zigzag between y = 125 for even and 205 for odd ones; dividing by 6 puts the
        // first at x = 150 and the seventh at 710.
        Vec2 c{150.f + u * 560.f, 165.f + (i % 2 ? 40.f : -40.f)};
        snowflake(p, c, 34.f, 6.f, accent);
      }
      break;
    }
  }
}

// Paints from back to front: panels, their tie-backs, the valance if the room has one, then the
// rod, which has to come last to lie over the top of the fabric.
void curtains(Painter& p, const PieceLook& look, Vec2) {
  const Color main = look.f.main, rod = look.f.second, accent = look.f.accent;
  Tones m = tones(main);
  const float gatherY = 430.f;
  for (bool left : {true, false}) {
    // The two panels mirror each other about x = 290, the middle of the 580 box. The pattern box
    // is 20 wider on each side to take in the flared hem.
    float x0 = left ? 18.f : 400.f, x1 = left ? 180.f : 562.f;
    Path panel = curtainPanel(x0, x1, gatherY, left);
    Rect box{x0 - 20.f, 36.f, x1 - x0 + 40.f, 652.f};
    p.fill(panel, Paint::solid(m.shade));
    // Confines the pattern and the folds to the fabric. It must be cleared before the tie-back,
    // which reaches 5 units past the waist on both sides.
    p.setClip(panel);
    curtainPattern(p, look, box);
    // Folds: soft light and shade bands across the panel.
    std::vector<GradientStop> folds;
    // Nine stops alternate light and shade, starting and ending on light, so each panel gets five
    // light folds and four dark ones.
    for (int i = 0; i <= 8; ++i)
      folds.push_back({float(i) / 8.f, i % 2 ? Color{0.15f, 0.05f, 0.f, 0.2f} : Color{1, 1, 1, 0.12f}});
    p.fill(Path::rect(box), Paint::linear({box.x, 0}, {box.x + box.w, 0}, folds));
    p.clearClip();
    // The tie-back, wrapped round the gathered fabric, and the hook it hangs on at the wall side.
    float gl = left ? x0 + 26.f : x0 + 40.f, gr = left ? x1 - 40.f : x1 - 26.f;
    // `gl` and `gr` repeat the 26 and 40 that `curtainPanel` uses for its waist; if one changes
    // without the other, the band no longer fits the cloth.
    Path band;
    band.moveTo({gl - 5.f, gatherY - 10.f});
    band.quadTo({(gl + gr) * 0.5f, gatherY - 2.f}, {gr + 5.f, gatherY - 10.f});
    band.lineTo({gr + 5.f, gatherY + 8.f});
    band.quadTo({(gl + gr) * 0.5f, gatherY + 18.f}, {gl - 5.f, gatherY + 8.f});
    band.close();
    p.fill(band, Paint::solid(darken(accent, 0.18f)));
    p.stroke(
        Path().moveTo({gl - 2.f, gatherY - 5.f}).quadTo({(gl + gr) * 0.5f, gatherY + 3.f}, {gr + 2.f, gatherY - 5.f}),
        4.f, Paint::solid(lighten(accent, 0.2f)));
    p.fillCircle({left ? gl - 4.f : gr + 4.f, gatherY}, 9.f, Paint::solid(look.live(darken(rod, 0.05f))));
  }
  // A frilled valance across the top for the farmhouse, a plain pelmet for the cabins.
  if (look.style == RoomStyle::MeadowFarm || look.style == RoomStyle::Snow) {
    Path val;
    val.moveTo({6, 40});
    val.lineTo({574, 40});
    val.lineTo({574, 100});
    // Scallops run from right to left. Ten steps of 56.8 make 568, exactly 574 - 6, so the last
    // ends under the starting corner and closing draws a straight side.
    for (int i = 0; i < 10; ++i) {
      float xa = 574.f - float(i) * 56.8f, xb = xa - 56.8f;
      val.quadTo({(xa + xb) * 0.5f, 136}, {xb, 100});
    }
    val.close();
    p.fill(val, Paint::solid(m.shade));
    p.setClip(val);
    // The valance has its own box, so its pattern starts afresh at its corner instead of
    // continuing the panels'.
    curtainPattern(p, look, {0, 36, 580, 110});
    p.fill(Path::rect({0, 36, 580, 110}),
           Paint::linear({0, 36}, {0, 140}, Color{1, 1, 1, 0.15f}, Color{0.2f, 0.08f, 0.f, 0.15f}));
    p.clearClip();
  }
  // The rod with its rings and end knobs.
  Tones r = tones(rod);
  p.fillRoundedRect({4, 22, 572, 18}, 9.f, Paint::linear({0, 22}, {0, 40}, r.light, r.shade));
  for (float x = 30; x < 560; x += 38) {
    // Skips the rings from 220 to 372, over the gap between the panels, which leaves five rings on
    // the left and four on the right.
    if (x > 200 && x < 380) continue;
    p.strokeCircle({x, 36}, 10.f, 3.5f, Paint::solid(r.deep));
  }
  for (float x : {10.f, 570.f}) {
    p.fillCircle({x, 31}, 20.f, Paint::radial({x - 6.f, 24}, 24.f, {{0.f, r.light}, {1.f, r.shade}}));
  }
}

}  // namespace pv::villageart::roompaint

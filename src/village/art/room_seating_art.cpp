// The sofa and the armchair of each room. Canonical boxes: sofa 560×360, armchair 350×420.
#include <cmath>

#include "village/art/room_piece_painters.h"

namespace pv::villageart::roompaint {

namespace {

// Sets buttons in a staggered grid, each with two creases running down to it from the upper left
// and right. The first sits half a step inside the corner and every second row shifts by half a
// step. For the Forest sofa's back (x 94, y 110, step 40) the rows lie at y 130, 170 and 210,
// starting at x 114, 134 and 114. `step` must be above 0.
void seatTufts(Painter& p, const Rect& r, float step, Color deep) {
  for (float y = r.y + step * 0.5f; y < r.y + r.h; y += step)
    for (float x = r.x + step * 0.5f + (int((y - r.y) / step) % 2 ? step * 0.5f : 0.f); x < r.x + r.w; x += step) {
      p.fillCircle({x, y}, 3.2f, Paint::solid(deep.withAlpha(0.8f)));
      p.line({x - step * 0.22f, y - step * 0.22f}, {x - 3.f, y - 3.f}, 1.6f, Paint::solid(deep.withAlpha(0.35f)));
      p.line({x + step * 0.22f, y - step * 0.22f}, {x + 3.f, y - 3.f}, 1.6f, Paint::solid(deep.withAlpha(0.35f)));
    }
}

// A knitted throw hanging over an arm: `r` is the part that hangs, zigzag rows across it.
void seatThrow(Painter& p, const Rect& r, Color c) {
  Tones t = tones(c);
  Path s;
  s.moveTo({r.x, r.y});
  s.lineTo({r.x + r.w, r.y});
  s.lineTo({r.x + r.w + 6.f, r.y + r.h});
  // Walks the hem from right to left in six equal steps, dropping every odd point by 10, which
  // leaves three hanging tips. The hem is 6 pixels wider than `r` on each side and reaches 10
  // below it.
  for (int i = 0; i <= 6; ++i)
    s.lineTo({r.x + r.w + 6.f - (r.w + 12.f) * float(i) / 6.f, r.y + r.h + (i % 2 ? 10.f : 0.f)});
  s.close();
  p.fill(s, Paint::linear({0, r.y}, {0, r.y + r.h}, t.light, t.shade));
  p.setClip(s);
  for (float y = r.y + 18.f; y < r.y + r.h; y += 26.f) {
    Path z;
    z.moveTo({r.x - 10.f, y});
    // The zigzag starts left of the throw and runs past its right side; the clip trims it to the
    // flared outline.
    for (float x = r.x - 10.f; x < r.x + r.w + 20.f; x += 14.f) z.lineTo({x + 7.f, y + 8.f}).lineTo({x + 14.f, y});
    p.stroke(z, 4.f, Paint::solid(Color{1, 1, 1, 0.45f}));
  }
  p.clearClip();
}

// `box` has to enclose `shape`: the gradient and the weave are both laid out from it, and a part
// of the shape outside it could stay without strands.
void seatWicker(Painter& p, const Path& shape, const Rect& box, Color c) {
  Tones t = tones(c);
  p.fill(shape, Paint::linear({0, box.y}, {0, box.y + box.h}, t.light, t.shade));
  // The weave: one path of strands each way, stroked once.
  Path down, up;
  // Strands run at 45 degrees and so move sideways by the full height. Starting one height to the
  // left lets them reach the bottom left corner: with the armchair's box, the strand from x −330
  // ends at x 0.
  for (float x = box.x - box.h; x < box.x + box.w + box.h; x += 18.f) {
    designkit::chainTo(down, {x, box.y}, {x + box.h, box.y + box.h});
    designkit::chainTo(up, {x + box.h, box.y}, {x, box.y + box.h});
  }
  p.setClip(shape);
  p.stroke(down, 3.f, Paint::solid(t.deep.withAlpha(0.35f)));
  p.stroke(up, 3.f, Paint::solid(Color{1, 1, 1, 0.2f}));
  p.clearClip();
  // The rim comes after the clip is cleared, so its full width shows and it covers the cut ends of
  // the strands.
  p.stroke(shape, 5.f, Paint::solid(t.shade));
}

// Vertical stripes of the accent over a shape (the seaside fabric).
void seatStripes(Painter& p, const Path& shape, const Rect& box, Color c) {
  p.setClip(shape);
  // The part-transparent colour lets the shading beneath show through. On an arm 96 wide the
  // stripes start at 0, 44 and 88, and the clip cuts the last one at the edge.
  stripes(p, box, 16.f, 44.f, c.withAlpha(0.8f), true);
  p.clearClip();
}

// Draws one arm into `r`. The side given by `left` matters just in the default case (MeadowFarm,
// Forest and Snow), where it puts the darker end of the roll on the outside.
void sofaArm(Painter& p, const PieceLook& look, const Rect& r, bool left) {
  const Color main = look.f.main;
  switch (look.style) {
    case RoomStyle::Mountain: {
      woodBox(p, r, 14.f, look.f.second);
      Vec2 c{r.x + r.w * 0.5f, r.y + r.h * 0.42f};
      p.fill(heart(c, r.w * 0.42f), Paint::solid(darken(look.f.second, 0.35f)));
      p.fillRoundedRect({r.x - 6.f, r.y - 8.f, r.w + 12.f, 18.f}, 9.f, Paint::solid(lighten(look.f.second, 0.15f)));
      break;
    }
    case RoomStyle::Seaside: {
      softBox(p, r, 20.f, main);
      Path s = Path::roundedRect(r, 20.f);
      seatStripes(p, s, r, look.f.accent);
      break;
    }
    default: {
      float radius = look.style == RoomStyle::Snow ? r.w * 0.45f : 30.f;
      softBox(p, r, radius, main);
      // The rolled top of the arm.
      Tones t = tones(main);
      // The roll rises 6 pixels above `r` and ends 50 below its top, so the Forest tufts, which
      // start 60 below, stay clear of it.
      Vec2 roll{r.x + r.w * 0.5f, r.y + 22.f};
      p.fillEllipse(roll, {r.w * 0.56f, 28.f}, Paint::linear({0, roll.y - 28.f}, {0, roll.y + 28.f}, t.light, t.base));
      p.fillEllipse(roll + Vec2{left ? -r.w * 0.3f : r.w * 0.3f, 0}, {r.w * 0.18f, 20.f},
                    Paint::solid(t.shade.withAlpha(0.6f)));
      if (look.style == RoomStyle::Forest) seatTufts(p, {r.x + 8.f, r.y + 60.f, r.w - 16.f, r.h - 80.f}, 34.f, t.deep);
      break;
    }
  }
}

void sofaLegs(Painter& p, const PieceLook& look, float y, const float* xs, int n) {
  const Color wood = look.f.second;
  for (int i = 0; i < n; ++i) {
    float x = xs[i];
    switch (look.style) {
      case RoomStyle::MeadowFarm:
        turnedLeg(p, {x, y}, 46.f, 24.f, wood);
        break;
      case RoomStyle::Seaside:
        // 280 is the middle of the 560-wide sofa, so legs on either side splay outward.
        taperedLeg(p, {x, y}, 48.f, 18.f, x < 280.f ? -8.f : 8.f, wood);
        break;
      case RoomStyle::Forest:
        p.fillEllipse({x, y + 20.f}, {20.f, 18.f}, Paint::solid(darken(wood, 0.1f)));
        break;
      case RoomStyle::Mountain:
        woodBox(p, {x - 14.f, y, 28.f, 46.f}, 6.f, wood, false);
        break;
      case RoomStyle::Snow:
        p.fillEllipse({x, y + 16.f}, {18.f, 14.f}, Paint::solid(wood));
        break;
    }
  }
}
}  // namespace

// Paints from back to front in fixed coordinates and ignores the size it is passed; fitting the
// picture is left to the painter's transform. Moving a step changes what hides what: the legs go
// under the base, the cushions over the back, and the arms over the ends of the seat.
void sofa(Painter& p, const PieceLook& look, Vec2) {
  const Color main = look.f.main, accent = look.f.accent;
  Tones m = tones(main);
  floorShadow(p, {280, 342}, {272, 18}, 0.3f);
  const float legX[4] = {62, 498, 150, 410};
  // The legs start at y 298 and the base, drawn later, reaches down to 306, so it hides where they
  // join.
  sofaLegs(p, look, 298.f, legX, 2);

  // The back.
  Rect back{34, 46, 492, 214};
  Path backShape;
  // The curved outline peaks at about y 45.5, close to the top of `back`, which still places the
  // gradient and highlight for this style.
  if (look.style == RoomStyle::MeadowFarm) {
    backShape.moveTo({34, 260});
    backShape.lineTo({34, 120});
    backShape.cubicTo({60, 70}, {150, 80}, {200, 62});
    backShape.cubicTo({240, 40}, {320, 40}, {360, 62});
    backShape.cubicTo({410, 80}, {500, 70}, {526, 120});
    backShape.lineTo({526, 260});
    backShape.close();
  } else {
    float radius = look.style == RoomStyle::Snow ? 70.f : look.style == RoomStyle::Forest ? 40.f : 26.f;
    // Must happen before the outline is built: the shape, gradient, highlight and tufts below all
    // read the lowered rectangle.
    if (look.style == RoomStyle::Forest) back = {34, 80, 492, 180};
    backShape = Path::roundedRect(back, radius);
  }
  p.fill(backShape, Paint::linear({0, back.y}, {0, back.y + back.h}, m.base, m.shade));
  p.fill(Path::roundedRect({back.x + 40, back.y + 14, back.w - 80, 16}, 8), Paint::solid(Color{1, 1, 1, 0.2f}));
  if (look.style == RoomStyle::Forest)
    seatTufts(p, {back.x + 60, back.y + 30, back.w - 120, back.h - 60}, 40.f, m.deep);
  if (look.style == RoomStyle::Seaside) seatStripes(p, backShape, back, accent);
  if (look.style == RoomStyle::Mountain) {
    woodBox(p, {24, 30, 512, 30}, 12.f, look.f.second);
  }
  // Back cushions for the soft sofas.
  if (look.style != RoomStyle::Forest) {
    for (int i = 0; i < 2; ++i) {
      // The two cushions span x 96 to 278 and 282 to 464: a gap of 4 in the middle, and outer
      // edges that meet the arms exactly.
      Rect c{96.f + float(i) * 186.f, 92.f, 182.f, 120.f};
      softBox(p, c, look.style == RoomStyle::Snow ? 46.f : 26.f, lighten(main, 0.04f));
      if (look.style == RoomStyle::Seaside) seatStripes(p, Path::roundedRect(c, 26.f), c, accent);
    }
  }

  // Base, then the seat cushions resting on it.
  Rect base{24, 252, 512, 54};
  softBox(p, base, 18.f, m.shade);
  if (look.style == RoomStyle::MeadowFarm) {
    Path ruffle;
    // Circles of radius 17 every 32 pixels overlap slightly. The band below fills in their upper
    // halves, which leaves a scalloped edge hanging below y 298.
    for (float x = 30; x < 530; x += 32) ruffle.addCircle({x + 16.f, 298.f}, 17.f);
    p.fill(ruffle, Paint::solid(accent));
    p.fill(Path::rect({24, 282, 512, 16}), Paint::solid(accent));
    p.line({24, 282}, {536, 282}, 3.f, Paint::solid(darken(accent, 0.15f)));
  }
  for (int i = 0; i < 2; ++i) {
    // The seat shares the middle gap of the back cushions, but its outer 14 pixels on each side
    // disappear under the arms. It overlaps the base by 18 pixels, so it seems to rest on it.
    Rect c{82.f + float(i) * 200.f, 200.f, 196.f, 70.f};
    softBox(p, c, look.style == RoomStyle::Snow ? 34.f : 20.f, lighten(main, 0.1f));
    if (look.style == RoomStyle::Seaside) seatStripes(p, Path::roundedRect(c, 20.f), c, accent);
  }

  // Pillows against the back, then the arms in front of them.
  Color pil = look.style == RoomStyle::Seaside ? look.live(Color::hex("#FFFFFF")) : accent;
  pillow(p, {150, 168}, {56, 48}, -0.2f, pil);
  if (look.style != RoomStyle::Forest)
    pillow(p, {410, 168}, {56, 48}, 0.2f, look.style == RoomStyle::Snow ? lighten(main, 0.35f) : pil);
  if (look.style == RoomStyle::MeadowFarm) {
    flower(p, {150, 168}, 9.f, main, look.live(Color::hex("#FFD21F")));
    flower(p, {410, 168}, 9.f, main, look.live(Color::hex("#FFD21F")));
  }
  if (look.style == RoomStyle::Mountain) {
    p.fill(heart({150, 170}, 34.f), Paint::solid(main));
    p.fill(heart({410, 170}, 34.f), Paint::solid(main));
  }
  float armTop = look.style == RoomStyle::Forest ? 98.f : 140.f;
  // The height is worked out from the top so that both arms end at y 306, level with the base: 166
  // high from 140, or 208 from 98 for Forest.
  sofaArm(p, look, {0, armTop, 96, 306 - armTop}, true);
  sofaArm(p, look, {464, armTop, 96, 306 - armTop}, false);
  // Drawn last because it lies over the right arm; it also covers 16 pixels of the seat beside it.
  if (look.style == RoomStyle::Snow) seatThrow(p, {448, 150, 112, 150}, accent);
}

// Draws a separate chair for each style around the middle line x 175, sharing just the colours and
// the floor shadow. Within each case the order is the stacking order, so a part moved up may
// vanish behind a cushion or an arm.
void armchair(Painter& p, const PieceLook& look, Vec2) {
  const Color main = look.f.main, accent = look.f.accent, wood = look.f.second;
  Tones m = tones(main);
  floorShadow(p, {175, 402}, {168, 16}, 0.3f);
  switch (look.style) {
    case RoomStyle::MeadowFarm: {  // a wingback
      turnedLeg(p, {62, 350}, 52.f, 24.f, wood);
      turnedLeg(p, {288, 350}, 52.f, 24.f, wood);
      Path wings;
      wings.moveTo({40, 330});
      wings.lineTo({24, 150});
      wings.cubicTo({10, 80}, {60, 40}, {110, 40});
      wings.cubicTo({140, 20}, {210, 20}, {240, 40});
      wings.cubicTo({290, 40}, {340, 80}, {326, 150});
      wings.lineTo({310, 330});
      wings.close();
      p.fill(wings, Paint::linear({0, 20}, {0, 330}, m.base, m.shade));
      softBox(p, {70, 70, 210, 200}, 40.f, lighten(main, 0.05f));
      softBox(p, {36, 300, 278, 58}, 18.f, m.shade);
      Path ruffle;
      for (float x = 40; x < 310; x += 30) ruffle.addCircle({x + 15.f, 352.f}, 16.f);
      p.fill(ruffle, Paint::solid(accent));
      p.fill(Path::rect({36, 336, 278, 16}), Paint::solid(accent));
      softBox(p, {62, 250, 226, 66}, 20.f, lighten(main, 0.1f));
      pillow(p, {175, 205}, {58, 46}, 0.08f, accent);
      flower(p, {175, 205}, 10.f, main, look.live(Color::hex("#FFD21F")));
      // The arms come last so that they cover the ends of the ruffle and the sides of the seat
      // cushion. They mirror each other: 8 to 78 and 272 to 342.
      softBox(p, {8, 200, 70, 150}, 32.f, main);
      softBox(p, {272, 200, 70, 150}, 32.f, main);
      break;
    }
    case RoomStyle::Seaside: {  // a round wicker chair with a cushion
      Path body;
      body.moveTo({30, 360});
      body.cubicTo({0, 250}, {10, 70}, {175, 50});
      body.cubicTo({340, 70}, {350, 250}, {320, 360});
      body.close();
      Rect box{0, 40, 350, 330};
      seatWicker(p, body, box, wood);
      p.fillEllipse({175, 240}, {120, 150}, Paint::solid(darken(wood, 0.3f).withAlpha(0.45f)));
      softBox(p, {70, 110, 210, 170}, 50.f, main);
      softBox(p, {50, 262, 250, 74}, 30.f, lighten(main, 0.08f));
      // Uses the same rectangle and radius as the cushion above, so the accent line follows its
      // edge like piping.
      p.stroke(Path::roundedRect({50, 262, 250, 74}, 30.f), 4.f, Paint::solid(accent));
      pillow(p, {175, 200}, {54, 44}, -0.1f, accent);
      taperedLeg(p, {90, 352}, 44.f, 16.f, -10.f, darken(wood, 0.1f));
      taperedLeg(p, {260, 352}, 44.f, 16.f, 10.f, darken(wood, 0.1f));
      break;
    }
    case RoomStyle::Forest: {  // a leather club chair with brass studs
      p.fillEllipse({70, 378}, {22, 18}, Paint::solid(darken(wood, 0.1f)));
      p.fillEllipse({280, 378}, {22, 18}, Paint::solid(darken(wood, 0.1f)));
      Path back = Path::roundedRect({36, 90, 278, 220}, 60.f);
      p.fill(back, Paint::linear({0, 90}, {0, 310}, m.base, m.shade));
      seatTufts(p, {80, 120, 190, 140}, 40.f, m.deep);
      softBox(p, {30, 300, 290, 70}, 22.f, m.shade);
      softBox(p, {72, 256, 206, 66}, 22.f, lighten(main, 0.08f));
      for (float x : {0.f, 262.f}) {
        softBox(p, {x, 170, 88, 200}, 40.f, main);
        p.fillEllipse({x + 44.f, 196}, {50, 30}, Paint::linear({0, 166}, {0, 226}, m.light, m.base));
        // Six studs 22 apart run from y 236 to 346, below the rolled top and inside the arm, which
        // ends at 370.
        for (int i = 0; i < 6; ++i) p.fillCircle({x + 44.f, 236.f + float(i) * 22.f}, 4.f, Paint::solid(accent));
      }
      designkit::sheen(p, {120, 130}, {40, 10}, -0.1f, 0.3f);
      break;
    }
    case RoomStyle::Mountain: {  // a rocking chair
      Tones w = tones(wood);
      Path rocker;
      rocker.moveTo({-4, 360});
      rocker.quadTo({175, 418}, {354, 360});
      p.stroke(rocker, 18.f, Paint::solid(w.shade));
      // The narrower light stroke over the 18-pixel one leaves a darker edge of 4 pixels on both
      // sides of the runner.
      p.stroke(rocker, 10.f, Paint::solid(w.light));
      for (float x : {66.f, 284.f}) p.line({x, 300}, {x + (x < 175.f ? -10.f : 10.f), 378}, 18.f, Paint::solid(w.base));
      for (float x : {52.f, 298.f}) woodBox(p, {x - 14.f, 20, 28, 300}, 10.f, wood);
      woodBox(p, {30, 14, 290, 44}, 18.f, wood);
      // The back cushion covers these slats from y 80 to 230, so they show just above and below
      // it.
      for (int i = 0; i < 4; ++i) woodBox(p, {92.f + float(i) * 46.f, 56, 18, 200}, 6.f, darken(wood, 0.05f), false);
      softBox(p, {70, 80, 210, 150}, 30.f, main);
      p.fill(heart({175, 156}, 54.f), Paint::solid(accent));
      woodBox(p, {24, 284, 302, 26}, 10.f, wood);
      softBox(p, {40, 252, 270, 46}, 20.f, lighten(main, 0.08f));
      for (float x : {4.f, 290.f}) woodBox(p, {x, 196, 56, 22}, 10.f, wood);
      break;
    }
    case RoomStyle::Snow: {  // a puffy tub chair with a fluffy throw
      p.fillEllipse({90, 384}, {20, 14}, Paint::solid(wood));
      p.fillEllipse({260, 384}, {20, 14}, Paint::solid(wood));
      Path tub;
      tub.moveTo({20, 300});
      tub.cubicTo({0, 120}, {80, 40}, {175, 40});
      tub.cubicTo({270, 40}, {350, 120}, {330, 300});
      // The curve closes the bottom well above its control points: it gets down to y 367.5, not
      // 390.
      tub.cubicTo({330, 390}, {20, 390}, {20, 300});
      tub.close();
      p.fill(tub, Paint::linear({0, 40}, {0, 380}, m.light, m.shade));
      softBox(p, {70, 90, 210, 190}, 70.f, lighten(main, 0.06f));
      softBox(p, {56, 262, 238, 70}, 34.f, lighten(main, 0.12f));
      pillow(p, {130, 210}, {52, 44}, -0.2f, accent);
      seatThrow(p, {230, 170, 96, 150}, lighten(accent, 0.1f));
      designkit::sheen(p, {100, 90}, {40, 14}, -0.5f, 0.35f);
      break;
    }
  }
}

}  // namespace pv::villageart::roompaint

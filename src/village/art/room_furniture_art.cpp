// The table and the shelf of each room. Canonical boxes: table 410×250, shelf 290×700.
#include <cmath>

#include "village/art/room_piece_painters.h"

namespace pv::villageart::roompaint {

namespace {

// Five stems fan out from a point inside the vase, and the body is painted last to hide where they
// meet. The foot is the bottom centre of the vase, so callers pass a point on the table top.
void tableVase(Painter& p, const PieceLook& look, Vec2 foot, Color vase) {
  Tones v = tones(vase);
  for (int i = 0; i < 5; ++i) {
    // Angles step by 0.45 radians around straight up, which is minus half pi because y grows
    // downwards. The middle stem (i = 2) ends 58 + 40 = 98 above the foot, and the outer ones
    // about 55 to the side and 83 up.
    float a = -kPi * 0.5f + (float(i) - 2.f) * 0.45f;
    Vec2 tip = foot + Vec2{std::cos(a) * 70.f, -58.f + std::sin(a) * 40.f};
    p.line(foot + Vec2{0, -40}, tip, 3.f, Paint::solid(look.leafDark()));
    flower(p, tip, 9.f, look.live(i % 2 ? Color::hex("#FF6F91") : Color::hex("#FFD21F")),
           look.live(Color::hex("#FFF4DC")));
  }
  Path body;
  body.moveTo({foot.x - 14, foot.y - 46});
  body.lineTo({foot.x + 14, foot.y - 46});
  body.cubicTo({foot.x + 12, foot.y - 30}, {foot.x + 30, foot.y - 20}, {foot.x + 24, foot.y});
  body.lineTo({foot.x - 24, foot.y});
  body.cubicTo({foot.x - 30, foot.y - 20}, {foot.x - 12, foot.y - 30}, {foot.x - 14, foot.y - 46});
  body.close();
  p.fill(body, Paint::linear({foot.x - 24, 0}, {foot.x + 24, 0}, v.light, v.shade));
}

// The foot is the bottom centre of a mug 44 wide and 48 high. The drink and then the two blobs of
// cream go on last, and the cream rises up to 8 above the rim.
void tableMug(Painter& p, Vec2 foot, Color c, Color cream) {
  Tones t = tones(c);
  p.fillRoundedRect({foot.x - 22, foot.y - 48, 44, 48}, 8.f,
                    Paint::linear({foot.x - 22, 0}, {foot.x + 22, 0}, t.light, t.shade));
  p.strokeCircle({foot.x + 24, foot.y - 26}, 11.f, 6.f, Paint::solid(t.shade));
  p.fillEllipse({foot.x, foot.y - 46}, {19, 5}, Paint::solid(Color::hex("#7A4A2E")));
  p.fillCircle({foot.x - 6, foot.y - 50}, 6.f, Paint::solid(cream));
  p.fillCircle({foot.x + 6, foot.y - 49}, 5.f, Paint::solid(cream));
}

// Stands books on baseY from x0 towards x1 until the next one no longer fits. Width, height and
// lean are read from scatter with seed, seed + 1 and seed + 2, so rows whose seeds are less than
// three apart share some of their numbers.
void shelfBooks(Painter& p, const PieceLook& look, float x0, float x1, float baseY, float maxH, int seed) {
  const Color spines[5] = {look.f.accent, look.f.second, look.live(Color::hex("#4CC35A")),
                           look.live(Color::hex("#FFD21F")), look.live(Color::hex("#5AA9E6"))};
  float x = x0;
  int i = 0;
  // Both branches below move x on by more than the width of the book, which is what ends the loop.
  // The check against x1 comes before any drawing, so a book that would stick out is dropped and
  // the end of the row stays empty.
  while (x < x1 - 14.f) {
    float w = 16.f + 10.f * designkit::scatter(i, seed);
    float h = maxH * (0.7f + 0.3f * designkit::scatter(i, seed + 1));
    if (x + w > x1) break;
    // Neighbouring books take consecutive entries of the list, and the seed shifts where the row
    // begins: seed 4 starts at the fifth colour, then wraps to the first. The seed must not be
    // negative, as the index would be too.
    Color c = spines[(i + seed) % 5];
    Tones t = tones(c);
    // A book leans only when at least 30 is free after it. It turns about its lower right corner,
    // which stays on the shelf, and the next book then starts 24 further on instead of 2 to leave
    // room for the tilt.
    bool lean = designkit::scatter(i, seed + 2) > 0.85f && x + w + 30.f < x1;
    if (lean) {
      designkit::turned(p, {x + w, baseY}, 0.35f, [&] {
        p.fillRoundedRect({x, baseY - h, w, h}, 2.5f, Paint::linear({x, 0}, {x + w, 0}, t.light, t.shade));
      });
      x += w + 24.f;
    } else {
      p.fillRoundedRect({x, baseY - h, w, h}, 2.5f, Paint::linear({x, 0}, {x + w, 0}, t.light, t.shade));
      p.line({x + 3, baseY - h * 0.8f}, {x + w - 3, baseY - h * 0.8f}, 2.f, Paint::solid(Color{1, 1, 1, 0.45f}));
      x += w + 2.f;
    }
    ++i;
  }
}

// Discs are laid from large to small, so each leaves a ring of the one beneath. The coloured band
// is centred on 0.78 r and is 0.1 r wide: for r = 32 it runs from about 23.4 to 26.6.
void shelfPlate(Painter& p, Vec2 c, float r, Color rim, Color ground) {
  p.fillCircle(c, r, Paint::solid(darken(ground, 0.12f)));
  p.fillCircle(c, r * 0.92f, Paint::solid(ground));
  p.strokeCircle(c, r * 0.78f, r * 0.1f, Paint::solid(rim));
  p.fillCircle(c, r * 0.3f, Paint::solid(rim.withAlpha(0.6f)));
}

// A fan standing on a point 0.4 r below the centre, so a shell rests on a board when c.y + 0.4 r
// meets the board's top.
void shelfShell(Painter& p, Vec2 c, float r, Color col) {
  Path s;
  s.moveTo({c.x, c.y + r * 0.4f});
  for (int i = 0; i <= 8; ++i) {
    // Going from pi to two pi makes the sine negative, which is the upper half with y growing
    // downwards. Nine points give eight straight edges.
    float a = kPi + float(i) / 8.f * kPi;
    s.lineTo({c.x + std::cos(a) * r, c.y + std::sin(a) * r * 0.9f});
  }
  s.close();
  p.fill(s, Paint::linear({0, c.y - r}, {0, c.y + r * 0.4f}, lighten(col, 0.3f), col));
  // The ribs divide the half turn into sixths and leave out 0 and 6, which would lie along the
  // rim's two ends.
  for (int i = 1; i < 6; ++i) {
    float a = kPi + float(i) / 6.f * kPi;
    p.line({c.x, c.y + r * 0.3f}, {c.x + std::cos(a) * r * 0.9f, c.y + std::sin(a) * r * 0.8f}, 1.8f,
           Paint::solid(darken(col, 0.25f)));
  }
}

}  // namespace

// Each style paints its supports first, then the top that hides their upper ends, then the things
// standing on it. There is no default case: a style without one of its own would get just the
// floor shadow.
void table(Painter& p, const PieceLook& look, Vec2) {
  const Color top = look.f.main, legs = look.f.second, accent = look.f.accent;
  Tones t = tones(top);
  floorShadow(p, {205, 236}, {190, 14}, 0.3f);
  switch (look.style) {
    case RoomStyle::MeadowFarm: {
      turnedLeg(p, {70, 140}, 96.f, 26.f, legs);
      turnedLeg(p, {340, 140}, 96.f, 26.f, legs);
      turnedLeg(p, {205, 150}, 80.f, 22.f, darken(legs, 0.15f));
      // The thick round top is built from three shapes: a lower ellipse, a band joining the widest
      // points (205 ± 192 gives 13 to 397) and the lit upper ellipse. Moving or resizing one means
      // changing the others. The snow table is made the same way.
      p.fillEllipse({205, 134}, {192, 34}, Paint::solid(t.shade));
      p.fill(Path::rect({13, 118, 384, 18}), Paint::solid(t.shade));
      p.fillEllipse({205, 118}, {192, 34}, Paint::linear({0, 84}, {0, 152}, t.light, t.base));
      tableVase(p, look, {150, 118}, accent);
      p.fillEllipse({280, 116}, {40, 9}, Paint::solid(look.live(Color::hex("#FFFFFF"))));
      p.fillEllipse({280, 112}, {22, 5}, Paint::solid(look.live(Color::hex("#E8524A"))));
      break;
    }
    case RoomStyle::Seaside: {
      taperedLeg(p, {40, 130}, 104.f, 22.f, -10.f, legs);
      taperedLeg(p, {370, 130}, 104.f, 22.f, 10.f, legs);
      woodBox(p, {10, 106, 390, 34}, 10.f, top);
      p.fill(Path::rect({14, 108, 382, 6}), Paint::solid(Color{1, 1, 1, 0.35f}));
      // A jar of shells and a starfish.
      Tones g = tones(accent);
      // The glass is translucent and goes down before the shells, so these keep their full colour.
      // The lid comes after them and covers the top of the jar.
      p.fillRoundedRect({120, 36, 70, 72}, 14.f, Paint::solid(g.light.withAlpha(0.55f)));
      shelfShell(p, {140, 96}, 14.f, look.live(Color::hex("#FFB8A8")));
      shelfShell(p, {168, 92}, 12.f, look.live(Color::hex("#FFE0A0")));
      p.fillRoundedRect({116, 28, 78, 14}, 6.f, Paint::solid(g.base));
      p.fill(Path().addStar({270, 92}, 26.f, 11.f, 5, 0.2f), Paint::solid(look.live(Color::hex("#FF8A5A"))));
      break;
    }
    case RoomStyle::Forest: {  // a log slice on a stump
      Tones b = tones(legs);
      p.fillRoundedRect({150, 120, 110, 110}, 18.f, Paint::linear({150, 0}, {260, 0}, b.light, b.deep));
      for (float x : {170.f, 200.f, 232.f}) p.line({x, 130}, {x + 4.f, 220}, 3.f, Paint::solid(b.deep.withAlpha(0.5f)));
      p.fillEllipse({205, 112}, {196, 50}, Paint::solid(b.base));
      p.fill(Path::rect({9, 92, 392, 22}), Paint::solid(b.base));
      p.fillEllipse({205, 92}, {196, 50}, Paint::solid(b.shade));
      p.fillEllipse({205, 90}, {184, 44}, Paint::solid(t.base));
      // Both radii shrink by the same sixths, so the rings keep the flattened shape of the face,
      // from about 31 × 7 up to 153 × 37.
      for (int i = 1; i < 6; ++i)
        p.stroke(Path::ellipse({205, 90}, {184.f * float(i) / 6.f, 44.f * float(i) / 6.f}), 2.f, Paint::solid(t.shade));
      // A candle in a little holder and a pine cone.
      Tones a = tones(accent);
      p.fillEllipse({140, 84}, {28, 8}, Paint::solid(a.shade));
      p.fillRoundedRect({128, 40, 24, 44}, 5.f, Paint::solid(look.live(Color::hex("#FFF4DC"))));
      // The candle itself is drawn in either look, but its flame and glow only once the piece is
      // coloured.
      if (!look.plain) {
        designkit::glow(p, {140, 28}, 30.f, Color::hex("#FFD86090"));
        p.fillEllipse({140, 28}, {6, 12}, Paint::solid(Color::hex("#FFB020")));
      }
      p.fillEllipse({270, 74}, {26, 18}, Paint::solid(look.live(Color::hex("#8A5A2B"))));
      for (int i = 0; i < 3; ++i)
        p.line({252.f + float(i) * 14.f, 64}, {258.f + float(i) * 14.f, 86}, 3.f,
               Paint::solid(darken(look.live(Color::hex("#8A5A2B")), 0.3f)));
      break;
    }
    case RoomStyle::Mountain: {  // planks on crossed legs, a teapot and a cup
      Tones l = tones(legs);
      // Each pass draws one pair of crossed legs. Their upper ends at y 130 lie behind the planks,
      // which cover 104 to 138 and are painted next.
      for (float x : {80.f, 330.f}) {
        p.line({x - 40.f, 232}, {x + 40.f, 130}, 20.f, Paint::solid(l.base));
        p.line({x + 40.f, 232}, {x - 40.f, 130}, 20.f, Paint::solid(l.shade));
      }
      // Three planks of 130 fill x 10 to 400 without a gap, and the darker middle one makes the
      // joints visible.
      for (int i = 0; i < 3; ++i)
        woodBox(p, {10.f + float(i) * 130.f, 104, 130, 34}, 6.f, i % 2 ? darken(top, 0.06f) : top);
      Tones a = tones(accent);
      p.fillEllipse({170, 70}, {44, 36}, Paint::linear({126, 0}, {214, 0}, a.light, a.shade));
      p.line({210, 66}, {240, 48}, 9.f, Paint::solid(a.shade));
      p.strokeCircle({128, 70}, 16.f, 6.f, Paint::solid(a.shade));
      p.fillEllipse({170, 36}, {20, 7}, Paint::solid(a.shade));
      p.fillCircle({170, 28}, 7.f, Paint::solid(a.base));
      p.fill(heart({170, 74}, 20.f), Paint::solid(look.live(Color::hex("#FFF4DC"))));
      tableMug(p, {290, 104}, look.live(Color::hex("#FFF4DC")), look.live(Color::hex("#FFFFFF")));
      break;
    }
    case RoomStyle::Snow: {  // a round table on a pedestal with two mugs of cocoa
      Tones l = tones(legs);
      p.fillRoundedRect({186, 120, 38, 96}, 10.f, Paint::linear({186, 0}, {224, 0}, l.light, l.shade));
      p.fillEllipse({205, 222}, {90, 16}, Paint::solid(l.shade));
      p.fillEllipse({205, 122}, {192, 34}, Paint::solid(t.shade));
      p.fill(Path::rect({13, 104, 384, 18}), Paint::solid(t.shade));
      p.fillEllipse({205, 104}, {192, 34}, Paint::linear({0, 70}, {0, 138}, t.light, t.base));
      tableMug(p, {150, 106}, accent, look.live(Color::hex("#FFFFFF")));
      tableMug(p, {250, 110}, lighten(accent, 0.3f), look.live(Color::hex("#FFFFFF")));
      // Steam rises from just above the mugs when the piece is coloured. The control points lie on
      // opposite sides of x, which gives each wisp its S shape.
      if (!look.plain)
        for (float x : {146.f, 246.f}) {
          Path steam;
          steam.moveTo({x, 48});
          steam.cubicTo({x - 12, 34}, {x + 12, 22}, {x, 6});
          p.stroke(steam, 4.f, Paint::solid(Color{1, 1, 1, 0.7f}));
        }
      break;
    }
  }
}

// Paints the carcass and its dark inside, then the contents and boards, and last the top and
// plinth, which cover the ends of the inside. Styles without a case of their own get the bookcase,
// and among the room plans that is the forest lodge, since the mountain and snow rooms have a
// fireplace in this place.
void shelf(Painter& p, const PieceLook& look, Vec2) {
  const Color body = look.f.main, trim = look.f.second, accent = look.f.accent;
  Tones b = tones(body);
  floorShadow(p, {145, 690}, {150, 12}, 0.3f);
  // The carcass: sides, top and plinth, the inside a shade deeper.
  woodBox(p, {10, 100, 270, 580}, 10.f, body, look.style == RoomStyle::Forest);
  // The dresser is open just down to 420, where its lower board covers the edge and the cupboard
  // doors follow from 432. Elsewhere the inside runs to 660, under the plinth that begins at 656.
  const float openBottom = look.style == RoomStyle::MeadowFarm ? 420.f : 660.f;
  p.fillRoundedRect({28, 118, 234, openBottom - 118.f}, 6.f, Paint::solid(b.deep));
  p.fill(Path::rect({28, 118, 234, 18}), Paint::solid(Color{0, 0, 0, 0.15f}));
  switch (look.style) {
    case RoomStyle::MeadowFarm: {  // a dresser: plates on the shelves, a cupboard below
      for (int s = 0; s < 2; ++s) {
        float y = 270.f + float(s) * 150.f;
        for (int i = 0; i < 3; ++i)
          shelfPlate(p, {70.f + float(i) * 76.f, y - 62.f}, 32.f, accent, look.live(Color::hex("#FFFFFF")));
        board(p, {24, y - 8.f, 242, 16}, trim);
      }
      for (int d = 0; d < 2; ++d) {
        Rect door{24.f + float(d) * 123.f, 432, 119, 222};
        p.fillRoundedRect(door, 8.f, Paint::linear({0, door.y}, {0, door.y + door.h}, b.light, b.shade));
        p.strokeRoundedRect({door.x + 14, door.y + 16, door.w - 28, door.h - 32}, 6.f, 4.f,
                            Paint::solid(b.deep.withAlpha(0.5f)));
        // Both knobs sit 18 from the middle gap: the left door has its knob at x 125, near its
        // right edge, and the right door at x 165, near its left.
        p.fillCircle({door.x + (d ? 18.f : door.w - 18.f), door.y + 110.f}, 8.f,
                     Paint::solid(look.live(Color::hex("#E2B65A"))));
      }
      break;
    }
    case RoomStyle::Seaside: {  // white shelves with shells, a jar, a boat and books
      shelfShell(p, {80, 236}, 30.f, look.live(Color::hex("#FFB8A8")));
      shelfShell(p, {150, 240}, 22.f, look.live(Color::hex("#FFE0A0")));
      p.fillRoundedRect({190, 166, 54, 82}, 12.f, Paint::solid(lighten(accent, 0.3f).withAlpha(0.75f)));
      p.fillRoundedRect({186, 158, 62, 14}, 6.f, Paint::solid(accent));
      shelfBooks(p, look, 40, 250, 382, 110, 4);
      Tones a = tones(accent);
      Path hull;
      hull.moveTo({50, 486});
      hull.lineTo({210, 486});
      hull.lineTo({184, 516});
      hull.lineTo({76, 516});
      hull.close();
      p.line({130, 486}, {130, 404}, 5.f, Paint::solid(look.live(Color::hex("#8A5A2B"))));
      Vec2 sail[3] = {{136, 406}, {136, 480}, {196, 480}};
      p.fillPolygon(sail, Paint::solid(look.live(Color::hex("#FFFFFF"))));
      Vec2 sail2[3] = {{124, 420}, {124, 480}, {80, 480}};
      p.fillPolygon(sail2, Paint::solid(look.live(Color::hex("#FFF4DC"))));
      p.fill(hull, Paint::linear({0, 486}, {0, 516}, a.light, a.shade));
      p.fill(Path().addStar({206, 618}, 32.f, 13.f, 5, 0.3f), Paint::solid(look.live(Color::hex("#FF8A5A"))));
      // This row stops at x 150 to leave room for the starfish, which reaches from 174 to 238.
      shelfBooks(p, look, 40, 150, 652, 100, 9);
      // The boards start at y 247, 382 and 517, matching the feet of the shells, books and boat.
      // They are painted after them, so a foot that dips slightly below the line is hidden.
      for (int s = 0; s < 3; ++s) board(p, {24, 247.f + float(s) * 135.f, 242, 16}, trim);
      break;
    }
    default: {  // a bookcase full of books, a plant on top
      for (int s = 0; s < 4; ++s) {
        float y = 255.f + float(s) * 135.f;
        // The books stand on y 247, 382, 517 and 652. Seeds 1, 4, 7 and 10 are three apart because
        // a row uses three in sequence, so no two rows share a pattern. The last row needs no
        // board, as the plinth carries it.
        shelfBooks(p, look, 36, 254, y - 8.f, 108.f, s * 3 + 1);
        if (s < 3) board(p, {24, y - 8.f, 242, 16}, darken(body, 0.05f));
      }
      break;
    }
  }
  woodBox(p, {0, 84, 290, 34}, 10.f, trim, false);
  woodBox(p, {4, 656, 282, 34}, 8.f, trim, false);
  // A little potted plant on top.
  Vec2 pot{214, 84};
  // The leaves start 22 above the pot's foot and are painted before it, so the pot hides where
  // they join. The pot's rectangle below has its own fixed numbers centred on x 214 and has to be
  // moved together with this point.
  for (int i = 0; i < 5; ++i) {
    float a = -kPi * 0.5f + (float(i) - 2.f) * 0.5f;
    p.fill(leafShape(pot + Vec2{0, -22}, pot + Vec2{std::cos(a) * 50.f, -22.f + std::sin(a) * 46.f}, 18.f),
           Paint::solid(i % 2 ? look.leaf() : look.leafDark()));
  }
  Tones a = tones(accent);
  p.fillRoundedRect({192, 56, 44, 30}, 6.f, Paint::linear({192, 0}, {236, 0}, a.light, a.shade));
}

}  // namespace pv::villageart::roompaint

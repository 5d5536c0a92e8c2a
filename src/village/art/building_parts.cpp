/*
 * Paints the pieces of a building picture straight onto a Painter, each as a stack of flat shapes
 * laid back to front, so the order of calls inside a function decides what covers what. Larger
 * pieces are built from smaller ones: footings and chimneys start from the wall fill, both window
 * kinds share one pane painter, and lamp posts end in a lantern. Nothing is kept between calls
 * except the painter's clip, which the helpers that set it also clear, so a caller that needs
 * clipping must set it again afterwards. Most colours go through the Ink; a few are chosen by
 * testing for dusk and handed to Paint directly.
 */
#include "village/art/building_parts.h"

#include <algorithm>
#include <cmath>

#include "bubbles/art/art_kit.h"

namespace pv::villageart::parts {

namespace partpaint {
using kit::darken;
using kit::lighten;
using kit::polygon;

const Color kSiteDark = Color::hex("#3E2C22");    // an opening with nothing fitted yet
const Color kScaffold = Color::hex("#D9A25F");
const Color kScaffoldDark = Color::hex("#A8733C");
const Color kLampGlass = Color::hex("#FFE7A0");
const Color kLampWarm = Color::hex("#FFC65A");

// stringLights() picks from this table with `% 6`, so its length and that modulus must change
// together.
const Color kBulbs[] = {Color::hex("#FF5A6E"), Color::hex("#FFD23F"), Color::hex("#4CC35A"),
                        Color::hex("#5AA9E6"), Color::hex("#FF9A1F"), Color::hex("#B36BFF")};
// Indexed as `(i + seed) % 5` by flowerBox(), bush() and flowerRow(). The length must stay in step
// with that 5, and seeds must not be negative, because the remainder of a negative int is negative
// and would index before the table.
const Color kPetals[] = {Color::hex("#FF6F91"), Color::hex("#FFD21F"), Color::hex("#FFFFFF"), Color::hex("#B97BFF"),
                         Color::hex("#FF8A3D")};

// A wooden bar from a to b, `w` thick, with a lighter top edge.
void partBar(Painter& p, const Ink& ink, Vec2 a, Vec2 b, float w, Color wood) {
  // The highlight moves straight up rather than square to the bar, so it reads as a top edge on
  // level or gently sloping bars. At `w` 10 it is 3 thick and centred 2.2 above the axis, well
  // inside the bar's half width of 5.
  p.line(a, b, w, ink.solid(wood));
  p.line(a + Vec2{0, -w * 0.22f}, b + Vec2{0, -w * 0.22f}, w * 0.3f, ink.solid(lighten(wood, 0.3f)));
}

// Upright sides closed by a half circle as wide as the rectangle, so the top of the arch touches
// `r.y`. A 100 by 160 opening has sides 110 high under a radius of 50. The height must be at least
// half the width, or the arch would spring from below the foot.
Path partArched(Rect r) {
  float rad = r.w * 0.5f;
  Path a;
  a.moveTo({r.x, r.y + r.h});
  a.lineTo({r.x, r.y + rad});
  a.arc({r.x + rad, r.y + rad}, {rad, rad}, kPi, 2.f * kPi);
  a.lineTo({r.x + r.w, r.y + r.h});
  a.close();
  return a;
}

// Paints what fills an opening, shared by window() and roundWindow(). `pane` is the true outline
// and does the clipping, while `r` must be its bounds, since shade, boards, curtains and streak
// are all placed from it. The frame has to be painted before this and the glazing bars after it.
void partGlass(Painter& p, const Ink& ink, const Path& pane, Rect r, Glass g) {
  switch (g) {
    case Glass::Open:
      p.fill(pane, ink.solid(kSiteDark));
      p.setClip(pane);
      // A darker band over the top quarter gives the hole depth, as if the wall above shaded it.
      p.fill(Path::rect({r.x, r.y, r.w, r.h * 0.25f}), Paint::solid(Color{0, 0, 0, 0.25f}));
      p.clearClip();
      break;
    case Glass::Boarded: {
      p.fill(pane, ink.solid(kSiteDark));
      p.setClip(pane);
      Color wood = Color::hex("#C8914F");
      // The two boards slope opposite ways and cross. Their ends run 6 units past the pane so that
      // the clip cuts them flush with its edge.
      partBar(p, ink, {r.x - 6, r.y + r.h * 0.2f}, {r.x + r.w + 6, r.y + r.h * 0.75f}, r.w * 0.2f, wood);
      partBar(p, ink, {r.x - 6, r.y + r.h * 0.78f}, {r.x + r.w + 6, r.y + r.h * 0.3f}, r.w * 0.2f, darken(wood, 0.08f));
      p.clearClip();
      break;
    }
    case Glass::Glazed: {
      // The dusk test has already picked the final colours, so gradient, curtains and streak use
      // Paint directly and are not passed through the ink.
      if (ink.dusk()) {
        p.fill(pane, Paint::linear({0, r.y}, {0, r.y + r.h}, Color::hex("#FFF0B8"), Color::hex("#FFB347")));
      } else {
        p.fill(pane, Paint::linear({0, r.y}, {0, r.y + r.h}, Color::hex("#D8F2FF"), Color::hex("#86C8F2")));
      }
      p.setClip(pane);
      // Curtains drawn back at both sides.
      Color curtain = ink.dusk() ? Color::hex("#E8735A") : Color::hex("#FF8FA3");
      for (int s = -1; s <= 1; s += 2) {
        float x = s < 0 ? r.x : r.x + r.w;
        // `d` carries the sign of the side, so `x - d` points into the pane for both curtains. In
        // a pane 100 wide each curtain covers 30 at the top, is drawn in by the curve and ends
        // 16.5 wide at the foot. The 2 units of overshoot above and below are clipped away.
        float d = float(s) * r.w * 0.3f;
        Path c;
        c.moveTo({x, r.y - 2});
        c.lineTo({x - d, r.y - 2});
        c.quadTo({x - d * 0.35f, r.y + r.h * 0.5f}, {x - d * 0.55f, r.y + r.h + 2});
        c.lineTo({x, r.y + r.h + 2});
        c.close();
        p.fill(c, Paint::solid(curtain.withAlpha(ink.dusk() ? 0.85f : 0.9f)));
      }
      // The one highlight: a slanted streak of reflected sky.
      float a = ink.dusk() ? 0.25f : 0.6f;
      // The streak leans from lower left to upper right. Its opacity is 0.6 * 0.55 = 0.33 by day
      // and about 0.14 at dusk, when the pane itself is bright.
      p.fill(polygon({{r.x + r.w * 0.2f, r.y + r.h}, {r.x + r.w * 0.45f, r.y + r.h}, {r.x + r.w * 0.95f, r.y},
                      {r.x + r.w * 0.7f, r.y}}),
             Paint::solid(Color{1, 1, 1, a * 0.55f}));
      p.clearClip();
      break;
    }
  }
}

}  // namespace partpaint

using namespace partpaint;

// The rim ellipse sits lower than the top one, so it shows mainly in front, like the thickness of
// the turf. Its lower edge is at 942 against 928 for the top, while at the back the two nearly
// meet, at 850 and 848.
void plot(Painter& p, const Ink& ink, float cx, float halfW, Color top, Color rim) {
  p.fillEllipse({cx, kGround + 16.f}, {halfW + 8.f, 46.f}, ink.solid(rim));
  p.fillEllipse({cx, kGround + 8.f}, {halfW, 40.f}, ink.radial({cx - halfW * 0.3f, kGround - 10.f}, {halfW * 1.3f, 70.f},
                                                                {{0.f, lighten(top, 0.15f)}, {1.f, top}}));
}

// The half width is 0.52 of the span, so the shadow peeps out a little at both ends: a footprint
// from 200 to 800 gets one from 188 to 812.
void contactShadow(Painter& p, const Ink& ink, float x0, float x1) {
  float cx = (x0 + x1) * 0.5f, hw = (x1 - x0) * 0.52f;
  ink.shadow(p, Path::ellipse({cx, kGround + 2.f}, {hw, 20.f}), 0.4f, {0, 4.f}, 14.f);
}

// The footing reaches 8 units below the ground line so no gap shows under it. The darker wall()
// fill goes first because it becomes the mortar seen between the stones. With `h` 60 the stones
// are 54 in size, which gives two rows; the floor of 26 keeps them from vanishing on a low
// footing. Using `x0` as seed varies the pattern between footings that start at different places.
void foundation(Painter& p, const Ink& ink, float x0, float x1, float h, Color stone) {
  Rect r{x0, kGround - h, x1 - x0, h + 8.f};
  Path shape = Path::roundedRect(r, 10.f);
  wall(p, ink, shape, r, darken(stone, 0.18f));
  stones(p, ink, shape, {r.x + 4, r.y + 4, r.w - 8, r.h - 6}, std::max(h * 0.9f, 26.f), stone, int(x0));
}

void scaffold(Painter& p, const Ink& ink, float x0, float x1, float top, int decks) {
  // At least one deck is needed, because the heights below divide by `decks`.
  decks = std::max(decks, 1);
  // Bays are rounded to the count that brings them nearest 170 wide, then stretched to fit
  // exactly. A span of 600 gives 3.5, so 4 bays of 150 and 5 poles.
  int bays = std::max(1, int(std::lround((x1 - x0) / 170.f)));
  float bayW = (x1 - x0) / float(bays);
  for (int k = 1; k <= decks; ++k) {
    // Deck heights split the rise evenly: `k - 1` = 0 is the ground and `k` = `decks` lands
    // exactly on `top`. `top` must be a smaller y than kGround.
    float y = kGround - (kGround - top) * float(k) / float(decks);
    float yBelow = kGround - (kGround - top) * float(k - 1) / float(decks);
    for (int b = 0; b < bays; ++b) {
      float xa = x0 + bayW * float(b), xb = xa + bayW;
      // The braces zigzag along a level, and the same bay leans the other way on the next level.
      bool rising = (b + k) % 2 == 0;
      p.line({xa, rising ? yBelow : y}, {xb, rising ? y : yBelow}, 8.f, ink.solid(kScaffoldDark));
    }
    partBar(p, ink, {x0 - 14.f, y}, {x1 + 14.f, y}, 11.f, kScaffoldDark);
    // The walkway board on the deck, a little proud of the ledger.
    Path board = kit::rounded(x0 - 20.f, y - 20.f, x1 - x0 + 40.f, 15.f, 5.f);
    ink.shadow(p, board, 0.25f, {0, 4}, 4);
    p.fill(board, ink.solid(kScaffold));
    p.fill(kit::rounded(x0 - 20.f, y - 20.f, x1 - x0 + 40.f, 5.f, 3.f), ink.solid(lighten(kScaffold, 0.3f)));
  }
  // Poles come last so they stand in front of braces, ledgers and boards. They rise 30 units above
  // the top deck and end 6 below the ground line, where the base plate covers the foot.
  for (int b = 0; b <= bays; ++b) {
    float x = x0 + bayW * float(b);
    Path pole = kit::rounded(x - 8.f, top - 30.f, 16.f, kGround - top + 36.f, 7.f);
    p.fill(pole, ink.linear({x - 8.f, 0}, {x + 8.f, 0}, lighten(kScaffold, 0.2f), kScaffoldDark));
    p.fillRoundedRect({x - 13.f, kGround - 6.f, 26.f, 10.f}, 4.f, ink.solid("#7C8A99"));  // base plate
  }
}

void ladder(Painter& p, const Ink& ink, Vec2 foot, Vec2 top, float width) {
  Vec2 d = top - foot;
  float len = d.length();
  // `n` is half the ladder's width, square to its run, so it works at any lean. The floor of 1 on
  // the length avoids dividing by zero when foot and top coincide.
  Vec2 n = Vec2{-d.y, d.x} * (width * 0.5f / std::max(len, 1.f));
  Color wood = Color::hex("#C98B4A");
  // Rungs are about 50 apart and the loop leaves out both ends: a ladder 400 long is split into 8
  // and shows 7 rungs. A very short one still gets one in the middle.
  int rungs = std::max(2, int(len / 50.f));
  for (int i = 1; i < rungs; ++i) {
    Vec2 c = foot + d * (float(i) / float(rungs));
    p.line(c - n, c + n, 8.f, ink.solid(darken(wood, 0.12f)));
  }
  // The rails go over the rungs to hide their ends.
  partBar(p, ink, foot - n, top - n, 11.f, wood);
  partBar(p, ink, foot + n, top + n, 11.f, wood);
}

void plankStack(Painter& p, const Ink& ink, Vec2 foot, float w, Color wood) {
  float h = w * 0.09f;
  ink.shadow(p, Path::ellipse(foot, {w * 0.55f, h * 0.8f}), 0.3f, {0, 3}, 6);
  // Planks pile upwards from the foot, shifted left and right in turn so the stack looks laid by
  // hand. At `w` 200 each layer is 18 high and moves 8 to either side; drawing only 0.92 of that
  // height leaves a gap between planks.
  for (int i = 0; i < 4; ++i) {
    float off = (i % 2 ? 1.f : -1.f) * w * 0.04f;
    Rect r{foot.x - w * 0.5f + off, foot.y - h * float(i + 1), w, h * 0.92f};
    Color c = i % 2 ? wood : darken(wood, 0.08f);
    p.fillRoundedRect(r, h * 0.3f, ink.solid(c));
    p.fillRoundedRect({r.x, r.y, r.w, h * 0.28f}, h * 0.14f, ink.solid(lighten(c, 0.25f)));
    p.fillCircle({r.x + r.w - h * 0.5f, r.y + h * 0.46f}, h * 0.3f, ink.solid(lighten(c, 0.35f)));
  }
}

void brickStack(Painter& p, const Ink& ink, Vec2 foot, float w, Color brick) {
  float bw = w / 3.f, bh = bw * 0.45f;
  ink.shadow(p, Path::ellipse(foot, {w * 0.55f, bh * 0.6f}), 0.3f, {0, 3}, 6);
  // A pyramid of 3, 2 and 1 bricks, each row moved in by half a brick so it rests over the joints
  // below. At `w` 150 a brick slot is 50 wide and the second row starts 25 in.
  for (int row = 0; row < 3; ++row)
    for (int i = 0; i < 3 - row; ++i) {
      float x = foot.x - w * 0.5f + bw * (float(i) + float(row) * 0.5f);
      Rect r{x + 2, foot.y - bh * float(row + 1), bw - 4, bh - 3};
      Color c = (i + row) % 2 ? brick : darken(brick, 0.1f);
      p.fillRoundedRect(r, 5.f, ink.solid(c));
      p.fillRoundedRect({r.x + 3, r.y + 2, r.w - 6, 5.f}, 2.5f, ink.solid(lighten(c, 0.28f)));
    }
}

void bucket(Painter& p, const Ink& ink, Vec2 foot, float w) {
  float h = w * 0.9f;
  ink.shadow(p, Path::ellipse(foot, {w * 0.55f, w * 0.12f}), 0.3f, {0, 3}, 5);
  // The handle is drawn first so that the rim ellipse, painted later, covers the two ends where it
  // meets the bucket.
  p.stroke(Path().arc({foot.x, foot.y - h}, {w * 0.42f, h * 0.5f}, kPi, 2.f * kPi), 5.f, ink.solid("#6E7C8C"));
  Path body = polygon({{foot.x - w * 0.5f, foot.y - h}, {foot.x + w * 0.5f, foot.y - h}, {foot.x + w * 0.38f, foot.y},
                       {foot.x - w * 0.38f, foot.y}});
  p.fill(body, ink.linear({foot.x - w * 0.5f, 0}, {foot.x + w * 0.5f, 0}, Color::hex("#B9C8D6"), Color::hex("#7F93A8")));
  p.fillEllipse({foot.x, foot.y - h}, {w * 0.5f, w * 0.12f}, ink.solid("#D8E2EC"));
  p.fillEllipse({foot.x, foot.y - h + 2}, {w * 0.42f, w * 0.08f}, ink.solid("#B8AFA4"));  // mortar
}

// Lays the flat base, then see-through shading inside the clip. `box` must match the bounds of
// `shape`, because the gradients are measured from it. The clip is cleared on return, so chimney()
// sets its own again before adding courses.
void wall(Painter& p, const Ink& ink, const Path& shape, Rect box, Color base) {
  p.fill(shape, ink.solid(base));
  p.setClip(shape);
  // The alpha falls to zero between 45% and 80% of the width, leaving the plain base there. Light
  // fades in from the left edge and shade deepens to the right one.
  p.fill(Path::rect(box), ink.linear({box.x, 0}, {box.x + box.w, 0},
                                     {{0.f, lighten(base, 0.12f).withAlpha(0.7f)}, {0.45f, base.withAlpha(0.f)},
                                      {0.8f, darken(base, 0.1f).withAlpha(0.f)}, {1.f, darken(base, 0.14f).withAlpha(0.9f)}}));
  p.fill(Path::rect({box.x, box.y + box.h - 26.f, box.w, 26.f}),
         ink.vertical(box.y + box.h - 26.f, box.y + box.h, darken(base, 0.2f).withAlpha(0.f), darken(base, 0.2f).withAlpha(0.5f)));
  p.clearClip();
}

// Lines start one `spacing` in and stop before the far edge, so the borders stay bare: 100 in a
// box 250 wide gives lines at 100 and 200. `spacing` must be positive, or the loop would not end.
void boards(Painter& p, const Ink& ink, const Path& shape, Rect box, float spacing, bool vertical, Color line) {
  p.setClip(shape);
  Paint paint = ink.solid(line);
  if (vertical) {
    for (float x = box.x + spacing; x < box.x + box.w; x += spacing) p.line({x, box.y}, {x, box.y + box.h}, 3.5f, paint);
  } else {
    for (float y = box.y + spacing; y < box.y + box.h; y += spacing) p.line({box.x, y}, {box.x + box.w, y}, 3.5f, paint);
  }
  p.clearClip();
}

// Fills the box with rows of uneven stones. The 3 unit margin around each lets the colour beneath
// show as joints, so `shape` should be painted first. `size` must be well above 10, because a row
// is 0.62 of it and loses 6 to the joints: size 26 leaves stones about 10 high.
void stones(Painter& p, const Ink& ink, const Path& shape, Rect box, float size, Color base, int seed) {
  p.setClip(shape);
  float rowH = size * 0.62f;
  int row = 0;
  for (float y = box.y; y < box.y + box.h; y += rowH, ++row) {
    // Rows start left of the box by differing amounts, so the upright joints don't line up and no
    // gap opens at the left edge.
    float x = box.x - (row % 2 ? size * 0.5f : size * 0.15f);
    int i = 0;
    while (x < box.x + box.w) {
      // Width, lighter or darker, and strength of the tint are drawn with `seed`, `seed + 1` and
      // `seed + 2` so they vary independently. For a hash from 0 to 1 the widths run from 0.8 to
      // 1.4 of `size`.
      float w = size * (0.8f + 0.6f * kit::hash01(row * 31 + i, seed));
      Color c = kit::mix(base, kit::hash01(i + row * 7, seed + 1) > 0.5f ? lighten(base, 0.14f) : darken(base, 0.1f),
                         kit::hash01(i * 3 + row, seed + 2));
      Rect r{x + 3.f, y + 3.f, w - 6.f, rowH - 6.f};
      p.fillRoundedRect(r, rowH * 0.35f, ink.solid(c));
      p.fillRoundedRect({r.x + r.w * 0.12f, r.y + 2.f, r.w * 0.5f, rowH * 0.14f}, rowH * 0.07f,
                        ink.solid(lighten(c, 0.3f).withAlpha(0.8f)));
      x += w;
      ++i;
    }
  }
  p.clearClip();
}

void shingles(Painter& p, const Ink& ink, const Path& shape, Rect box, float row, Color line) {
  p.setClip(shape);
  Paint paint = ink.solid(line);
  int r = 0;
  // Each row hangs its curves in the 0.45 `row` above `y`, so the loop goes one row past the box
  // to catch a row that is cut by the bottom edge. With `row` 40 and a box 110 high, the line at
  // 120 still shows from 102 down. `row` must be positive.
  for (float y = box.y + row; y < box.y + box.h + row; y += row, ++r) {
    Path scallops;
    float w = row * 1.3f;
    // Every second row starts half a scallop to the left, so each curve hangs below the joint of
    // two above it.
    for (float x = box.x - (r % 2 ? w * 0.5f : 0.f); x < box.x + box.w; x += w)
      scallops.moveTo({x, y - row * 0.45f}).arc({x + w * 0.5f, y - row * 0.45f}, {w * 0.5f, row * 0.45f}, kPi, 0.f);
    p.stroke(scallops, 3.f, paint);
  }
  p.clearClip();
}

// `r` is the pane alone; frame and sill lie outside it. A pane 120 wide has a frame of 12 all
// round and a sill about 158 wide. The dusk glow comes first so it spreads from behind the frame,
// and the bars follow the glass so that they cross it.
void window(Painter& p, const Ink& ink, Rect r, Color frame, Glass g, bool arched) {
  Vec2 c = r.center();
  if (g == Glass::Glazed && ink.dusk()) kit::glow(p, c, std::max(r.w, r.h) * 1.05f, kLampWarm.withAlpha(0.5f));
  float f = std::max(8.f, r.w * 0.1f);
  Rect outer{r.x - f, r.y - f, r.w + 2 * f, r.h + 2 * f};
  // For an arched window both arches share one centre, since the outer one starts `f` higher and
  // has a radius `f` larger. This keeps the frame equally thick around the curve.
  Path outerPath = arched ? partArched(outer) : Path::roundedRect(outer, f * 1.2f);
  Path pane = arched ? partArched(r) : Path::roundedRect(r, f * 0.6f);
  ink.shadow(p, outerPath, 0.3f, {0, 5}, 5);
  p.fill(outerPath, ink.solid(frame));
  partGlass(p, ink, pane, r, g);
  if (g == Glass::Glazed) {
    Paint mull = ink.solid(frame);
    p.line({c.x, r.y + (arched ? 0.f : 2.f)}, {c.x, r.y + r.h}, f * 0.7f, mull);
    p.line({r.x, r.y + r.h * (arched ? 0.58f : 0.5f)}, {r.x + r.w, r.y + r.h * (arched ? 0.58f : 0.5f)}, f * 0.7f, mull);
  }
  // Sill with its light top edge.
  Rect sill{outer.x - f * 0.6f, r.y + r.h + f * 0.4f, outer.w + f * 1.2f, f * 1.2f};
  p.fillRoundedRect(sill, f * 0.5f, ink.solid(darken(frame, 0.08f)));
  p.fillRoundedRect({sill.x, sill.y, sill.w, f * 0.4f}, f * 0.2f, ink.solid(lighten(frame, 0.3f)));
}

void roundWindow(Painter& p, const Ink& ink, Vec2 c, float r, Color frame, Glass g) {
  if (g == Glass::Glazed && ink.dusk()) kit::glow(p, c, r * 2.1f, kLampWarm.withAlpha(0.5f));
  float f = std::max(7.f, r * 0.2f);
  ink.shadow(p, Path::circle(c, r + f), 0.3f, {0, 4}, 4);
  p.fillCircle(c, r + f, ink.solid(frame));
  // The square around the circle is passed as bounds, as partGlass() places its details by
  // rectangle.
  partGlass(p, ink, Path::circle(c, r), {c.x - r, c.y - r, 2 * r, 2 * r}, g);
  if (g == Glass::Glazed) {
    p.line({c.x, c.y - r}, {c.x, c.y + r}, f * 0.6f, ink.solid(frame));
    p.line({c.x - r, c.y}, {c.x + r, c.y}, f * 0.6f, ink.solid(frame));
  }
  // The light arc runs along the middle of the ring from 189 to 261 degrees, which is its upper
  // left with y pointing down.
  p.stroke(Path().arc(c, {r + f * 0.5f, r + f * 0.5f}, kPi * 1.05f, kPi * 1.45f), f * 0.35f,
           ink.solid(lighten(frame, 0.35f)));
}

// `r` is the door leaf. The frame adds `f` to the sides and top only, so its foot stays level with
// the threshold.
void door(Painter& p, const Ink& ink, Rect r, Color wood, bool built, bool arched) {
  float f = std::max(10.f, r.w * 0.1f);
  Rect outer{r.x - f, r.y - f, r.w + 2 * f, r.h + f};
  Path outerPath = arched ? partArched(outer) : Path::roundedRect(outer, f);
  // The square-topped leaf runs 6 units lower so its rounded bottom corners fall behind the
  // doorstep painted later.
  Path leaf = arched ? partArched(r) : Path::roundedRect({r.x, r.y, r.w, r.h + 6.f}, f * 0.6f);
  p.fill(outerPath, ink.solid(darken(wood, 0.3f)));
  // An unbuilt doorway stops here, with frame and dark opening but no planks, knob or step.
  if (!built) {
    p.fill(leaf, ink.solid(kSiteDark));
    return;
  }
  p.fill(leaf, ink.linear({r.x, 0}, {r.x + r.w, 0}, lighten(wood, 0.1f), darken(wood, 0.08f)));
  boards(p, ink, leaf, r, r.w / 3.f, true, darken(wood, 0.22f));
  // boards() has cleared the clip, so it is set again to keep the light strip inside the leaf.
  p.setClip(leaf);
  p.fill(Path::rect({r.x, r.y, r.w * 0.14f, r.h}), ink.solid(lighten(wood, 0.22f).withAlpha(0.7f)));
  p.clearClip();
  Vec2 knob{r.x + r.w * 0.78f, r.y + r.h * 0.56f};
  p.fillCircle(knob, r.w * 0.065f, ink.solid("#B8860B"));
  p.fillCircle(knob + Vec2{-1.5f, -1.5f}, r.w * 0.035f, ink.solid("#FFE27A"));
  p.fillRoundedRect({outer.x - 8.f, r.y + r.h, outer.w + 16.f, 16.f}, 6.f, ink.solid("#B9B3AA"));  // doorstep
  p.fillRoundedRect({outer.x - 8.f, r.y + r.h, outer.w + 16.f, 5.f}, 2.5f, ink.solid("#DCD7CF"));
}

void shutters(Painter& p, const Ink& ink, Rect w, Color c) {
  // Must stay the same formula as the frame thickness in window(), and `w` must be the same pane
  // rectangle. For a pane 120 wide the frame ends 12 out and the shutter begins at 16, leaving a
  // gap of 4.
  float f = std::max(8.f, w.w * 0.1f);
  float sw = w.w * 0.42f;
  for (int s = -1; s <= 1; s += 2) {
    float x = s < 0 ? w.x - f - sw - 4.f : w.x + w.w + f + 4.f;
    Rect r{x, w.y - f * 0.6f, sw, w.h + f * 1.2f};
    ink.shadow(p, Path::roundedRect(r, 6.f), 0.25f, {0, 4}, 4);
    p.fillRoundedRect(r, 6.f, ink.solid(c));
    for (float y = r.y + 12.f; y < r.y + r.h - 6.f; y += 13.f)
      p.line({r.x + 6.f, y}, {r.x + r.w - 6.f, y}, 3.f, ink.solid(darken(c, 0.18f)));
    p.fillRoundedRect({r.x, r.y, 6.f, r.h}, 3.f, ink.solid(lighten(c, 0.25f)));
  }
}

void flowerBox(Painter& p, const Ink& ink, Rect r, Color box, int seed) {
  // Leaves, then flowers, then the box in front, so the box hides the lower part of the planting.
  // Blooms sit at uneven heights, 0.35 to 0.65 of the box height above its top for a hash from 0
  // to 1.
  for (int i = 0; i < 7; ++i) {
    float x = r.x + r.w * (0.08f + 0.84f * float(i) / 6.f);
    p.fillCircle({x, r.y - r.h * 0.1f}, r.h * 0.45f, ink.solid(i % 2 ? "#4FA84A" : "#3E9442"));
  }
  for (int i = 0; i < 6; ++i) {
    float x = r.x + r.w * (0.12f + 0.76f * float(i) / 5.f);
    float y = r.y - r.h * (0.35f + 0.3f * kit::hash01(i, seed));
    flower(p, ink, {x, y}, r.h * 0.2f, kPetals[(i + seed) % 5]);
  }
  ink.shadow(p, Path::roundedRect(r, r.h * 0.2f), 0.3f, {0, 4}, 4);
  p.fillRoundedRect(r, r.h * 0.2f, ink.solid(box));
  p.fillRoundedRect({r.x, r.y, r.w, r.h * 0.25f}, r.h * 0.12f, ink.solid(lighten(box, 0.25f)));
}

void chimney(Painter& p, const Ink& ink, Rect r, Color brick, bool smoke) {
  // Smoke is painted before the stack so that the lowest puff appears to come out from behind the
  // cap.
  if (smoke) smokePuffs(p, ink, {r.x + r.w * 0.5f, r.y - r.w * 0.3f}, r.w * 0.55f);
  // The stack starts 10 below the top of `r`, hidden by the cap, which is 24 high. The courses
  // begin at 34, just under that cap.
  Path body = Path::rect({r.x, r.y + 10.f, r.w, r.h - 10.f});
  wall(p, ink, body, {r.x, r.y + 10.f, r.w, r.h - 10.f}, brick);
  p.setClip(body);
  for (float y = r.y + 34.f; y < r.y + r.h; y += 24.f) p.line({r.x, y}, {r.x + r.w, y}, 3.f, ink.solid(darken(brick, 0.2f)));
  p.clearClip();
  Rect cap{r.x - 10.f, r.y, r.w + 20.f, 24.f};
  p.fillRoundedRect(cap, 7.f, ink.solid(darken(brick, 0.25f)));
  p.fillRoundedRect({cap.x, cap.y, cap.w, 8.f}, 4.f, ink.solid(lighten(brick, 0.2f)));
}

void smokePuffs(Painter& p, const Ink& ink, Vec2 from, float size) {
  Color puff = ink.dusk() ? Color::hex("#C9BCD8") : Color::hex("#F4F6FA");
  // Puffs drift right ever faster, grow and fade as they rise. At `size` 20 they sit 0, 9 and 22
  // across and 0, 23 and 46 up, with opacity 0.85, 0.65 and 0.45. Beyond five puffs these alphas
  // would turn negative.
  for (int i = 0; i < 3; ++i) {
    float t = float(i);
    Vec2 c = from + Vec2{size * (0.35f * t + 0.1f * t * t), -size * 1.15f * t};
    float r = size * (0.55f + 0.22f * t);
    p.fillCircle(c, r, Paint::solid(puff.withAlpha(0.85f - 0.2f * t)));
    p.fillCircle(c + Vec2{-r * 0.3f, -r * 0.3f}, r * 0.45f, Paint::solid(Color{1, 1, 1, 0.35f - 0.08f * t}));
  }
}

void bush(Painter& p, const Ink& ink, Vec2 foot, float r, Color leaf, int seed, bool flowers) {
  ink.shadow(p, Path::ellipse(foot, {r * 1.2f, r * 0.25f}), 0.3f, {0, 3}, 6);
  // All the lobes go into one path, so a single gradient runs over the whole crown. Its top is
  // about 1.57 `r` above the foot, just inside the gradient's start at 1.6.
  Path crown;
  crown.addCircle(foot + Vec2{-r * 0.55f, -r * 0.55f}, r * 0.6f);
  crown.addCircle(foot + Vec2{r * 0.05f, -r * 0.85f}, r * 0.72f);
  crown.addCircle(foot + Vec2{r * 0.62f, -r * 0.5f}, r * 0.58f);
  crown.addEllipse(foot + Vec2{0, -r * 0.35f}, {r * 1.15f, r * 0.38f});
  p.fill(crown, ink.vertical(foot.y - r * 1.6f, foot.y, lighten(leaf, 0.12f), darken(leaf, 0.22f)));
  p.fillCircle(foot + Vec2{-r * 0.2f, -r * 1.15f}, r * 0.22f, ink.solid(lighten(leaf, 0.35f).withAlpha(0.8f)));
  if (flowers)
    for (int i = 0; i < 5; ++i) {
      // For a hash from 0 to 1, blooms fall within 0.9 `r` to either side and 0.3 to 1.2 `r` above
      // the foot, which keeps their centres over the leaves.
      Vec2 c = foot + Vec2{r * (kit::hash01(i, seed) * 1.8f - 0.9f), -r * (0.3f + 0.9f * kit::hash01(i, seed + 1))};
      flower(p, ink, c, r * 0.1f, kPetals[(i + seed) % 5]);
    }
}

void flower(Painter& p, const Ink& ink, Vec2 c, float r, Color petal) {
  for (int k = 0; k < 5; ++k) {
    // The quarter turn back points the first petal up, with the others 72 degrees apart. Petals
    // are centred at distance `r` with radius 0.72 `r`, so the flower really reaches 1.72 `r` from
    // `c`; allow for that when spacing flowers.
    float a = float(k) / 5.f * 2.f * kPi - kPi / 2.f;
    p.fillCircle(c + Vec2{std::cos(a), std::sin(a)} * r, r * 0.72f, ink.solid(petal));
  }
  p.fillCircle(c, r * 0.55f, ink.solid("#FFB020"));
}

void flowerRow(Painter& p, const Ink& ink, float x0, float x1, float y, float r, int seed) {
  // The run is cut into equal slots about 3.2 `r` wide, at least two, with one flower near the
  // middle of each. From 0 to 320 with `r` 20 there are 5 slots of 64, and the jitter of at most
  // 10 either way keeps neighbours apart. `r` must be positive.
  int n = std::max(2, int((x1 - x0) / (r * 3.2f)));
  for (int i = 0; i < n; ++i) {
    float x = x0 + (x1 - x0) * (float(i) + 0.5f) / float(n) + r * (kit::hash01(i, seed) - 0.5f);
    float h = r * (1.6f + 1.2f * kit::hash01(i, seed + 3));
    p.line({x, y}, {x, y - h}, r * 0.25f, ink.solid("#3E9442"));
    p.fillEllipse({x + r * 0.45f, y - h * 0.45f}, {r * 0.45f, r * 0.2f}, ink.solid("#4FA84A"));
    flower(p, ink, {x, y - h}, r * 0.55f, kPetals[(i + seed) % 5]);
  }
}

void fence(Painter& p, const Ink& ink, float x0, float x1, float y, float h, Color wood, bool picket) {
  Color shade = darken(wood, 0.18f);
  ink.shadow(p, Path::rect({x0, y - h * 0.1f, x1 - x0, h * 0.16f}), 0.25f, {0, 4}, 6);
  // These shaded rails lie behind the posts. Pickets leave them showing in the gaps, while a rail
  // fence gets a second, lighter pair in front.
  p.fillRoundedRect({x0, y - h * 0.78f, x1 - x0, h * 0.13f}, h * 0.05f, ink.solid(shade));
  p.fillRoundedRect({x0, y - h * 0.38f, x1 - x0, h * 0.13f}, h * 0.05f, ink.solid(shade));
  float step = picket ? h * 0.34f : h * 1.05f;
  float bw = picket ? h * 0.22f : h * 0.2f;
  // The extra unit in the limit keeps a last post that rounding would otherwise drop. Posts are
  // not stretched to fit: pickets 100 high are 22 wide at steps of 34, so ten of them end flush on
  // a run of 328, and other lengths may leave bare rail at the end.
  for (float x = x0 + bw * 0.5f; x <= x1 - bw * 0.5f + 1.f; x += step) {
    Path post;
    if (picket) {
      post.moveTo({x - bw * 0.5f, y})
          .lineTo({x - bw * 0.5f, y - h * 0.82f})
          .quadTo({x, y - h * 1.02f}, {x + bw * 0.5f, y - h * 0.82f})
          .lineTo({x + bw * 0.5f, y})
          .close();
    } else {
      post.addRoundedRect({x - bw * 0.5f, y - h, bw, h}, bw * 0.3f);
    }
    p.fill(post, ink.solid(wood));
    p.fill(Path::rect({x - bw * 0.5f, y - h * 0.85f, bw * 0.25f, h * 0.85f}), ink.solid(lighten(wood, 0.25f).withAlpha(0.8f)));
  }
  if (!picket) {
    // Rail fences show their rails in front of the posts.
    p.fillRoundedRect({x0, y - h * 0.8f, x1 - x0, h * 0.14f}, h * 0.06f, ink.solid(wood));
    p.fillRoundedRect({x0, y - h * 0.42f, x1 - x0, h * 0.14f}, h * 0.06f, ink.solid(wood));
    p.fillRoundedRect({x0, y - h * 0.8f, x1 - x0, h * 0.04f}, h * 0.02f, ink.solid(lighten(wood, 0.3f)));
  }
}

void stringLights(Painter& p, const Ink& ink, Vec2 a, Vec2 b, float sag, int bulbs, int seed) {
  // A quadratic curve passes halfway between its chord and its control point, so the control is
  // lowered by twice the sag: for `sag` 40 it lies 80 down and the wire dips 40.
  Vec2 mid = (a + b) * 0.5f + Vec2{0, sag * 2.f};
  // Same curve formula as the wire's quadTo(), which is what keeps the bulbs on it. Change both
  // together.
  auto at = [&](float t) {
    float u = 1.f - t;
    return a * (u * u) + mid * (2.f * u * t) + b * (t * t);
  };
  p.stroke(Path().moveTo(a).quadTo(mid, b), 3.f, ink.solid("#4A3A30"));
  for (int i = 0; i < bulbs; ++i) {
    // The half step centres the bulbs, so none sits on an end: four fall at 0.125, 0.375, 0.625
    // and 0.875. With `bulbs` 0 only the wire is drawn.
    float t = (float(i) + 0.5f) / float(bulbs);
    Vec2 c = at(t) + Vec2{0, 9.f};
    Color bulb = kBulbs[(i + seed) % 6];
    if (ink.dusk()) kit::glow(p, c, 30.f, kit::lighten(bulb, 0.3f).withAlpha(0.55f));
    p.fillRoundedRect({c.x - 4.f, c.y - 12.f, 8.f, 7.f}, 2.f, ink.solid("#6E6E6E"));
    p.fillEllipse(c, {7.5f, 10.f}, Paint::solid(ink.dusk() ? lighten(bulb, 0.45f) : bulb));
    p.fillEllipse(c + Vec2{-2.5f, -3.f}, {2.5f, 3.5f}, Paint::solid(Color{1, 1, 1, 0.7f}));
  }
}

// Parts are placed by fractions of `h` down from `top`: roof from 0.12 to 0.3, glass to 0.82, base
// to 0.92. The roof covers the end of the hanger, and the glow comes first to stay behind the
// metal.
void lantern(Painter& p, const Ink& ink, Vec2 top, float h) {
  float w = h * 0.55f;
  Vec2 c = top + Vec2{0, h * 0.55f};
  if (ink.dusk()) kit::glow(p, c, h * 1.5f, kLampWarm.withAlpha(0.55f));
  Color metal = Color::hex("#3F4A5A");
  p.line(top, top + Vec2{0, h * 0.15f}, 3.f, ink.solid(metal));
  p.fill(kit::polygon({top + Vec2{-w * 0.55f, h * 0.3f}, top + Vec2{0, h * 0.12f}, top + Vec2{w * 0.55f, h * 0.3f}}),
         ink.solid(metal));
  Rect glass{c.x - w * 0.4f, top.y + h * 0.3f, w * 0.8f, h * 0.52f};
  p.fillRoundedRect(glass, w * 0.12f, Paint::solid(ink.lamp(kLampGlass, Color::hex("#FFE9A0"))));
  p.fillCircle(c, w * 0.16f, Paint::solid(ink.lamp(Color::hex("#FFB84A"), Color::hex("#FFFBEA"))));
  p.line({c.x, glass.y}, {c.x, glass.y + glass.h}, 2.5f, ink.solid(metal));
  p.fillRoundedRect({c.x - w * 0.5f, glass.y + glass.h, w, h * 0.1f}, 3.f, ink.solid(metal));
}

void lampPost(Painter& p, const Ink& ink, Vec2 foot, float h) {
  Color metal = Color::hex("#3F4A5A");
  ink.shadow(p, Path::ellipse(foot, {h * 0.12f, h * 0.03f}), 0.3f, {0, 2}, 4);
  p.fillRoundedRect({foot.x - h * 0.06f, foot.y - h * 0.08f, h * 0.12f, h * 0.08f}, 4.f, ink.solid(metal));
  p.fillRoundedRect({foot.x - h * 0.025f, foot.y - h * 0.8f, h * 0.05f, h * 0.8f}, 4.f, ink.solid(metal));
  p.fillRoundedRect({foot.x - h * 0.012f, foot.y - h * 0.78f, h * 0.015f, h * 0.7f}, 2.f, ink.solid(kit::lighten(metal, 0.35f)));
  // The lantern's base ends about 0.74 `h` above the foot while the post reaches 0.8, so it
  // overlaps the post and seems to sit on it. For `h` 200 that is 149 against 160.
  lantern(p, ink, foot + Vec2{0, -h * 1.02f}, h * 0.3f);
}

// Stones grow from 0.7 `w` at `from` to full `w` at `to`, before a variation of 15% either way, so
// `to` should be the end nearer the viewer. The fixed hash seed gives every path the same sequence
// of variations.
void pathStones(Painter& p, const Ink& ink, Vec2 from, Vec2 to, float w) {
  int n = 5;
  for (int i = 0; i < n; ++i) {
    // Dividing by `n - 1` puts the first and last stones exactly on the two ends, so `n` must stay
    // above 1.
    float t = float(i) / float(n - 1);
    Vec2 c = Vec2::lerp(from, to, t);
    float s = w * (0.7f + 0.3f * t) * (0.85f + 0.3f * kit::hash01(i, 5));
    p.fillEllipse(c + Vec2{0, 4.f}, {s * 0.5f, s * 0.2f}, ink.solid("#A79E92"));
    p.fillEllipse(c, {s * 0.5f, s * 0.2f}, ink.solid("#D6CFC4"));
    p.fillEllipse(c + Vec2{-s * 0.12f, -s * 0.06f}, {s * 0.22f, s * 0.07f}, ink.solid("#EEEAE3"));
  }
}

}  // namespace pv::villageart::parts

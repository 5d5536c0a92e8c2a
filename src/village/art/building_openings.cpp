/*
 * Paints a building's surfaces and openings: walls with their board, stone and shingle patterns,
 * and windows, doors, shutters and chimneys. Patterns are drawn by setting a shape as the clip,
 * running rows or lines over a surrounding box, and clearing the clip again. Square, arched and
 * round windows differ in outline and frame but share partGlass() for what is inside, and the
 * Glass state decides between a bare hole, nailed boards and a curtained pane. At dusk, glazed
 * windows also get a glow, which has to come before the frame to lie behind it. Since helpers
 * clear the clip when they finish, a caller that still needs one must set it again.
 */
#include "village/art/building_parts.h"

#include <algorithm>
#include <cmath>

namespace pv::villageart::parts {

namespace openingpaint {
using kit::darken;
using kit::lighten;
using kit::polygon;

const Color kUnfitted = Color::hex("#3E2C22");  // an opening with nothing fitted yet
const Color kWindowLamp = Color::hex("#FFC65A");

// The top is a half circle with half the width as radius, so r must be at least that tall or the
// sides would fold back. A door 88 wide and starting at 760 has its arch spring from 760 + 44 =
// 804.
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

// pane is the outline that is filled and clipped, while r is its bounding box and serves only for
// measuring, so the two must match.
void partGlass(Painter& p, const Ink& ink, const Path& pane, Rect r, Glass g) {
  switch (g) {
    case Glass::Open:
      p.fill(pane, ink.solid(kUnfitted));
      p.setClip(pane);
      p.fill(Path::rect({r.x, r.y, r.w, r.h * 0.25f}), Paint::solid(Color{0, 0, 0, 0.25f}));
      p.clearClip();
      break;
    case Glass::Boarded: {
      p.fill(pane, ink.solid(kUnfitted));
      p.setClip(pane);
      Color wood = Color::hex("#C8914F");
      // The boards run 6 past both sides and are cut by the clip, so their ends finish flush with
      // the frame.
      woodBar(p, ink, {r.x - 6, r.y + r.h * 0.2f}, {r.x + r.w + 6, r.y + r.h * 0.75f}, r.w * 0.2f, wood);
      woodBar(p, ink, {r.x - 6, r.y + r.h * 0.78f}, {r.x + r.w + 6, r.y + r.h * 0.3f}, r.w * 0.2f, darken(wood, 0.08f));
      p.clearClip();
      break;
    }
    case Glass::Glazed: {
      if (ink.dusk()) {
        // Pane colours for dusk and day are chosen here and go through Paint directly, unlike the
        // unfitted hole and the boards, which go through ink.
        p.fill(pane, Paint::linear({0, r.y}, {0, r.y + r.h}, Color::hex("#FFF0B8"), Color::hex("#FFB347")));
      } else {
        p.fill(pane, Paint::linear({0, r.y}, {0, r.y + r.h}, Color::hex("#D8F2FF"), Color::hex("#86C8F2")));
      }
      p.setClip(pane);
      // Curtains drawn back at both sides.
      Color curtain = ink.dusk() ? Color::hex("#E8735A") : Color::hex("#FF8FA3");
      for (int s = -1; s <= 1; s += 2) {
        float x = s < 0 ? r.x : r.x + r.w;
        // d carries the sign of the side, so x - d points into the pane from either edge. In a
        // pane 70 wide each curtain is 21 across at the top and about 11.5 at the bottom.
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
      // Painted after the curtains so that the streak crosses them too. Its strength is 0.6 * 0.55
      // = 0.33 by day and about 0.14 at dusk.
      p.fill(polygon({{r.x + r.w * 0.2f, r.y + r.h}, {r.x + r.w * 0.45f, r.y + r.h}, {r.x + r.w * 0.95f, r.y},
                      {r.x + r.w * 0.7f, r.y}}),
             Paint::solid(Color{1, 1, 1, a * 0.55f}));
      p.clearClip();
      break;
    }
  }
}

}  // namespace openingpaint

using namespace openingpaint;

// shape is what gets filled; box only sets the span of the shading and may differ from it, as with
// a gable. The side shading runs light to dark from left to right and leaves the plain base colour
// between 45% and 80% of the width.
void wall(Painter& p, const Ink& ink, const Path& shape, Rect box, Color base) {
  p.fill(shape, ink.solid(base));
  p.setClip(shape);
  p.fill(Path::rect(box), ink.linear({box.x, 0}, {box.x + box.w, 0},
                                     {{0.f, lighten(base, 0.12f).withAlpha(0.7f)}, {0.45f, base.withAlpha(0.f)},
                                      {0.8f, darken(base, 0.1f).withAlpha(0.f)}, {1.f, darken(base, 0.14f).withAlpha(0.9f)}}));
  // Darkens the lowest 26 units of the box, whatever its height. In a lower box the band starts
  // above it, and the clip keeps it inside the shape.
  p.fill(Path::rect({box.x, box.y + box.h - 26.f, box.w, 26.f}),
         ink.vertical(box.y + box.h - 26.f, box.y + box.h, darken(base, 0.2f).withAlpha(0.f), darken(base, 0.2f).withAlpha(0.5f)));
  p.clearClip();
}

// Lines start one spacing in, so none falls on the near edge: a door 72 wide with a spacing of 24
// gets lines at 24 and 48, which make three planks. spacing must be above zero or the loops would
// not end.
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

// Fills the box row by row with stones of uneven width until each row passes the right edge. Every
// stone gives up 6 in both directions to the joints, and rows are 0.62 of size, so size has to be
// above about 10 for anything to remain.
void stones(Painter& p, const Ink& ink, const Path& shape, Rect box, float size, Color base, int seed) {
  p.setClip(shape);
  float rowH = size * 0.62f;
  int row = 0;
  for (float y = box.y; y < box.y + box.h; y += rowH, ++row) {
    // Rows begin left of the box by turns of 0.15 and 0.5 of size, so upright joints do not line
    // up from row to row.
    float x = box.x - (row % 2 ? size * 0.5f : size * 0.15f);
    int i = 0;
    while (x < box.x + box.w) {
      // Widths run from 0.8 to 1.4 of size, so 46 to 81 for a size of 58. Row and index both enter
      // the hash, so rows do not repeat each other.
      float w = size * (0.8f + 0.6f * kit::hash01(row * 31 + i, seed));
      // One hash value picks the lighter or darker tone and another how far to go towards it, each
      // with its own seed so that tone and width are not linked.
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
  // The loop goes one row past the box because each scallop hangs above its y; without it the
  // bottom edge could stay bare. With a row of 30, arcs are 39 wide and 13.5 deep, and odd rows
  // shift by half an arc.
  for (float y = box.y + row; y < box.y + box.h + row; y += row, ++r) {
    Path scallops;
    float w = row * 1.3f;
    for (float x = box.x - (r % 2 ? w * 0.5f : 0.f); x < box.x + box.w; x += w)
      scallops.moveTo({x, y - row * 0.45f}).arc({x + w * 0.5f, y - row * 0.45f}, {w * 0.5f, row * 0.45f}, kPi, 0.f);
    p.stroke(scallops, 3.f, paint);
  }
  p.clearClip();
}

// r is the pane; the frame is added outside it, so neighbours must leave room for it and for the
// sill.
void window(Painter& p, const Ink& ink, Rect r, Color frame, Glass g, bool arched) {
  Vec2 c = r.center();
  if (g == Glass::Glazed && ink.dusk()) kit::glow(p, c, std::max(r.w, r.h) * 1.05f, kWindowLamp.withAlpha(0.5f));
  // Panes up to 80 wide get the minimum frame of 8. shutters() repeats this formula to find the
  // frame's edge, so both must change together.
  float f = std::max(8.f, r.w * 0.1f);
  Rect outer{r.x - f, r.y - f, r.w + 2 * f, r.h + 2 * f};
  Path outerPath = arched ? partArched(outer) : Path::roundedRect(outer, f * 1.2f);
  Path pane = arched ? partArched(r) : Path::roundedRect(r, f * 0.6f);
  ink.shadow(p, outerPath, 0.3f, {0, 5}, 5);
  p.fill(outerPath, ink.solid(frame));
  partGlass(p, ink, pane, r, g);
  if (g == Glass::Glazed) {
    Paint mull = ink.solid(frame);
    p.line({c.x, r.y + (arched ? 0.f : 2.f)}, {c.x, r.y + r.h}, f * 0.7f, mull);
    // An arched pane has its crossbar lower, at 0.58 of the height, because the curve takes up the
    // top.
    p.line({r.x, r.y + r.h * (arched ? 0.58f : 0.5f)}, {r.x + r.w, r.y + r.h * (arched ? 0.58f : 0.5f)}, f * 0.7f, mull);
  }
  // Sill with its light top edge.
  Rect sill{outer.x - f * 0.6f, r.y + r.h + f * 0.4f, outer.w + f * 1.2f, f * 1.2f};
  p.fillRoundedRect(sill, f * 0.5f, ink.solid(darken(frame, 0.08f)));
  p.fillRoundedRect({sill.x, sill.y, sill.w, f * 0.4f}, f * 0.2f, ink.solid(lighten(frame, 0.3f)));
}

void roundWindow(Painter& p, const Ink& ink, Vec2 c, float r, Color frame, Glass g) {
  if (g == Glass::Glazed && ink.dusk()) kit::glow(p, c, r * 2.1f, kWindowLamp.withAlpha(0.5f));
  float f = std::max(7.f, r * 0.2f);
  ink.shadow(p, Path::circle(c, r + f), 0.3f, {0, 4}, 4);
  p.fillCircle(c, r + f, ink.solid(frame));
  partGlass(p, ink, Path::circle(c, r), {c.x - r, c.y - r, 2 * r, 2 * r}, g);
  if (g == Glass::Glazed) {
    p.line({c.x, c.y - r}, {c.x, c.y + r}, f * 0.6f, ink.solid(frame));
    p.line({c.x - r, c.y}, {c.x + r, c.y}, f * 0.6f, ink.solid(frame));
  }
  // The highlight runs along the middle of the ring on its upper left, from just above the left
  // point to just short of the top.
  p.stroke(Path().arc(c, {r + f * 0.5f, r + f * 0.5f}, kPi * 1.05f, kPi * 1.45f), f * 0.35f,
           ink.solid(lighten(frame, 0.35f)));
}

// r is the leaf. The frame goes around its sides and top but not below, so the door stands on r's
// bottom edge. With built false only the frame and a dark hole are painted, without knob or
// doorstep.
void door(Painter& p, const Ink& ink, Rect r, Color wood, bool built, bool arched) {
  float f = std::max(10.f, r.w * 0.1f);
  Rect outer{r.x - f, r.y - f, r.w + 2 * f, r.h + f};
  Path outerPath = arched ? partArched(outer) : Path::roundedRect(outer, f);
  // The square leaf runs 6 below r, so its rounded bottom corners fall behind the doorstep.
  Path leaf = arched ? partArched(r) : Path::roundedRect({r.x, r.y, r.w, r.h + 6.f}, f * 0.6f);
  p.fill(outerPath, ink.solid(darken(wood, 0.3f)));
  if (!built) {
    p.fill(leaf, ink.solid(kUnfitted));
    return;
  }
  p.fill(leaf, ink.linear({r.x, 0}, {r.x + r.w, 0}, lighten(wood, 0.1f), darken(wood, 0.08f)));
  boards(p, ink, leaf, r, r.w / 3.f, true, darken(wood, 0.22f));
  // boards() has just cleared its clip, so it is set again to keep the light edge inside an arched
  // leaf.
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
  float f = std::max(8.f, w.w * 0.1f);
  float sw = w.w * 0.42f;
  for (int s = -1; s <= 1; s += 2) {
    // Each shutter sits 4 outside the window frame. For a window 70 wide the frame is 8 and the
    // shutter 29.4, so the left one starts 41.4 before the pane.
    float x = s < 0 ? w.x - f - sw - 4.f : w.x + w.w + f + 4.f;
    Rect r{x, w.y - f * 0.6f, sw, w.h + f * 1.2f};
    ink.shadow(p, Path::roundedRect(r, 6.f), 0.25f, {0, 4}, 4);
    p.fillRoundedRect(r, 6.f, ink.solid(c));
    for (float y = r.y + 12.f; y < r.y + r.h - 6.f; y += 13.f)
      p.line({r.x + 6.f, y}, {r.x + r.w - 6.f, y}, 3.f, ink.solid(darken(c, 0.18f)));
    p.fillRoundedRect({r.x, r.y, 6.f, r.h}, 3.f, ink.solid(lighten(c, 0.25f)));
  }
}

// Smoke comes first so that the lowest puff rises from behind the cap. The body starts 10 below
// r's top, and the cap, 24 tall and 10 wider on each side, hides that edge.
void chimney(Painter& p, const Ink& ink, Rect r, Color brick, bool smoke) {
  if (smoke) smokePuffs(p, ink, {r.x + r.w * 0.5f, r.y - r.w * 0.3f}, r.w * 0.55f);
  Path body = Path::rect({r.x, r.y + 10.f, r.w, r.h - 10.f});
  wall(p, ink, body, {r.x, r.y + 10.f, r.w, r.h - 10.f}, brick);
  p.setClip(body);
  // The first joint lies 10 below the cap. A chimney from 380 to 440 gets joints at 414 and 438.
  for (float y = r.y + 34.f; y < r.y + r.h; y += 24.f) p.line({r.x, y}, {r.x + r.w, y}, 3.f, ink.solid(darken(brick, 0.2f)));
  p.clearClip();
  Rect cap{r.x - 10.f, r.y, r.w + 20.f, 24.f};
  p.fillRoundedRect(cap, 7.f, ink.solid(darken(brick, 0.25f)));
  p.fillRoundedRect({cap.x, cap.y, cap.w, 8.f}, 4.f, ink.solid(lighten(brick, 0.2f)));
}

void smokePuffs(Painter& p, const Ink& ink, Vec2 from, float size) {
  Color puff = ink.dusk() ? Color::hex("#C9BCD8") : Color::hex("#F4F6FA");
  for (int i = 0; i < 3; ++i) {
    float t = float(i);
    // The squared term makes the smoke drift further right as it climbs: 0, 0.45 and 1.1 of size
    // sideways at heights of 0, 1.15 and 2.3. Meanwhile the puffs grow from 0.55 to 0.99 of size
    // and fade from 0.85 to 0.45.
    Vec2 c = from + Vec2{size * (0.35f * t + 0.1f * t * t), -size * 1.15f * t};
    float r = size * (0.55f + 0.22f * t);
    p.fillCircle(c, r, Paint::solid(puff.withAlpha(0.85f - 0.2f * t)));
    p.fillCircle(c + Vec2{-r * 0.3f, -r * 0.3f}, r * 0.45f, Paint::solid(Color{1, 1, 1, 0.35f - 0.08f * t}));
  }
}

}  // namespace pv::villageart::parts

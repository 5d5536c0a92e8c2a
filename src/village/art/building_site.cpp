/*
 * Paints the ground, the stone footing and the builders' gear around a building under
 * construction. The functions keep no state and draw at once through the painter, so the caller's
 * order decides what covers what; the plot and contact shadow belong under the building. Positions
 * hang on the ground line kGround with y growing downwards, and loose items take a foot point and
 * a width from which their other sizes follow. The scaffold and the ladder share woodBar for their
 * timber, while the foundation hands its surface to wall and stones.
 */
#include "village/art/building_parts.h"

#include <algorithm>
#include <cmath>

namespace pv::villageart::parts {

namespace sitepaint {
using kit::darken;
using kit::lighten;
using kit::polygon;

const Color kScaffold = Color::hex("#D9A25F");
const Color kScaffoldDark = Color::hex("#A8733C");
}  // namespace sitepaint

using namespace sitepaint;

// The light streak is moved straight up by 0.22 w whatever the bar's angle. On a level bar it
// reads as a lit top edge; on a steep one it runs close to the middle.
void woodBar(Painter& p, const Ink& ink, Vec2 a, Vec2 b, float w, Color wood) {
  p.line(a, b, w, ink.solid(wood));
  p.line(a + Vec2{0, -w * 0.22f}, b + Vec2{0, -w * 0.22f}, w * 0.3f, ink.solid(lighten(wood, 0.3f)));
}

// The rim ellipse is 8 wider and 8 lower than the top, and 6 taller in radius, so it shows as a
// lip of 14 along the front and stays hidden at the back.
void plot(Painter& p, const Ink& ink, float cx, float halfW, Color top, Color rim) {
  p.fillEllipse({cx, kGround + 16.f}, {halfW + 8.f, 46.f}, ink.solid(rim));
  p.fillEllipse({cx, kGround + 8.f}, {halfW, 40.f}, ink.radial({cx - halfW * 0.3f, kGround - 10.f}, {halfW * 1.3f, 70.f},
                                                                {{0.f, lighten(top, 0.15f)}, {1.f, top}}));
}

// The factor 0.52 instead of 0.5 lets the shadow reach 2% of the width past each end: for 235 to
// 875 the half-width is 332.8 rather than 320.
void contactShadow(Painter& p, const Ink& ink, float x0, float x1) {
  float cx = (x0 + x1) * 0.5f, hw = (x1 - x0) * 0.52f;
  ink.shadow(p, Path::ellipse({cx, kGround + 2.f}, {hw, 20.f}), 0.4f, {0, 4.f}, 14.f);
}

// The block runs 8 below kGround so that no gap shows against the plot. Stones are at least 26 in
// size: h = 28 would give 25.2 and gets 26, while h = 60 gives 54.
void foundation(Painter& p, const Ink& ink, float x0, float x1, float h, Color stone) {
  Rect r{x0, kGround - h, x1 - x0, h + 8.f};
  Path shape = Path::roundedRect(r, 10.f);
  wall(p, ink, shape, r, darken(stone, 0.18f));
  stones(p, ink, shape, {r.x + 4, r.y + 4, r.w - 8, r.h - 6}, std::max(h * 0.9f, 26.f), stone, int(x0));
}

void scaffold(Painter& p, const Ink& ink, float x0, float x1, float top, int decks) {
  // At least one deck is needed, because the heights below divide by decks.
  decks = std::max(decks, 1);
  // One bay for about every 170 of width, and never fewer than one: 450 wide gives 2.65, rounded
  // to 3 bays of 150.
  int bays = std::max(1, int(std::lround((x1 - x0) / 170.f)));
  float bayW = (x1 - x0) / float(bays);
  for (int k = 1; k <= decks; ++k) {
    // Decks are counted from the ground up and evenly spaced, so the last one, k = decks, lands
    // exactly on top.
    float y = kGround - (kGround - top) * float(k) / float(decks);
    float yBelow = kGround - (kGround - top) * float(k - 1) / float(decks);
    for (int b = 0; b < bays; ++b) {
      float xa = x0 + bayW * float(b), xb = xa + bayW;
      // The sum of bay and deck flips the brace from one bay to the next and from one deck to the
      // next, which makes the zigzag.
      bool rising = (b + k) % 2 == 0;
      p.line({xa, rising ? yBelow : y}, {xb, rising ? y : yBelow}, 8.f, ink.solid(kScaffoldDark));
    }
    woodBar(p, ink, {x0 - 14.f, y}, {x1 + 14.f, y}, 11.f, kScaffoldDark);
    // The walkway board on the deck, a little proud of the ledger.
    Path board = kit::rounded(x0 - 20.f, y - 20.f, x1 - x0 + 40.f, 15.f, 5.f);
    ink.shadow(p, board, 0.25f, {0, 4}, 4);
    p.fill(board, ink.solid(kScaffold));
    p.fill(kit::rounded(x0 - 20.f, y - 20.f, x1 - x0 + 40.f, 5.f, 3.f), ink.solid(lighten(kScaffold, 0.3f)));
  }
  // One more pole than bays, so the last one closes the right end. Poles come after the braces and
  // boards to stand in front, and rise 10 above the top board.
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
  // n is the ladder's direction turned by a right angle and scaled to half the width, so foot - n
  // and foot + n are the feet of the two rails. The floor of 1 avoids dividing by zero when foot
  // and top coincide.
  Vec2 n = Vec2{-d.y, d.x} * (width * 0.5f / std::max(len, 1.f));
  Color wood = Color::hex("#C98B4A");
  int rungs = std::max(2, int(len / 50.f));
  // Starting at 1 and stopping before rungs leaves both ends free: a length of 300 gives 6 spaces
  // and 5 rungs. The rails are drawn afterwards and cover the rung ends.
  for (int i = 1; i < rungs; ++i) {
    Vec2 c = foot + d * (float(i) / float(rungs));
    p.line(c - n, c + n, 8.f, ink.solid(darken(wood, 0.12f)));
  }
  woodBar(p, ink, foot - n, top - n, 11.f, wood);
  woodBar(p, ink, foot + n, top + n, 11.f, wood);
}

void plankStack(Painter& p, const Ink& ink, Vec2 foot, float w, Color wood) {
  float h = w * 0.09f;
  ink.shadow(p, Path::ellipse(foot, {w * 0.55f, h * 0.8f}), 0.3f, {0, 3}, 6);
  for (int i = 0; i < 4; ++i) {
    // Planks shift left and right in turn by 4% of the width, 6 for a stack 150 wide, so the pile
    // looks laid by hand.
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
  for (int row = 0; row < 3; ++row)
    for (int i = 0; i < 3 - row; ++i) {
      // Rows hold 3, 2 and 1 bricks, and each starts half a brick further in, so joints fall over
      // the middle of the brick below.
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
  // The handle is the upper half of an ellipse centred on the rim. It goes first so that the rim
  // painted later covers its two ends.
  p.stroke(Path().arc({foot.x, foot.y - h}, {w * 0.42f, h * 0.5f}, kPi, 2.f * kPi), 5.f, ink.solid("#6E7C8C"));
  Path body = polygon({{foot.x - w * 0.5f, foot.y - h}, {foot.x + w * 0.5f, foot.y - h}, {foot.x + w * 0.38f, foot.y},
                       {foot.x - w * 0.38f, foot.y}});
  p.fill(body, ink.linear({foot.x - w * 0.5f, 0}, {foot.x + w * 0.5f, 0}, Color::hex("#B9C8D6"), Color::hex("#7F93A8")));
  p.fillEllipse({foot.x, foot.y - h}, {w * 0.5f, w * 0.12f}, ink.solid("#D8E2EC"));
  p.fillEllipse({foot.x, foot.y - h + 2}, {w * 0.42f, w * 0.08f}, ink.solid("#B8AFA4"));  // mortar
}

}  // namespace pv::villageart::parts

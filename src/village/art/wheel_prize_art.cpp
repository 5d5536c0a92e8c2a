/*
 * Builds each prize icon from flat vector shapes in a 100×100 box. `drawWheelPrizeIcon` looks up
 * the sector, chooses a helper by the kind of prize and, for coins, by the amount;
 * `paintWheelPrizePicture` sends the same drawing to a canvas of its own. The helpers rely on
 * paint order, since later shapes cover earlier ones: shadows come first, and highlights follow
 * the surfaces they lie on. Where a helper sets a clip on the painter, it clears it again before
 * it returns.
 */
#include "village/art/wheel_prize_art.h"

#include <algorithm>
#include <cmath>

#include "village/art/design_kit.h"
#include "village/art/wheel_geometry.h"

namespace pv::villageart {

namespace {

const Color kPrizeGold = Color::hex("#FFC928");
const Color kPrizeGoldLight = Color::hex("#FFF0A0");
const Color kPrizeGoldDark = Color::hex("#D8920E");
const Color kPrizeGoldEdge = Color::hex("#9A5E06");

// A coin seen face on: rim, face, inner ring and an embossed star.
void prizeCoinFace(Painter& p, Vec2 c, float r) {
  // The coin's thickness is this dark disc showing below the face, so a coin reaches 1.12 r below
  // `c`: 22.4 units for r = 20.
  p.fillCircle(c + Vec2{0, r * 0.12f}, r, Paint::solid(kPrizeGoldEdge));
  p.fillCircle(c, r, Paint::solid(kPrizeGoldDark));
  p.fillCircle(c, r * 0.86f,
               Paint::radial(c + Vec2{-r * 0.3f, -r * 0.35f}, r * 1.2f,
                             {{0.f, kPrizeGoldLight}, {0.5f, kPrizeGold}, {1.f, kPrizeGoldDark}}));
  p.strokeCircle(c, r * 0.66f, r * 0.08f, Paint::solid(kPrizeGoldDark.withAlpha(0.7f)));
  // The larger, lower dark star shows around the light one painted over it, which makes the star
  // look raised.
  p.fill(Path().addStar(c + Vec2{0, r * 0.03f}, r * 0.42f, r * 0.2f, 5), Paint::solid(kPrizeGoldDark));
  p.fill(Path().addStar(c, r * 0.4f, r * 0.19f, 5), Paint::solid(designkit::lighten(kPrizeGold, 0.35f)));
  designkit::sheen(p, c + Vec2{-r * 0.38f, -r * 0.42f}, {r * 0.3f, r * 0.13f}, -0.7f, 0.7f);
}

// A stack of `n` coins seen from a little above, standing on `base` (bottom centre).
void prizeCoinStack(Painter& p, Vec2 base, int n, float r) {
  // `ry` is the half height of a coin's flattened top and `t` its thickness. For r = 20 they are 8
  // and 6, so the lowest coin's top is centred 14 above the base and its front edge just touches
  // `base.y`.
  const float ry = r * 0.4f, t = r * 0.3f;
  // The coins are painted from the bottom up, so that each covers part of the top below it; odd
  // and even ones shift sideways to look hand-stacked.
  for (int i = 0; i < n; ++i) {
    float y = base.y - ry - t - float(i) * t;
    float x = base.x + (i % 2 ? r * 0.05f : -r * 0.04f);
    Path side;
    side.moveTo({x - r, y});
    side.lineTo({x - r, y + t});
    side.arc({x, y + t}, {r, ry}, kPi, 0.f);
    side.lineTo({x + r, y});
    side.close();
    p.fill(side,
           Paint::linear({x - r, 0}, {x + r, 0}, {{0.f, kPrizeGoldDark}, {0.35f, kPrizeGold}, {1.f, kPrizeGoldEdge}}));
    p.stroke(Path().arc({x, y + t}, {r, ry}, kPi * 0.95f, kPi * 0.05f), r * 0.06f, Paint::solid(kPrizeGoldEdge));
    p.fillEllipse({x, y}, {r, ry}, Paint::solid(kPrizeGoldDark));
    p.fillEllipse({x, y}, {r * 0.84f, ry * 0.8f}, Paint::linear({x, y - ry}, {x, y + ry}, kPrizeGoldLight, kPrizeGold));
  }
  // The top coin's embossed ring.
  float topY = base.y - ry - t - float(n - 1) * t;
  // Repeats the loop's offsets for i = n - 1, so change both together. The ring is drawn even if
  // the loop never runs, so `n` must be at least 1.
  float topX = base.x + ((n - 1) % 2 ? r * 0.05f : -r * 0.04f);
  p.stroke(Path::ellipse({topX, topY}, {r * 0.58f, ry * 0.55f}), r * 0.07f,
           Paint::solid(kPrizeGoldDark.withAlpha(0.6f)));
}

void prizeCoinShadow(Painter& p, Vec2 c, float rx) { designkit::floorShadow(p, c, {rx, rx * 0.22f}, 0.3f); }

void prizeFewCoins(Painter& p) {
  prizeCoinShadow(p, {50, 86}, 38);
  prizeCoinStack(p, {36, 88}, 2, 20);
  prizeCoinFace(p, {62, 58}, 23);
  prizeCoinFace(p, {38, 46}, 19);
}

void prizeCoinPile(Painter& p, int tier) {
  prizeCoinShadow(p, {50, 88}, 44);
  switch (tier) {
    case 0:  // one stack and a coin
      prizeCoinStack(p, {40, 90}, 4, 21);
      prizeCoinFace(p, {66, 60}, 21);
      break;
    case 1:  // two stacks
      prizeCoinStack(p, {33, 90}, 4, 19);
      prizeCoinStack(p, {65, 90}, 6, 19);
      // This coin rests on the shorter stack, whose top has its far edge at y = 52; the coin's rim
      // ends at 36 + 1.12 × 15 = 52.8.
      prizeCoinFace(p, {34, 36}, 15);
      break;
    default:  // three stacks and coins on top
      // The middle stack stands farther back, on 84 instead of 92, so it is painted before the two
      // beside it.
      prizeCoinStack(p, {50, 84}, 7, 18);
      prizeCoinStack(p, {24, 92}, 4, 17);
      prizeCoinStack(p, {76, 92}, 5, 17);
      prizeCoinFace(p, {50, 22}, 15);
      break;
  }
}

void prizeBag(Painter& p) {
  const Color sack = Color::hex("#E9C78E"), sackDark = Color::hex("#8A5A2B");
  prizeCoinShadow(p, {50, 92}, 42);
  Path body;
  body.moveTo({38, 30});
  body.cubicTo({18, 40}, {8, 62}, {14, 78});
  body.cubicTo({20, 94}, {80, 94}, {86, 78});
  body.cubicTo({92, 62}, {82, 40}, {62, 30});
  body.close();
  p.fill(body, Paint::solid(sackDark));
  // The same sack a few units smaller, leaving `body` visible as a dark outline; reshape both
  // curves together.
  Path inner;
  inner.moveTo({39, 32});
  inner.cubicTo({21, 42}, {12, 62}, {17, 77});
  inner.cubicTo({23, 90}, {77, 90}, {83, 77});
  inner.cubicTo({88, 62}, {79, 42}, {61, 32});
  inner.close();
  p.fill(inner, Paint::radial({38, 52}, 52.f, {{0.f, designkit::lighten(sack, 0.3f)}, {0.6f, sack}, {1.f, designkit::darken(sack, 0.2f)}}));
  // Neck, coins bursting out of it, and the tie.
  Path neck;
  neck.moveTo({36, 30});
  neck.cubicTo({28, 18}, {36, 12}, {42, 16});
  neck.lineTo({58, 16});
  neck.cubicTo({64, 12}, {72, 18}, {64, 30});
  neck.close();
  p.fill(neck, Paint::solid(designkit::darken(sack, 0.1f)));
  prizeCoinFace(p, {40, 12}, 10);
  prizeCoinFace(p, {58, 9}, 11);
  prizeCoinFace(p, {50, 16}, 9);
  // The tie goes on after the neck because it hides the seam: sack and neck meet at y = 30, and
  // the band covers 26 to 34.
  p.fillRoundedRect({33, 26, 34, 8}, 4, Paint::solid(Color::hex("#E23D4B")));
  p.fillRoundedRect({33, 26, 34, 3.5f}, 2, Paint::solid(Color::hex("#FF7884")));
  prizeCoinFace(p, {50, 62}, 17);
  designkit::sheen(p, {28, 50}, {6, 12}, 0.3f, 0.45f);
  prizeCoinFace(p, {82, 84}, 10);
  prizeCoinFace(p, {18, 86}, 9);
}

void prizeShield(Painter& p) {
  const Color blue = Color::hex("#3C8FE6"), rim = Color::hex("#F2B51C");
  // Returns the shield's outline drawn in by `inset`, so that the three fills nest and leave bands
  // of edge and rim. An inset of 8 moves the top point from 8 to 16, the upper corners from 12 and
  // 88 to 20 and 80, and the tip from 94 to 83.6.
  auto outline = [](float inset) {
    Path s;
    s.moveTo({50, 8 + inset});
    s.cubicTo({64, 16 + inset}, {76, 17 + inset * 0.6f}, {88 - inset, 16 + inset});
    s.cubicTo({89 - inset, 52}, {76 - inset * 0.4f, 78 - inset * 0.4f}, {50, 94 - inset * 1.3f});
    s.cubicTo({24 + inset * 0.4f, 78 - inset * 0.4f}, {11 + inset, 52}, {12 + inset, 16 + inset});
    s.cubicTo({24, 17 + inset * 0.6f}, {36, 16 + inset}, {50, 8 + inset});
    s.close();
    return s;
  };
  p.shadow(outline(0), Color{0.1f, 0.1f, 0.3f, 0.35f}, {0, 3}, 3);
  p.fill(outline(0), Paint::solid(kPrizeGoldEdge));
  p.fill(outline(2.5f), Paint::linear({0, 10}, {0, 90}, designkit::lighten(rim, 0.3f), rim));
  p.fill(outline(8.f), Paint::linear({0, 16}, {0, 86}, designkit::lighten(blue, 0.25f), designkit::darken(blue, 0.25f)));
  // The right half a shade darker: the shield's ridge down the middle.
  p.setClip(outline(8.f));
  // The rectangle spans the whole right half of the box; only the clip keeps it off the gold rim
  // and the space outside.
  p.fill(Path::rect({50, 0, 50, 100}), Paint::solid(Color{0.05f, 0.1f, 0.35f, 0.18f}));
  p.clearClip();
  Path star = Path().addStar({50, 50}, 20, 9, 5);
  p.fill(Path().addStar({50, 52}, 20, 9, 5), Paint::solid(designkit::darken(blue, 0.4f).withAlpha(0.6f)));
  p.fill(star, Paint::linear({0, 30}, {0, 70}, Color::white(), Color::hex("#DCEBFF")));
  designkit::sheen(p, {32, 32}, {8, 16}, 0.25f, 0.55f);
}

void prizeBomb(Painter& p) {
  const Vec2 c{46, 58};
  const float r = 31.f;
  prizeCoinShadow(p, {48, 92}, 34);
  // Fuse first, so the cap covers its root.
  Path fuse;
  fuse.moveTo({64, 36});
  fuse.cubicTo({72, 24}, {82, 30}, {84, 18});
  p.stroke(fuse, 5.f, Paint::solid(Color::hex("#6B4A2E")));
  p.stroke(fuse, 2.f, Paint::solid(Color::hex("#B08A5E")));
  p.fillCircle(c, r + 2.5f, Paint::solid(Color::hex("#12142A")));
  p.fillCircle(
      c, r,
      Paint::radial(c + Vec2{-r * 0.4f, -r * 0.45f}, r * 1.6f,
                    {{0.f, Color::hex("#7A84B8")}, {0.35f, Color::hex("#3A4068")}, {1.f, Color::hex("#161A33")}}));
  // The cap is laid out upright around (64, 38) and turned 45 degrees there, roughly in line with
  // the direction from the bomb's centre.
  designkit::turned(p, {64, 38}, kPi * 0.25f, [&] {
    p.fillRoundedRect({56, 31, 16, 13}, 3, Paint::solid(Color::hex("#12142A")));
    p.fillRoundedRect({57.5f, 32.5f, 13, 10}, 2.5f,
                      Paint::linear({0, 32}, {0, 43}, Color::hex("#9AA3C8"), Color::hex("#555D88")));
  });
  designkit::sheen(p, c + Vec2{-r * 0.42f, -r * 0.42f}, {r * 0.28f, r * 0.15f}, -0.75f, 0.85f);
  p.fillCircle(c + Vec2{-r * 0.62f, -r * 0.02f}, r * 0.06f, Paint::solid(Color{1, 1, 1, 0.6f}));
  // The spark at the fuse's end.
  designkit::glow(p, {84, 17}, 15, Color::hex("#FFB020B0"));
  // Each layer of the spark is smaller than the last (13, 8, then 2.5), so orange and yellow stay
  // visible around the white.
  designkit::twinkle(p, {84, 17}, 13, Color::hex("#FF7A1A"));
  designkit::twinkle(p, {84, 17}, 8, Color::hex("#FFE45A"));
  p.fillCircle({84, 17}, 2.5f, Paint::solid(Color::white()));
}

void prizeSteal(Painter& p) {
  const Color sack = Color::hex("#8E7BB8"), sackDark = Color::hex("#5B4A85");
  prizeCoinShadow(p, {50, 92}, 40);
  Path body;
  body.moveTo({40, 28});
  body.cubicTo({18, 38}, {10, 64}, {16, 80});
  body.cubicTo({22, 95}, {78, 95}, {84, 80});
  body.cubicTo({90, 64}, {82, 38}, {60, 28});
  body.close();
  p.fill(body, Paint::solid(sackDark));
  // The shading fills the whole box and the clip cuts it to the sack. The clip must be cleared
  // afterwards, or the ears and the mask's tails would be cut off too.
  p.setClip(body);
  p.fill(Path::rect({0, 0, 100, 100}),
         Paint::radial({38, 50}, 58.f, {{0.f, designkit::lighten(sack, 0.3f)}, {0.6f, sack}, {1.f, designkit::darken(sack, 0.15f)}}));
  p.clearClip();
  Path ear;
  ear.moveTo({38, 29});
  ear.cubicTo({30, 14}, {44, 8}, {50, 18});
  ear.cubicTo({56, 8}, {70, 14}, {62, 29});
  ear.close();
  p.fill(ear, Paint::solid(designkit::darken(sack, 0.12f)));
  p.fillRoundedRect({36, 24, 28, 7}, 3.5f, Paint::solid(Color::hex("#F2D06B")));
  // The bandit's mask across the sack, with its ribbon tails fluttering at the side.
  const Color mask = Color::hex("#23233A");
  // One path holds both tails, the second starting at its own `moveTo`. The mask is painted later
  // and reaches x = 86, covering their roots at x = 82.
  Path tails;
  tails.moveTo({82, 48});
  tails.cubicTo({92, 44}, {96, 50}, {98, 56});
  tails.lineTo({88, 56});
  tails.moveTo({82, 52});
  tails.cubicTo({90, 58}, {92, 64}, {94, 70});
  tails.lineTo({84, 62});
  p.fill(tails, Paint::solid(mask));
  Path m;
  m.moveTo({14, 50});
  m.cubicTo({14, 40}, {34, 38}, {50, 45});
  m.cubicTo({66, 38}, {86, 40}, {86, 50});
  m.cubicTo({86, 62}, {68, 66}, {58, 60});
  m.cubicTo({54, 57}, {46, 57}, {42, 60});
  m.cubicTo({32, 66}, {14, 62}, {14, 50});
  m.close();
  p.fill(m, Paint::solid(mask));
  // `s` mirrors the eyes about x = 50, to 33 and 67. The pupils shift inwards, to 34.5 and 65.5,
  // but both glints shift left, as if lit from one side.
  for (float s : {-1.f, 1.f}) {
    Vec2 e{50 + s * 17.f, 51};
    p.fillEllipse(e, {8, 5.5f}, Paint::solid(Color::white()));
    p.fillCircle(e + Vec2{s * -1.5f, 0.5f}, 3.f, Paint::solid(mask));
    p.fillCircle(e + Vec2{s * -1.5f - 1.f, -0.8f}, 1.f, Paint::solid(Color::white()));
  }
  designkit::sheen(p, {30, 44}, {10, 3}, -0.15f, 0.35f);
  designkit::sheen(p, {28, 74}, {5, 9}, 0.3f, 0.35f);
}

}  // namespace

void drawWheelPrizeIcon(Painter& p, int k) {
  const WheelSector& s = wheelSector(k);
  switch (s.kind) {
    case WheelPrizeKind::Attack:
      prizeBomb(p);
      return;
    case WheelPrizeKind::Steal:
      prizeSteal(p);
      return;
    case WheelPrizeKind::Shield:
      prizeShield(p);
      return;
    case WheelPrizeKind::Coins:
      break;
  }
  // Amounts are tested from the largest down, and each limit belongs to the richer picture: 100000
  // fails the first two tests, passes 80000 and gets two stacks. In another order a low limit
  // would catch the larger sums.
  if (s.coins >= 640000)
    prizeBag(p);
  else if (s.coins >= 160000)
    prizeCoinPile(p, 2);
  else if (s.coins >= 80000)
    prizeCoinPile(p, 1);
  else if (s.coins >= 40000)
    prizeCoinPile(p, 0);
  else
    prizeFewCoins(p);
}

Image paintWheelPrizePicture(int k, int px) {
  designkit::DesignCanvas c(px, px, 100.f, 100.f);
  drawWheelPrizeIcon(c.painter, k);
  return c.take();
}

}  // namespace pv::villageart

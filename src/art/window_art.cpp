/*
 * Paints small teaching scenes and a confetti strip into fresh images, at fixed pixel positions.
 * `paintTutorialPicture` lays the backdrop, then `winPage` picks a scene by page number and
 * composes it from the helpers above it, which place bubbles, sprites, dots and arrows by centre
 * or end point. Drawing order is the layering, so whatever must lie on top comes later. No picture
 * is kept here between calls, so each call does its full work again.
 */
#include "art/window_art.h"

#include <cmath>

#include "art/art_kit.h"
#include "art/boost_art.h"
#include "art/catapult_art.h"
#include "art/hud_art.h"
#include "art/pet_art.h"
#include "art/powerup_art.h"

namespace pv::art {
namespace {

constexpr float kWinW = float(kTutorialPictureW);
constexpr float kWinH = float(kTutorialPictureH);
constexpr float kWinBubble = 34.f;  // radius of a field bubble in the pictures

// A soft sky card behind each picture, so every page reads as one framed scene.
void winBackdrop(Painter& p, Color top, Color bottom) {
  p.fillRoundedRect({6, 6, kWinW - 12, kWinH - 12}, 36.f, Paint::linear({0, 0}, {0, kWinH}, top, bottom));
  p.strokeRoundedRect({6, 6, kWinW - 12, kWinH - 12}, 36.f, 6.f, Paint::solid(Color::hex("#E2A45A")));
}

void winBubble(Painter& p, Vec2 c, ItemColor col, float r = kWinBubble) { glossyBubble(p, c, r, paletteColor(col)); }

void winSprite(Painter& p, const Image& img, Vec2 centre, float side) {
  p.drawImage(img, {centre.x - side / 2, centre.y - side / 2, side, side});
}

// Dotted aim line from a to b.
void winDots(Painter& p, Vec2 a, Vec2 b, Color c = Color::white()) {
  // The dots split the way into n + 1 equal gaps and leave both ends bare. At 130 px, n is 5 and
  // the gap 21.7 px; below 26 px no dot is drawn.
  Vec2 d = b - a;
  float len = std::sqrt(d.x * d.x + d.y * d.y);
  int n = int(len / 26.f);
  for (int i = 1; i <= n; ++i) {
    float t = float(i) / float(n + 1);
    p.fillCircle(a + d * t, 7.f, Paint::solid(c));
  }
}

// A fat arrow from a to b with a triangular head.
void winArrow(Painter& p, Vec2 a, Vec2 b, Color c) {
  Vec2 d = b - a;
  float len = std::sqrt(d.x * d.x + d.y * d.y);
  if (len < 1.f) return;
  Vec2 u = d * (1.f / len), n{-u.y, u.x};
  // The head takes the last 34 px, so an arrow has to be longer than that or its shaft would run
  // backwards.
  Vec2 base = b - u * 34.f;
  p.line(a, base, 16.f, Paint::solid(darken(c, 0.3f)));
  p.line(a, base, 10.f, Paint::solid(c));
  Vec2 tri[3] = {b, base + n * 26.f, base - n * 26.f};
  p.fillPolygon(tri, Paint::solid(c));
}

// A row of hanging bubbles along the top, the level field in small.
void winFieldRow(Painter& p, float y, const ItemColor* cols, int n, float x0 = 110.f) {
  // `cols` must hold at least `n` entries. Seven bubbles from x 110 end at 530, centred on the
  // card, and the 70 px step leaves 2 px between bubbles of radius 34.
  for (int i = 0; i < n; ++i) winBubble(p, {x0 + float(i) * 70.f, y}, cols[i]);
}

void winCatapult(Painter& p, ItemColor loaded) {
  winSprite(p, paintCatapult(), {kWinW / 2, kWinH - 70}, 150.f);
  winBubble(p, {kWinW / 2, kWinH - 100}, loaded, 30.f);
}

void winFinger(Painter& p, Vec2 tip) {
  p.fillEllipse(tip + Vec2{18, 40}, {26, 44}, Paint::solid(Color::hex("#F7C9A1")));
  p.fillEllipse(tip + Vec2{2, 4}, {13, 22}, Paint::solid(Color::hex("#F7C9A1")));
  p.strokeCircle(tip, 20.f, 4.f, Paint::solid(Color{1, 1, 1, 0.8f}));
}

// Page 0 has no case of its own and shares `default` with unknown indexes, so a bad number still
// gives a picture. The aim lines start at y 280, 20 px above the centre of the loaded bubble.
void winPage(Painter& p, int page) {
  using IC = ItemColor;
  const IC top[] = {IC::BLUE, IC::RED, IC::GREEN, IC::YELLOW, IC::VIOLET, IC::BLUE, IC::ORANGE};
  switch (page) {
    case 1: {  // three of a colour pop
      winFieldRow(p, 80, top, 7);
      for (int i = 0; i < 3; ++i) winBubble(p, {250.f + float(i) * 70.f, 160}, IC::RED);
      for (int i = 0; i < 3; ++i) twinkle(p, {250.f + float(i) * 70.f, 160}, 46.f, Color::white());
      winCatapult(p, IC::RED);
      winDots(p, {kWinW / 2, kWinH - 120}, {390, 190});
      break;
    }
    case 2: {  // free the pets
      winFieldRow(p, 80, top, 7);
      winSprite(p, paintPet(PetKind::Kitten, IC::GREEN), {320, 170}, 120.f);
      winArrow(p, {400, 200}, {540, 320}, Color::hex("#FFD23F"));
      winSprite(p, paintPet(PetKind::Kitten, IC::GREEN, PetMood::Cheer), {560, 330}, 90.f);
      winCatapult(p, IC::GREEN);
      break;
    }
    case 3: {  // bounce off the walls
      p.fillRoundedRect({20, 20, 18, kWinH - 40}, 9.f, Paint::solid(Color::hex("#8A5A2B")));
      winFieldRow(p, 80, top, 7);
      winCatapult(p, IC::VIOLET);
      // Both legs share the point (48, 190), 10 px clear of the plank's right edge at x 38, so the
      // line visibly turns at the wall.
      winDots(p, {kWinW / 2, kWinH - 120}, {48, 190});
      winDots(p, {48, 190}, {180, 110});
      break;
    }
    case 4: {  // swap the queue
      winCatapult(p, IC::YELLOW);
      winBubble(p, {180, kWinH - 80}, IC::BLUE, 28.f);
      winArrow(p, {200, kWinH - 130}, {290, kWinH - 140}, Color::hex("#5AA9E6"));
      winArrow(p, {300, kWinH - 60}, {215, kWinH - 50}, Color::hex("#5AA9E6"));
      winFieldRow(p, 80, top, 7);
      winFinger(p, {180, kWinH - 80});
      break;
    }
    case 5: {  // cut bubbles loose
      winFieldRow(p, 70, top, 7);
      winBubble(p, {320, 140}, IC::RED);
      for (int i = 0; i < 3; ++i) {
        // The middle bubble hangs 40 px lower, at y 260; its arrow then ends at 370, still inside
        // the card.
        Vec2 c{250.f + float(i) * 70.f, 220.f + float(i % 2) * 40.f};
        winBubble(p, c, top[i]);
        winArrow(p, c + Vec2{0, 40}, c + Vec2{0, 110}, Color::hex("#FFD23F"));
      }
      break;
    }
    case 6: {  // moves are counted
      p.fillRoundedRect({200, 110, 240, 180}, 40.f, Paint::solid(Color::hex("#FFF4DC")));
      p.strokeRoundedRect({200, 110, 240, 180}, 40.f, 8.f, Paint::solid(Color::hex("#8A5A2B")));
      for (int i = 0; i < 5; ++i) winBubble(p, {140.f + float(i) * 90.f, 340}, top[i], 28.f);
      winSprite(p, paintCatapult(), {320, 200}, 140.f);
      break;
    }
    case 7: {  // three stars
      Image star = paintStarIcon();
      winSprite(p, star, {190, 210}, 150.f);
      winSprite(p, star, {320, 170}, 190.f);
      winSprite(p, star, {450, 210}, 150.f);
      twinkle(p, {110, 110}, 30.f, Color::white());
      twinkle(p, {530, 110}, 30.f, Color::white());
      break;
    }
    case 8: case 9: case 10: case 11: {  // the four powerup bubbles
      // Page 11 is what the chain's last branch stands for, so another page added to these labels
      // would show TRIPLE until the chain is extended.
      Powerups pw = page == 8 ? Powerups::FIRE : page == 9 ? Powerups::GROW : page == 10 ? Powerups::WATER : Powerups::TRIPLE;
      winFieldRow(p, 80, top, 7);
      winSprite(p, paintPowerupBubble(pw), {320, 200}, 150.f);
      twinkle(p, {400, 140}, 40.f, Color::white());
      winCatapult(p, IC::ORANGE);
      break;
    }
    case 12: {  // boosts before play
      winSprite(p, paintBoostIcon(BoostType::ExtraSwitchBallsBoost), {170, 200}, 150.f);
      winSprite(p, paintBoostIcon(BoostType::ColorBallBoost), {320, 200}, 150.f);
      winSprite(p, paintBoostIcon(BoostType::AimBoost), {470, 200}, 150.f);
      winSprite(p, paintCoin(), {320, 330}, 80.f);
      break;
    }
    default: {  // aim and shoot
      winFieldRow(p, 80, top, 7);
      winCatapult(p, IC::BLUE);
      winDots(p, {kWinW / 2, kWinH - 120}, {390, 120});
      winFinger(p, {470, 300});
      break;
    }
  }
}

}  // namespace

Image paintTutorialPicture(int page) {
  Image img(kTutorialPictureW, kTutorialPictureH);
  Painter p(img);
  winBackdrop(p, Color::hex("#9FD8FF"), Color::hex("#E8F7FF"));
  winPage(p, page);
  return img;
}

Image paintConfettiStrip() {
  Image img(640, 200);
  Painter p(img);
  const Color cols[] = {Color::hex("#FF5A7A"), Color::hex("#FFD23F"), Color::hex("#4CC35A"), Color::hex("#5AA9E6"),
                        Color::hex("#B36BFF"), Color::hex("#FF8A3D")};
  // A fixed scatter: the same confetti every time, so screenshots compare.
  unsigned s = 12345u;
  for (int i = 0; i < 46; ++i) {
    // Unsigned overflow wraps, which this generator relies on. The low 8 bits are dropped below
    // because they repeat with a short period.
    s = s * 1103515245u + 12345u;
    // Centres stay at least 10 px from the edges: a bar's corner is about 9.8 px from its centre,
    // so no piece is cut off at any angle.
    float x = float((s >> 8) % 620u) + 10.f;
    s = s * 1103515245u + 12345u;
    float y = float((s >> 8) % 180u) + 10.f;
    float a = float(i) * 0.7f;
    // Round pieces are those with i divisible by 3, so they take just the first and fourth colour;
    // the bars share the other four.
    Color c = cols[i % 6];
    rotatedAbout(p, {x, y}, a, [&] {
      if (i % 3 == 0)
        p.fillCircle({x, y}, 6.f, Paint::solid(c));
      else
        p.fillRoundedRect({x - 9, y - 4, 18, 8}, 3.f, Paint::solid(c));
    });
  }
  return img;
}

}  // namespace pv::art

/*
 * Paints the pieces of the score bar and the badge for pet goals, each into a new image. The gold
 * star and its empty slot use the same centre, radius and outline width, so one covers the other
 * exactly. The bar's frame and fill both take their measures from the shared trough rectangle, so
 * changing it moves both.
 */
#include "art/hud_art.h"

#include "art/art_kit.h"

namespace pv::art {
namespace {

const Color kCream = Color::hex("#FFF4DC"), kBrown = Color::hex("#8A5A2B");

Path hudStar(Vec2 c, float r) { return std::move(Path().addStar(c, r, r * 0.5f, 5)); }

}  // namespace

Image paintStarIcon() {
  Image img(kStarPx, kStarPx);
  Painter p(img);
  Vec2 c{48.f, 50.f};
  Path star = hudStar(c, 40.f);
  p.shadow(star, Color{0.4f, 0.2f, 0.f, 0.35f}, {0, 3}, 3);
  // The outline is stroked before the fill, which covers its inner half: 4.5 of the 9 px remain
  // visible.
  p.stroke(star, 9.f, Paint::solid(Color::hex("#C27A00")));
  p.fill(star, Paint::radial(c + Vec2{-8, -10}, 46.f, {{0.f, Color::hex("#FFF7B0")}, {0.45f, Color::hex("#FFD21F")},
                                                       {1.f, Color::hex("#FFA800")}}));
  // One highlight on the upper-left arm.
  rotatedAbout(p, c + Vec2{-12, -10}, -0.6f, [&] {
    p.fillEllipse(c + Vec2{-12, -10}, {9.f, 4.5f}, Paint::solid(Color{1, 1, 1, 0.8f}));
  });
  return img;
}

Image paintStarSlot() {
  Image img(kStarPx, kStarPx);
  Painter p(img);
  Vec2 c{48.f, 50.f};
  Path star = hudStar(c, 40.f);
  p.stroke(star, 9.f, Paint::solid(Color::hex("#8C8FA6")));
  p.fill(star, Paint::linear({0, 10}, {0, 90}, Color::hex("#D8DBE8"), Color::hex("#B4B8CC")));
  p.fill(hudStar(c + Vec2{0, 3}, 26.f), Paint::solid(Color{0.4f, 0.42f, 0.55f, 0.18f}));
  return img;
}

Image paintScoreBarFrame() {
  Image img(kScoreBarWidth, kScoreBarHeight);
  Painter p(img);
  // Leaves 6 px below the bar for its shadow.
  Rect outer{3.f, 4.f, float(kScoreBarWidth) - 6.f, float(kScoreBarHeight) - 10.f};
  Path shape = Path::roundedRect(outer, outer.h * 0.5f);
  p.shadow(shape, Color{0, 0, 0, 0.28f}, {0, 3}, 3);
  p.fill(shape, Paint::linear({0, outer.y}, {0, outer.y + outer.h}, Color::hex("#FFF9EA"), kCream));
  p.stroke(shape, 4.f, Paint::solid(kBrown));
  Path trough = Path::roundedRect(kScoreTrough, kScoreTrough.h * 0.5f);
  p.fill(trough, Paint::linear({0, kScoreTrough.y}, {0, kScoreTrough.y + kScoreTrough.h}, Color::hex("#6B4A2E"),
                               Color::hex("#8C6A48")));
  // Inner shadow at the top of the trough.
  p.setClip(trough);
  // The outline is shifted down 3 px and stroked 5 px wide. Along the top it darkens from 0.5 to
  // 5.5 px inside the trough; along the bottom it starts 0.5 px outside, where the clip removes
  // it.
  p.stroke(Path::roundedRect({kScoreTrough.x, kScoreTrough.y + 3.f, kScoreTrough.w, kScoreTrough.h}, kScoreTrough.h * 0.5f), 5.f,
           Paint::solid(Color{0, 0, 0, 0.25f}));
  p.clearClip();
  return img;
}

Image paintScoreBarFill() {
  // The trough's size is in whole pixels (488 by 36), so the casts lose nothing and the image fits
  // it exactly.
  int w = int(kScoreTrough.w), h = int(kScoreTrough.h);
  Image img(w, h);
  Painter p(img);
  Rect r{1.f, 1.f, float(w) - 2.f, float(h) - 2.f};
  Path shape = Path::roundedRect(r, r.h * 0.5f);
  p.fill(shape, Paint::linear({0, r.y}, {0, r.y + r.h}, {{0.f, Color::hex("#9DF07A")}, {0.5f, Color::hex("#4CC35A")},
                                                        {1.f, Color::hex("#2E9A3E")}}));
  p.setClip(shape);
  p.fillRoundedRect({r.x + 10.f, r.y + 4.f, r.w - 20.f, r.h * 0.28f}, r.h * 0.14f, Paint::solid(Color{1, 1, 1, 0.45f}));
  p.clearClip();
  return img;
}

Image paintPetGoalFrame() {
  Image img(kGoalFramePx, kGoalFramePx);
  Painter p(img);
  Vec2 c{64.f, 62.f};
  p.shadow(Path::circle(c, 56.f), Color{0, 0, 0, 0.3f}, {0, 4}, 4);
  p.fillCircle(c, 56.f, Paint::solid(kBrown));
  // Covers the brown disc up to radius 50, leaving a 6 px edge.
  p.fillCircle(c, 50.f, Paint::linear({0, 12}, {0, 112}, Color::hex("#FFFBEF"), Color::hex("#F6E3BC")));
  p.strokeCircle(c, 44.f, 2.f, Paint::solid(kBrown.withAlpha(0.25f)));
  // With y pointing down these angles run from the left towards the top, so the gloss lies on the
  // upper left of the brown edge.
  p.stroke(Path().arc(c, {52.f, 52.f}, kPi * 1.1f, kPi * 1.45f), 3.f, Paint::solid(Color{1, 1, 1, 0.55f}));
  return img;
}

}  // namespace pv::art

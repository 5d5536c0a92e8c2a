/*
 * Draws the map's small pictures from plain shapes. Each function makes its own square image,
 * stacks shapes from shadow to highlight and returns it; no state is kept between calls. All
 * positions are fixed pixels chosen for the picture sizes in the header, so a change of size means
 * new numbers here. The disc looks share one centre and radius, so a marker can change its look
 * without shifting.
 */
#include "map/art/map_marker_art.h"

#include <cmath>

#include "art/art_kit.h"
#include "engine/render/painter.h"

namespace pv::mapart {

namespace {
// Two pixels above the middle of the 128 picture. The golden ring, radius 58, then covers rows 4
// to 120 and leaves room for the shadow below.
constexpr Vec2 kMarkerCentre{64.f, 62.f};
constexpr float kMarkerDiscRadius = 48.f;

void stoneDisc(Painter& p, Vec2 c, float r) {
  art::bubbleShadow(p, c, r, 0.35f);
  p.fillCircle(c, r, Paint::radial(c + Vec2{-r * 0.3f, -r * 0.35f}, r * 1.4f,
                                   {{0.f, Color::hex("#D5DAE0")}, {0.6f, Color::hex("#A9B1BB")}, {1.f, Color::hex("#7E8792")}}));
  // A few pits so it reads as stone rather than a grey bubble.
  const Vec2 pits[] = {{-0.4f, 0.35f}, {0.45f, 0.2f}, {0.1f, 0.55f}, {0.5f, -0.35f}, {-0.55f, -0.1f}};
  // Pits are placed in fractions of r; the outermost ends at about 0.67 r, clear of the border.
  for (Vec2 q : pits) p.fillCircle(c + q * r, r * 0.06f, Paint::solid(Color{0.3f, 0.33f, 0.38f, 0.3f}));
  // The stroke is centred 2 inside the edge, so its 4 pixels end exactly at r: 44 to 48 for a
  // radius of 48.
  p.strokeCircle(c, r - 2.f, 4.f, Paint::solid(Color::hex("#6E7682")));
  p.fillEllipse(c + Vec2{-r * 0.35f, -r * 0.45f}, {r * 0.26f, r * 0.12f}, Paint::solid(Color{1, 1, 1, 0.35f}));
}

}  // namespace

Image paintMarkerDisc(MarkerLook look) {
  Image img(kMarkerPx, kMarkerPx);
  Painter p(img);
  const Vec2 c = kMarkerCentre;
  const float r = kMarkerDiscRadius;
  // There is no default: a new look needs its own case here, or its disc stays unpainted, and a
  // further slot in the sprite store.
  switch (look) {
    case MarkerLook::Locked: stoneDisc(p, c, r); break;
    case MarkerLook::Open: art::glossyBubble(p, c, r, Color::hex("#2E86FF")); break;
    case MarkerLook::Done: art::glossyBubble(p, c, r, Color::hex("#33C24A")); break;
    case MarkerLook::Current:
      // A golden ring round the disc marks where the player goes next.
      p.shadow(Path::circle(c, r + 9.f), Color{0.35f, 0.2f, 0.f, 0.35f}, {0.f, 3.f}, 4.f);
      // Circles of radius 58, 51 and 48 lie on each other, leaving 7 pixels of gold and 3 of white
      // round the body.
      p.fillCircle(c, r + 10.f, Paint::radial(c + Vec2{-10.f, -12.f}, r + 16.f,
                                             {{0.f, Color::hex("#FFF3A0")}, {0.7f, Color::hex("#FFD21F")}, {1.f, Color::hex("#E09A00")}}));
      p.fillCircle(c, r + 3.f, Paint::solid(Color::white()));
      art::bubbleBody(p, c, r, Color::hex("#FF8A1F"));
      art::bubbleGloss(p, c, r);
      break;
  }
  return img;
}

Image paintPadlock() {
  Image img(kIconPx, kIconPx);
  Painter p(img);
  Path shackle;
  // With y down, the angles from π to 2π trace the upper half. The ends stop at y = 42, two pixels
  // below the body's top edge, so the body drawn later hides them.
  shackle.arc({48.f, 42.f}, {20.f, 22.f}, kPi, 2.f * kPi);
  // The 11 wide stroke under the 5 wide one leaves a dark outline of 3 pixels on each side.
  p.stroke(shackle, 11.f, Paint::solid(Color::hex("#6E7682")));
  p.stroke(shackle, 5.f, Paint::solid(Color::hex("#B9C0C9")));
  Rect body{18.f, 40.f, 60.f, 46.f};
  Path b = Path::roundedRect(body, 12.f);
  p.shadow(b, Color{0.f, 0.f, 0.f, 0.3f}, {0.f, 3.f}, 3.f);
  p.fill(b, Paint::linear({0.f, body.y}, {0.f, body.y + body.h}, Color::hex("#FFE27A"), Color::hex("#F0A800")));
  p.stroke(b, 4.f, Paint::solid(Color::hex("#B87800")));
  p.fillCircle({48.f, 58.f}, 7.f, Paint::solid(Color::hex("#6B4423")));
  p.fill(Path::roundedRect({45.f, 60.f, 6.f, 14.f}, 2.f), Paint::solid(Color::hex("#6B4423")));
  p.fillEllipse({32.f, 48.f}, {8.f, 3.5f}, Paint::solid(Color{1, 1, 1, 0.6f}));
  return img;
}

Image paintHeartIcon() {
  Image img(kIconPx, kIconPx);
  Painter p(img);
  Path heart;
  // Starts at the lower tip, goes up the left lobe to the notch at (48, 28) and down the right
  // one. Each x on the right is 96 minus its partner on the left, such as 14 and 82, so edit the
  // points in pairs.
  heart.moveTo({48.f, 84.f});
  heart.cubicTo({20.f, 64.f}, {4.f, 44.f}, {14.f, 24.f});
  heart.cubicTo({24.f, 8.f}, {44.f, 12.f}, {48.f, 28.f});
  heart.cubicTo({52.f, 12.f}, {72.f, 8.f}, {82.f, 24.f});
  heart.cubicTo({92.f, 44.f}, {76.f, 64.f}, {48.f, 84.f});
  heart.close();
  p.shadow(heart, Color{0.4f, 0.f, 0.05f, 0.35f}, {0.f, 3.f}, 3.f);
  // Stroked before the fill, which covers the inner half and leaves 3.5 pixels of outline outside
  // the heart.
  p.stroke(heart, 7.f, Paint::solid(Color::hex("#B0142E")));
  p.fill(heart, Paint::radial({34.f, 30.f}, 60.f, {{0.f, Color::hex("#FF8CA0")}, {0.5f, Color::hex("#FF3B55")}, {1.f, Color::hex("#D61F3C")}}));
  art::rotatedAbout(p, {28.f, 30.f}, -0.7f, [&] { p.fillEllipse({28.f, 30.f}, {9.f, 5.f}, Paint::solid(Color{1, 1, 1, 0.8f})); });
  return img;
}

Image paintCoinIcon() {
  Image img(kIconPx, kIconPx);
  Painter p(img);
  Vec2 c{48.f, 48.f};
  p.shadow(Path::circle(c, 38.f), Color{0.4f, 0.25f, 0.f, 0.35f}, {0.f, 3.f}, 3.f);
  p.fillCircle(c, 38.f, Paint::solid(Color::hex("#E09A00")));
  // The face is smaller and 2 pixels higher than the base, so the darker rim shows 1 pixel at the
  // top and 5 at the bottom, which gives the coin its thickness.
  p.fillCircle(c + Vec2{0.f, -2.f}, 35.f, Paint::radial(c + Vec2{-10.f, -12.f}, 44.f,
                                                       {{0.f, Color::hex("#FFF3A0")}, {0.55f, Color::hex("#FFD21F")}, {1.f, Color::hex("#F5B000")}}));
  p.strokeCircle(c + Vec2{0.f, -2.f}, 25.f, 4.f, Paint::solid(Color::hex("#E8A200")));
  Path star;
  star.addStar(c + Vec2{0.f, -2.f}, 15.f, 7.f, 5);
  p.fill(star, Paint::solid(Color::hex("#E8A200")));
  art::rotatedAbout(p, {32.f, 28.f}, -0.7f, [&] { p.fillEllipse({32.f, 28.f}, {10.f, 4.f}, Paint::solid(Color{1, 1, 1, 0.75f})); });
  return img;
}

}  // namespace pv::mapart

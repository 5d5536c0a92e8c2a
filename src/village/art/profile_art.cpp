/*
 * Paints the profile pictures, the marks for the chosen one, the gift box, the video icon and the
 * coin piles. Each public function opens a Sheet, which pairs a new image with a painter working
 * in a 200-unit square, paints back to front and hands the image out with take(). The drawing code
 * therefore uses frame units whatever `px` is. Where a part needs its own scale or tilt, the
 * transform is saved, changed and put back before the next shape.
 */
#include "village/art/profile_art.h"

#include <algorithm>
#include <cmath>

#include "art/art_kit.h"
#include "art/pet_art.h"
#include "art/pet_heads.h"
#include "village/art/village_art_kit.h"

namespace pv::villageart {

namespace profile {
using kit::darken;
using kit::Ink;
using kit::lighten;
using kit::polygon;

constexpr float kFrame = 200.f;

// The members are initialised in the order they are declared: the painter needs the canvas's image
// and the ink its scale, so `cv` has to stay first. The painter works on the image inside this
// object, so keep a Sheet where it was built.
struct Sheet {
  kit::Canvas cv;
  Painter p;
  Ink ink;
  explicit Sheet(int px) : cv(kit::canvas(px, px, kFrame, kFrame)), p(cv.img), ink(Light::Day, cv.scale) { kit::useDesign(p, cv); }
  // Moves the image out, which leaves the sheet without its picture; call it once, after the last
  // stroke.
  Image take() { return std::move(cv.img); }
};

// A stack of `n` coins lying flat, the top one at `top`.
void coinStack(Painter& p, const Ink& ink, Vec2 foot, int n, float r) {
  // `foot` is the centre of the lowest coin. Each further coin lies 0.32 r higher and 1.5 units
  // left or right of the middle in turn, covering the one below. Five coins of radius 30 put the
  // top one 4 × 9.6 = 38.4 units above the foot.
  for (int i = 0; i < n; ++i) kit::coinLying(p, ink, foot + Vec2{(i % 2 ? 1.5f : -1.5f), -float(i) * r * 0.32f}, r, 0.42f);
}

void bow(Painter& p, const Ink& ink, Vec2 knot, float s, Color ribbon) {
  for (int side = -1; side <= 1; side += 2) {
    art::rotatedAbout(p, knot, float(side) * 0.5f, [&] {
      Vec2 c = knot + Vec2{float(side) * s * 0.55f, -s * 0.1f};
      p.fillEllipse(c, {s * 0.55f, s * 0.34f}, ink.solid(ribbon));
      p.fillEllipse(c + Vec2{float(side) * s * 0.1f, 0}, {s * 0.3f, s * 0.16f}, ink.solid(darken(ribbon, 0.2f)));
    });
  }
  p.fillCircle(knot, s * 0.24f, ink.solid(lighten(ribbon, 0.15f)));
}

// The red and the ribbon colour are repeated in giftLid(); change them together or the box and its
// lid no longer match.
void giftBody(Painter& p, const Ink& ink, bool open) {
  const Color red = Color::hex("#FF5A6E"), ribbon = Color::hex("#FFD23F");
  Path box = kit::rounded(42.f, 96.f, 116.f, 82.f, 12.f);
  ink.shadow(p, box, 0.35f, {0, 5}, 6);
  p.fill(box, ink.vertical(96.f, 178.f, red, darken(red, 0.18f)));
  // The darker side is a plain rectangle reaching the box's right edge, so it needs the clip to
  // follow the rounded corners.
  p.setClip(box);
  p.fill(Path::rect({126.f, 96.f, 32.f, 82.f}), ink.solid(darken(red, 0.12f).withAlpha(0.6f)));
  p.clearClip();
  p.fillRoundedRect({88.f, 96.f, 24.f, 82.f}, 4.f, ink.solid(ribbon));
  p.fillRoundedRect({91.f, 96.f, 6.f, 82.f}, 3.f, ink.solid(lighten(ribbon, 0.4f)));
  // The dark opening goes on last because it has to cut across the ribbon as well as the box.
  if (open) p.fillRoundedRect({46.f, 94.f, 108.f, 12.f}, 6.f, ink.solid(darken(red, 0.5f)));
}

// Everything is placed relative to `centre`, so the same lid serves the closed box and the one
// flying off. At {100, 92} it spans x 32 to 168 and y 78 to 108, which overhangs the box by 10
// units a side and covers its top edge.
void giftLid(Painter& p, const Ink& ink, Vec2 centre) {
  const Color red = Color::hex("#FF5A6E"), ribbon = Color::hex("#FFD23F");
  Path lid = kit::rounded(centre.x - 68.f, centre.y - 14.f, 136.f, 30.f, 10.f);
  ink.shadow(p, lid, 0.3f, {0, 4}, 4);
  p.fill(lid, ink.vertical(centre.y - 14.f, centre.y + 16.f, lighten(red, 0.15f), red));
  p.fillRoundedRect({centre.x - 14.f, centre.y - 14.f, 28.f, 30.f}, 4.f, ink.solid(ribbon));
  p.fillRoundedRect({centre.x - 60.f, centre.y - 10.f, 80.f, 6.f}, 3.f, Paint::solid(Color{1, 1, 1, 0.45f}));
  bow(p, ink, centre + Vec2{0, -18.f}, 40.f, ribbon);
}

}  // namespace profile

Image paintAvatar(int index, int px) {
  using namespace profile;
  // In C++ the remainder of a negative number is negative or zero, hence the second step: -1 gives
  // (-1 + 6) % 6 = 5, the last picture, and 7 gives 1.
  const int i = ((index % kAvatarCount) + kAvatarCount) % kAvatarCount;
  const art::PetKind kind = art::kAllPets[i];
  Sheet s(px);
  Painter& p = s.p;
  const Ink& ink = s.ink;
  const Vec2 c{100.f, 100.f};
  const Color home = art::paletteColor(art::petHomeColor(kind));
  ink.shadow(p, Path::circle(c, 94.f), 0.35f, {0, 4}, 5);
  p.fillCircle(c, 96.f, ink.solid(kit::brown()));
  p.fillCircle(c, 90.f, ink.vertical(10.f, 190.f, Color::hex("#FFFBEF"), kit::cream()));
  Path disc = Path::circle(c, 78.f);
  p.fill(disc, ink.radial(c + Vec2{-24.f, -30.f}, 110.f, {{0.f, lighten(home, 0.6f)}, {1.f, lighten(home, 0.2f)}}));
  // Ears and cheeks can be larger than the disc; the clip keeps them off the cream ring around it.
  p.setClip(disc);
  // The pets are drawn for a 29-pixel head; scale that frame up so outlines keep their weight.
  const bool tallEars = kind == art::PetKind::Bunny;
  // The bunny sits 10 units lower and is drawn a little smaller, 44 units for the head instead of
  // 50, to leave room for its ears.
  const Vec2 head{100.f, tallEars ? 128.f : 118.f};
  const float k = (tallEars ? 44.f : 50.f) / 29.f;
  Affine keep = p.transform();
  // The order matters: the face, built round the origin, is scaled first, then moved to `head` in
  // frame units, and `keep` turns that into pixels. For the other pets a radius of 29 becomes 29 ×
  // 50 / 29 = 50 units.
  p.setTransform(Affine::scale(k).then(Affine::translate(head)).then(keep));
  art::pet::Face face{{0.f, 0.f}, 29.f, art::PetMood::Idle};
  switch (kind) {
    case art::PetKind::Kitten: art::pet::paintKitten(p, face); break;
    case art::PetKind::Puppy: art::pet::paintPuppy(p, face); break;
    case art::PetKind::Bunny: art::pet::paintBunny(p, face); break;
    case art::PetKind::Duckling: art::pet::paintDuckling(p, face); break;
    case art::PetKind::FoxCub: art::pet::paintFoxCub(p, face); break;
    case art::PetKind::Hamster: art::pet::paintHamster(p, face); break;
  }
  // The rim and the highlight below are given in frame units again, so the pet's transform has to
  // be gone by now.
  p.setTransform(keep);
  p.clearClip();
  p.strokeCircle(c, 79.f, 4.f, ink.solid(darken(home, 0.1f).withAlpha(0.5f)));
  p.stroke(Path().arc(c, {86.f, 86.f}, kPi * 1.1f, kPi * 1.42f), 5.f, Paint::solid(Color{1, 1, 1, 0.7f}));
  return s.take();
}

Image paintSelectionMark(int px) {
  using namespace profile;
  Sheet s(px);
  Painter& p = s.p;
  const Vec2 c{100.f, 98.f};
  s.ink.shadow(p, Path::circle(c, 84.f), 0.35f, {0, 5}, 5);
  p.fillCircle(c, 86.f, Paint::solid(Color::white()));
  p.fillCircle(c, 72.f, Paint::radial(c + Vec2{-20, -24}, 100.f, {{0.f, Color::hex("#8EE68A")}, {1.f, Color::hex("#33A844")}}));
  Path check;
  check.moveTo({64.f, 100.f}).lineTo({90.f, 126.f}).lineTo({138.f, 74.f});
  // The green check lies 4 units lower and is 2 wider than the white one painted over it, so it
  // shows as a shaded lower edge.
  p.stroke(check, 22.f, Paint::solid(Color::hex("#2A8A38")));
  p.stroke(Path().moveTo({64.f, 96.f}).lineTo({90.f, 122.f}).lineTo({138.f, 70.f}), 20.f, Paint::solid(Color::white()));
  return s.take();
}

Image paintSelectionRing(int px) {
  using namespace profile;
  Sheet s(px);
  Painter& p = s.p;
  const Vec2 c{100.f, 100.f};
  // The soft band covers radii 86 to 100 and so ends exactly at the frame's edge. The bright one
  // covers 89.5 to 96.5, which hides the brown edge of an avatar, at 90 to 96.
  p.strokeCircle(c, 93.f, 14.f, Paint::solid(Color::hex("#FFE27A").withAlpha(0.45f)));
  p.strokeCircle(c, 93.f, 7.f, Paint::linear({0, 0}, {0, 200}, Color::hex("#FFF3B0"), Color::hex("#F0A800")));
  for (int i = 0; i < 3; ++i) {
    // The twinkles sit at 1.25, 1.75 and 2.25 pi: upper left, upper right and lower right.
    float a = kPi * (1.25f + 0.5f * float(i));
    kit::twinkle(p, c + Vec2{std::cos(a), std::sin(a)} * 93.f, 15.f, Color::white());
  }
  return s.take();
}

Image paintGiftBox(bool open, int px) {
  using namespace profile;
  Sheet s(px);
  Painter& p = s.p;
  const Ink& ink = s.ink;
  if (!open) {
    giftBody(p, ink, false);
    giftLid(p, ink, {100.f, 92.f});
    return s.take();
  }
  // Light and coins burst out of the box; the lid flies off to the upper left.
  kit::glow(p, {100.f, 90.f}, 96.f, Color::hex("#FFE27A").withAlpha(0.8f));
  for (int i = 0; i < 7; ++i) {
    // The seven rays fan from 1.1 pi to 1.9 pi, with i = 3 at 1.5 pi, straight up. Each is 12
    // units wide at the box and 28 at its far end, where its colour has faded to nothing.
    float a = kPi * (1.1f + 0.8f * float(i) / 6.f);
    Vec2 d{std::cos(a), std::sin(a)};
    p.fill(polygon({Vec2{100.f, 96.f} + Vec2{-d.y, d.x} * 6.f, Vec2{100.f, 96.f} + d * 96.f + Vec2{-d.y, d.x} * 14.f,
                    Vec2{100.f, 96.f} + d * 96.f - Vec2{-d.y, d.x} * 14.f, Vec2{100.f, 96.f} - Vec2{-d.y, d.x} * 6.f}),
           Paint::linear({100.f, 96.f}, Vec2{100.f, 96.f} + d * 96.f, Color::hex("#FFF6C8C0"), Color::hex("#FFF6C800")));
  }
  kit::coinFace(p, ink, {78.f, 64.f}, 18.f);
  kit::coinFace(p, ink, {128.f, 50.f}, 20.f);
  kit::coinFace(p, ink, {104.f, 78.f}, 16.f);
  // Painted after the glow and the rays so that the box hides their lower ends and they seem to
  // come from inside.
  giftBody(p, ink, true);
  const Vec2 lidAt{70.f, 44.f};
  Affine keep = p.transform();
  // Moving the lid's centre to the origin first makes it shrink and tilt in place; scaling or
  // turning it without that step would also shift it across the picture.
  p.setTransform(Affine::translate(-lidAt).then(Affine::scale(0.72f)).then(Affine::rotate(-0.4f)).then(Affine::translate(lidAt)).then(keep));
  giftLid(p, ink, lidAt);
  p.setTransform(keep);
  kit::twinkle(p, {160.f, 80.f}, 14.f, Color::white());
  kit::twinkle(p, {150.f, 28.f}, 10.f, Color::white());
  return s.take();
}

Image paintWatchVideoIcon(int px) {
  using namespace profile;
  Sheet s(px);
  Painter& p = s.p;
  const Ink& ink = s.ink;
  Path frame = kit::rounded(18.f, 34.f, 164.f, 118.f, 24.f);
  ink.shadow(p, frame, 0.35f, {0, 5}, 6);
  // The stand is painted before the frame, so its neck, which starts at y 146, disappears behind
  // the frame's lower edge at 152.
  p.fillRoundedRect({80.f, 146.f, 40.f, 22.f}, 6.f, ink.solid("#3C4A6A"));
  p.fillRoundedRect({58.f, 162.f, 84.f, 14.f}, 7.f, ink.solid("#3C4A6A"));
  p.fill(frame, ink.solid("#3C4A6A"));
  Rect screen{30.f, 46.f, 140.f, 94.f};
  p.fillRoundedRect(screen, 16.f, ink.vertical(screen.y, screen.y + screen.h, Color::hex("#8FD3FF"), Color::hex("#2E86FF")));
  p.fill(polygon({{34.f, 136.f}, {80.f, 50.f}, {104.f, 50.f}, {58.f, 136.f}}), Paint::solid(Color{1, 1, 1, 0.18f}));
  // The triangle's centre of mass is at about (99.3, 93), next to the screen's centre (100, 93),
  // which makes it look centred although its box is not. The white stroke adds 6 units all round.
  Path play = kit::polygon({{86.f, 70.f}, {126.f, 93.f}, {86.f, 116.f}});
  p.stroke(play, 12.f, Paint::solid(Color::white()));
  p.fill(play, Paint::solid(Color::white()));
  ink.shadow(p, Path::circle({160.f, 146.f}, 30.f), 0.35f, {0, 3}, 3);
  kit::coinFace(p, ink, {160.f, 146.f}, 30.f);
  return s.take();
}

Image paintCoinPile(int size, int px) {
  using namespace profile;
  size = std::clamp(size, 0, kCoinPileSizes - 1);
  Sheet s(px);
  Painter& p = s.p;
  const Ink& ink = s.ink;
  // The shadow widens with the pile, from a half-width of 36 units at size 0 to 100, the whole
  // frame, at size 4.
  ink.shadow(p, Path::ellipse({100.f, 166.f}, {36.f + 16.f * float(size), 10.f}), 0.3f, {0, 3}, 5);
  switch (size) {
    case 0:
      coinStack(p, ink, {86.f, 160.f}, 2, 30.f);
      kit::coinFace(p, ink, {120.f, 124.f}, 34.f);
      break;
    case 1:
      coinStack(p, ink, {78.f, 162.f}, 5, 30.f);
      coinStack(p, ink, {128.f, 164.f}, 3, 28.f);
      kit::coinFace(p, ink, {136.f, 110.f}, 26.f);
      break;
    case 2:
      coinStack(p, ink, {62.f, 162.f}, 4, 28.f);
      coinStack(p, ink, {138.f, 162.f}, 6, 28.f);
      // The tallest stack comes last and stands 8 units lower, so it reads as the one in front.
      coinStack(p, ink, {100.f, 170.f}, 8, 30.f);
      kit::twinkle(p, {128.f, 74.f}, 14.f, Color::white());
      break;
    case 3:
      // Rows of 6, 5, 4, 3 and 2 coins, painted from the bottom up. Each row is centred on x = 100
      // and one coin shorter, which shifts it by half a step so that its coins rest between those
      // below. Odd coins are raised by 3 to break the line.
      for (int row = 0; row < 5; ++row)
        for (int i = 0; i < 6 - row; ++i)
          kit::coinLying(p, ink, {100.f + (float(i) - float(5 - row) * 0.5f) * 27.f, 164.f - float(row) * 17.f - 3.f * float(i % 2)}, 17.f,
                         0.45f);
      kit::coinFace(p, ink, {140.f, 92.f}, 22.f);
      kit::twinkle(p, {70.f, 86.f}, 14.f, Color::white());
      break;
    // After the clamp the largest size is the one that lands here.
    default: {
      // A sack of coins behind a heap.
      Color sack = Color::hex("#C98B4A");
      Path bag;
      bag.moveTo({70.f, 60.f}).quadTo({40.f, 90.f}, {44.f, 130.f}).quadTo({50.f, 168.f}, {100.f, 168.f});
      bag.quadTo({150.f, 168.f}, {156.f, 130.f}).quadTo({160.f, 90.f}, {130.f, 60.f}).close();
      ink.shadow(p, bag, 0.3f, {0, 4}, 4);
      p.fill(bag, ink.radial({84.f, 96.f}, 90.f, {{0.f, lighten(sack, 0.25f)}, {1.f, darken(sack, 0.15f)}}));
      // The gathered neck: a frill of cloth above the cord.
      Path frill;
      frill.addEllipse({78.f, 46.f}, {16.f, 14.f}).addEllipse({100.f, 40.f}, {17.f, 16.f}).addEllipse({122.f, 46.f}, {16.f, 14.f});
      p.fill(frill, ink.vertical(26.f, 60.f, lighten(sack, 0.2f), darken(sack, 0.12f)));
      p.fillRoundedRect({66.f, 54.f, 68.f, 14.f}, 7.f, ink.solid("#8A5A2B"));
      kit::coinFace(p, ink, {100.f, 110.f}, 22.f);
      // Painted after the sack so that the heap lies in front of its base. The rows lose two coins
      // each (7, 5, 3), so the coins line up in columns instead of being staggered.
      for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 7 - row * 2; ++i)
          kit::coinLying(p, ink, {100.f + (float(i) - float(6 - row * 2) * 0.5f) * 24.f, 170.f - float(row) * 14.f - 3.f * float(i % 2)},
                         16.f, 0.45f);
      kit::twinkle(p, {150.f, 70.f}, 16.f, Color::white());
      break;
    }
  }
  return s.take();
}

}  // namespace pv::villageart

/*
 * Paints the small pictures of the design scene in a 100-unit square: a pointing hand, a colour
 * swatch, its selection mark and a star. Each paint makes its own canvas, layers shapes from back
 * to front and hands the image over at the end. The hand and the fingertip lookup share one tilt,
 * so the reported point follows the drawn finger when the angle changes.
 */
#include "village/art/design_pointer_art.h"

#include <cmath>

#include "village/art/design_kit.h"

namespace pv::villageart {

namespace {

// The glove is drawn upright in a 100-unit box, then tilted so the finger points up and left.
constexpr float kDesignHandTilt = -0.5f;
constexpr Vec2 kDesignHandPivot{50.f, 50.f};
// Just inside the top of the finger's rectangle, which spans x 37 to 56 and starts at y 5; move
// the two together.
constexpr Vec2 kDesignHandTip{47.f, 7.f};

Affine designHandTilt() {
  return Affine::translate(-kDesignHandPivot)
      .then(Affine::rotate(kDesignHandTilt))
      .then(Affine::translate(kDesignHandPivot));
}

// The stroke is centred on the path and the fill then covers its inner half, leaving 3 of the 6
// units as outline. The gradient spans the whole box, so separate parts shade as one glove.
void designHandPart(Painter& p, const Path& part) {
  p.stroke(part, 6.f, Paint::solid(designkit::ink()));
  p.fill(part, Paint::linear({0, 0}, {0, 100}, Color::white(), Color::hex("#E6E9F2")));
}

// Sizes are fractions of `r`: at 17 the light disc has radius 14.28, leaving a dark rim of about
// 2.7.
void designTickBadge(Painter& p, Vec2 c, float r) {
  p.fillCircle(c + Vec2{0, r * 0.12f}, r, Paint::solid(Color{0, 0, 0, 0.25f}));
  p.fillCircle(c, r, Paint::solid(Color::hex("#2E8A3A")));
  p.fillCircle(c, r * 0.84f, Paint::linear({0, c.y - r}, {0, c.y + r}, Color::hex("#7FDC6E"), Color::hex("#3FAF4C")));
  Path tick;
  tick.moveTo(c + Vec2{-r * 0.42f, 0.f});
  tick.lineTo(c + Vec2{-r * 0.1f, r * 0.32f});
  tick.lineTo(c + Vec2{r * 0.45f, -r * 0.3f});
  p.stroke(tick, r * 0.26f, Paint::solid(Color::white()));
}
}  // namespace

Image paintDesignHand(int px, bool coloured) {
  designkit::DesignCanvas c(px, px, 100.f, 100.f);
  Painter& p = c.painter;
  Affine keep = p.transform();
  // The tilt comes first because its pivot is in design units; `keep` then maps the result to
  // pixels.
  p.setTransform(designHandTilt().then(keep));
  Path fist = Path::roundedRect({30, 40, 50, 46}, 18);
  Path finger = Path::roundedRect({37, 5, 19, 56}, 9.5f);
  Path thumb;
  thumb.moveTo({24, 62});
  thumb.cubicTo({24, 54}, {34, 52}, {44, 56});
  thumb.lineTo({58, 62});
  thumb.cubicTo({64, 65}, {62, 74}, {55, 74});
  thumb.lineTo({34, 74});
  thumb.cubicTo({28, 74}, {24, 69}, {24, 62});
  thumb.close();
  Path cuff = Path::roundedRect({34, 80, 46, 16}, 6);
  // One soft shadow under the whole glove.
  Path all;
  all.addRoundedRect({30, 40, 50, 46}, 18).addRoundedRect({37, 5, 19, 56}, 9.5f).addRoundedRect({34, 80, 46, 16}, 6);
  p.shadow(all, Color{0.1f, 0.05f, 0.f, 0.3f}, {3, 5}, 3);
  // Paint order decides the overlaps: the creases go over the fist, and the finger, thumb and cuff
  // then cover what they cross.
  designHandPart(p, fist);
  // The curled fingers' creases.
  for (float y : {50.f, 61.f}) {
    Path crease;
    crease.moveTo({80, y});
    crease.quadTo({70, y + 2.f}, {62, y + 1.f});
    p.stroke(crease, 3.f, Paint::solid(designkit::ink()));
  }
  designHandPart(p, finger);
  designHandPart(p, thumb);
  designHandPart(p, cuff);
  p.line({40, 88}, {74, 88}, 2.5f, Paint::solid(Color::hex("#C9CED9")));
  p.fillEllipse({44, 22}, {3, 9}, Paint::solid(Color{1, 1, 1, 0.9f}));
  p.setTransform(keep);
  // Drawn after the tilt is undone, so the tick stays upright at the lower right.
  if (coloured) designTickBadge(p, {74, 76}, 17.f);
  return c.take();
}

// Tilts the tip as the painter does, then scales it: (47, 7) turns to about (26.7, 13.7), so a
// 200-pixel picture gives about (53.5, 27.4).
Vec2 designHandFingertip(int px) {
  float s = float(designkit::clampSide(px)) / 100.f;
  return designHandTilt().apply(kDesignHandTip) * s;
}

Image paintDesignSwatch(const RoomFinish& f, int px) {
  designkit::DesignCanvas c(px, px, 100.f, 100.f);
  Painter& p = c.painter;
  Vec2 m{50, 50};
  p.shadow(Path::circle(m, 46), Color{0.2f, 0.1f, 0.f, 0.3f}, {0, 3}, 2.5f);
  p.fillCircle(m, 46, Paint::solid(designkit::brownEdge()));
  p.fillCircle(m, 42, Paint::linear({0, 8}, {0, 92}, Color::hex("#FFFBEE"), designkit::cream()));
  p.fillCircle(m, 34, Paint::solid(designkit::darken(f.main, 0.25f)));
  p.fillCircle(
      m, 32,
      Paint::radial({40, 38}, 44.f, {{0.f, designkit::lighten(f.main, 0.3f)}, {0.55f, f.main}, {1.f, designkit::darken(f.main, 0.15f)}}));
  // The dots' centres are about 18 units apart and their cream rims 11.5 in radius, so they
  // overlap and the accent, painted second, lies on top.
  for (auto [at, col] : {std::pair{Vec2{68, 70}, f.second}, std::pair{Vec2{52, 78}, f.accent}}) {
    p.fillCircle(at, 11.5f, Paint::solid(Color::hex("#FFFBEE")));
    p.fillCircle(at, 9.f, Paint::radial(at + Vec2{-3, -3}, 12.f, {{0.f, designkit::lighten(col, 0.3f)}, {1.f, col}}));
  }
  designkit::sheen(p, {38, 34}, {12, 6}, -0.6f, 0.75f);
  return c.take();
}

Image paintDesignSwatchMark(int px) {
  designkit::DesignCanvas c(px, px, 100.f, 100.f);
  Painter& p = c.painter;
  Vec2 m{50, 50};
  // The white ring covers radii 43 to 50, just reaching the picture's edge; the gold one covers
  // 44.75 to 48.25, leaving white on both sides.
  p.strokeCircle(m, 46.5f, 7.f, Paint::solid(Color::white()));
  p.strokeCircle(m, 46.5f, 3.5f, Paint::solid(Color::hex("#FFC928")));
  designTickBadge(p, {83, 17}, 15.f);
  return c.take();
}

Image paintDesignStar(int px) {
  designkit::DesignCanvas c(px, px, 100.f, 100.f);
  Painter& p = c.painter;
  Vec2 m{50, 52};
  Path star = Path().addStar(m, 42.f, 21.f, 5);
  p.shadow(star, Color{0.4f, 0.2f, 0.f, 0.35f}, {0, 3}, 3);
  // Stroked before the fill, so 4.5 of the 9 units remain visible as the outline.
  p.stroke(star, 9.f, Paint::solid(Color::hex("#C27A00")));
  p.fill(star,
         Paint::radial(m + Vec2{-8, -10}, 48.f,
                       {{0.f, Color::hex("#FFF7B0")}, {0.45f, Color::hex("#FFD21F")}, {1.f, Color::hex("#FFA800")}}));
  designkit::sheen(p, m + Vec2{-13, -11}, {9.5f, 4.5f}, -0.6f, 0.8f);
  return c.take();
}

}  // namespace pv::villageart

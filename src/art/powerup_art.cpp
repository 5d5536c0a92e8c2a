/*
 * Paints each power either as a whole bubble or as a small badge to lay over another bubble. Both
 * build up the same layers: gold disc, dark glass, a glow in the power's colour, then the icon.
 * The icon functions know nothing of pixels; `drawIcon` sets a transform that maps their unit
 * square to the wanted place and size, and restores the old one afterwards. A new power needs a
 * case in both `drawIcon` and `glowOf`.
 */
#include "art/powerup_art.h"

#include <cmath>

#include "art/art_kit.h"

namespace pv::art {
namespace {

// Icons are drawn in unit space ([-1, 1]², y down) through the painter's transform.

void flameIcon(Painter& p) {
  // The outline climbs the left side to a small side tongue at (-0.46, -0.22), dips, then rises to
  // the main tip at (0.14, -1) and returns down the right.
  Path outer;
  outer.moveTo({0.f, 1.f});
  outer.cubicTo({-0.72f, 1.f}, {-0.86f, 0.22f}, {-0.46f, -0.22f});
  outer.cubicTo({-0.42f, 0.04f}, {-0.26f, 0.12f}, {-0.16f, 0.02f});
  outer.cubicTo({-0.3f, -0.42f}, {-0.02f, -0.8f}, {0.14f, -1.f});
  outer.cubicTo({0.22f, -0.62f}, {0.86f, -0.34f}, {0.72f, 0.36f});
  outer.cubicTo({0.66f, 0.8f}, {0.38f, 1.f}, {0.f, 1.f});
  outer.close();
  p.fill(outer, Paint::linear({0, -1}, {0, 1}, {{0.f, Color::hex("#FFB020")}, {1.f, Color::hex("#FF4A1C")}}));
  // A smaller flame on the same base point, (0, 1), so the two share their foot. Its gradient
  // starts at -0.3, the height of its own tip.
  Path inner;
  inner.moveTo({0.f, 1.f});
  inner.cubicTo({-0.42f, 1.f}, {-0.5f, 0.5f}, {-0.22f, 0.2f});
  inner.cubicTo({-0.16f, 0.36f}, {-0.06f, 0.38f}, {0.f, 0.3f});
  inner.cubicTo({-0.06f, 0.06f}, {0.1f, -0.16f}, {0.18f, -0.3f});
  inner.cubicTo({0.26f, 0.f}, {0.5f, 0.26f}, {0.42f, 0.62f});
  inner.cubicTo({0.36f, 0.88f}, {0.2f, 1.f}, {0.f, 1.f});
  inner.close();
  p.fill(inner, Paint::linear({0, -0.3f}, {0, 1}, Color::hex("#FFF27A"), Color::hex("#FFC23A")));
  p.fillEllipse({0.02f, 0.72f}, {0.16f, 0.2f}, Paint::solid(Color::hex("#FFFDE8")));
}

void sproutIcon(Painter& p) {
  // A mound of soil, a stem and two leaves.
  p.fillEllipse({0.f, 0.86f}, {0.62f, 0.2f}, Paint::linear({0, 0.66f}, {0, 1.06f}, Color::hex("#B9804A"), Color::hex("#7A4E2A")));
  // The stem starts at 0.78, within the mound's 0.66 to 1.06, and is drawn after it so that it
  // appears rooted in the soil.
  Path stem;
  stem.moveTo({0.f, 0.78f});
  stem.cubicTo({0.06f, 0.4f}, {-0.06f, 0.1f}, {0.f, -0.2f});
  p.stroke(stem, 0.16f, Paint::solid(Color::hex("#3FAF3A")));
  // One gradient in icon coordinates serves both leaves, so the right leaf, which reaches up to
  // -0.86, is lighter at its tip than the left one at -0.5.
  Paint leaf = Paint::linear({0, -1}, {0, 0.2f}, Color::hex("#9CF07A"), Color::hex("#2FA040"));
  Path left;
  left.moveTo({0.f, -0.12f});
  left.cubicTo({-0.2f, -0.62f}, {-0.72f, -0.72f}, {-0.98f, -0.5f});
  left.cubicTo({-0.8f, -0.06f}, {-0.34f, 0.06f}, {0.f, -0.12f});
  left.close();
  p.fill(left, leaf);
  Path right;
  right.moveTo({0.f, -0.2f});
  right.cubicTo({0.1f, -0.72f}, {0.6f, -1.f}, {0.96f, -0.86f});
  right.cubicTo({0.86f, -0.34f}, {0.4f, -0.08f}, {0.f, -0.2f});
  right.close();
  p.fill(right, leaf);
  Paint vein = Paint::solid(Color::hex("#2A8A35").withAlpha(0.7f));
  p.stroke(Path().moveTo({-0.08f, -0.18f}).quadTo({-0.5f, -0.42f}, {-0.82f, -0.48f}), 0.06f, vein);
  p.stroke(Path().moveTo({0.06f, -0.26f}).quadTo({0.46f, -0.62f}, {0.82f, -0.8f}), 0.06f, vein);
}

void waveIcon(Painter& p) {
  // A breaking wave curling over to the right, with foam on its crest.
  Path w;
  // Runs up the back of the wave to the crest, round the curl to (0.36, -0.3), then down the
  // hollow and out along the water to the right edge.
  w.moveTo({-1.f, 0.95f});
  w.lineTo({-1.f, 0.3f});
  w.cubicTo({-0.82f, -0.5f}, {-0.1f, -1.02f}, {0.5f, -0.78f});
  w.cubicTo({0.9f, -0.62f}, {1.f, -0.14f}, {0.7f, 0.02f});
  w.cubicTo({0.46f, 0.14f}, {0.22f, -0.08f}, {0.36f, -0.3f});
  w.cubicTo({0.02f, -0.34f}, {-0.24f, -0.02f}, {-0.12f, 0.36f});
  w.cubicTo({0.04f, 0.62f}, {0.6f, 0.6f}, {1.f, 0.5f});
  w.lineTo({1.f, 0.95f});
  w.close();
  p.fill(w, Paint::linear({0, -1}, {0, 1}, Color::hex("#7FE6FF"), Color::hex("#1E8CFF")));
  Paint foam = Paint::solid(Color{1, 1, 1, 0.95f});
  // The foam ends 0.1 below the crest point (0.5, -0.78), and half its width is 0.065, so it stays
  // on the water there.
  p.stroke(Path().moveTo({-0.8f, 0.05f}).cubicTo({-0.6f, -0.5f}, {-0.06f, -0.84f}, {0.46f, -0.68f}), 0.13f, foam);
  p.stroke(Path().moveTo({-0.8f, 0.78f}).cubicTo({-0.4f, 0.66f}, {0.3f, 0.84f}, {0.84f, 0.72f}), 0.09f,
           Paint::solid(Color{1, 1, 1, 0.6f}));
  p.fillCircle({0.78f, -0.5f}, 0.07f, foam);
  p.fillCircle({0.9f, -0.28f}, 0.05f, foam);
}

void tripleIcon(Painter& p) {
  const Color dots[] = {Color::hex("#FF5C7A"), Color::hex("#FFD93A"), Color::hex("#4AB0FF")};
  for (int i = 0; i < 3; ++i) {
    // Centres at -0.64, 0 and 0.64 with radius 0.3 reach 0.94 either way, inside the unit square.
    // Raising the middle dot by 0.2 widens the gap between neighbours from 0.04 to about 0.07.
    Vec2 c{-0.64f + 0.64f * float(i), i == 1 ? -0.08f : 0.12f};
    p.fillCircle(c, 0.3f, Paint::radial(c + Vec2{-0.1f, -0.12f}, 0.4f,
                                        {{0.f, lighten(dots[i], 0.6f)}, {0.5f, dots[i]}, {1.f, darken(dots[i], 0.2f)}}));
    p.fillCircle(c + Vec2{-0.1f, -0.12f}, 0.08f, Paint::solid(Color{1, 1, 1, 0.9f}));
  }
}

void drawIcon(Painter& p, Powerups power, Vec2 centre, float halfSize) {
  Affine keep = p.transform();
  // Scaling must come before the move, or the centre would be scaled too. With a half size of 20
  // and centre (61, 69), the icon's top point (0, -1) lands at (61, 49). The caller's own
  // transform is applied last.
  p.setTransform(Affine::scale(halfSize).then(Affine::translate(centre)).then(keep));
  switch (power) {
    case Powerups::FIRE: flameIcon(p); break;
    case Powerups::GROW: sproutIcon(p); break;
    case Powerups::WATER: waveIcon(p); break;
    case Powerups::TRIPLE: tripleIcon(p); break;
    case Powerups::NONE: break;
  }
  // Without this, whatever the caller paints next would be scaled and shifted like the icon.
  p.setTransform(keep);
}

Color glowOf(Powerups power) {
  switch (power) {
    case Powerups::FIRE: return Color::hex("#FF9A3A");
    case Powerups::GROW: return Color::hex("#9CF07A");
    case Powerups::WATER: return Color::hex("#7FE6FF");
    case Powerups::TRIPLE: return Color::hex("#FFE9A0");
    case Powerups::NONE: break;
  }
  // Reached for NONE, so an orb without an icon still gets a white glow.
  return Color::white();
}

}  // namespace

Image paintPowerupBubble(Powerups power) {
  Image img = blankBubbleImage();
  Painter p(img);
  Vec2 c = kBubbleCentre;
  float r = kBubbleRadius;
  bubbleShadow(p, c, r, 0.4f);
  // Gold ring.
  p.fillCircle(c, r, Paint::linear(c + Vec2{-r, -r}, c + Vec2{r, r},
                                   {{0.f, Color::hex("#FFF1A6")}, {0.5f, Color::hex("#FFC42E")}, {1.f, Color::hex("#C57612")}}));
  float inner = r * 0.84f;
  // This disc is 0.87 r wide against 0.84 r for the glass painted over it, leaving a thin brown
  // line between glass and gold.
  p.fillCircle(c, inner + r * 0.03f, Paint::solid(Color::hex("#9A5A0C")));
  p.fillCircle(c, inner, Paint::radial(c + Vec2{-inner * 0.2f, -inner * 0.3f}, inner * 1.3f,
                                       {{0.f, Color::hex("#4A4FA8")}, {0.6f, Color::hex("#2A2D72")},
                                        {1.f, Color::hex("#171943")}}));
  Color glow = glowOf(power);
  // The glow fades to fully clear at its own edge, so no rim shows on the glass.
  p.fillCircle(c, inner * 0.9f, Paint::radial(c, inner * 0.9f, {{0.f, glow.withAlpha(0.55f)}, {1.f, glow.withAlpha(0.f)}}));
  // At half size 0.5 r even a corner of the icon's square is about 0.71 r from its centre, well
  // within the 0.84 r glass.
  drawIcon(p, power, c + Vec2{0, r * 0.02f}, r * 0.5f);
  p.strokeCircle(c, r * 0.975f, r * 0.04f, Paint::solid(Color::hex("#9A5A0C")));
  // The gloss comes last so that it lies over the icon and the ring, as if both were under glass.
  bubbleGloss(p, c, r);
  return img;
}

Image paintPowerupOverlay(Powerups power) {
  Image img = blankBubbleImage();
  Painter p(img);
  // A small night-blue badge in a gold ring, centred on the bubble's symbol so it hides it: the
  // power is what matters on this bubble.
  Vec2 c{61.f, 69.f};
  float r = 33.f;
  p.shadow(Path::circle(c, r), Color{0.05f, 0.05f, 0.2f, 0.45f}, {0, 2.f}, 3.f);
  p.fillCircle(c, r, Paint::linear(c + Vec2{-r, -r}, c + Vec2{r, r},
                                   {{0.f, Color::hex("#FFF1A6")}, {0.5f, Color::hex("#FFC42E")}, {1.f, Color::hex("#C57612")}}));
  // The glass radius is about 27 pixels, which leaves a gold ring about 6 pixels wide.
  float inner = r * 0.82f;
  p.fillCircle(c, inner, Paint::radial(c + Vec2{-inner * 0.2f, -inner * 0.3f}, inner * 1.3f,
                                       {{0.f, Color::hex("#4A4FA8")}, {0.6f, Color::hex("#2A2D72")},
                                        {1.f, Color::hex("#171943")}}));
  Color glow = glowOf(power);
  p.fillCircle(c, inner * 0.9f, Paint::radial(c, inner * 0.9f, {{0.f, glow.withAlpha(0.5f)}, {1.f, glow.withAlpha(0.f)}}));
  // The icon fills more of the glass than on the full bubble, 0.74 of its radius against about
  // 0.6, which helps it read at badge size.
  drawIcon(p, power, c, inner * 0.74f);
  return img;
}

}  // namespace pv::art

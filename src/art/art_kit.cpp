#include "art/art_kit.h"

#include <cmath>

namespace pv::art {

Color paletteColor(ItemColor c) {
  switch (c) {
    case ItemColor::BLUE: return Color::hex("#2E86FF");
    case ItemColor::GREEN: return Color::hex("#33C24A");
    case ItemColor::RED: return Color::hex("#FF3B55");
    case ItemColor::VIOLET: return Color::hex("#A64DFF");
    case ItemColor::YELLOW: return Color::hex("#FFD21F");
    case ItemColor::ORANGE: return Color::hex("#FF7A1A");
    default: return Color::hex("#B8BEC8");
  }
}

Color mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color inkColor() { return Color::hex("#3B2418"); }

Image blankBubbleImage() { return Image(kBubblePx, kBubblePx); }

void bubbleShadow(Painter& p, Vec2 c, float r, float strength) {
  p.shadow(Path::circle(c, r * 0.97f), Color{0.05f, 0.08f, 0.2f, strength}, {0, r * 0.05f}, r * 0.06f);
}

void bubbleBody(Painter& p, Vec2 c, float r, Color base) {
  p.fillCircle(c, r, Paint::solid(base));
  bubbleShade(p, c, r, base);
}

void bubbleShade(Painter& p, Vec2 c, float r, Color base) {
  // One light source at the upper left: a faint lift near it and a crescent of shade opposite. The
  // two gradients leave a plateau of the exact base colour across the middle, where the aim dots
  // read the colour.
  Vec2 lightCentre = c + Vec2{-r * 0.25f, -r * 0.32f};
  Color deep = darken(base, 0.38f);
  p.fillCircle(c, r,
               Paint::radial(lightCentre, r * 1.3f,
                             {{0.f, deep.withAlpha(0.f)}, {0.64f, deep.withAlpha(0.f)}, {0.86f, deep.withAlpha(0.28f)},
                              {1.f, deep.withAlpha(0.55f)}}));
  Color lift = lighten(base, 0.6f);
  p.fillCircle(c, r,
               Paint::radial(lightCentre, r * 1.3f,
                             {{0.f, lift.withAlpha(0.35f)}, {0.26f, lift.withAlpha(0.f)}, {1.f, lift.withAlpha(0.f)}}));
  p.strokeCircle(c, r - r * 0.025f, r * 0.05f, Paint::solid(darken(base, 0.3f).withAlpha(0.55f)));
}

void bubbleGloss(Painter& p, Vec2 c, float r, float strength) {
  // Rim light where the bounce light from below would catch the glass.
  p.setClip(Path::circle(c, r * 0.96f));
  p.stroke(Path().arc(c, {r * 0.84f, r * 0.84f}, 0.35f, 1.35f), r * 0.07f,
           Paint::solid(Color{1, 1, 1, 0.28f * strength}));
  p.clearClip();
  Vec2 hl = c + Vec2{-r * 0.4f, -r * 0.44f};
  rotatedAbout(p, hl, -0.7f, [&] {
    p.fillEllipse(hl, {r * 0.3f, r * 0.16f},
                  Paint::linear(hl + Vec2{0, -r * 0.16f}, hl + Vec2{0, r * 0.16f}, Color{1, 1, 1, 0.95f * strength},
                                Color{1, 1, 1, 0.25f * strength}));
  });
  p.fillCircle(c + Vec2{-r * 0.68f, -r * 0.06f}, r * 0.06f, Paint::solid(Color{1, 1, 1, 0.75f * strength}));
}

void glossyBubble(Painter& p, Vec2 c, float r, Color base) {
  bubbleShadow(p, c, r);
  bubbleBody(p, c, r, base);
  bubbleGloss(p, c, r);
}

void twinkle(Painter& p, Vec2 c, float radius, Color color) {
  float k = radius * 0.16f;  // how far the concave sides bow in towards the centre
  Path s;
  s.moveTo(c + Vec2{0, -radius});
  s.quadTo(c + Vec2{k, -k}, c + Vec2{radius, 0});
  s.quadTo(c + Vec2{k, k}, c + Vec2{0, radius});
  s.quadTo(c + Vec2{-k, k}, c + Vec2{-radius, 0});
  s.quadTo(c + Vec2{-k, -k}, c + Vec2{0, -radius});
  s.close();
  p.fill(s, Paint::solid(color));
}

}  // namespace pv::art

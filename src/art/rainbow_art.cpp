#include "art/rainbow_art.h"

#include <cmath>

#include "art/art_kit.h"

namespace pv::art {
namespace {

constexpr ItemColor kRainbowOrder[] = {ItemColor::RED,   ItemColor::ORANGE, ItemColor::YELLOW,
                                       ItemColor::GREEN, ItemColor::BLUE,   ItemColor::VIOLET};

// A pie wedge from the centre out past the rim, angles in radians (y down).
Path rainbowWedge(Vec2 c, float r, float a0, float a1) {
  Path w;
  w.moveTo(c);
  w.arc(c, {r, r}, a0, a1);
  w.close();
  return w;
}

// A five-pointed star with rounded feel: points at `outer`, valleys at `inner`.
Path rainbowStar(Vec2 c, float outer, float inner) {
  Path s;
  for (int i = 0; i < 10; ++i) {
    float a = -kPi / 2.f + float(i) * kPi / 5.f;
    float rad = i % 2 == 0 ? outer : inner;
    Vec2 q = c + Vec2{std::cos(a), std::sin(a)} * rad;
    if (i == 0)
      s.moveTo(q);
    else
      s.lineTo(q);
  }
  s.close();
  return s;
}

}  // namespace

Image paintRainbowBubble() {
  Image img = blankBubbleImage();
  Painter p(img);
  const Vec2 c = kBubbleCentre;
  const float r = kBubbleRadius;
  bubbleShadow(p, c, r, 0.35f);
  p.setClip(Path::circle(c, r));
  // Wedges turned so that the sample point (upper right) falls in the middle of the blue one.
  const float start = -kPi / 2.f + kPi / 6.f - 2.f * kPi / 6.f * 2.f;
  for (int i = 0; i < 6; ++i) {
    float a0 = start + float(i) * kPi / 3.f;
    p.fill(rainbowWedge(c, r * 1.1f, a0, a0 + kPi / 3.f + 0.01f), Paint::solid(paletteColor(kRainbowOrder[i])));
  }
  // A pearly centre so the star stands out and the colours seem to radiate from it.
  p.fillCircle(c, r * 0.55f,
               Paint::radial(c, r * 0.55f, {{0.f, Color{1, 1, 1, 0.95f}}, {0.55f, Color{1, 1, 1, 0.7f}}, {1.f, Color{1, 1, 1, 0.f}}}));
  p.clearClip();
  bubbleShade(p, c, r, Color::hex("#7A6AC0"));
  p.shadow(rainbowStar(c, r * 0.44f, r * 0.2f), Color::hex("#8A5CF0").withAlpha(0.55f), {0.f, 2.f}, 3.f);
  p.fill(rainbowStar(c, r * 0.44f, r * 0.2f), Paint::linear(c + Vec2{0, -r * 0.44f}, c + Vec2{0, r * 0.4f},
                                                           Color::hex("#FFFFFF"), Color::hex("#FFF3B0")));
  // A bright white rim: at half size the outline is what the eye finds first.
  p.strokeCircle(c, r * 0.955f, r * 0.09f, Paint::solid(Color{1, 1, 1, 0.9f}));
  bubbleGloss(p, c, r);
  twinkle(p, c + Vec2{r * 0.5f, -r * 0.62f}, r * 0.16f, Color{1, 1, 1, 0.95f});
  return img;
}

Image paintRainbowHalo() {
  Image img = blankBubbleImage();
  Painter p(img);
  const Vec2 c{64.f, 64.f};
  const float inner = 34.f, outer = 62.f;
  Path ring = Path::circle(c, outer);
  ring.addCircle(c, inner);
  p.setClip(ring, FillRule::EvenOdd);
  for (int i = 0; i < 6; ++i) {
    float a0 = float(i) * kPi / 3.f;
    p.fill(rainbowWedge(c, outer * 1.05f, a0, a0 + kPi / 3.f + 0.02f),
           Paint::solid(lighten(paletteColor(kRainbowOrder[i]), 0.15f)));
  }
  p.blur(5.f);
  p.clearClip();
  // Fade both edges of the ring so it glows rather than sits as a hard band.
  Image fade(kBubblePx, kBubblePx);
  Painter f(fade);
  const float mid = (inner + outer) * 0.5f;
  f.fillCircle(c, outer, Paint::radial(c, outer, {{0.f, Color{1, 1, 1, 0.f}}, {inner / outer, Color{1, 1, 1, 0.f}},
                                                    {mid / outer, Color{1, 1, 1, 1.f}}, {1.f, Color{1, 1, 1, 0.f}}}));
  for (int y = 0; y < kBubblePx; ++y)
    for (int x = 0; x < kBubblePx; ++x) {
      Rgba8& px = img.at(x, y);
      px.a = uint8_t(float(px.a) * float(fade.at(x, y).a) / 255.f + 0.5f);
    }
  return img;
}

}  // namespace pv::art

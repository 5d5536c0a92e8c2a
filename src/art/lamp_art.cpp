#include "art/lamp_art.h"

#include <cmath>
#include <map>
#include <optional>

#include "art/art_kit.h"
#include "art/bubble_art.h"
#include "art/powerup_art.h"
#include "engine/core/log.h"
#include "engine/render/paint.h"
#include "engine/render/painter.h"
#include "engine/render/path.h"

namespace pv::art {
namespace {

constexpr float kLampJarCx = 64.f;

// The jar's outline, shrunk by `inset` pixels: a short neck under the lid, round shoulders, straight
// sides and a rounded bottom that sits on the gold base.
Path lampJarBody(float inset) {
  const float nw = 24.f - inset, bw = 50.f - inset;
  const float top = 40.f + inset, bottom = 164.f - inset, r = 22.f - inset * 0.5f;
  const float shoulder = top + 30.f;
  Path p;
  p.moveTo({kLampJarCx - nw, top});
  p.cubicTo({kLampJarCx - nw, top + 12.f}, {kLampJarCx - bw, top + 8.f}, {kLampJarCx - bw, shoulder});
  p.lineTo({kLampJarCx - bw, bottom - r});
  p.quadTo({kLampJarCx - bw, bottom}, {kLampJarCx - bw + r, bottom});
  p.lineTo({kLampJarCx + bw - r, bottom});
  p.quadTo({kLampJarCx + bw, bottom}, {kLampJarCx + bw, bottom - r});
  p.lineTo({kLampJarCx + bw, shoulder});
  p.cubicTo({kLampJarCx + bw, top + 8.f}, {kLampJarCx + nw, top + 12.f}, {kLampJarCx + nw, top});
  p.close();
  return p;
}

Paint lampGold(float y0, float y1) {
  return Paint::linear({0.f, y0}, {0.f, y1},
                       {{0.f, Color::hex("#FFF3B0")}, {0.45f, Color::hex("#FFC93A")}, {1.f, Color::hex("#B7740F")}});
}

void lampGoldPiece(Painter& p, const Rect& r, float radius) {
  p.fillRoundedRect(r, radius, lampGold(r.y, r.y + r.h));
  p.strokeRoundedRect(r, radius, 2.f, Paint::solid(Color::hex("#8C560B").withAlpha(0.85f)));
  // A bright line along the top edge catches the light.
  p.line({r.x + radius, r.y + 2.5f}, {r.x + r.w - radius, r.y + 2.5f}, 1.6f, Paint::solid(Color{1, 1, 1, 0.7f}));
}

}  // namespace

Image paintLampBack(ItemColor color) {
  const Color hint = paletteColor(color);
  Image img(int(kLampSize.x), int(kLampSize.y));
  Painter p(img);
  p.fillEllipse({kLampJarCx, 170.f}, {50.f, 6.f}, Paint::solid(Color{0.05f, 0.1f, 0.15f, 0.28f}));
  p.blur(2.f);
  p.shadow(lampJarBody(0.f), Color{0.05f, 0.1f, 0.2f, 0.3f}, {0.f, 3.f}, 4.f);
  // Thick glass, pale and a little blue, then the dim inside the liquid fills.
  p.fill(lampJarBody(0.f), Paint::linear({0.f, 40.f}, {0.f, 164.f}, Color{0.9f, 0.97f, 1.f, 0.75f},
                                         Color{0.7f, 0.84f, 0.95f, 0.8f}));
  // Tinted with the lamp's colour, so an empty lamp already tells which bubbles fill it.
  p.fill(lampJarBody(5.f), Paint::linear({0.f, 45.f}, {0.f, 159.f}, mix(Color::hex("#3C4E6E"), hint, 0.3f).withAlpha(0.75f),
                                         mix(Color::hex("#24304A"), darken(hint, 0.3f), 0.35f).withAlpha(0.88f)));
  return img;
}

Image paintLampLiquid(ItemColor color) {
  const Color base = paletteColor(color);
  Image img(int(kLampInside.w), int(kLampInside.h));
  Painter p(img);
  p.setTransform(Affine::translate({-kLampInside.x, -kLampInside.y}));
  p.setClip(lampJarBody(5.f));
  const float top = kLampInside.y, bottom = kLampInside.y + kLampInside.h;
  p.fill(Path::rect({0.f, 0.f, kLampSize.x, kLampSize.y}),
         Paint::linear({0.f, top}, {0.f, bottom}, {{0.f, lighten(base, 0.35f)}, {0.5f, base}, {1.f, darken(base, 0.28f)}}));
  // Light through the liquid from the upper left, and a few rising bubbles.
  p.fill(Path::rect({0.f, 0.f, kLampSize.x, kLampSize.y}),
         Paint::radial({44.f, 70.f}, {46.f, 80.f}, {{0.f, Color{1, 1, 1, 0.28f}}, {1.f, Color{1, 1, 1, 0.f}}}));
  const struct {
    float x, y, r;
  } bubbles[] = {{36.f, 140.f, 5.f}, {44.f, 118.f, 3.f}, {92.f, 132.f, 4.f}, {86.f, 96.f, 2.5f}, {30.f, 84.f, 3.5f},
                 {98.f, 66.f, 3.f},  {58.f, 150.f, 2.5f}};
  for (const auto& b : bubbles) {
    p.fillCircle({b.x, b.y}, b.r, Paint::solid(lighten(base, 0.6f).withAlpha(0.55f)));
    p.fillCircle({b.x - b.r * 0.35f, b.y - b.r * 0.35f}, b.r * 0.35f, Paint::solid(Color{1, 1, 1, 0.8f}));
  }
  return img;
}

Image paintLampFront(Powerups power) {
  Image img(int(kLampSize.x), int(kLampSize.y));
  Painter p(img);
  // The powerup's badge on the glass, a little below the middle, leaving the liquid's level visible
  // at both sides. The overlay picture's badge sits at (61, 69) with radius 33 of its 128 pixels.
  if (power != Powerups::NONE) {
    const float s = 29.f / 33.f;
    const Vec2 at{kLampJarCx - 61.f * s, 108.f - 69.f * s};
    p.drawImage(paintPowerupOverlay(power), {at.x, at.y, 128.f * s, 128.f * s});
  }
  // Glass: a dark edge that reads on any backdrop, a bright rim just inside it, and the gloss.
  p.stroke(lampJarBody(0.f), 2.5f, Paint::solid(Color::hex("#1F3550").withAlpha(0.7f)));
  p.stroke(lampJarBody(2.5f), 2.5f, Paint::solid(Color{1, 1, 1, 0.75f}));
  p.setClip(lampJarBody(3.f));
  p.fillRoundedRect({24.f, 62.f, 9.f, 84.f}, 4.5f,
                    Paint::linear({0.f, 62.f}, {0.f, 146.f}, Color{1, 1, 1, 0.7f}, Color{1, 1, 1, 0.05f}));
  p.fillRoundedRect({37.f, 66.f, 4.f, 36.f}, 2.f, Paint::solid(Color{1, 1, 1, 0.4f}));
  p.fillEllipse({100.f, 78.f}, {4.5f, 10.f}, Paint::solid(Color{1, 1, 1, 0.5f}));
  p.fill(Path::rect({0.f, 128.f, kLampSize.x, 40.f}),
         Paint::linear({0.f, 132.f}, {0.f, 164.f}, Color{1, 1, 1, 0.f}, Color{1, 1, 1, 0.22f}));
  p.clearClip();
  // Gold: the carrying ring, the lid, and the base the jar stands on.
  p.strokeCircle({kLampJarCx, 12.f}, 9.f, 4.5f, Paint::solid(Color::hex("#8C560B")));
  p.strokeCircle({kLampJarCx, 12.f}, 9.f, 2.5f, lampGold(2.f, 22.f));
  lampGoldPiece(p, {32.f, 19.f, 64.f, 20.f}, 7.f);
  p.fillRoundedRect({38.f, 36.f, 52.f, 6.f}, 3.f, Paint::solid(Color::hex("#A86A10")));
  lampGoldPiece(p, {16.f, 156.f, 96.f, 14.f}, 7.f);
  twinkle(p, {106.f, 56.f}, 7.f, Color{1, 1, 1, 0.9f});
  return img;
}

Image paintLampGlow() {
  Image img(kLampGlowPx, kLampGlowPx);
  Painter p(img);
  const float h = float(kLampGlowPx) * 0.5f;
  const Vec2 c{h, h};
  // Soft rays first, then the halo over them.
  for (int i = 0; i < 12; ++i) {
    const float a = float(i) * (2.f * kPi / 12.f);
    const float w = 0.11f;
    Vec2 tip1{c.x + std::cos(a - w) * h, c.y + std::sin(a - w) * h};
    Vec2 tip2{c.x + std::cos(a + w) * h, c.y + std::sin(a + w) * h};
    const Vec2 tri[] = {c, tip1, tip2};
    p.fillPolygon(tri, Paint::radial(c, h, {{0.f, Color{1, 1, 1, 0.45f}}, {1.f, Color{1, 1, 1, 0.f}}}));
  }
  p.fillCircle(c, h, Paint::radial(c, h, {{0.f, Color{1, 1, 1, 0.95f}}, {0.35f, Color{1, 1, 1, 0.55f}},
                                           {0.7f, Color{1, 1, 1, 0.15f}}, {1.f, Color{1, 1, 1, 0.f}}}));
  p.blur(2.f);
  return img;
}

Image paintLampSpark() {
  Image img(48, 48);
  Painter p(img);
  const Vec2 c{24.f, 24.f};
  p.fillCircle(c, 22.f, Paint::radial(c, 22.f, {{0.f, Color{1, 1, 1, 0.9f}}, {0.4f, Color{1, 1, 1, 0.35f}}, {1.f, Color{1, 1, 1, 0.f}}}));
  twinkle(p, c, 20.f, Color::white());
  return img;
}

Image paintLampBolt() {
  const int w = 256, h = 64;
  Image img(w, h);
  Painter p(img);
  // A fixed zig-zag: the flicker comes from flipping and fading it, not from new shapes.
  const float ys[] = {32.f, 20.f, 40.f, 26.f, 46.f, 22.f, 38.f, 18.f, 36.f, 32.f};
  Path bolt;
  const int n = int(sizeof(ys) / sizeof(ys[0]));
  for (int i = 0; i < n; ++i) {
    const Vec2 pt{4.f + float(w - 8) * float(i) / float(n - 1), ys[i]};
    if (i == 0)
      bolt.moveTo(pt);
    else
      bolt.lineTo(pt);
  }
  p.stroke(bolt, 18.f, Paint::solid(Color{1, 1, 1, 0.25f}));
  p.blur(4.f);
  p.stroke(bolt, 9.f, Paint::solid(Color{1, 1, 1, 0.55f}));
  p.stroke(bolt, 4.f, Paint::solid(Color::white()));
  return img;
}

}  // namespace pv::art

namespace pv {

const char* lampColorName(ItemColor c) {
  switch (c) {
    case ItemColor::BLUE: return "blue";
    case ItemColor::GREEN: return "green";
    case ItemColor::RED: return "red";
    case ItemColor::VIOLET: return "violet";
    case ItemColor::YELLOW: return "yellow";
    case ItemColor::ORANGE: return "orange";
    default: return "none";
  }
}

const char* lampPowerName(Powerups p) {
  switch (p) {
    case Powerups::FIRE: return "fire";
    case Powerups::GROW: return "grow";
    case Powerups::WATER: return "water";
    case Powerups::TRIPLE: return "triple";
    case Powerups::NONE: break;
  }
  return "none";
}

namespace {
std::optional<Image> paintLampPicture(const std::string& name) {
  if (name == "lamp_glow") return art::paintLampGlow();
  if (name == "lamp_spark") return art::paintLampSpark();
  if (name == "lamp_bolt") return art::paintLampBolt();
  for (Powerups p : {Powerups::FIRE, Powerups::GROW, Powerups::WATER, Powerups::TRIPLE})
    if (name == std::string("lamp_front_") + lampPowerName(p)) return art::paintLampFront(p);
  for (int c = int(ItemColor::BLUE); c <= int(ItemColor::ORANGE); ++c)
  {
    if (name == std::string("lamp_liquid_") + lampColorName(ItemColor(c))) return art::paintLampLiquid(ItemColor(c));
    if (name == std::string("lamp_back_") + lampColorName(ItemColor(c))) return art::paintLampBack(ItemColor(c));
  }
  return std::nullopt;
}
}  // namespace

const Texture& LampArt::sprite(const std::string& name) {
  static std::map<std::string, Texture> cache;
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  std::optional<Image> img = paintLampPicture(name);
  if (!img) {
    log::warn("lamp art: no picture named \"{}\"", name);
    return BubbleArt::missing();
  }
  return cache.emplace(name, Texture(std::move(*img), name)).first->second;
}

}  // namespace pv

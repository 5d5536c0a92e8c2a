#include "bubbles/grid/bubble_texture.h"

#include <array>

#include "engine/render/image.h"
#include "engine/render/paint.h"
#include "engine/render/painter.h"
#include "engine/render/path.h"

namespace pv {

namespace {
constexpr int kBubbleTexturePixels = 128;

Color mixBubbleColor(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Image paintGlossyBubble(Color color) {
  Image img(kBubbleTexturePixels, kBubbleTexturePixels);
  Painter p(img);
  const float s = float(kBubbleTexturePixels);
  const Vec2 c{s * 0.5f, s * 0.5f};
  const float r = s * 0.47f;
  Color light = mixBubbleColor(color, Color::white(), 0.45f);
  Color dark = mixBubbleColor(color, Color::black(), 0.25f);
  // The light centre sits up and to the left; the 0.55 stop falls on the aim dots' sample point
  // (0.6, 0.6), so the dots get the bubble's own colour.
  p.fillCircle(c, r, Paint::radial({c.x - r * 0.3f, c.y - r * 0.35f}, r * 1.35f, {{0.f, light}, {0.55f, color}, {1.f, dark}}));
  p.strokeCircle(c, r - s * 0.012f, s * 0.024f, Paint::solid(mixBubbleColor(color, Color::black(), 0.35f).withAlpha(0.7f)));
  Vec2 hl{c.x - r * 0.38f, c.y - r * 0.42f};
  p.fillEllipse(hl, {r * 0.32f, r * 0.2f},
                Paint::linear({hl.x, hl.y - r * 0.2f}, {hl.x, hl.y + r * 0.2f}, Color{1, 1, 1, 0.9f}, Color{1, 1, 1, 0.1f}));
  return img;
}
}  // namespace

Color bubbleDisplayColor(ItemColor c) {
  switch (c) {
    case ItemColor::BLUE: return Color::hex("#2E86FF");
    case ItemColor::GREEN: return Color::hex("#33C24A");
    case ItemColor::RED: return Color::hex("#FF3B55");
    case ItemColor::VIOLET: return Color::hex("#A64DFF");
    case ItemColor::YELLOW: return Color::hex("#FFD21F");
    case ItemColor::ORANGE: return Color::hex("#FF7A1A");
    case ItemColor::Unbreakable: return Color::hex("#8C8C96");
    case ItemColor::random: return Color::hex("#F2F0F8");
    default: return Color::hex("#C8CCD4");
  }
}

const Texture& bubbleTextureFor(const ItemKind& kind) {
  // One slot per colour value 0..8; anything outside shares the slot of None.
  static std::array<Texture, 9> cache;
  int slot = static_cast<int>(kind.color);
  if (slot < 0 || slot >= int(cache.size())) slot = 0;
  Texture& t = cache[size_t(slot)];
  if (!t) t = Texture(paintGlossyBubble(bubbleDisplayColor(static_cast<ItemColor>(slot))), "bubble");
  return t;
}

}  // namespace pv

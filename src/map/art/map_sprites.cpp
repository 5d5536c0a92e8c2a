/*
 * Keeps the map's textures in one store shared by the whole program. A getter looks at its slot,
 * paints the picture if the slot is empty, and returns a reference into the store. Numbers are put
 * together from digit textures that a text cache supplies. The star pictures come from BubbleArt,
 * so a reset here does not touch them.
 */
#include "map/art/map_sprites.h"

#include <algorithm>
#include <vector>

#include "engine/render/pixel_ops.h"

#include <map>
#include <memory>
#include <string>

#include "art/art_kit.h"
#include "art/bubble_art.h"
#include "engine/render/text_cache.h"
#include "engine/ui/ui_text.h"

namespace pv::mapart {

namespace {
struct MapSpriteStore {
  Texture discs[4];
  Texture padlock, heart, coin;
  // References handed out stay valid as more numbers are added, because a map never moves its
  // elements; a vector would when it grows.
  std::map<int, Texture> numbers;
  std::unique_ptr<TextCache> text;
};

MapSpriteStore& mapSpriteStore() {
  static MapSpriteStore s;
  return s;
}

const Texture& mapSpriteOnce(Texture& slot, Image (*paint)(), const char* name) {
  if (!slot) slot = Texture(paint(), name);
  return slot;
}
}  // namespace

const Texture& MapSprites::disc(MarkerLook look) {
  // The enumerator is the index, so the array needs one slot for each MarkerLook value.
  Texture& slot = mapSpriteStore().discs[int(look)];
  if (!slot) slot = Texture(paintMarkerDisc(look), "map-marker");
  return slot;
}

const Texture& MapSprites::padlock() { return mapSpriteOnce(mapSpriteStore().padlock, paintPadlock, "map-padlock"); }
const Texture& MapSprites::heart() { return mapSpriteOnce(mapSpriteStore().heart, paintHeartIcon, "map-heart"); }
const Texture& MapSprites::coin() { return mapSpriteOnce(mapSpriteStore().coin, paintCoinIcon, "map-coin"); }

const Texture& MapSprites::starIcon() { return BubbleArt::sprite("star_icon"); }
const Texture& MapSprites::starSlot() { return BubbleArt::sprite("star_slot"); }

const Texture& MapSprites::number(int level) {
  MapSpriteStore& s = mapSpriteStore();
  auto it = s.numbers.find(level);
  if (it != s.numbers.end()) return it->second;
  if (!s.text) s.text = std::make_unique<TextCache>(uiFont(true), TextCacheLimits{64, size_t(4) << 20});
  TextStyle style;
  style.size = kNumberPx;
  style.color = Color::white();
  style.outlineWidth = 5.f;
  style.outlineColor = art::inkColor();
  style.align = HAlign::Center;
  // A hundred markers want their numbers at launch: set each one from the ten digits, drawn once,
  // instead of laying out text per marker. Neighbouring digits share their outlines' width.
  const std::string digits = std::to_string(level);
  std::vector<Texture> glyphs;
  int w = 0, h = 0;
  const int overlap = int(style.outlineWidth * 2.f);
  for (char c : digits) {
    glyphs.push_back(s.text->get(std::string(1, c), style));
    // The empty texture is stored as well, so a failed level is not tried again until `reset`.
    if (!glyphs.back()) return s.numbers.emplace(level, Texture{}).first->second;
    // Every digit after the first gives up the overlap of 10: three digits 40 wide make 40 + 30 +
    // 30 = 100.
    w += glyphs.back().width() - (glyphs.size() > 1 ? overlap : 0);
    h = std::max(h, glyphs.back().height());
  }
  Image img(std::max(1, w), std::max(1, h));
  int x = 0;
  for (const Texture& g : glyphs) {
    // Blended rather than copied, so a digit's transparent edge does not erase the outline of the
    // one before.
    compositeOver(img, g.image(), x, (h - g.height()) / 2);
    x += g.width() - overlap;
  }
  return s.numbers.emplace(level, Texture(std::move(img), "map-number")).first->second;
}

// Drops the text cache too, so the next number asks for the font again.
void MapSprites::reset() { mapSpriteStore() = MapSpriteStore{}; }

}  // namespace pv::mapart

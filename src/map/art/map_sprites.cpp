#include "map/art/map_sprites.h"

#include <map>
#include <memory>
#include <string>

#include "bubbles/art/art_kit.h"
#include "bubbles/art/bubble_art.h"
#include "engine/render/text_cache.h"
#include "engine/ui/ui_text.h"

namespace pv::mapart {

namespace {
struct MapSpriteStore {
  Texture discs[4];
  Texture padlock, heart, coin;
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
  // The texture outlives its cache entry, so the small cache does not limit how many are kept.
  return s.numbers.emplace(level, s.text->get(std::to_string(level), style)).first->second;
}

void MapSprites::reset() { mapSpriteStore() = MapSpriteStore{}; }

}  // namespace pv::mapart

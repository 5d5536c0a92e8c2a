/*
 * Serves the level's textures by name from one process-wide cache, painting through
 * art::paintSprite on the first request. The three level functions only build a name from a prefix
 * and the level's theme, so levels sharing a theme share one texture.
 */
#include "art/bubble_art.h"

#include <map>
#include <set>

#include "art/art_catalogue.h"
#include "art/level_theme.h"
#include "engine/core/log.h"

namespace pv {
namespace {

struct ArtCache {
  // Node-based, so references handed out stay put while more textures are added.
  std::map<std::string, Texture, std::less<>> textures;
  // Names already reported, so a bad name requested each frame logs once.
  std::set<std::string, std::less<>> warned;
};

ArtCache& artCache() {
  static ArtCache cache;
  return cache;
}

// Cells alternate by the parity of column plus row: pixel (8, 0) gives 1 and is white, (8, 8)
// gives 2 and is magenta.
Image missingPicture() {
  constexpr int kSide = 64, kCell = 8;
  Image img(kSide, kSide);
  const Rgba8 magenta{255, 0, 255, 255}, white{255, 255, 255, 255};
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) img.at(x, y) = ((x / kCell + y / kCell) % 2) ? white : magenta;
  return img;
}

}  // namespace

// Lives outside the cache, so reset leaves references to it valid.
const Texture& BubbleArt::missing() {
  static const Texture tex(missingPicture(), "missing");
  return tex;
}

const Texture& BubbleArt::sprite(const std::string& name) {
  ArtCache& cache = artCache();
  if (auto it = cache.textures.find(name); it != cache.textures.end()) return it->second;
  if (auto picture = art::paintSprite(name)) {
    return cache.textures.emplace(name, Texture(std::move(*picture), name)).first->second;
  }
  // The second member of insert's result is true only when the name was new.
  if (cache.warned.insert(name).second) log::warn("No art named \"{}\": drawing the missing texture", name);
  return missing();
}

const Texture& BubbleArt::levelBackground(int level) {
  return sprite(std::string("background_") + art::themeName(art::levelTheme(level)));
}

const Texture& BubbleArt::sideWall(int level) { return sprite(std::string("wall_") + art::themeName(art::levelTheme(level))); }

const Texture& BubbleArt::topBar(int level) { return sprite(std::string("top_bar_") + art::themeName(art::levelTheme(level))); }

void BubbleArt::reset() {
  artCache().textures.clear();
  artCache().warned.clear();
}

size_t BubbleArt::cachedCount() { return artCache().textures.size(); }

}  // namespace pv

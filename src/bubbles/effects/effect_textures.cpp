/*
 * Resolves a texture name in three steps: the cache first, then the effect pieces painted here,
 * then the level's own art. The result is stored under its name, so the painting work is done once
 * and later calls return the same object.
 */
#include "bubbles/effects/effect_textures.h"

#include <map>
#include <optional>
#include <string>

#include "art/art_kit.h"
#include "art/bubble_art.h"
#include "art/effect_art_extra.h"

namespace pv::effects {
namespace {

// An empty result means the name is not an effect piece, which sends effectTexture() on to
// BubbleArt; it is not an error.
std::optional<Image> fxTexturePaint(std::string_view n) {
  struct Drop {
    const char* name;
    ItemColor colour;
  };
  static const Drop kDrops[] = {{"fx_droplet_blue", ItemColor::BLUE},     {"fx_droplet_green", ItemColor::GREEN},
                                {"fx_droplet_red", ItemColor::RED},       {"fx_droplet_violet", ItemColor::VIOLET},
                                {"fx_droplet_yellow", ItemColor::YELLOW}, {"fx_droplet_orange", ItemColor::ORANGE}};
  for (const Drop& d : kDrops)
    if (n == d.name) return art::paintDroplet(art::paletteColor(d.colour));
  if (n == "fx_droplet_white") return art::paintDroplet(Color::hex("#E4F1FF"));
  if (n == "fx_droplet_water") return art::paintDroplet(Color::hex("#45BFFF"));
  if (n == "fx_smoke") return art::paintSmokePuff();
  if (n == "fx_flame") return art::paintFlameTongue();
  if (n == "fx_vine_leaf") return art::paintVineLeaf();
  if (n == "fx_wave_crest") return art::paintWaveCrest();
  if (n == "fx_confetti") return art::paintConfettiPiece();
  if (n == "fx_glow") return art::paintSoftGlow();
  if (n == "fx_praise_ribbon") return art::paintPraiseRibbon();
  return std::nullopt;
}

}  // namespace

const Texture& effectTexture(std::string_view name) {
  // Node-based, so references handed out stay put while more are added.
  static std::map<std::string, Texture, std::less<>> cache;
  // The transparent comparator std::less<> lets the lookup take the view as it is; a string is
  // built only when an entry is added.
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  if (auto picture = fxTexturePaint(name))
    return cache.emplace(std::string(name), Texture(std::move(*picture), std::string(name))).first->second;
  // The level's catalogue art; BubbleArt keeps it (and warns about a name it lacks).
  return cache.emplace(std::string(name), BubbleArt::sprite(std::string(name))).first->second;
}

// Each call makes a new Texture object from the cached one, so bursts do not share a single
// instance.
std::shared_ptr<Texture> particleTexture(std::string_view name) { return std::make_shared<Texture>(effectTexture(name)); }

}  // namespace pv::effects

// VillageSprites: the textures of the village, raid and profile pictures, each painted the first time
// it is asked for and kept while this object lives.
//
// Owned by whoever shows the pictures (a scene or the session): there is no shared store, so two
// owners never see each other's textures and dropping the owner frees them. Main thread only, like
// every Texture. References stay valid until `clear` or the owner's end; copy a Texture to keep it
// longer (copies share the pixels).
//
// Every picture is kept per size: ask for the size it is shown at on screen, so it is drawn pixel
// for pixel (a handful of sizes per scene, not one per animation frame; scale the texture for
// animated sizes). Arguments are normalised first (sizes clamped, variants wrapped, stages clamped),
// so requests that give the same picture share one texture. A 1080×1920 backdrop holds 8 MB.
#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <string>

#include "engine/render/texture.h"
#include "village/art/raid_art.h"
#include "village/art/village_look.h"

namespace pv::villageart {

class VillageSprites {
 public:
  VillageSprites() = default;
  VillageSprites(const VillageSprites&) = delete;
  VillageSprites& operator=(const VillageSprites&) = delete;
  VillageSprites(VillageSprites&&) = default;
  VillageSprites& operator=(VillageSprites&&) = default;

  // The village screen (backdrop_art.h, building_art.h, plate_art.h).
  const Texture& backdrop(Village v, int w, int h, Light light = Light::Day);
  const Texture& building(Village v, int stage, int px, Light light = Light::Day);
  const Texture& namePlate(Village v, int w, int h, Light light = Light::Day);
  const Texture& levelBadge(Village v, int level, int px, Light light = Light::Day);

  // Building and celebration effects (effect_art.h).
  const Texture& dustPuff(int variant, int px);
  const Texture& hammer(int px);
  const Texture& coin(int px);
  const Texture& confetti(int variant, int px);
  const Texture& fireworkBurst(int colour, int px);
  const Texture& spark(int px);

  // Raids (raid_art.h).
  const Texture& bomb(int px);
  const Texture& fuseSpark(int px);
  const Texture& bombShadow(int px);
  const Texture& explosion(int px);
  const Texture& smokePuff(int px);
  const Texture& shieldDome(int px);
  const Texture& chest(ChestState state, int px);

  // Profile and gifts (profile_art.h).
  const Texture& avatar(int index, int px);
  const Texture& selectionMark(int px);
  const Texture& selectionRing(int px);
  const Texture& giftBox(bool open, int px);
  const Texture& watchVideoIcon(int px);
  const Texture& coinPile(int size, int px);

  /// Number of textures kept and the bytes of their pixels.
  size_t size() const { return textures_.size(); }
  size_t byteSize() const;
  /// Forgets every texture (references handed out become invalid).
  void clear() { textures_.clear(); }

 private:
  struct Key {
    int kind = 0, a = 0, b = 0, w = 0, h = 0;
    auto operator<=>(const Key&) const = default;
  };
  const Texture& kept(const Key& key, const char* name, const std::function<Image()>& paint);

  std::map<Key, Texture> textures_;
};

}  // namespace pv::villageart

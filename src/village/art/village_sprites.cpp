/*
 * Hands out village, raid, profile and gift textures from one map, painting a picture the first
 * time its key is asked for. Each request normalises its arguments, packs them with a picture kind
 * into a key, and passes `kept` a closure over the same normalised values. On a hit the closure is
 * never run. The map only grows until it is cleared, so its size follows the number of distinct
 * sizes and variants requested.
 */
#include "village/art/village_sprites.h"

#include <algorithm>

#include "village/art/backdrop_art.h"
#include "village/art/building_art.h"
#include "village/art/effect_art.h"
#include "village/art/plate_art.h"
#include "village/art/profile_art.h"
#include "village/art/village_art_kit.h"

namespace pv::villageart {

namespace sprites {
// The kind is the first field of the key and keeps apart pictures whose other numbers agree: a
// hammer and a coin at 64 pixels are {5, 0, 0, 64, 64} and {6, 0, 0, 64, 64}.
enum Kind {
  kBackdrop, kBuilding, kNamePlate, kLevelBadge, kDust, kHammer, kCoin, kConfetti, kFirework, kSpark, kBomb, kFuseSpark,
  kBombShadow, kExplosion, kSmoke, kShield, kChest, kAvatar, kMark, kRing, kGift, kWatch, kCoinPile
};

// Needs a positive `n`. The added `n` brings negative remainders into range and the second modulo
// undoes it for the rest: with n = 3, -1 gives 2 and 4 gives 1.
int wrap(int v, int n) { return ((v % n) + n) % n; }
int side(int px) { return kit::clampSide(px); }
}  // namespace sprites

// The key must hold everything the painted result depends on, or a request would get another
// request's picture. `name` is not part of it and is used only when the texture is made.
const Texture& VillageSprites::kept(const Key& key, const char* name, const std::function<Image()>& paint) {
  auto it = textures_.find(key);
  // The image is painted before anything is inserted, so a paint that throws leaves no half-made
  // entry. Map nodes do not move when others are added, which keeps references from earlier calls
  // valid.
  if (it == textures_.end()) it = textures_.emplace(key, Texture(paint(), name)).first;
  return it->second;
}

size_t VillageSprites::byteSize() const {
  size_t n = 0;
  for (const auto& [key, tex] : textures_) n += tex.image().byteSize();
  return n;
}

const Texture& VillageSprites::backdrop(Village v, int w, int h, Light light) {
  // Clamping must come before both the key and the capture: widths 0 and 1 then share one entry,
  // and the image has the size its key states.
  w = sprites::side(w), h = sprites::side(h);
  return kept({sprites::kBackdrop, int(v), int(light), w, h}, "village-backdrop", [=] { return paintBackdrop(v, w, h, light); });
}

const Texture& VillageSprites::building(Village v, int stage, int px, Light light) {
  // The clamp also protects the key, where village and stage share one number. Forest at stage 3
  // is 2 * 16 + 3 = 35; an unclamped stage 17 of Meadow would equal stage 1 of Seaside.
  stage = std::clamp(stage, kFirstStage, kLastStage);
  px = sprites::side(px);
  return kept({sprites::kBuilding, int(v) * 16 + stage, int(light), px, px}, "village-building",
              [=] { return paintBuilding(v, stage, px, light); });
}

const Texture& VillageSprites::namePlate(Village v, int w, int h, Light light) {
  w = sprites::side(w), h = sprites::side(h);
  return kept({sprites::kNamePlate, int(v), int(light), w, h}, "village-name-plate", [=] { return paintNamePlate(v, w, h, light); });
}

const Texture& VillageSprites::levelBadge(Village v, int level, int px, Light light) {
  level = std::clamp(level, kFirstStage, kLastStage);
  px = sprites::side(px);
  // Packed in the same way as a building's village and stage; the kind keeps the two from meeting.
  return kept({sprites::kLevelBadge, int(v) * 16 + level, int(light), px, px}, "village-level-badge",
              [=] { return paintLevelBadge(v, level, px, light); });
}

const Texture& VillageSprites::dustPuff(int variant, int px) {
  // Wrapped, so a running counter can be passed as the variant. The third key field is 0 because
  // no light enters this picture.
  variant = sprites::wrap(variant, 3), px = sprites::side(px);
  return kept({sprites::kDust, variant, 0, px, px}, "village-dust", [=] { return paintDustPuff(px, variant); });
}

const Texture& VillageSprites::hammer(int px) {
  px = sprites::side(px);
  return kept({sprites::kHammer, 0, 0, px, px}, "village-hammer", [=] { return paintHammer(px); });
}

const Texture& VillageSprites::coin(int px) {
  px = sprites::side(px);
  return kept({sprites::kCoin, 0, 0, px, px}, "village-coin", [=] { return paintCoin(px); });
}

const Texture& VillageSprites::confetti(int variant, int px) {
  variant = sprites::wrap(variant, kConfettiVariants), px = sprites::side(px);
  return kept({sprites::kConfetti, variant, 0, px, px}, "village-confetti", [=] { return paintConfetti(variant, px); });
}

const Texture& VillageSprites::fireworkBurst(int colour, int px) {
  colour = sprites::wrap(colour, kFireworkColours), px = sprites::side(px);
  return kept({sprites::kFirework, colour, 0, px, px}, "village-firework", [=] { return paintFireworkBurst(colour, px); });
}

const Texture& VillageSprites::spark(int px) {
  px = sprites::side(px);
  return kept({sprites::kSpark, 0, 0, px, px}, "village-spark", [=] { return paintSpark(px); });
}

const Texture& VillageSprites::bomb(int px) {
  px = sprites::side(px);
  return kept({sprites::kBomb, 0, 0, px, px}, "raid-bomb", [=] { return paintBomb(px); });
}

const Texture& VillageSprites::fuseSpark(int px) {
  px = sprites::side(px);
  return kept({sprites::kFuseSpark, 0, 0, px, px}, "raid-fuse-spark", [=] { return paintFuseSpark(px); });
}

const Texture& VillageSprites::bombShadow(int px) {
  px = sprites::side(px);
  return kept({sprites::kBombShadow, 0, 0, px, px}, "raid-bomb-shadow", [=] { return paintBombShadow(px); });
}

const Texture& VillageSprites::explosion(int px) {
  px = sprites::side(px);
  return kept({sprites::kExplosion, 0, 0, px, px}, "raid-explosion", [=] { return paintExplosion(px); });
}

const Texture& VillageSprites::smokePuff(int px) {
  px = sprites::side(px);
  return kept({sprites::kSmoke, 0, 0, px, px}, "raid-smoke", [=] { return paintSmokePuff(px); });
}

const Texture& VillageSprites::shieldDome(int px) {
  px = sprites::side(px);
  return kept({sprites::kShield, 0, 0, px, px}, "raid-shield", [=] { return paintShieldDome(px); });
}

const Texture& VillageSprites::chest(ChestState state, int px) {
  px = sprites::side(px);
  // The state goes into the key as its enum number, without clamping or wrapping.
  return kept({sprites::kChest, int(state), 0, px, px}, "raid-chest", [=] { return paintChest(state, px); });
}

const Texture& VillageSprites::avatar(int index, int px) {
  index = sprites::wrap(index, kAvatarCount), px = sprites::side(px);
  return kept({sprites::kAvatar, index, 0, px, px}, "profile-avatar", [=] { return paintAvatar(index, px); });
}

const Texture& VillageSprites::selectionMark(int px) {
  px = sprites::side(px);
  return kept({sprites::kMark, 0, 0, px, px}, "profile-mark", [=] { return paintSelectionMark(px); });
}

const Texture& VillageSprites::selectionRing(int px) {
  px = sprites::side(px);
  return kept({sprites::kRing, 0, 0, px, px}, "profile-ring", [=] { return paintSelectionRing(px); });
}

const Texture& VillageSprites::giftBox(bool open, int px) {
  px = sprites::side(px);
  // Open and closed boxes are two entries, so switching between them repaints nothing once both
  // have been shown.
  return kept({sprites::kGift, open ? 1 : 0, 0, px, px}, "gift-box", [=] { return paintGiftBox(open, px); });
}

const Texture& VillageSprites::watchVideoIcon(int px) {
  px = sprites::side(px);
  return kept({sprites::kWatch, 0, 0, px, px}, "gift-watch-video", [=] { return paintWatchVideoIcon(px); });
}

const Texture& VillageSprites::coinPile(int size, int px) {
  // Clamped where the avatar index wraps: a size past the end gives the last pile instead of
  // starting again from the first.
  size = std::clamp(size, 0, kCoinPileSizes - 1), px = sprites::side(px);
  return kept({sprites::kCoinPile, size, 0, px, px}, "shop-coin-pile", [=] { return paintCoinPile(size, px); });
}

}  // namespace pv::villageart

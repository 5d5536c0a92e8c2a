/*
 * Hands out the riddle's textures by reference from one shared store, painting a picture when its
 * slot is empty or its size is new. Pictures of fixed size have a slot each, slabs and pins have a
 * map entry per size, and the cave has a single slot that is repainted when the size changes.
 * Nothing is evicted from the maps until `reset` replaces the store's contents.
 */
#include "riddles/art/riddle_sprites.h"

#include <cstring>
#include <map>
#include <utility>

#include "riddles/art/cave_art.h"
#include "riddles/art/riddle_art_kit.h"
#include "riddles/art/story_art.h"

namespace pv::riddleart {

namespace {
struct RiddleSpriteStore {
  Texture cave;
  // Map entries do not move when others are added, so references already handed out stay good.
  std::map<std::pair<int, int>, Texture> slabs, pins;
  Texture heroes[kHeroPoses];
  Texture lava[kLavaShapes];
  Texture glow;
  Texture treasure[kTreasureKinds];
  Texture win, lost, introTreasure, introLava;
};

// Built on first use, so no texture exists before a sprite is asked for.
RiddleSpriteStore& riddleSpriteStore() {
  static RiddleSpriteStore s;
  return s;
}

const Texture& riddleSpriteOnce(Texture& slot, Image (*paint)(), const char* name) {
  if (!slot) slot = Texture(paint(), name);
  return slot;
}

// Default arguments are not part of a function's type, so a painter that takes a size cannot be
// passed as `Image (*)()`; these wrappers apply the defaults.
Image riddleWinDefault() { return paintResultWin(); }
Image riddleLostDefault() { return paintResultLost(); }
Image riddleIntroTreasureDefault() { return paintIntroTreasure(); }
Image riddleIntroLavaDefault() { return paintIntroLava(); }
Image riddleGlowDefault() { return paintLavaGlow(); }
}  // namespace

const Texture& RiddleSprites::cave(int w, int h) {
  Texture& t = riddleSpriteStore().cave;
  // Repainting assigns into the same slot, so a reference from an earlier call then shows the new
  // backdrop.
  if (!t || t.width() != kit::clampSide(w) || t.height() != kit::clampSide(h)) t = Texture(paintCave(w, h), "riddle-cave");
  return t;
}

const Texture& RiddleSprites::rockSlab(int w, int h) {
  // Clamping before the lookup lets sizes such as 0 and 1 share one entry.
  auto key = std::make_pair(kit::clampSide(w), kit::clampSide(h));
  auto& slabs = riddleSpriteStore().slabs;
  auto it = slabs.find(key);
  if (it == slabs.end()) it = slabs.emplace(key, Texture(paintRockSlab(key.first, key.second), "riddle-slab")).first;
  return it->second;
}

const Texture& RiddleSprites::pin(int length, int thickness) {
  auto key = std::make_pair(length, thickness);
  auto& pins = riddleSpriteStore().pins;
  auto it = pins.find(key);
  if (it == pins.end()) it = pins.emplace(key, Texture(paintPin(length, thickness), "riddle-pin")).first;
  return it->second;
}

const Texture& RiddleSprites::hero(HeroPose pose) {
  int i = int(pose);
  // An unknown pose falls back to the first idle frame instead of indexing past the array.
  if (i < 0 || i >= kHeroPoses) i = 0;
  Texture& t = riddleSpriteStore().heroes[i];
  if (!t) t = Texture(paintHero(HeroPose(i)), "riddle-hero");
  return t;
}

// Names must match exactly, including case, and null counts as idle. The blinking frame is never
// chosen here; the caller asks `hero` for it.
const Texture& RiddleSprites::heroFor(const char* animation) {
  if (animation && std::strcmp(animation, "Die") == 0) return hero(HeroPose::Die);
  if (animation && std::strcmp(animation, "Win") == 0) return hero(HeroPose::Win);
  if (animation && std::strcmp(animation, "GameOver") == 0) return hero(HeroPose::GameOver);
  return hero(HeroPose::Idle);
}

const Texture& RiddleSprites::lava(int shape) {
  // Folded as in `paintLavaPiece`, so any int, even a negative one, gives a valid slot: -1 becomes
  // 2.
  int s = ((shape % kLavaShapes) + kLavaShapes) % kLavaShapes;
  Texture& t = riddleSpriteStore().lava[s];
  if (!t) t = Texture(paintLavaPiece(s), "riddle-lava");
  return t;
}

const Texture& RiddleSprites::lavaGlow() { return riddleSpriteOnce(riddleSpriteStore().glow, riddleGlowDefault, "riddle-glow"); }

const Texture& RiddleSprites::treasure(TreasureKind kind) {
  int i = int(kind);
  if (i < 0 || i >= kTreasureKinds) i = 0;
  Texture& t = riddleSpriteStore().treasure[i];
  if (!t) t = Texture(paintTreasure(TreasureKind(i)), "riddle-treasure");
  return t;
}

const Texture& RiddleSprites::resultWin() { return riddleSpriteOnce(riddleSpriteStore().win, riddleWinDefault, "riddle-win"); }
const Texture& RiddleSprites::resultLost() {
  return riddleSpriteOnce(riddleSpriteStore().lost, riddleLostDefault, "riddle-lost");
}
const Texture& RiddleSprites::introTreasure() {
  return riddleSpriteOnce(riddleSpriteStore().introTreasure, riddleIntroTreasureDefault, "riddle-intro-treasure");
}
const Texture& RiddleSprites::introLava() {
  return riddleSpriteOnce(riddleSpriteStore().introLava, riddleIntroLavaDefault, "riddle-intro-lava");
}

// Destroys the map entries, so references to slabs and pins dangle afterwards, while the fixed
// slots become empty and are painted again on the next request.
void RiddleSprites::reset() { riddleSpriteStore() = RiddleSpriteStore{}; }

}  // namespace pv::riddleart

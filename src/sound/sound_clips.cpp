/*
 * Pairs each clip slot with the recipe function that synthesizes it, and hands the results out as
 * sets. Building a set only stores names and functions; the samples are computed later, when a
 * clip is first needed. Each accessor keeps one set in a function-local static, so all its callers
 * share the same clips. The allClips overloads flatten a set into a list, which the WAV export
 * walks to write one file per clip.
 */
#include "sound/sound_clips.h"

#include <filesystem>
#include <string>

#include "engine/audio/wav_writer.h"
#include "engine/core/log.h"
#include "sound/sound_recipes.h"

namespace pv {
namespace {

ClipPtr lazy(std::string name, synth::Buffer (*recipe)()) {
  return AudioClip::fromGenerator(std::move(name), recipe);
}

// Names element i "slot[i]" and passes i to the recipe. The lambda captures by value because it
// runs long after this loop has ended.
std::vector<ClipPtr> lazyArray(const std::string& slot, int count, synth::Buffer (*recipe)(int)) {
  std::vector<ClipPtr> out;
  for (int i = 0; i < count; ++i)
    out.push_back(AudioClip::fromGenerator(slot + "[" + std::to_string(i) + "]", [recipe, i] { return recipe(i); }));
  return out;
}

// The two overloads let allClips treat single and array slots alike.
void append(std::vector<ClipPtr>& out, const ClipPtr& c) { out.push_back(c); }
void append(std::vector<ClipPtr>& out, const std::vector<ClipPtr>& cs) { out.insert(out.end(), cs.begin(), cs.end()); }

}  // namespace

SoundClips makeSoundClips() {
  using namespace recipes;
  SoundClips s;
  s.click = lazy("click", click);
  // The order matters, as players pick by index: opening first, closing second.
  s.swish = {lazy("swish[0]", swishOpen), lazy("swish[1]", swishClose)};
  s.coins_rec = lazy("coins_rec", coinsRec);
  s.hit = lazy("hit", hit);
  s.winSound = lazy("winSound", winSound);
  s.gameOver = lazy("gameOver", gameOver);
  s.baby = lazyArray("baby", 2, baby);
  s.readygo = lazy("readygo", readygo);
  // The index becomes `kind` in powerupClick: 0 fire, 1 grow, 2 water, and 3 reaches the default
  // case, the triple pips.
  s.powerup_click = lazyArray("powerup_click", 4, powerupClick);
  s.powerup_fill = lazy("powerup_fill", powerupFill);
  // The same constant sizes the scale inside the recipe, so there is one clip per note of it.
  s.combo = lazyArray("combo", kComboSteps, combo);
  s.bug = lazy("bug", bug);
  s.bugDissapier = lazy("bugDissapier", bugDissapier);
  s.pops = lazy("pops", pops);
  s.boiling = lazy("boiling", boiling);
  s.kreakWheel = lazy("kreakWheel", kreakWheel);
  s.spark = lazy("spark", spark);
  s.scoringStar = lazy("scoringStar", scoringStar);
  s.scoring = lazy("scoring", scoring);
  s.alert = lazy("alert", alert);
  s.aplauds = lazy("aplauds", aplauds);
  s.OutOfMoves = lazy("OutOfMoves", outOfMoves);
  // The clip's name has a capital B, unlike the field, so its exported file is "Boom.wav".
  s.boom = lazy("Boom", boom);
  s.black_hole = lazy("black_hole", blackHole);
  s.coins = lazy("coins", coins);
  s.lightning = lazy("lightning", lightning);
  s.character = lazyArray("character", 3, character);
  s.bubble_cannon = lazy("bubble_cannon", bubbleCannon);
  s.leaf = lazy("leaf", leaf);
  s.wave = lazy("wave", wave);
  return s;
}

MusicClips makeMusicClips() {
  return {lazy("mapTheme", recipes::mapTheme), lazy("levelTheme", recipes::levelTheme)};
}

// Names need to be unique only within a set: "coins" is also a clip of the sound bank, with a
// different recipe.
VillageClips makeVillageClips() {
  using namespace recipes;
  VillageClips v;
  v.buttonClick = lazy("buttonClick", villageButtonClick);
  v.levelUp = lazy("levelUp", villageLevelUp);
  v.coins = lazy("coins", villageCoins);
  v.construction = lazy("construction", villageConstruction);
  v.buildingComplete = lazy("buildingComplete", villageBuildingComplete);
  v.fireworks = lazy("fireworks", villageFireworks);
  v.spinWheel = lazy("spinWheel", villageSpinWheel);
  v.attack = lazy("attack", villageAttack);
  v.protectedAttack = lazy("protectedAttack", villageProtectedAttack);
  v.explosionAttack = lazy("explosionAttack", villageExplosionAttack);
  return v;
}

const SoundClips& soundClips() {
  // Built on the first call; C++ guarantees that a local static is initialized just once, even if
  // threads race to it.
  static const SoundClips s = makeSoundClips();
  return s;
}

const MusicClips& musicClips() {
  static const MusicClips m = makeMusicClips();
  return m;
}

const VillageClips& villageClips() {
  static const VillageClips v = makeVillageClips();
  return v;
}

// The list is kept by hand, so a slot added to SoundClips must be added here too or the export
// will leave it out. Runs of single slots are grouped between the array slots to keep the declared
// order.
std::vector<ClipPtr> allClips(const SoundClips& s) {
  std::vector<ClipPtr> out;
  append(out, s.click);
  append(out, s.swish);
  // Loops over pointers, because an initializer list of the clips themselves would copy each one.
  for (const auto* c : {&s.coins_rec, &s.hit, &s.winSound, &s.gameOver}) append(out, *c);
  append(out, s.baby);
  append(out, s.readygo);
  append(out, s.powerup_click);
  append(out, s.powerup_fill);
  append(out, s.combo);
  for (const auto* c : {&s.bug, &s.bugDissapier, &s.pops, &s.boiling, &s.kreakWheel, &s.spark, &s.scoringStar,
                        &s.scoring, &s.alert, &s.aplauds, &s.OutOfMoves, &s.boom, &s.black_hole, &s.coins,
                        &s.lightning})
    append(out, *c);
  append(out, s.character);
  for (const auto* c : {&s.bubble_cannon, &s.leaf, &s.wave}) append(out, *c);
  return out;
}

std::vector<ClipPtr> allClips(const MusicClips& m) { return {m.mapTheme, m.levelTheme}; }

std::vector<ClipPtr> allClips(const VillageClips& v) {
  return {v.buttonClick, v.levelUp,  v.coins,  v.construction,    v.buildingComplete,
          v.fireworks,   v.spinWheel, v.attack, v.protectedAttack, v.explosionAttack};
}

int writeAllClipsAsWav(const std::string& dir) {
  std::error_code ec;
  // With the error code, a failure is reported through `ec` instead of thrown. A folder that
  // already exists is not an error.
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    log::warn("Could not create \"{}\": {}", dir, ec.message());
    return 0;
  }
  int written = 0;
  // Empty slots are skipped, and a file that fails to write is left out of the count without
  // stopping the rest.
  auto writeSet = [&](const std::vector<ClipPtr>& clips, const std::string& prefix) {
    for (const ClipPtr& c : clips)
      if (c && writeWav(*c, (std::filesystem::path(dir) / (prefix + c->name() + ".wav")).string())) ++written;
  };
  writeSet(allClips(soundClips()), "");
  writeSet(allClips(musicClips()), "music_");
  // The prefix keeps equal names apart in the one folder: "coins.wav" from the bank and
  // "village_coins.wav" from here.
  writeSet(allClips(villageClips()), "village_");
  return written;
}

}  // namespace pv

/*
 * Turns the riddle scene's requests, made in world units, template names and moods, into
 * RiddleSprites calls that take pixels and art enums, so callers need to know neither.
 */
#include "scenes/riddle_look.h"

#include <algorithm>
#include <cmath>

#include "riddles/art/cave_art.h"
#include "riddles/art/riddle_sprites.h"

namespace popvale::riddlelook {
using namespace pv;
using riddleart::RiddleSprites;

namespace {
constexpr float kLookPixelsPerUnit = 100.f;
// Rounds to the nearest pixel, so 1.3 units give 130, and returns at least 1 so that a tiny size
// never asks for an empty picture.
int lookPixels(float units) { return std::max(1, int(std::lround(units * kLookPixelsPerUnit))); }
}  // namespace

const Texture& cave() { return RiddleSprites::cave(riddleart::kCaveW, riddleart::kCaveH); }

const Texture& rock(Vec2 size) { return RiddleSprites::rockSlab(lookPixels(size.x), lookPixels(size.y)); }

const Texture& pin(float length, float thickness) { return RiddleSprites::pin(lookPixels(length), lookPixels(thickness)); }

// Converts the thickness exactly as pin() does, so the height matches the painted picture even
// after rounding.
float pinPictureHeight(float thickness) {
  return float(riddleart::pinImageHeight(lookPixels(thickness))) / kLookPixelsPerUnit;
}

const Texture& lava(int shape) { return RiddleSprites::lava(shape); }
const Texture& lavaGlow() { return RiddleSprites::lavaGlow(); }

const Texture& treasure(const std::string& kind) {
  using riddleart::TreasureKind;
  if (kind == "gem") return RiddleSprites::treasure(TreasureKind::Sapphire);
  if (kind == "ruby") return RiddleSprites::treasure(TreasureKind::Ruby);
  if (kind == "emerald") return RiddleSprites::treasure(TreasureKind::Emerald);
  // Any unknown name, including a misspelt one in a layout, ends up as a coin.
  return RiddleSprites::treasure(TreasureKind::Coin);
}

const Texture& hero(HeroMood mood) {
  using riddleart::HeroPose;
  switch (mood) {
    case HeroMood::IdleBlink: return RiddleSprites::hero(HeroPose::IdleBlink);
    case HeroMood::Win: return RiddleSprites::hero(HeroPose::Win);
    case HeroMood::Die: return RiddleSprites::hero(HeroPose::Die);
    case HeroMood::GameOver: return RiddleSprites::hero(HeroPose::GameOver);
    case HeroMood::Idle: break;
  }
  // Serves Idle and also any value outside the enum.
  return RiddleSprites::hero(HeroPose::Idle);
}

}  // namespace popvale::riddlelook

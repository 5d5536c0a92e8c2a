/*
 * Turns a sprite name into a freshly painted image by matching text. `paintSprite` tries the whole
 * name in `paintFixed` first, then strips a family prefix and looks the rest up as a colour,
 * power, theme or pet; a name that matches nowhere ends as nullopt. `spriteNames` goes the other
 * way and builds its list from the same word tables, so a colour or power added there reaches
 * both. The fixed names are written out in both functions and have to be kept in step by hand.
 */
#include "art/art_catalogue.h"

#include <array>
#include <utility>

#include "art/art_kit.h"
#include "art/background_art.h"
#include "art/catapult_art.h"
#include "art/color_bubble.h"
#include "art/effect_art.h"
#include "art/field_frame_art.h"
#include "art/hud_art.h"
#include "art/kind_bubbles.h"
#include "art/overlay_art.h"
#include "art/pet_art.h"
#include "art/powerup_art.h"

namespace pv::art {
namespace {

// Used in both directions, word to colour and colour to word, so each word and each colour may
// appear only once; the first match wins.
constexpr std::array<std::pair<std::string_view, ItemColor>, 6> kColourWords{{{"blue", ItemColor::BLUE},
                                                                               {"green", ItemColor::GREEN},
                                                                               {"red", ItemColor::RED},
                                                                               {"violet", ItemColor::VIOLET},
                                                                               {"yellow", ItemColor::YELLOW},
                                                                               {"orange", ItemColor::ORANGE}}};

// These words serve both the "bubble_" and the "power_" family. The "pop_" pictures for the same
// four words are matched by full name in `paintFixed` instead.
constexpr std::array<std::pair<std::string_view, Powerups>, 4> kPowerWords{
    {{"fire", Powerups::FIRE}, {"grow", Powerups::GROW}, {"water", Powerups::WATER}, {"triple", Powerups::TRIPLE}}};

std::optional<ItemColor> colourWord(std::string_view w) {
  for (auto& [word, c] : kColourWords)
    if (w == word) return c;
  return std::nullopt;
}

std::string_view colourWordOf(ItemColor c) {
  for (auto& [word, col] : kColourWords)
    if (col == c) return word;
  // Reached for a colour outside the table, such as `ItemColor::None`. `colourWord` does not know
  // "?", so a pet name built with it could not be painted.
  return "?";
}

std::optional<Powerups> powerWord(std::string_view w) {
  for (auto& [word, pw] : kPowerWords)
    if (w == word) return pw;
  return std::nullopt;
}

// Compares with `themeName` itself rather than a table of its own, so the names listed by
// `spriteNames` and the names accepted here cannot drift apart.
std::optional<LevelTheme> themeWord(std::string_view w) {
  for (LevelTheme t : kAllThemes)
    if (w == themeName(t)) return t;
  return std::nullopt;
}

// `substr` cuts the count down to the length of `s`, so a name shorter than the prefix, such as
// "pop" against "pop_", compares unequal instead of reading past its end.
bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// "pet_<kind>_<colour>[_blink|_cheer]"
std::optional<Image> paintPetNamed(std::string_view rest) {
  PetMood mood = PetMood::Idle;
  auto endsWith = [&](std::string_view suffix) {
    // The strict `>` means something must be left in front of the suffix.
    return rest.size() > suffix.size() && rest.substr(rest.size() - suffix.size()) == suffix;
  };
  if (endsWith("_blink")) {
    mood = PetMood::Blink;
    // Both suffixes are six characters long. "fox_red_blink" becomes "fox_red" here.
    rest.remove_suffix(6);
  } else if (endsWith("_cheer")) {
    mood = PetMood::Cheer;
    rest.remove_suffix(6);
  }
  // Splits at the first underscore: "fox_red" gives "fox" and "red". The mood has to be off by
  // now, or "red_blink" would be looked up as a colour and fail.
  size_t cut = rest.find('_');
  if (cut == std::string_view::npos) return std::nullopt;
  auto kind = petKindFromName(rest.substr(0, cut));
  auto colour = colourWord(rest.substr(cut + 1));
  // Any known kind goes with any known colour, not only the home colours that `spriteNames` lists.
  if (!kind || !colour) return std::nullopt;
  return paintPet(*kind, *colour, mood);
}

// Whole-name matches only. Names such as "bubble_stone" or "pop_fire" also carry a family prefix,
// but their endings are not words that family looks up, so this has to run before the prefix
// tests.
std::optional<Image> paintFixed(std::string_view n) {
  if (n == "bubble_random") return paintRandomBubble();
  if (n == "bubble_stone") return paintStoneBubble();
  if (n == "bubble_center") return paintCentreBubble();
  if (n == "bubble_mystery" || n == "shell_mystery") return paintMysteryBubble();
  if (n == "shell_empty") return paintEmptyShell();
  if (n == "shell_ice") return paintIceShell();
  if (n == "shell_egg") return paintEggShell();
  if (n == "light_spark") return paintLightSpark();
  if (n == "cloud_puff") return paintCloudPuff();
  if (n == "pop_white") return paintPopSplash(ItemColor::None);
  if (n == "pop_stone") return paintStoneChip();
  if (n == "pop_fire") return paintFireBurst();
  if (n == "pop_grow") return paintLeafParticle();
  if (n == "pop_water") return paintWaterSplash();
  if (n == "pop_triple") return paintConfettiBurst();
  if (n == "shell_crack") return paintShellShard();
  if (n == "spark") return paintSpark();
  if (n == "aim_dot") return paintAimDot();
  if (n == "pop_ring") return paintPopRing();
  if (n == "burst_particle") return paintBurstParticle();
  if (n == "catapult") return paintCatapult();
  if (n == "catapult_cradle") return paintCatapultCradle();
  if (n == "star_icon") return paintStarIcon();
  if (n == "star_slot") return paintStarSlot();
  if (n == "score_bar_frame") return paintScoreBarFrame();
  if (n == "score_bar_fill") return paintScoreBarFill();
  if (n == "pet_goal_frame") return paintPetGoalFrame();
  return std::nullopt;
}

}  // namespace

std::optional<Image> paintSprite(std::string_view name) {
  if (auto fixed = paintFixed(name)) return fixed;
  if (startsWith(name, "bubble_")) {
    // The number passed to `substr` in each branch is the length of its prefix, here the seven
    // characters of "bubble_"; change the two together.
    std::string_view rest = name.substr(7);
    if (auto c = colourWord(rest)) return paintColorBubble(*c);
    if (auto pw = powerWord(rest)) return paintPowerupBubble(*pw);
    return std::nullopt;
  }
  if (startsWith(name, "power_")) {
    if (auto pw = powerWord(name.substr(6))) return paintPowerupOverlay(*pw);
    return std::nullopt;
  }
  if (startsWith(name, "pop_")) {
    if (auto c = colourWord(name.substr(4))) return paintPopSplash(*c);
    return std::nullopt;
  }
  if (startsWith(name, "pet_")) return paintPetNamed(name.substr(4));
  if (startsWith(name, "background_")) {
    if (auto t = themeWord(name.substr(11))) return paintLevelBackground(*t);
    return std::nullopt;
  }
  if (startsWith(name, "wall_")) {
    if (auto t = themeWord(name.substr(5))) return paintSideWall(*t);
    return std::nullopt;
  }
  if (startsWith(name, "top_bar_")) {
    if (auto t = themeWord(name.substr(8))) return paintTopBar(*t);
    return std::nullopt;
  }
  return std::nullopt;
}

std::vector<std::string> spriteNames() {
  std::vector<std::string> names;
  // The second part defaults to empty so that complete names can use the same helper.
  auto add = [&](std::string_view a, std::string_view b = {}) { names.push_back(std::string(a) + std::string(b)); };
  for (auto& [word, c] : kColourWords) add("bubble_", word);
  for (const char* n : {"bubble_random", "bubble_stone", "bubble_center", "bubble_mystery"}) add(n);
  for (auto& [word, pw] : kPowerWords) add("bubble_", word);
  for (PetKind k : kAllPets) {
    // Going through `colourWordOf` gives the exact spelling that `paintPetNamed` reads back.
    std::string base = std::string("pet_") + petKindName(k) + "_" + std::string(colourWordOf(petHomeColor(k)));
    add(base);
    add(base, "_blink");
    add(base, "_cheer");
  }
  for (const char* n : {"shell_ice", "shell_egg", "light_spark", "cloud_puff", "shell_empty", "shell_mystery"}) add(n);
  for (auto& [word, pw] : kPowerWords) add("power_", word);
  for (auto& [word, c] : kColourWords) add("pop_", word);
  for (const char* n : {"pop_white", "pop_stone", "pop_fire", "pop_grow", "pop_water", "pop_triple", "shell_crack", "spark",
                        "aim_dot", "pop_ring", "burst_particle", "catapult", "catapult_cradle", "star_icon", "star_slot",
                        "score_bar_frame", "score_bar_fill", "pet_goal_frame"})
    add(n);
  for (LevelTheme t : kAllThemes) {
    add("background_", themeName(t));
    add("wall_", themeName(t));
    add("top_bar_", themeName(t));
  }
  return names;
}

}  // namespace pv::art

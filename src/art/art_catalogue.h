// Sprite names to pictures: which painter makes the picture of each name the bubble level uses.
//
// Names (colours are blue, green, red, violet, yellow, orange; themes as in level_theme.h):
//   bubble_<colour>, bubble_random, bubble_stone, bubble_center, bubble_mystery,
//   bubble_fire, bubble_grow, bubble_water, bubble_triple        whole bubbles, kBubblePx square
//   pet_<kitten|puppy|bunny|duckling|fox|hamster>_<colour>[_blink|_cheer]
//   shell_ice, shell_egg, light_spark, cloud_puff,
//   power_fire, power_grow, power_water, power_triple             overlays, kBubblePx square
//   shell_empty, shell_mystery                                    shells standing alone
//   pop_<colour>, pop_white, pop_stone, pop_fire, pop_grow, pop_water, pop_triple,
//   shell_crack, spark, aim_dot, pop_ring, burst_particle         effects
//   background_<theme>, wall_<theme>, top_bar_<theme>, catapult, catapult_cradle,
//   star_icon, star_slot, score_bar_frame, score_bar_fill, pet_goal_frame
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/image.h"

namespace pv::art {

/// Paints the picture named `name`; nullopt for a name that is not art of the bubble level.
/// Pure: every call paints afresh (BubbleArt caches).
std::optional<Image> paintSprite(std::string_view name);

/// Every name above, with the pets in their own colours only (each with its _blink and _cheer).
std::vector<std::string> spriteNames();

}  // namespace pv::art

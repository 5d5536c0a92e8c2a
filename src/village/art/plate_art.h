// The village's name plate and level badge, shown at the top of the village screen and of a raid.
//
// Both leave their text to the UI: the name plate has a cream panel (`namePlateTextBox`) for the
// village's name, and the level badge a cream centre disc (`levelBadgeTextBox`) for the level number
// in bold digits. The badge also shows the level itself as a row of five stars, `level` of them gold,
// so each level has its own picture (the upgrade panel shows the current and the next one).
//
// Pure painting into new transparent images (pixels, y down); sizes are clamped to
// [1, Image::kMaxSide]. Each village has its own colours and emblem (a wheat sheaf, a shell, an
// acorn, a peak, a snowflake).
#pragma once
#include "engine/core/vec2.h"
#include "engine/render/image.h"
#include "village/art/village_look.h"

namespace pv::villageart {

/// Reference size of the name plate on the 1080×1920 screen.
constexpr int kNamePlateW = 640;
constexpr int kNamePlateH = 150;
/// A wooden board with a cream panel in the middle and the village's emblem at both ends (the
/// emblems are left out when the plate is narrower than 2.6 times its height).
Image paintNamePlate(Village v, int w, int h, Light light = Light::Day);
/// The panel's inside, in the plate's pixels: the text's box.
Rect namePlateTextBox(int w, int h);

constexpr int kLevelBadgePx = 180;
/// A round rosette badge in the village's colour with ribbon tails, a cream centre disc and five
/// stars; `level` (clamped to 1..5) of the stars are gold.
Image paintLevelBadge(Village v, int level, int px, Light light = Light::Day);
/// The centre disc's square, in the badge's pixels: the level number's box.
Rect levelBadgeTextBox(int px);

}  // namespace pv::villageart

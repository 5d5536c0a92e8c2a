// The five villages the player builds, one after another, and the two lights they are shown in.
//
// Every village picture (backdrop, building, plates) is painted for a `Village` and a `Light`: the
// player's own village by day, or a rival's village at dusk during a raid. Any village and any of its
// building stages can be shown at dusk, so a raid can draw its enemy from the whole set.
#pragma once

namespace pv::villageart {

enum class Village { Meadow, Seaside, Forest, Mountain, Snow };
constexpr int kVillageCount = 5;
constexpr Village kAllVillages[kVillageCount] = {Village::Meadow, Village::Seaside, Village::Forest, Village::Mountain,
                                                 Village::Snow};

/// Day: the player's village. Dusk: a rival's village, under a warm-to-violet sky with lit windows.
enum class Light { Day, Dusk };

/// Building stages, from the foundation (1) to the decorated house (5); other values are clamped.
constexpr int kFirstStage = 1;
constexpr int kLastStage = 5;

/// The village for a village index counted from 0 (the save file's index); indices wrap round, and
/// negative ones count from the end, so any stored number shows a village.
Village villageAt(int index);
/// A short lower-case word for names and logs: "meadow", "seaside", "forest", "mountain", "snow".
const char* villageWord(Village v);

}  // namespace pv::villageart

// The five design rooms' styles and the colourways their pieces are painted in.
//
// One cosy room per village, in village order; each piece of a room is painted in its plain
// starting look (grey-beige) or in one of its colourways. A colourway names three colours, and each
// piece says what they colour: the main colour is the fabric or paint that covers most of it, the
// second the frame or wood or border, the accent the trim, cushions or pattern. Plain pieces are
// painted in the grey-beige plain finish with their living details muted (no lit lamps or fire,
// grey-green leaves); coloured pieces bring those to life.
#pragma once
#include "engine/core/color.h"

namespace pv::villageart {

enum class RoomStyle { MeadowFarm, Seaside, Forest, Mountain, Snow };
constexpr int kRoomStyles = 5;

/// The room of the village at `index` (0..4, clamped).
RoomStyle roomStyleAt(int index);
/// "meadow", "seaside", "forest", "mountain", "snow": for names of textures and sheets.
const char* roomStyleName(RoomStyle style);

struct RoomFinish {
  Color main, second, accent;
};

/// The grey-beige every piece starts in.
RoomFinish plainRoomFinish();

}  // namespace pv::villageart

/*
 * Maps a village index to its room, clamped so that 7 gives Snow and -1 MeadowFarm, and supplies
 * the room names and the shared plain finish.
 */
#include "village/art/room_style.h"

#include <algorithm>

namespace pv::villageart {

RoomStyle roomStyleAt(int index) { return RoomStyle(std::clamp(index, 0, kRoomStyles - 1)); }

const char* roomStyleName(RoomStyle style) {
  switch (style) {
    case RoomStyle::MeadowFarm:
      return "meadow";
    case RoomStyle::Seaside:
      return "seaside";
    case RoomStyle::Forest:
      return "forest";
    case RoomStyle::Mountain:
      return "mountain";
    case RoomStyle::Snow:
      return "snow";
  }
  // Reached only by a value outside the enumerators.
  return "meadow";
}

RoomFinish plainRoomFinish() { return {Color::hex("#CFC6B8"), Color::hex("#B3A898"), Color::hex("#E4DDD1")}; }

}  // namespace pv::villageart

// Where things are on the wheel of fortune's pictures: the eight sectors and their prizes, how the
// wheel's rotation picks the sector under the pointer, and where the parts (hub, pointer, stand,
// bulbs) sit around the wheel's centre. Plain values and pure functions; no painting here.
//
// Angles. The scene turns the wheel picture about its centre; `wheelDeg` is that rotation as the
// engine reports it: degrees, counter-clockwise on screen, any value (it is wrapped). At rotation 0
// sector 0 is centred straight under the pointer at the top, and sector k is painted 45·k degrees
// clockwise from the top, so a counter-clockwise turn of 45·k degrees brings sector k under the
// pointer:
//
//     sector under the pointer = nearest multiple of 45 to (wheelDeg rounded to a whole degree,
//                                 taken modulo 360), divided by 45, modulo 8
//
// which is how the wheel's spin reads its stopping angle: 0 attack, 45 640000 coins, 90 80000,
// 135 steal, 180 160000, 225 shield, 270 40000, 315 20000; 359.6 rounds to 360, which is 0. Whole
// degrees 0..22 give sector 0, 23..67 sector 1, and so on. Each step of half a sector (22.5 degrees)
// moves the pointer over one peg: pegs sit every 22.5 degrees, on the sector boundaries and the
// sector centres.
//
// Parts. Every part's rectangle is given relative to the wheel's centre, in pixels, for a wheel
// picture `diameter` pixels across (the outer edge of the bulb ring); y grows downwards.
#pragma once
#include <array>
#include <string_view>

#include "engine/core/vec2.h"

namespace pv::villageart {

constexpr int kWheelSectors = 8;
constexpr float kWheelSectorDeg = 45.f;
/// Pegs on the turning wheel's edge, one per half sector.
constexpr int kWheelPegs = 16;
/// Bulbs on the standing ring around the wheel.
constexpr int kWheelBulbs = 16;

enum class WheelPrizeKind { Attack, Coins, Steal, Shield };

struct WheelSector {
  WheelPrizeKind kind;
  int coins;               // the coin prize; 0 for the other kinds
  std::string_view label;  // what the sector shows beside its icon ("640K"); empty for none
};

/// The sectors in prize-index order (the index the wheel's prize pictures and collect buttons use).
const std::array<WheelSector, kWheelSectors>& wheelSectors();
/// Sector `k`'s entry; indices outside 0..7 are wrapped.
const WheelSector& wheelSector(int k);

/// The sector under the pointer for a wheel turned by `wheelDeg` (see the header comment).
/// Non-finite angles give sector 0.
int wheelSectorAt(float wheelDeg);
/// The rotation that centres sector k under the pointer: 45·k degrees (k wrapped to 0..7).
float wheelSectorAngle(int k);
/// Direction from the wheel's centre to the middle of sector k in the unturned picture (pixels, y
/// down, unit length): straight up for sector 0, then clockwise.
Vec2 wheelSectorDirection(int k);

/// Radii as fractions of the wheel's radius (half the diameter).
constexpr float kWheelFaceRadius = 0.835f;   // the turning face, its peg band included
constexpr float kWheelSectorRadius = 0.79f;  // the coloured sectors
constexpr float kWheelPegRadius = 0.812f;    // centre line of the pegs
constexpr float kWheelBulbRadius = 0.915f;   // centre line of the bulbs on the standing ring
constexpr float kWheelHubRadius = 0.17f;

enum class WheelPart {
  Wheel,    // the turning face and the standing ring: both diameter × diameter, centred
  Hub,      // the cap over the axle, drawn over the face, does not turn
  Gloss,    // the glass sheen over the face (does not turn, so the light stays put)
  Pointer,  // the pointer at the top, its tip over the pegs
  Stand,    // the stand behind the wheel: its top is hidden by the wheel, its foot on the floor
  Bulb,     // one bulb, lit or not, centred on `wheelBulbCentre`
};

/// The part's rectangle relative to the wheel's centre (x, y: its top-left), in pixels.
Rect wheelPartRect(WheelPart part, float diameter);
/// Where the pointer turns when it ticks over a peg, relative to the wheel's centre (pixels): the
/// middle of its round head. The tip swings sideways about it.
Vec2 wheelPointerPivot(float diameter);
/// Centre of bulb `i` (0..15, wrapped; bulb 0 half a bulb's spacing clockwise of the top, where the
/// pointer would hide it, then on clockwise) relative to the wheel's centre, in pixels. The ring
/// does not turn, so these stay put.
Vec2 wheelBulbCentre(int i, float diameter);

/// A suggested layout of the wheel scene for a screen of w×h pixels (any portrait shape from 3:4 to
/// 9:20), the one the wheel backdrop is painted around: the wheel's centre and diameter in pixels.
struct WheelSceneLayout {
  Vec2 centre;
  float diameter = 0.f;
  /// Top of the stage floor the stand stands on (pixels from the top).
  float floorY = 0.f;
};
WheelSceneLayout wheelSceneLayout(int w, int h);

}  // namespace pv::villageart

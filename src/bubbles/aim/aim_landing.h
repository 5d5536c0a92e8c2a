// Where the aim line says a shot will settle: the cell that the flight and the attachment will
// give a bubble released now along one aim ray, from the level controller's aim records and the
// field as it is.
//
// It follows the flight the game flies: a straight shot heads for the centre of the bubble the
// ray ended on; a bank shot heads for the release point, turns where its centre crosses the side
// wall's line and then heads for that bubble; a shot whose ray ended on the top wall takes the cell
// the aim line chose there. A shot at a bubble stops where its box first touches that bubble's box
// (the flight puts it back there when a physics step carried it further), and takes the free cell
// the attachment's search finds from that point among the cells switched on for it (the top row
// and the cells around the bubble it touched). World units. Main thread only.
#pragma once
#include <optional>
#include <vector>

#include "engine/core/vec2.h"

namespace pv {

class Ball;
class GridCell;
class LevelController;

namespace aimlanding {

/// The cell a bubble at `from` released now along aim ray `num` settles in; nullptr when the ray
/// names none (it ended on nothing the flight can reach).
GridCell* predictCell(const LevelController& ms, int num, Vec2 from, Vec2 releasePoint, float leftTurnX, float rightTurnX);

/// The distance along unit `dir` from `from` at which a box of half size `half` first touches the
/// box at `centre` with half extents `extents` (0 when it already does); none when it never does.
std::optional<float> firstTouch(Vec2 from, Vec2 dir, Vec2 centre, Vec2 extents, Vec2 half);

/// The world centre and half extents of a bubble's box collider (its object's position and a
/// 0.325 half box when it has none).
void ballBox(const Ball& b, Vec2& centre, Vec2& extents);

/// The attachment's search at a stop point over `cells` (switched on, in the order the search
/// meets them): a free cell within 0.1; otherwise within a circle widening by 0.2; among the free
/// cells met the highest wins, at one height the nearer, as near the one met later.
GridCell* searchFreeCell(Vec2 stop, const std::vector<GridCell*>& cells);

}  // namespace aimlanding
}  // namespace pv

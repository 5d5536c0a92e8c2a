// FieldModel: a snapshot of a bubble level's field for the bot, and what one shot landing in a cell
// would do to it.
//
// The snapshot is taken from the grid builder's cells at one moment (`capture`); it copies what it
// needs (positions, colours, kinds) and keeps handles only for the bot to recognise bubbles later.
// Neighbours are the grid's own (`GridBuilder::cellsAround`), and the rules follow the game's:
// a group is the shot bubble plus touching bubbles of its colour of type Simple or Cub; three or more
// pop; after a pop every bubble that no longer hangs, through touching bubbles, from a bubble within
// 0.5 of the top marker's height falls. Pets (Cub) that pop or fall are freed.
//
// Positions are world units. Build one per decision; it does not follow the field afterwards.
// Main thread only.
#pragma once
#include <unordered_map>
#include <vector>

#include "engine/core/vec2.h"
#include "engine/object/handle.h"
#include "level/item_kind.h"

namespace pv {

class Ball;
class GridCell;
class GridBuilder;

/// One grid cell as the snapshot saw it.
struct FieldCell {
  Ref<GridCell> square;
  Vec2 pos;            // world centre
  Vec2 half;           // half extents of the cell's trigger box (world)
  int row = 0, col = 0;
  bool occupied = false;
  Ref<Ball> ball;      // the fixed bubble in the cell
  Vec2 ballPos;        // where that bubble sits (world)
  Vec2 ballBoxCentre;  // centre and half extents of that bubble's box collider (world): what a
  Vec2 ballBoxHalf;    // flying bubble touches first
  ItemColor color = ItemColor::None;
  ItemTypes type = ItemTypes::Simple;
  bool pet = false;    // a trapped pet: counts for the level goal
  std::vector<int> around;  // neighbouring cells (the cell itself excluded)
};

/// What a shot that lands in a cell would do.
struct LandingOutcome {
  int popped = 0;             // bubbles of the group destroyed (the shot bubble included), 0 below 3
  int fallen = 0;             // bubbles cut off by the pop
  int petsFreed = 0;          // pets among the popped and fallen ones
  int uncovered = 0;          // removed bubbles that touched a pet that stays
  int sameNeighbours = 0;     // touching bubbles of the shot's colour (when nothing pops: a pair in the making)
  int coversPet = 0;          // pets touching the landing cell when nothing pops
  int specialsTouched = 0;    // powerup and shell bubbles touching the landing cell (they go off)
  bool clearsColour = false;  // no ordinary bubble of the shot's colour would be left
  int digGain = 0;            // how many bubbles fewer now stand between the open space and the pets
                              // that stay (negative when the shot buries them deeper)
};

class FieldModel {
 public:
  /// Snapshot of `grid`'s field now. `topY` is the height of the top marker (world).
  static FieldModel capture(GridBuilder& grid, float topY);

  const std::vector<FieldCell>& cells() const { return cells_; }
  const FieldCell* cell(int index) const;
  /// Index of the cell holding `b`, or −1.
  int cellOf(const Ball* b) const;
  /// Index of the cell at (row, col), or −1.
  int indexOf(int row, int col) const;
  int occupiedCount() const { return occupied_; }
  int petCount() const { return pets_; }
  /// Rows of the highest and lowest occupied cells (0 and −1 on an empty field).
  int topRow() const { return topRow_; }
  int bottomRow() const { return bottomRow_; }
  float topY() const { return topY_; }

  /// The shot of colour `color` settles in the free cell `index`: what pops, falls and is freed.
  /// An occupied or unknown cell gives an empty outcome.
  /// With `occupiedAfter`, it also tells which cells hold a bubble once the shot has settled.
  LandingOutcome evaluate(int index, ItemColor color, std::vector<char>* occupiedAfter = nullptr) const;
  /// The field as it would be after that shot (what popped and fell taken away, the shot bubble
  /// added when nothing popped), for looking one shot further.
  FieldModel after(int index, ItemColor color) const;
  /// Free cells next to a bubble that a shot can reach through open space from below (in index
  /// order): the model's guess of where the next shot could land, without tracing it.
  std::vector<int> openCells() const;

 private:
  bool hangsFromTop(const FieldCell& c) const;
  /// For each pet cell (`petCells_`), the fewest bubbles to clear to reach it from the open space
  /// below the field, on the field with `occupied` marking the bubbles (the pet itself not counted).
  std::vector<int> petDepths(const std::vector<char>& occupied) const;
  std::vector<int> petCells_;
  std::vector<int> depthNow_;
  std::vector<FieldCell> cells_;
  std::unordered_map<const Ball*, int> cellOfBall_;
  int columns_ = 11;
  int occupied_ = 0, pets_ = 0;
  int topRow_ = 0, bottomRow_ = -1;
  float topY_ = 0.f;
};

}  // namespace pv

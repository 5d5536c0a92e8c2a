// `GridBuilder`: the grid builder of a bubble level, a component on the scene object "Creator".
//
// When the scene starts it reads the level (LevelRecord), creates the cells (71 rows of 11) under the
// grid container "-Meshes" and the level's bubbles under the bubble container "-Ball", and scrolls
// the field into view. During play it answers questions about cells (the cell at a row and column,
// the cells around a cell, the cells of a rectangle), creates every new bubble, and scrolls the
// field when the lower part has been cleared.
//
// Scene data sets the public fields before the object wakes: the two templates, `topBorder` (the
// marker of the grid's top edge, a child of "-Meshes"), and `onLevelUnreadable`. The builder's own
// position is the centre of cell (0, 0) in the frame of "-Meshes".
//
// Lifetime: one per level scene; `Instance` tests as none once it is destroyed. Cells live as long as
// the scene (the grid only grows, by whole rows at the bottom). Cell and bubble pointers returned by
// the queries are valid for the current call; keep a Ref<GridCell> / Ref<Ball> across frames.
// Main thread only.
//
// Appears in the scene data on the object "Creator".
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "bubbles/ball.h"
#include "bubbles/grid/grid_cell.h"
#include "engine/loop/routine.h"
#include "engine/object/component.h"
#include "engine/scene/object_template.h"
#include "level/item_kind.h"
#include "level/level_error.h"
#include "level/level_record.h"

namespace pv {

class GridBuilder : public Component {
 public:
  /// The builder of the current level scene (set when it starts).
  inline static Ref<GridBuilder> Instance;
  /// Cells per row.
  inline static int columns = 11;
  /// Rows of the cell map; the grid itself gets `rows` + 1 rows at build.
  inline static int rows = 70;

  // ---- Scene data ----
  ObjectTemplate thePrefab;  // the cell: a GridCell and a trigger BoxCollider2D on layer "Mesh" (10)
  ObjectTemplate ball_hd;    // the bubble: a Ball, a SpriteRenderer and its colliders, tagged "Ball", layer 9
  ObjectHandle topBorder;    // the marker of the grid's top edge; moves with "-Meshes"
  /// Called at start when the level cannot be read (the cells are built, no bubbles, no scroll).
  std::function<void(const LevelError&)> onLevelUnreadable;
  float offsetStep = 0.33f;

  // ---- State ----
  ObjectTemplate ball;            // copy of `ball_hd`; every bubble is made from it
  std::vector<Ref<GridCell>> squares;  // all cells, row-major: cell (r, c) is element 11·r + c
  int lastRow = 0;                // index of the lowest row built so far
  ObjectHandle bubbleContainer;            // the bubble container "-Ball"; every new bubble is parented to it
  const std::array<int32_t, LevelRecord::kMapSize>* map = nullptr;  // the map the grid was built from
  int maxCols = 0, maxRows = 0;   // the level's size; all row and column clamping uses these
  bool levelMoving = false;       // a scroll routine is running
  int firstCol = 0, lastCol = 0;  // column range of the last neighbour search

  // ---- Bubbles ----

  /// Creates one bubble at `pos` (world) under "-Ball". A bubble for the player (`newball`) takes a
  /// random colour of the live palette (or of the level palette when the live one is empty); a
  /// grid bubble of colour `random` takes a random colour of the level palette; any other keeps
  /// `color`. A Simple kind of random colour, or no kind, becomes the first Simple kind of the chosen
  /// colour; kinds of other types keep their entry. Never fails: the result is the new bubble.
  Ball& createBall(Vec2 pos, ItemColor color, bool newball, int row, const ItemKind* itemKind);
  /// A uniformly random colour of the level palette (BLUE, with a warning, if it is empty).
  ItemColor getRandomColor() const;
  /// The first kind of the item table with this colour and type Simple, or nullptr.
  const ItemKind* getItemKindByColor(ItemColor color) const;

  // ---- Cells ----

  /// The cell at (row, col) with row clamped to [0, maxRows − 1] and col to [0, maxCols − 1], and
  /// both kept inside the cells that exist. nullptr only while the grid has no cells.
  GridCell* cellAt(int row, int col) const;
  /// The cell itself and its up to six neighbours (rows top to bottom, columns left to right), widened
  /// `radius` − 1 more times; a cell reached twice while widening appears twice.
  std::vector<GridCell*> cellsAround(const GridCell* sq, int radius);
  /// The cells of the rectangle from `origin` to `section` (x = column, y = row, both inclusive),
  /// rows outer; an empty cell is replaced by its left neighbour when that holds a bubble, unless
  /// `withEmpty`.
  std::vector<GridCell*> cells(Vec2 section, Vec2 origin, bool withEmpty) const;
  /// Switches on the colliders of every cell of cellsAround(sq, 1).
  void enableGridCollidersAroundCell(const GridCell* sq);
  /// Switches off the colliders of the cells in rows 1 and below; row 0 keeps them.
  void offGridColliders();
  /// Where cell (row, col) stands in the frame of "-Meshes".
  Vec2 cellLocalPosition(int row, int col) const;

  // ---- Scrolling ----

  /// Starts a scroll of the field (after lone bubbles have been removed).
  void moveLevelDown();
  /// Scroll routines now running (levelMoving is true while this is above 0).
  int scrollsRunning() const { return scrollsRunning_; }

 protected:
  void onStart() override;
  void onDestroy() override;

 private:
  void buildCells();
  void addRow(int r, int& meshCount, const ObjectTemplate& cellTemplate);
  void buildLevelBubbles();
  Ball& makeBall(Vec2 pos, ItemColor color, bool newball, int row, const ItemKind* itemKind, int* ballCount);
  Routine scrollRoutine();
  Routine occupancyScan();
  ItemColor randomColorOf(const std::map<int, ItemColor>& palette) const;
  /// Largest row and column index the clamps may reach (−1 when the grid has no cells).
  int rowLimit() const;
  int colLimit() const;

  ObjectHandle gridContainer_;  // "-Meshes"
  ObjectTemplate cellSwitchedOff_;  // the cell template with its collider off (rows below the top)
  int scrollsRunning_ = 0;
};

/// Asks every attached bubble (tagged "Ball", on layer 9) to link itself with its neighbours; the
/// grid builder calls it once the level's bubbles exist, the level controller after every change.
void connectNearBallsGlobal(Scene& scene);

}  // namespace pv

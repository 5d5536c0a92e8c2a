/*
 * Copies the bubble grid into plain cells and works out what a shot would do without touching the
 * scene. `capture` records cells, then totals and rows, then neighbours, then pet depths, with
 * later steps using earlier ones. `openCells` lists where a shot can land, `evaluate` judges one
 * landing, and `after` turns that outcome into a new model, so shots can be planned in sequence.
 * The searches walk the `around` lists, and depths are kept in the order of `petCells_`, which
 * makes before and after comparable.
 */
#include "bot/field_model.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>

#include "bubbles/ball.h"
#include "bubbles/grid/grid_builder.h"
#include "bubbles/grid/grid_cell.h"
#include "engine/components/collider.h"
#include "engine/object/scene_object.h"

namespace pv {

namespace {
constexpr int kFieldFixedLayer = 9;
constexpr int kFieldMinGroup = 3;
// A bubble this close below the top marker's height hangs by itself.
constexpr float kFieldHangReach = 0.5f;
// Rows under the field whose cells get neighbours: room for the field to grow by a few shots.
constexpr int kFieldRowsBelow = 3;
// Half the box of a bubble in an inner cell (the bubble template's).
constexpr float kFieldBubbleHalf = 0.325f;

// A bubble counts as fixed while its `Ball` component is disabled, so `enabled()` rules it out, as
// do destruction and falling.
bool fieldIsFixedBubble(const Ball* b) {
  if (!b || !b->alive() || b->enabled() || b->isDestroyed() || b->falling) return false;
  const SceneObject& o = b->object();
  return !o.destroyed() && o.layer() == kFieldFixedLayer && o.compareTag("Ball") && b->itemKind();
}

bool fieldJoinsGroups(ItemTypes t) { return t == ItemTypes::Simple || t == ItemTypes::Cub; }
}  // namespace

FieldModel FieldModel::capture(GridBuilder& grid, float topY) {
  FieldModel m;
  m.columns_ = std::max(1, GridBuilder::columns);
  m.topY_ = topY;
  m.cells_.reserve(grid.squares.size());
  for (const Ref<GridCell>& ref : grid.squares) {
    FieldCell c;
    if (GridCell* sq = ref.get()) {
      c.square = sq;
      c.pos = sq->object().position();
      c.row = sq->row;
      c.col = sq->col;
      Vec2 scale = sq->object().lossyScale();
      Vec2 size{1.f, 1.f};
      if (auto* box = sq->object().getComponent<BoxCollider2D>()) size = box->size;
      c.half = {std::fabs(size.x * scale.x) * 0.5f, std::fabs(size.y * scale.y) * 0.5f};
      Ball* b = sq->ball();
      if (fieldIsFixedBubble(b)) {
        c.occupied = true;
        c.ball = b;
        c.ballPos = b->object().position();
        c.ballBoxCentre = c.ballPos;
        c.ballBoxHalf = {kFieldBubbleHalf, kFieldBubbleHalf};
        if (auto* box = b->object().getComponent<BoxCollider2D>(); box && box->enabled()) {
          Vec2 bs = b->object().lossyScale();
          c.ballBoxCentre = b->object().transformPoint(box->offset);
          c.ballBoxHalf = {std::fabs(box->size.x * bs.x) * 0.5f, std::fabs(box->size.y * bs.y) * 0.5f};
        }
        c.color = b->itemKind()->color;
        c.type = b->itemKind()->itemType;
        c.pet = b->isTarget || c.type == ItemTypes::Cub;
      }
    }
    // Pushed even when the square is gone: `indexOf` computes positions, so a skipped entry would
    // shift the cells behind it.
    m.cells_.push_back(std::move(c));
  }
  for (size_t i = 0; i < m.cells_.size(); ++i) {
    const FieldCell& c = m.cells_[i];
    if (!c.occupied) continue;
    m.cellOfBall_[c.ball.get()] = int(i);
    ++m.occupied_;
    if (c.pet) {
      ++m.pets_;
      m.petCells_.push_back(int(i));
    }
    if (m.bottomRow_ < 0) m.topRow_ = c.row;
    m.topRow_ = std::min(m.topRow_, c.row);
    m.bottomRow_ = std::max(m.bottomRow_, c.row);
  }
  // Neighbours come from the grid itself, for every cell down to a few rows under the field (the
  // field as it may be after a shot or two).
  for (size_t i = 0; i < m.cells_.size(); ++i) {
    GridCell* sq = m.cells_[i].square.get();
    // Beyond this row the lists stay empty. `after` copies them, so with the captured bottom row
    // at 8 they reach row 11, and a search starting below the field works until the bottom row
    // passes 10.
    if (!sq || m.cells_[i].row > m.bottomRow_ + kFieldRowsBelow) continue;
    for (GridCell* n : grid.cellsAround(sq, 1)) {
      int j = m.indexOf(n->row, n->col);
      if (j >= 0 && size_t(j) != i &&
          std::find(m.cells_[i].around.begin(), m.cells_[i].around.end(), j) == m.cells_[i].around.end())
        m.cells_[i].around.push_back(j);
    }
  }
  std::vector<char> occupied(m.cells_.size(), 0);
  for (size_t i = 0; i < m.cells_.size(); ++i) occupied[i] = m.cells_[i].occupied;
  m.depthNow_ = m.petDepths(occupied);
  return m;
}

FieldModel FieldModel::after(int index, ItemColor color) const {
  std::vector<char> occ;
  evaluate(index, color, &occ);
  FieldModel m = *this;
  // An index that is outside the field or taken leaves `occ` empty, and the copy is returned
  // unchanged.
  if (occ.size() != cells_.size()) return m;
  m.occupied_ = m.pets_ = 0;
  // -1 means no bubble yet: the first one found then sets `topRow_`, and an emptied field has row
  // 0 as its free row.
  m.bottomRow_ = -1;
  m.topRow_ = 0;
  m.petCells_.clear();
  for (size_t i = 0; i < m.cells_.size(); ++i) {
    FieldCell& c = m.cells_[i];
    if (!occ[i]) {
      if (c.occupied) {
        m.cellOfBall_.erase(c.ball.get());
        c.occupied = c.pet = false;
        c.ball = {};
        c.color = ItemColor::None;
        c.type = ItemTypes::Simple;
      }
      continue;
    }
    if (!c.occupied) {  // the shot bubble, settled
      // No `Ball` exists for this bubble yet, so `ball` and `cellOfBall_` stay unset, and `pet`
      // stays false.
      c.occupied = true;
      c.ballPos = c.ballBoxCentre = c.pos;
      c.ballBoxHalf = {kFieldBubbleHalf, kFieldBubbleHalf};
      c.color = color;
      c.type = ItemTypes::Simple;
    }
    ++m.occupied_;
    if (c.pet) {
      ++m.pets_;
      m.petCells_.push_back(int(i));
    }
    if (m.bottomRow_ < 0) m.topRow_ = c.row;
    m.topRow_ = std::min(m.topRow_, c.row);
    m.bottomRow_ = std::max(m.bottomRow_, c.row);
  }
  m.depthNow_ = m.petDepths(occ);
  return m;
}

std::vector<int> FieldModel::openCells() const {
  // Free cells joined to the free row under the field through free cells, touching a bubble.
  std::vector<char> seen(cells_.size(), 0);
  // The queue grows while it is walked and never drops entries; `seen` keeps a cell from entering
  // twice. Pockets closed in by bubbles are not reached and so are not offered.
  std::vector<int> queue, out;
  for (size_t i = 0; i < cells_.size(); ++i)
    if (cells_[i].row == bottomRow_ + 1 && !cells_[i].occupied) {
      seen[i] = 1;
      queue.push_back(int(i));
    }
  for (size_t k = 0; k < queue.size(); ++k) {
    const FieldCell& c = cells_[size_t(queue[k])];
    bool touches = false;
    for (int v : c.around) {
      if (cells_[size_t(v)].occupied) {
        touches = true;
        continue;
      }
      if (!seen[size_t(v)]) {
        seen[size_t(v)] = 1;
        queue.push_back(v);
      }
    }
    if (touches) out.push_back(queue[k]);
  }
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<int> FieldModel::petDepths(const std::vector<char>& occupied) const {
  // A 0-1 search from the free row under the field: entering a bubble costs one.
  const int unreached = std::numeric_limits<int>::max() / 4;
  std::vector<int> dist(cells_.size(), unreached);
  std::deque<int> q;
  for (size_t i = 0; i < cells_.size(); ++i)
    if (cells_[i].row == bottomRow_ + 1) {
      dist[i] = 0;
      q.push_back(int(i));
    }
  while (!q.empty()) {
    int u = q.front();
    q.pop_front();
    for (int v : cells_[size_t(u)].around) {
      // Stone does not pop: digging past it means going around or dropping it.
      const int step = !occupied[size_t(v)] ? 0 : cells_[size_t(v)].color == ItemColor::Unbreakable ? 4 : 1;
      int w = dist[size_t(u)] + step;
      // Stone's step of 4 also goes to the back, so the queue is not strictly sorted. A cell is
      // queued again whenever a shorter way turns up, which still leaves the least cost in `dist`.
      if (w >= dist[size_t(v)]) continue;
      dist[size_t(v)] = w;
      if (step > 0)
        q.push_back(v);
      else
        q.push_front(v);
    }
  }
  std::vector<int> out;
  out.reserve(petCells_.size());
  // Takes off the cost of the pet's own cell: behind two coloured bubbles the distance is 3 and
  // the depth 2. The floor of 0 serves a pet whose cell is now free. A pet with no way in keeps a
  // huge depth.
  for (int p : petCells_) out.push_back(std::max(0, dist[size_t(p)] - 1));
  return out;
}

const FieldCell* FieldModel::cell(int index) const {
  return index >= 0 && size_t(index) < cells_.size() ? &cells_[size_t(index)] : nullptr;
}

int FieldModel::indexOf(int row, int col) const {
  // Cells lie row by row. Without the column check, with 10 columns, row 2, column 10 would give
  // 30, which is row 3, column 0.
  if (row < 0 || col < 0 || col >= columns_) return -1;
  size_t i = size_t(row) * size_t(columns_) + size_t(col);
  return i < cells_.size() ? int(i) : -1;
}

int FieldModel::cellOf(const Ball* b) const {
  auto it = cellOfBall_.find(b);
  return it == cellOfBall_.end() ? -1 : it->second;
}

bool FieldModel::hangsFromTop(const FieldCell& c) const {
  // A cell the shot would fill has no ball position yet, so the cell's own centre stands in.
  // Anything above `topY_` hangs too.
  Vec2 p = c.occupied ? c.ballPos : c.pos;
  return topY_ - p.y <= kFieldHangReach;
}

// Plays the shot on paper in the order group, hang, count. Fewer than 3 joined bubbles pop
// nothing, and the result then tells of neighbours and depth; otherwise it tells what popped, fell
// and came free. A taken or invalid cell gives an empty outcome and leaves `occupiedAfter` alone.
LandingOutcome FieldModel::evaluate(int index, ItemColor color, std::vector<char>* occupiedAfter) const {
  LandingOutcome out;
  const FieldCell* landing = cell(index);
  if (!landing || landing->occupied) return out;
  const size_t n = cells_.size();
  const size_t at = size_t(index);
  auto occupiedAfterShot = [&](size_t i) { return i == at || cells_[i].occupied; };
  auto colourOf = [&](size_t i) { return i == at ? color : cells_[i].color; };
  auto typeOf = [&](size_t i) { return i == at ? ItemTypes::Simple : cells_[i].type; };

  for (int j : landing->around) {
    const FieldCell& nb = cells_[size_t(j)];
    if (!nb.occupied) continue;
    if (nb.type == ItemTypes::Extra || nb.type == ItemTypes::Breakable) ++out.specialsTouched;
  }

  // 1. The colour group of the shot bubble.
  std::vector<char> inGroup(n, 0);
  // The shot counts towards the group: beside a matching pair it makes 3, which pops.
  std::vector<size_t> group{at};
  inGroup[at] = 1;
  for (size_t k = 0; k < group.size(); ++k)
    for (int j : cells_[group[k]].around) {
      size_t u = size_t(j);
      if (inGroup[u] || !occupiedAfterShot(u) || !fieldJoinsGroups(typeOf(u)) || colourOf(u) != color) continue;
      inGroup[u] = 1;
      group.push_back(u);
    }
  if (int(group.size()) < kFieldMinGroup) {
    for (int j : landing->around) {
      const FieldCell& nb = cells_[size_t(j)];
      if (!nb.occupied) continue;
      if (fieldJoinsGroups(nb.type) && nb.color == color) ++out.sameNeighbours;
      if (nb.pet) ++out.coversPet;
    }
    std::vector<char> occ(n, 0);
    for (size_t i = 0; i < n; ++i) occ[i] = occupiedAfterShot(i);
    std::vector<int> after = petDepths(occ);
    // Negative when the shot blocks a pet: a depth going from 2 to 3 adds -1.
    for (size_t k = 0; k < after.size(); ++k) out.digGain += depthNow_[k] - after[k];
    if (occupiedAfter) *occupiedAfter = std::move(occ);
    return out;
  }

  // 2. What still hangs once the group is gone.
  std::vector<char> hangs(n, 0);
  std::vector<size_t> queue;
  // Group members neither start nor pass on support, so a bubble held just through them is left
  // unmarked and falls.
  for (size_t i = 0; i < n; ++i)
    if (occupiedAfterShot(i) && !inGroup[i] && hangsFromTop(cells_[i])) {
      hangs[i] = 1;
      queue.push_back(i);
    }
  for (size_t k = 0; k < queue.size(); ++k)
    for (int j : cells_[queue[k]].around) {
      size_t u = size_t(j);
      if (hangs[u] || inGroup[u] || !occupiedAfterShot(u)) continue;
      hangs[u] = 1;
      queue.push_back(u);
    }

  // 3. Count.
  out.popped = int(group.size());
  std::vector<char> removed(n, 0);
  int colourLeft = 0;
  for (size_t i = 0; i < n; ++i) {
    if (!occupiedAfterShot(i)) continue;
    bool gone = inGroup[i] || !hangs[i];
    removed[i] = gone;
    if (!inGroup[i] && gone) ++out.fallen;
    if (gone && i != at && cells_[i].pet) ++out.petsFreed;
    if (!gone && fieldJoinsGroups(typeOf(i)) && colourOf(i) == color) ++colourLeft;
  }
  out.clearsColour = colourLeft == 0;
  std::vector<char> occ(n, 0);
  for (size_t i = 0; i < n; ++i) occ[i] = occupiedAfterShot(i) && !removed[i];
  std::vector<int> after = petDepths(occ);
  // Freed pets are left out: they are counted in `petsFreed`, and a drop in their depth is not
  // digging.
  for (size_t k = 0; k < after.size(); ++k)
    if (!removed[size_t(petCells_[k])]) out.digGain += depthNow_[k] - after[k];
  if (occupiedAfter) *occupiedAfter = occ;
  // Counts removed bubbles beside a remaining pet, each once because of the break: two such
  // bubbles at one pet give 2.
  for (size_t i = 0; i < n; ++i) {
    if (!removed[i] || i == at) continue;
    for (int j : cells_[i].around) {
      const FieldCell& nb = cells_[size_t(j)];
      if (nb.occupied && nb.pet && !removed[size_t(j)]) {
        ++out.uncovered;
        break;
      }
    }
  }
  return out;
}

}  // namespace pv

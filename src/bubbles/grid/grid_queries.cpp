// Cell queries of the grid builder: one cell, a cell's neighbourhood, a rectangle, and the cell
// colliders that a flying bubble needs switched on.
#include <algorithm>
#include <cmath>

#include "bubbles/grid/grid_builder.h"
#include "engine/components/collider.h"

namespace pv {

namespace {
/// Both rows unshifted, or both shifted.
bool sameRowParity(float a, float b) { return (a == 0.f && b == 0.f) || (a > 0.f && b > 0.f); }

float clampReal(float v, float hi) {
  if (!std::isfinite(v)) return 0.f;
  return std::clamp(v, 0.f, std::max(hi, 0.f));
}
}  // namespace

// The level's size may disagree with the cells that exist (a SIZE line wider than the grid, a
// level not read): every index is kept inside both.
int GridBuilder::rowLimit() const {
  int built = columns > 0 ? int(squares.size()) / columns : 0;
  if (built == 0) return -1;
  return std::max(0, std::min(maxRows, built) - 1);
}

int GridBuilder::colLimit() const {
  if (squares.empty() || columns <= 0) return -1;
  return std::max(0, std::min(maxCols, columns) - 1);
}

GridCell* GridBuilder::cellAt(int row, int col) const {
  int rl = rowLimit(), cl = colLimit();
  if (rl < 0 || cl < 0) return nullptr;
  row = std::clamp(row, 0, rl);
  col = std::clamp(col, 0, cl);
  return squares[size_t(row) * size_t(columns) + size_t(col)].get();
}

std::vector<GridCell*> GridBuilder::cellsAround(const GridCell* sq, int radius) {
  std::vector<GridCell*> result;
  if (!sq) return result;
  const int builtRows = columns > 0 ? int(squares.size()) / columns : 0;
  auto neighbourhood = [&](const GridCell& centre, std::vector<GridCell*>& out) {
    for (int r = centre.row - 1; r <= centre.row + 1; ++r) {
      const GridCell* rowStart = cellAt(r, 0);
      if (rowStart && sameRowParity(rowStart->offset, centre.offset)) {
        firstCol = centre.col - 1;
        lastCol = centre.col + 1;
      } else if (centre.offset == 0.f) {
        firstCol = centre.col - 1;
        lastCol = centre.col;
      } else {
        firstCol = centre.col;
        lastCol = centre.col + 1;
      }
      for (int c = firstCol; c <= lastCol; ++c)
        if (r >= 0 && r < maxRows && r < builtRows && c >= 0 && c < maxCols && c < columns)
          if (GridCell* s = cellAt(r, c)) out.push_back(s);
    }
  };
  neighbourhood(*sq, result);
  std::vector<GridCell*> ring;
  for (int i = 1; i < radius; ++i) {
    const std::vector<GridCell*> copy = result;
    for (const GridCell* s : copy) {
      ring.clear();
      neighbourhood(*s, ring);
      for (GridCell* n : ring)
        if (std::find(copy.begin(), copy.end(), n) == copy.end()) result.push_back(n);
    }
  }
  return result;
}

std::vector<GridCell*> GridBuilder::cells(Vec2 section, Vec2 origin, bool withEmpty) const {
  std::vector<GridCell*> out;
  // The section may reach maxCols / maxRows themselves (`cellAt` clamps them again). The origin is
  // held to the same range, so that a far-off origin cannot make the walk unbounded.
  const int toCol = int(clampReal(section.x, float(maxCols)));
  const int toRow = int(clampReal(section.y, float(maxRows)));
  const int fromCol = int(clampReal(origin.x, float(maxCols)));
  const int fromRow = int(clampReal(origin.y, float(maxRows)));
  const int rowStep = toRow >= fromRow ? 1 : -1;
  const int colStep = toCol >= fromCol ? 1 : -1;
  for (int r = fromRow;; r += rowStep) {
    for (int c = fromCol;; c += colStep) {
      GridCell* cell = cellAt(r, c);
      if (cell && !withEmpty && !cell->busy) {
        GridCell* left = cellAt(r, c - 1);
        if (left && left->busy) cell = left;
      }
      if (cell) out.push_back(cell);
      if (c == toCol) break;
    }
    if (r == toRow) break;
  }
  return out;
}

void GridBuilder::enableGridCollidersAroundCell(const GridCell* sq) {
  for (GridCell* s : cellsAround(sq, 1))
    if (BoxCollider2D* box = s->boxCollider.get()) box->setEnabled(true);
}

void GridBuilder::offGridColliders() {
  for (const Ref<GridCell>& ref : squares) {
    GridCell* s = ref.get();
    if (!s || s->row < 1) continue;
    if (BoxCollider2D* box = s->boxCollider.get(); box && box->enabled()) box->setEnabled(false);
  }
}

}  // namespace pv

// Geometry of the hexagonal bubble grid: 11 columns, odd rows shifted half a cell to the right,
// row 0 on top and rows growing downwards. Units are world units in the frame of the grid container
// ("-Meshes"). Pure functions, usable anywhere.
#pragma once
#include "engine/core/vec2.h"

namespace pv::grid {

/// Column pitch; also the cell template's x scale.
constexpr float kCellWidth = 0.67f;
/// Row pitch (≈ kCellWidth · √3 / 2, which packs the rows hexagonally); the template's y scale.
constexpr float kCellHeight = 0.58f;
/// Sideways shift of odd rows (`GridBuilder::offsetStep`).
constexpr float kOffsetStep = 0.33f;

constexpr bool isOddRow(int row) { return (row & 1) != 0; }

/// The `offset` of a cell of `row`: 0 for even rows, `offsetStep` for odd ones.
constexpr float rowOffset(int row, float offsetStep = kOffsetStep) { return isOddRow(row) ? offsetStep : 0.f; }

/// Where cell (row, col) stands, given the builder's position `origin` (the centre of cell (0, 0)).
constexpr Vec2 cellPosition(Vec2 origin, int row, int col, float offsetStep = kOffsetStep) {
  return {origin.x + kCellWidth * float(col) + rowOffset(row, offsetStep), origin.y - kCellHeight * float(row)};
}

}  // namespace pv::grid

// Cell geometry, neighbours, clamping and rectangles of the bubble grid.
#include <climits>
#include <cmath>
#include <set>
#include <utility>

#include "engine/components/collider.h"
#include "engine/components/rigidbody.h"
#include "grid_fixture.h"

using namespace pv;
using gridtest::levelText;

namespace {
using Cell = std::pair<int, int>;

std::vector<Cell> cellsOf(const std::vector<GridCell*>& v) {
  std::vector<Cell> out;
  for (const GridCell* s : v) out.emplace_back(s->row, s->col);
  return out;
}

/// The hexagonal neighbours of (r, c) worked out independently: odd rows sit half a cell to the
/// right, so the rows above and below touch columns c-1, c (even row) or c, c+1 (odd row).
std::set<Cell> hexNeighbourhood(int r, int c, int rowCount = 70, int colCount = 11) {
  std::set<Cell> out;
  const int lo = (r % 2 == 0) ? c - 1 : c;
  const int candidates[][2] = {{r, c - 1}, {r, c}, {r, c + 1}, {r - 1, lo}, {r - 1, lo + 1}, {r + 1, lo}, {r + 1, lo + 1}};
  for (auto& p : candidates)
    if (p[0] >= 0 && p[0] < rowCount && p[1] >= 0 && p[1] < colCount) out.emplace(p[0], p[1]);
  return out;
}
}  // namespace

struct GridCells : gridtest::GridFixture {
  void SetUp() override {
    GridFixture::SetUp();
    // A few bubbles for the rectangle cases: (2, 3) holds one, (2, 4) is empty.
    std::vector<std::vector<int>> g(3);
    g[2] = {0, 0, 0, 3};
    writeLevel(1, levelText(g));
    openLevel(1);
  }
};

TEST_F(GridCells, CellsAreBuiltRowMajorWhereTheGeometryPutsThem) {
  GridBuilder& g = grid();
  ASSERT_EQ(g.squares.size(), 71u * 11u);
  EXPECT_EQ(g.lastRow, 70);
  EXPECT_EQ(g.maxRows, 70);
  EXPECT_EQ(g.maxCols, 11);
  const Vec2 origin = obj("Creator").position();
  SceneObject& meshes = obj("-Meshes");
  struct Case {
    int r, c;
    float dx, dy, offset;  // expected local position relative to the builder
  } cases[] = {
      {0, 0, 0.f, 0.f, 0.f},          {0, 10, 6.7f, 0.f, 0.f},       {1, 0, 0.33f, -0.58f, 0.33f},
      {1, 10, 7.03f, -0.58f, 0.33f},  {2, 5, 3.35f, -1.16f, 0.f},    {69, 3, 2.34f, -40.02f, 0.33f},
      {70, 10, 6.7f, -40.6f, 0.f},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "cell " << k.r << "," << k.c);
    GridCell* sq = g.squares[size_t(11 * k.r + k.c)].get();
    ASSERT_NE(sq, nullptr);
    EXPECT_EQ(sq->row, k.r);
    EXPECT_EQ(sq->col, k.c);
    EXPECT_FLOAT_EQ(sq->offset, k.offset);
    Vec2 local = meshes.inverseTransformPoint(sq->object().position());
    EXPECT_NEAR(local.x, origin.x + k.dx, 1e-4f);
    EXPECT_NEAR(local.y, origin.y + k.dy, 1e-4f);
    SceneObject& o = sq->object();
    EXPECT_EQ(o.parent(), &meshes);
    EXPECT_EQ(o.tag(), "Mesh");
    EXPECT_EQ(o.layer(), 10);
    EXPECT_EQ(o.name(), "Mesh" + std::to_string(11 * k.r + k.c + 1));
    EXPECT_NEAR(o.lossyScale().x, 0.67f, 1e-6f);
    EXPECT_NEAR(o.lossyScale().y, 0.58f, 1e-6f);
    if (k.r < 70) {
      EXPECT_EQ(sq, g.cellAt(k.r, k.c));
    }
  }
}

TEST_F(GridCells, NeighboursInOrderAtEdgesCornersAndInTheMiddle) {
  struct Case {
    int r, c;
    std::vector<Cell> expected;  // rows top to bottom, columns left to right, the cell itself included
  } cases[] = {
      {4, 0, {{3, 0}, {4, 0}, {4, 1}, {5, 0}}},                                   // even row, left edge
      {5, 10, {{4, 10}, {5, 9}, {5, 10}, {6, 10}}},                               // odd row, right edge
      {4, 5, {{3, 4}, {3, 5}, {4, 4}, {4, 5}, {4, 6}, {5, 4}, {5, 5}}},           // even, middle
      {3, 5, {{2, 5}, {2, 6}, {3, 4}, {3, 5}, {3, 6}, {4, 5}, {4, 6}}},           // odd, middle
      {0, 0, {{0, 0}, {0, 1}, {1, 0}}},                                           // top-left corner
      {0, 10, {{0, 9}, {0, 10}, {1, 9}, {1, 10}}},                                // top-right corner
      {69, 0, {{68, 0}, {68, 1}, {69, 0}, {69, 1}}},                              // bottom-left (odd)
      {69, 10, {{68, 10}, {69, 9}, {69, 10}}},                                    // bottom-right (odd)
      {4, 10, {{3, 9}, {3, 10}, {4, 9}, {4, 10}, {5, 9}, {5, 10}}},               // even row, right edge
      {3, 0, {{2, 0}, {2, 1}, {3, 0}, {3, 1}, {4, 0}, {4, 1}}},                   // odd row, left edge
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "around " << k.r << "," << k.c);
    EXPECT_EQ(cellsOf(grid().cellsAround(grid().cellAt(k.r, k.c), 1)), k.expected);
  }
}

TEST_F(GridCells, EveryCellsNeighbourhoodMatchesTheHexagonalPacking) {
  for (int r = 0; r < 70; ++r)
    for (int c = 0; c < 11; ++c) {
      std::vector<Cell> got = cellsOf(grid().cellsAround(grid().cellAt(r, c), 1));
      std::set<Cell> distinct(got.begin(), got.end());
      ASSERT_EQ(distinct.size(), got.size()) << r << "," << c;
      ASSERT_EQ(distinct, hexNeighbourhood(r, c)) << r << "," << c;
    }
}

TEST_F(GridCells, WiderRadiusCoversTheRingAndRepeatsCellsReachedTwice) {
  // Radius 2 around a middle cell: 19 distinct cells; the 6 edge cells of the outer ring are
  // reached from two inner cells each, so the list holds 7 + 6 + 2·6 = 25 entries.
  auto around = grid().cellsAround(grid().cellAt(4, 5), 2);
  std::vector<Cell> got = cellsOf(around);
  std::set<Cell> distinct(got.begin(), got.end());
  std::set<Cell> expected;
  for (const Cell& inner : hexNeighbourhood(4, 5))
    for (const Cell& outer : hexNeighbourhood(inner.first, inner.second)) expected.insert(outer);
  EXPECT_EQ(distinct, expected);
  EXPECT_EQ(distinct.size(), 19u);
  EXPECT_EQ(got.size(), 25u);
  EXPECT_EQ(std::vector<Cell>(got.begin(), got.begin() + 7), cellsOf(grid().cellsAround(grid().cellAt(4, 5), 1)));

  // At a corner the widening stays inside the grid.
  for (int radius : {2, 3, 4}) {
    for (const GridCell* s : grid().cellsAround(grid().cellAt(0, 0), radius)) {
      EXPECT_GE(s->row, 0);
      EXPECT_LT(s->row, 70);
      EXPECT_GE(s->col, 0);
      EXPECT_LT(s->col, 11);
    }
  }
  EXPECT_TRUE(grid().cellsAround(nullptr, 2).empty());
}

TEST_F(GridCells, GetSquareClampsIntoTheLevelAndNeverReturnsNone) {
  struct Case {
    int r, c, wantR, wantC;
  } cases[] = {
      {-3, 20, 0, 10}, {0, 0, 0, 0},     {69, 10, 69, 10},        {70, 0, 69, 0},
      {1000, -1000, 69, 0}, {5, 11, 5, 10}, {INT_MIN, INT_MAX, 0, 10}, {INT_MAX, INT_MIN, 69, 0},
  };
  for (const Case& k : cases) {
    GridCell* s = grid().cellAt(k.r, k.c);
    ASSERT_NE(s, nullptr) << k.r << "," << k.c;
    EXPECT_EQ(Cell(s->row, s->col), Cell(k.wantR, k.wantC)) << k.r << "," << k.c;
  }
}

TEST_F(GridCells, AWrongLevelSizeCannotReachOutsideTheGrid) {
  // A SIZE line wider or taller than the grid, or none at all: the clamps keep to the cells that exist.
  GridBuilder& g = grid();
  for (auto [rows, cols] : {std::pair{200, 40}, std::pair{0, 0}, std::pair{-5, -5}}) {
    g.maxRows = rows;
    g.maxCols = cols;
    SCOPED_TRACE(testing::Message() << "size " << cols << "/" << rows);
    for (Cell probe : {Cell{-1, -1}, Cell{100, 100}, Cell{70, 10}, Cell{71, 11}}) {
      GridCell* s = g.cellAt(probe.first, probe.second);
      ASSERT_NE(s, nullptr);
      EXPECT_LE(s->row, 70);
      EXPECT_LE(s->col, 10);
      for (const GridCell* n : g.cellsAround(s, 2)) EXPECT_LE(n->col, 10);
    }
    EXPECT_FALSE(g.cells({50, 500}, {-7, -9}, false).empty());
  }
}

TEST_F(GridCells, RectanglesRunFromOriginToSectionInBothDirections) {
  struct Case {
    Vec2 section, origin;
    bool withEmpty;
    std::vector<Cell> expected;
  } cases[] = {
      {{2, 1}, {0, 0}, true, {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}}},
      {{0, 0}, {2, 1}, true, {{1, 2}, {1, 1}, {1, 0}, {0, 2}, {0, 1}, {0, 0}}},
      // maxCols itself is admitted, and the cell lookup clamps it again: the last column twice.
      {{20, 0}, {9, 0}, true, {{0, 9}, {0, 10}, {0, 10}}},
      {{1.9f, 0.7f}, {0.2f, 0.f}, true, {{0, 0}, {0, 1}}},  // truncation
      // An empty cell with a bubble to its left gives that cell instead.
      {{4, 2}, {3, 2}, false, {{2, 3}, {2, 3}}},
      {{4, 2}, {3, 2}, true, {{2, 3}, {2, 4}}},
      {{3, 2}, {2, 2}, false, {{2, 2}, {2, 3}}},  // (2, 2) is empty but its left neighbour is too
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "section " << k.section.x << "," << k.section.y << " origin " << k.origin.x << ","
                                    << k.origin.y);
    EXPECT_EQ(cellsOf(grid().cells(k.section, k.origin, k.withEmpty)), k.expected);
  }
}

TEST_F(GridCells, AFarOffOriginGivesABoundedRectangle) {
  // Unclamped, this origin would walk a billion rows.
  auto cells = grid().cells({0, 0}, {1e9f, -1e9f}, true);
  EXPECT_EQ(cells.size(), 12u);  // columns 11 → 0 of row 0
  auto nan = grid().cells({std::nanf(""), 1}, {std::nanf(""), std::nanf("")}, true);
  EXPECT_EQ(cellsOf(nan), (std::vector<Cell>{{0, 0}, {1, 0}}));
}

TEST_F(GridCells, OnlyTheTopRowKeepsItsCollidersAndNeighbourhoodsSwitchOn) {
  auto enabledCells = [&] {
    std::set<Cell> on;
    for (auto& ref : grid().squares)
      if (ref->boxCollider && ref->boxCollider->enabled()) on.emplace(ref->row, ref->col);
    return on;
  };
  std::set<Cell> top;
  for (int c = 0; c < 11; ++c) top.emplace(0, c);
  EXPECT_EQ(enabledCells(), top);

  grid().enableGridCollidersAroundCell(grid().cellAt(3, 4));
  std::set<Cell> expected = top;
  for (const Cell& n : hexNeighbourhood(3, 4)) expected.insert(n);
  EXPECT_EQ(enabledCells(), expected);

  grid().offGridColliders();
  EXPECT_EQ(enabledCells(), top);

  grid().cellAt(6, 10)->enableCellsAround();
  expected = top;
  for (const Cell& n : hexNeighbourhood(6, 10)) expected.insert(n);
  EXPECT_EQ(enabledCells(), expected);

  // The physics sees exactly the switched-on cells.
  frames(1);
  auto hits = PhysicsScene::of(scene()).overlapCircle(grid().cellAt(3, 4)->object().position(), 0.05f, layerBit(10));
  EXPECT_TRUE(hits.empty());
  hits = PhysicsScene::of(scene()).overlapCircle(grid().cellAt(6, 10)->object().position(), 0.05f, layerBit(10));
  EXPECT_EQ(hits.size(), 1u);
}

TEST_F(GridCells, AnEmptyCellTakesABubbleThatKeepsTouchingIt) {
  GridCell* cell = grid().cellAt(0, 2);  // row 0: collider on, and empty
  ASSERT_FALSE(cell->busy);
  Vec2 at = cell->object().position();
  auto make = [&](const char* name) -> SceneObject& {
    SceneObject& o = scene().createObject(name);
    o.setPosition(at);
    // The object is awake already: its parts take their values through the setters.
    o.addComponent<Rigidbody2D>().setGravityScale(0.f);
    auto& circle = o.addComponent<CircleCollider2D>();
    circle.setRadius(0.3f);
    circle.setTrigger(true);
    o.addComponent<Ball>();
    return o;
  };
  SceneObject& rock = make("rock");
  frames(3);
  EXPECT_FALSE(cell->busy) << "only objects named like a bubble are taken";
  scene().destroyImmediate(&rock);
  SceneObject& flying = make("ball_flying");
  frames(3);
  ASSERT_TRUE(cell->busy);
  EXPECT_EQ(cell->ball(), flying.getComponent<Ball>());
  GridCell* got = flying.getComponent<Ball>()->square.get();
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got, cell) << got->row << "," << got->col << " " << got->object().name();
  // Once it is gone, the cell reads as empty.
  scene().destroy(&flying);
  EXPECT_FALSE(cell->busy);
  EXPECT_EQ(cell->ball(), nullptr);
  frames(2);
  EXPECT_FALSE(cell->busy);
}

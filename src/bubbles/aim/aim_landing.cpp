#include "bubbles/aim/aim_landing.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "bubbles/ball.h"
#include "bubbles/grid/grid_builder.h"
#include "bubbles/grid/grid_cell.h"
#include "engine/components/collider.h"
#include "engine/object/scene_object.h"
#include "play/level_controller.h"

namespace pv::aimlanding {

namespace {
constexpr float kLandingBallHalf = 0.325f;  // half the box of a bubble (flying or in an inner cell)
constexpr float kLandingFirstRadius = 0.1f;
constexpr float kLandingRadiusStep = 0.2f;
constexpr int kLandingRounds = 200;  // the attachment's own bound
// Box2D rounds every box by this skin, so queries and contacts reach a little further.
constexpr float kLandingSkin = 0.01f;

struct CellBox {
  GridCell* cell;
  Vec2 centre, extents;
};

CellBox landingCellBox(GridCell& sq) {
  CellBox b{&sq, sq.object().position(), {0.5f, 0.5f}};
  if (BoxCollider2D* box = sq.boxCollider.get()) {
    const Vec2 s = sq.object().lossyScale();
    b.centre = sq.object().transformPoint(box->offset);
    b.extents = {std::fabs(box->size.x * s.x) * 0.5f, std::fabs(box->size.y * s.y) * 0.5f};
  }
  return b;
}

// The engine's overlap queries measure to a box's own edges (no skin).
float landingRectDistance(const CellBox& b, Vec2 p) {
  const float dx = std::max(std::fabs(p.x - b.centre.x) - b.extents.x, 0.f);
  const float dy = std::max(std::fabs(p.y - b.centre.y) - b.extents.y, 0.f);
  return std::sqrt(dx * dx + dy * dy);
}

bool landingFree(const GridCell& sq) { return !sq.busy; }

/// The attachment's choice between a free cell met now and the best so far: the higher; at one
/// height the nearer to the stop point; as near, the one met later.
bool landingBetter(const GridCell* cell, const GridCell* best, Vec2 stop) {
  if (!best) return true;
  const Vec2 c = cell->object().position(), b = best->object().position();
  if (c.y != b.y) return c.y > b.y;
  return Vec2::distance(stop, c) <= Vec2::distance(stop, b);
}
}  // namespace

std::optional<float> firstTouch(Vec2 from, Vec2 dir, Vec2 centre, Vec2 extents, Vec2 half) {
  float lo = 0.f, hi = std::numeric_limits<float>::infinity();
  auto slab = [&](float p, float d, float c, float e) {
    if (std::fabs(d) < 1e-9f) {
      if (std::fabs(p - c) >= e) hi = -1.f;
      return;
    }
    float t0 = (c - e - p) / d, t1 = (c + e - p) / d;
    if (t0 > t1) std::swap(t0, t1);
    lo = std::max(lo, t0);
    hi = std::min(hi, t1);
  };
  slab(from.x, dir.x, centre.x, extents.x + half.x + kLandingSkin);
  slab(from.y, dir.y, centre.y, extents.y + half.y + kLandingSkin);
  if (lo > hi) return std::nullopt;
  return lo;
}

void ballBox(const Ball& b, Vec2& centre, Vec2& extents) {
  const SceneObject& o = b.object();
  centre = o.position();
  extents = {kLandingBallHalf, kLandingBallHalf};
  if (const auto* box = o.getComponent<BoxCollider2D>(); box && box->enabled()) {
    const Vec2 s = o.lossyScale();
    centre = o.transformPoint(box->offset);
    extents = {std::fabs(box->size.x * s.x) * 0.5f, std::fabs(box->size.y * s.y) * 0.5f};
  }
}

GridCell* searchFreeCell(Vec2 stop, const std::vector<GridCell*>& cells) {
  std::vector<CellBox> boxes;
  boxes.reserve(cells.size());
  for (GridCell* sq : cells)
    if (sq) boxes.push_back(landingCellBox(*sq));
  std::vector<const CellBox*> near;
  for (int round = 0; round < kLandingRounds; ++round) {
    // 1. Within 0.1, nearest first.
    near.clear();
    for (const CellBox& b : boxes)
      if (landingRectDistance(b, stop) <= kLandingFirstRadius) near.push_back(&b);
    std::stable_sort(near.begin(), near.end(), [stop](const CellBox* a, const CellBox* b) {
      return Vec2::distance(a->cell->object().position(), stop) < Vec2::distance(b->cell->object().position(), stop);
    });
    GridCell* best = nullptr;
    for (const CellBox* b : near)
      if (landingFree(*b->cell) && landingBetter(b->cell, best, stop)) best = b->cell;
    if (best) return best;
    // 2. Within the widening circle.
    const float r = kLandingRadiusStep * float(round + 1);
    for (const CellBox& b : boxes)
      if (landingFree(*b.cell) && landingRectDistance(b, stop) <= r && landingBetter(b.cell, best, stop)) best = b.cell;
    if (best) return best;
  }
  return nullptr;
}

GridCell* predictCell(const LevelController& ms, int num, Vec2 from, Vec2 releasePoint, float leftTurnX, float rightTurnX) {
  if (num < 0 || num > 2) return nullptr;
  const size_t n = size_t(num);
  // The top wall: the cell the aim line chose there is the one the attachment takes.
  if (GridCell* top = ms.reverseCells[n].get()) return top;
  Ball* target = ms.ballOnLine[n].get();
  GridBuilder* grid = GridBuilder::Instance.get();
  if (!target || !grid || !target->square) return nullptr;

  Vec2 centre, extents;
  ballBox(*target, centre, extents);
  const Vec2 half{kLandingBallHalf, kLandingBallHalf};
  Vec2 start = from;
  Vec2 heading = (target->object().position() - from).normalized();
  if (ms.touchTheBorder[n]) {
    // Towards the release point until the centre crosses the wall's line, unless it touches its
    // bubble on the way; then straight at the bubble.
    const Vec2 u = (releasePoint - from).normalized();
    const float turnX = u.x < 0.f ? leftTurnX : rightTurnX;
    const float tWall = std::fabs(u.x) > 1e-6f ? (turnX - from.x) / u.x : std::numeric_limits<float>::infinity();
    const std::optional<float> tHit = firstTouch(from, u, centre, extents, half);
    if (tHit && *tHit < tWall) {
      heading = u;
    } else if (std::isfinite(tWall) && tWall > 0.f) {
      start = from + u * tWall;
      heading = (target->object().position() - start).normalized();
    }
  }
  const std::optional<float> t = firstTouch(start, heading, centre, extents, half);
  if (!t) return nullptr;
  const Vec2 stop = start + heading * *t;

  // The cells switched on for the attachment: the top row's stay on, and the stop switches on those
  // around the bubble it touched.
  std::vector<GridCell*> cells;
  for (const Ref<GridCell>& ref : grid->squares)
    if (GridCell* sq = ref.get(); sq && sq->row < 1) cells.push_back(sq);
  for (GridCell* sq : grid->cellsAround(target->square.get(), 1))
    if (std::find(cells.begin(), cells.end(), sq) == cells.end()) cells.push_back(sq);
  return searchFreeCell(stop, cells);
}

}  // namespace pv::aimlanding

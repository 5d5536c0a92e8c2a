#include "bot/landing_model.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pv {

namespace {
constexpr float kLandFirstRadius = 0.1f;
constexpr float kLandRadiusStep = 0.2f;
constexpr int kLandMaxRounds = 200;  // the attachment's own bound
// Box2D rounds every box by this skin, so overlap queries reach a little further.
constexpr float kLandSkin = 0.01f;

// Overlap queries measure to a box's own edges.
float landRectDistance(const FieldCell& c, Vec2 p) {
  float dx = std::max(std::fabs(p.x - c.pos.x) - c.half.x, 0.f);
  float dy = std::max(std::fabs(p.y - c.pos.y) - c.half.y, 0.f);
  return std::sqrt(dx * dx + dy * dy);
}

/// The attachment's choice: the higher free cell; at one height the nearer; as near, the later.
bool landBetter(const FieldModel& field, int cell, int best, Vec2 stop) {
  if (best < 0) return true;
  const Vec2 c = field.cells()[size_t(cell)].pos, b = field.cells()[size_t(best)].pos;
  if (c.y != b.y) return c.y > b.y;
  return Vec2::distance(stop, c) <= Vec2::distance(stop, b);
}

/// First t >= 0 at which a box of half size `h` moving from `s` along `u` overlaps the box at
/// `centre` with half extents `half`; infinity when it never does.
float landFirstTouch(Vec2 s, Vec2 u, Vec2 centre, Vec2 half, float h) {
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
  // Contacts begin within Box2D's skin of the two boxes.
  slab(s.x, u.x, centre.x, half.x + h + kLandSkin);
  slab(s.y, u.y, centre.y, half.y + h + kLandSkin);
  return lo <= hi ? lo : std::numeric_limits<float>::infinity();
}

std::vector<char> landSwitchedOn(const FieldModel& field, int around) {
  std::vector<char> on(field.cells().size(), 0);
  for (size_t i = 0; i < field.cells().size(); ++i)
    if (field.cells()[i].row == 0) on[i] = 1;  // the top row keeps its colliders
  if (const FieldCell* t = field.cell(around)) {
    on[size_t(around)] = 1;
    for (int j : t->around) on[size_t(j)] = 1;
  }
  return on;
}
}  // namespace

int searchFreeCell(const FieldModel& field, Vec2 stop, const std::vector<char>& switchedOn) {
  const auto& cells = field.cells();
  std::vector<int> near;
  for (int round = 0; round < kLandMaxRounds; ++round) {
    // 1. Within 0.1, nearest first; the highest free cell wins, a later one on equal height.
    near.clear();
    for (size_t i = 0; i < cells.size(); ++i)
      if (switchedOn[i] && landRectDistance(cells[i], stop) <= kLandFirstRadius) near.push_back(int(i));
    std::stable_sort(near.begin(), near.end(), [&](int a, int b) {
      return Vec2::distance(cells[size_t(a)].pos, stop) < Vec2::distance(cells[size_t(b)].pos, stop);
    });
    int best = -1;
    for (int i : near)
      if (!cells[size_t(i)].occupied && landBetter(field, i, best, stop)) best = i;
    if (best >= 0) return best;
    // 2. Within the widening radius, in the order the cells were made.
    const float r = kLandRadiusStep * float(round + 1);
    for (size_t i = 0; i < cells.size(); ++i)
      if (switchedOn[i] && !cells[i].occupied && landRectDistance(cells[i], stop) <= r && landBetter(field, int(i), best, stop))
        best = int(i);
    if (best >= 0) return best;
  }
  return -1;
}

LandingGuess predictLanding(const FieldModel& field, const ShotPath& path, const FlightShape& shape) {
  LandingGuess g;
  const Vec2 u = path.dir.normalized();
  if (path.kind == ShotPath::Kind::Top) {
    if (u.y <= 1e-4f) return g;
    float t = (shape.topFaceY - shape.half - path.from.y) / u.y + shape.overshoot;
    g.stop = path.from + u * t;
    g.cell = searchFreeCell(field, g.stop, landSwitchedOn(field, -1));
    return g;
  }
  const FieldCell* target = field.cell(path.targetCell);
  if (!target || !target->occupied) return g;
  const Vec2 centre = target->ballBoxCentre, half = target->ballBoxHalf;

  Vec2 start = path.from;
  Vec2 heading = (target->ballPos - path.from).normalized();
  if (path.kind == ShotPath::Kind::Bank) {
    // On its way to the wall the shot already stops at its bubble if it touches it.
    float turnX = u.x < 0.f ? shape.leftTurn : shape.rightTurn;
    float tWall = std::fabs(u.x) > 1e-6f ? (turnX - path.from.x) / u.x : std::numeric_limits<float>::infinity();
    float tHit = landFirstTouch(path.from, u, centre, half, shape.half);
    if (tHit < tWall) {
      heading = u;
    } else {
      start = path.from + u * tWall;  // the flight turns where its centre meets the wall's line
      heading = (target->ballPos - start).normalized();
      g.turned = true;
    }
  }
  float t = landFirstTouch(start, heading, centre, half, shape.half);
  if (!std::isfinite(t)) return g;
  g.stop = start + heading * t;  // the flight puts a bubble back where the boxes first touched
  g.cell = searchFreeCell(field, g.stop, landSwitchedOn(field, path.targetCell));
  return g;
}

}  // namespace pv

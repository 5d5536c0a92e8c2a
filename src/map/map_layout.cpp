/*
 * Works out the map from the level count: markers, rivers, zone borders, road, bridges, ponds and
 * scenery, and answers distance, zone and water queries about them. The constructor's steps have a
 * fixed order because later ones read what earlier ones stored: the road runs through the markers,
 * bridges need road and rivers, ponds avoid both, and scenery keeps clear of road, markers and
 * water. The road is a chain of short segments indexed by height, which keeps the many distance
 * tests cheap.
 */
#include "map/map_layout.h"

#include <algorithm>
#include <cmath>

#include "art/scenery.h"

namespace pv {

namespace {
using art::LevelTheme;

constexpr float kLayoutZoneBlend = 1.6f;  // half the band over which two zones' ground blends
constexpr float kLayoutDecorCell = 0.9f;
// The zone-local level after which a river crosses (level 8 of each zone then lies beyond it).
constexpr int kLayoutRiverAfter = 7;
constexpr int kLayoutRoadSteps = 14;     // samples per stretch between two markers
constexpr float kLayoutRoadReach = 2.5f;  // distances the road's buckets answer exactly
constexpr float kLayoutBucketBase = -4.f; // height of bucket 0 (the road starts below the map)

// Smooth step: 0 up to e0, 1 from e1 on, 0.5 halfway, with flat ends. e0 and e1 must differ, as
// their difference is the divisor.
float layoutSmooth(float e0, float e1, float x) {
  float t = std::clamp((x - e0) / (e1 - e0), 0.f, 1.f);
  return t * t * (3.f - 2.f * t);
}

float layoutHash(int i, int seed) { return art::scenery::hash01(i, seed); }

float layoutSegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 ab = b - a;
  float len2 = ab.sqrLength();
  float t = len2 > 1e-12f ? std::clamp(Vec2::dot(p - a, ab) / len2, 0.f, 1.f) : 0.f;
  return (p - (a + ab * t)).length();
}

// Catmull-Rom curve from p1 (t = 0) to p2 (t = 1); p0 and p3 only shape the bend. It meets p1 and
// p2 exactly, so the road passes through the markers.
Vec2 layoutCatmull(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
  float t2 = t * t, t3 = t2 * t;
  return (p1 * 2.f + (p2 - p0) * t + (p0 * 2.f - p1 * 5.f + p2 * 4.f - p3) * t2 + (p1 * 3.f - p0 - p2 * 3.f + p3) * t3) *
         0.5f;
}

/// What a kind of scenery covers: a circle round its foot and one round its crown (its upper part),
/// both relative to its size.
struct DecorShape {
  float baseSize;
  float footRadius;
  float crownUp;
  float crownRadius;
};

DecorShape decorShape(MapDecorKind k) {
  switch (k) {
    case MapDecorKind::RoundTree: return {1.1f, 0.14f, 0.62f, 0.46f};
    case MapDecorKind::Pine: return {1.3f, 0.12f, 0.45f, 0.3f};
    case MapDecorKind::SnowPine: return {1.3f, 0.12f, 0.45f, 0.3f};
    case MapDecorKind::Palm: return {1.35f, 0.12f, 0.85f, 0.42f};
    case MapDecorKind::Bush: return {0.55f, 0.4f, 0.3f, 0.45f};
    case MapDecorKind::Flowers: return {0.4f, 0.55f, 0.f, 0.55f};
    case MapDecorKind::Tuft: return {0.3f, 0.4f, 0.f, 0.4f};
    case MapDecorKind::Rock: return {0.45f, 0.55f, 0.2f, 0.45f};
    case MapDecorKind::Shell: return {0.25f, 0.5f, 0.f, 0.5f};
    case MapDecorKind::Mushroom: return {0.42f, 0.35f, 0.55f, 0.45f};
    case MapDecorKind::Stump: return {0.4f, 0.5f, 0.2f, 0.5f};
    case MapDecorKind::House: return {1.2f, 0.45f, 0.5f, 0.55f};
    case MapDecorKind::Lantern: return {0.8f, 0.12f, 0.85f, 0.2f};
    case MapDecorKind::Snowman: return {0.8f, 0.3f, 0.6f, 0.3f};
    case MapDecorKind::Cottage: return {1.6f, 0.5f, 0.5f, 0.6f};
    case MapDecorKind::Castle: return {3.f, 0.5f, 0.5f, 0.6f};
  }
  return {0.5f, 0.3f, 0.3f, 0.3f};
}

struct DecorChoice {
  MapDecorKind kind;
  float weight;
};

/// Share of cells that get something, and what, per zone.
float zoneDensity(LevelTheme t) {
  switch (t) {
    case LevelTheme::Meadow: return 0.55f;
    case LevelTheme::Beach: return 0.42f;
    case LevelTheme::Forest: return 0.8f;
    case LevelTheme::Snow: return 0.58f;
    case LevelTheme::NightTown: return 0.6f;
  }
  return 0.5f;
}

// Walks the running sum of the weights, which add up to 1 in each list, and takes the first kind
// whose sum exceeds h. Meadow with h = 0.6: the sums 0.3, 0.5 and 0.75 lead to Flowers. The last
// kind also covers a sum that rounding leaves just below 1.
MapDecorKind pickDecor(LevelTheme t, float h) {
  using K = MapDecorKind;
  static const DecorChoice meadow[] = {{K::RoundTree, 0.3f}, {K::Bush, 0.2f}, {K::Flowers, 0.25f}, {K::Tuft, 0.15f}, {K::Rock, 0.1f}};
  static const DecorChoice beach[] = {{K::Palm, 0.3f}, {K::Shell, 0.22f}, {K::Rock, 0.15f}, {K::Tuft, 0.2f}, {K::Bush, 0.13f}};
  static const DecorChoice forest[] = {{K::Pine, 0.42f}, {K::RoundTree, 0.2f}, {K::Mushroom, 0.14f}, {K::Stump, 0.09f}, {K::Bush, 0.15f}};
  static const DecorChoice snow[] = {{K::SnowPine, 0.55f}, {K::Snowman, 0.07f}, {K::Rock, 0.2f}, {K::Bush, 0.18f}};
  static const DecorChoice town[] = {{K::House, 0.24f}, {K::Lantern, 0.14f}, {K::RoundTree, 0.3f}, {K::Flowers, 0.22f}, {K::Bush, 0.1f}};
  const DecorChoice* list = meadow;
  size_t n = std::size(meadow);
  switch (t) {
    case LevelTheme::Meadow: break;
    case LevelTheme::Beach: list = beach, n = std::size(beach); break;
    case LevelTheme::Forest: list = forest, n = std::size(forest); break;
    case LevelTheme::Snow: list = snow, n = std::size(snow); break;
    case LevelTheme::NightTown: list = town, n = std::size(town); break;
  }
  float acc = 0.f;
  for (size_t i = 0; i < n; ++i) {
    acc += list[i].weight;
    if (h < acc) return list[i].kind;
  }
  return list[n - 1].kind;
}

}  // namespace

float MapRiver::centreAt(float x) const {
  return centreY + 0.26f * std::sin(0.55f * x + phase) + 0.1f * std::sin(1.7f * x + 2.f * phase);
}

MapLayout::MapLayout(int levelCount) : count_(std::max(0, levelCount)) {
  placeMarkers();
  buildRoad();
  placeBridges();
  placePonds();
  scatterDecor();
}

Vec2 MapLayout::markerPosition(int number) const {
  if (markers_.empty()) return {0.f, kFirstMarkerY};
  return markers_[size_t(std::clamp(number, 1, count_) - 1)];
}

// Heights grow from level to level, an order that freeFor() relies on for its binary search. x is
// the sum of two sines and stays within 3.15 of the middle; level 1 sits at 0.
void MapLayout::placeMarkers() {
  markers_.reserve(size_t(count_));
  float y = kFirstMarkerY;
  for (int i = 1; i <= count_; ++i) {
    float k = float(i - 1);
    markers_.push_back({2.6f * std::sin(0.55f * k) + 0.55f * std::sin(1.31f * k), y});
    LevelTheme theme = art::levelTheme(i);
    int local = (i - 1) % kLevelsPerZone + 1;
    // The beach zone has the sea instead of a river.
    bool river = local == kLayoutRiverAfter && i < count_ && theme != LevelTheme::Beach;
    float step = kSpacing + (river ? kRiverGap : 0.f);
    if (river) rivers_.push_back({y + step * 0.5f, float(i) * 0.7f, 0.46f, theme == LevelTheme::Snow});
    y += step;
    // y is already the next marker's height here, so half a step back is the midpoint between the
    // two zones' markers.
    if (i % kLevelsPerZone == 0 && i < count_) zoneBounds_.push_back(y - step * 0.5f);
  }
  top_ = (markers_.empty() ? kFirstMarkerY : markers_.back().y) + kTopMargin;
}

void MapLayout::buildRoad() {
  std::vector<Vec2> ctrl;
  Vec2 first = markers_.empty() ? Vec2{0.f, kFirstMarkerY} : markers_.front();
  Vec2 last = markers_.empty() ? first : markers_.back();
  ctrl.push_back({first.x - 1.4f, -2.5f});
  if (markers_.empty()) ctrl.push_back(first);
  ctrl.insert(ctrl.end(), markers_.begin(), markers_.end());
  ctrl.push_back({last.x * 0.4f, top_ - 5.2f});
  for (size_t j = 0; j + 1 < ctrl.size(); ++j) {
    Vec2 p0 = ctrl[j == 0 ? 0 : j - 1], p1 = ctrl[j], p2 = ctrl[j + 1], p3 = ctrl[std::min(j + 2, ctrl.size() - 1)];
    // t stops short of 1 because the next stretch begins there; the final point is added after the
    // loop. Three markers give 5 control points, 4 stretches and 57 road points.
    for (int s = 0; s < kLayoutRoadSteps; ++s) road_.push_back(layoutCatmull(p0, p1, p2, p3, float(s) / kLayoutRoadSteps));
  }
  road_.push_back(ctrl.back());
  const int buckets = int(std::ceil(top_ - kLayoutBucketBase)) + 4;
  roadBuckets_.assign(size_t(buckets), {});
  for (size_t i = 0; i + 1 < road_.size(); ++i) {
    // Buckets are one unit high, and each segment is listed in those within 2.5 above and below
    // it. A segment from height 3 to 3.2 gives 4.5 and 9.7, so buckets 4 to 9, heights 0 to 6.
    float lo = std::min(road_[i].y, road_[i + 1].y) - kLayoutRoadReach - kLayoutBucketBase;
    float hi = std::max(road_[i].y, road_[i + 1].y) + kLayoutRoadReach - kLayoutBucketBase;
    for (int b = std::max(0, int(std::floor(lo))); b <= std::min(buckets - 1, int(std::floor(hi))); ++b)
      roadBuckets_[size_t(b)].push_back(int(i));
  }
}

float MapLayout::distanceToRoad(Vec2 p) const {
  float best = 1e9f;
  int bucket = int(std::floor(p.y - kLayoutBucketBase));
  if (bucket >= 0 && bucket < int(roadBuckets_.size())) {
    for (int i : roadBuckets_[size_t(bucket)]) best = std::min(best, layoutSegmentDistance(p, road_[size_t(i)], road_[size_t(i) + 1]));
    // A segment missing from the bucket is more than 2.5 away in height alone, so a result up to
    // 2.5 is the true nearest. A larger one may not be, hence the full scan.
    if (best <= kLayoutRoadReach) return best;
  }
  // Far from the road (or beyond the map): the whole road.
  best = 1e9f;
  for (size_t i = 0; i + 1 < road_.size(); ++i) {
    const Vec2 a = road_[i], b = road_[i + 1];
    // Cheap rejection: the segment's height span, widened by the best distance found so far.
    if (p.y < std::min(a.y, b.y) - best || p.y > std::max(a.y, b.y) + best) continue;
    best = std::min(best, layoutSegmentDistance(p, a, b));
  }
  return best;
}

// Takes the first road segment whose ends lie on opposite sides of the river's centre line, so a
// river gets at most one bridge.
void MapLayout::placeBridges() {
  for (const MapRiver& r : rivers_) {
    for (size_t i = 0; i + 1 < road_.size(); ++i) {
      Vec2 a = road_[i], b = road_[i + 1];
      float fa = a.y - r.centreAt(a.x), fb = b.y - r.centreAt(b.x);
      if ((fa <= 0.f) == (fb <= 0.f)) continue;
      // The ends lie on different sides, so the divisor can't be 0. With fa = -0.3 and fb = 0.1, t
      // is 0.75.
      float t = fa / (fa - fb);
      Vec2 along = (b - a).normalized();
      MapBridge br;
      br.centre = Vec2::lerp(a, b, t);
      br.along = along;
      // A slanted crossing needs a longer bridge. At half width 0.46 a road straight up gives 1.4;
      // the 0.5 floor limits a flat one to 2.8.
      br.length = 2.f * (r.halfWidth + 0.24f) / std::max(0.5f, std::fabs(along.y));
      br.frozen = r.frozen;
      bridges_.push_back(br);
      break;
    }
  }
}

void MapLayout::placePonds() {
  for (int zone = 0; zone * kLevelsPerZone < count_; ++zone) {
    LevelTheme t = art::levelTheme(zone * kLevelsPerZone + 1);
    if (t != LevelTheme::Meadow && t != LevelTheme::Forest && t != LevelTheme::Snow) continue;
    // Candidates beside the 4th and 13th level of the zone, on the side away from the marker; one
    // too near the road or a river is dropped, not moved.
    for (int local : {4, 13}) {
      int n = zone * kLevelsPerZone + local;
      if (n > count_) break;
      Vec2 m = markerPosition(n);
      float side = m.x > 0.f ? -1.f : 1.f;
      MapPond pond{{side * 4.7f, m.y + 0.4f}, {1.05f, 0.58f}, t == LevelTheme::Snow};
      if (distanceToRoad(pond.centre) < pond.radii.x + 0.6f) continue;
      bool clear = std::none_of(rivers_.begin(), rivers_.end(), [&](const MapRiver& r) {
        return std::fabs(pond.centre.y - r.centreAt(pond.centre.x)) < r.halfWidth + pond.radii.y + 0.4f;
      });
      if (clear) ponds_.push_back(pond);
    }
  }
}

LevelTheme MapLayout::zoneAt(float y) const {
  int z = int(std::count_if(zoneBounds_.begin(), zoneBounds_.end(), [y](float b) { return b <= y; }));
  return art::levelTheme(z * kLevelsPerZone + 1);
}

// Within 1.6 of a border t rises from 0 to 1, with 0.5 on the border itself; elsewhere both themes
// are equal and t is 0.
MapLayout::ZoneMix MapLayout::zoneMix(float y) const {
  for (size_t i = 0; i < zoneBounds_.size(); ++i) {
    float b = zoneBounds_[i];
    if (std::fabs(y - b) < kLayoutZoneBlend)
      return {art::levelTheme(int(i) * kLevelsPerZone + 1), art::levelTheme(int(i + 1) * kLevelsPerZone + 1),
              layoutSmooth(b - kLayoutZoneBlend, b + kLayoutZoneBlend, y)};
  }
  LevelTheme t = zoneAt(y);
  return {t, t, 0.f};
}

// x of the shoreline, with the sea to its left. Outside beach zones it is a value left of the map;
// within 3 units of a beach zone's ends it slides between the two, so the coast has no sudden
// step.
float MapLayout::seaEdge(float y) const {
  const float none = -kHalfWidth - 1.5f;
  for (size_t z = 0; z <= zoneBounds_.size(); ++z) {
    if (art::levelTheme(int(z) * kLevelsPerZone + 1) != LevelTheme::Beach) continue;
    float lo = z == 0 ? 0.f : zoneBounds_[z - 1];
    float hi = z < zoneBounds_.size() ? zoneBounds_[z] : top_;
    float ramp = layoutSmooth(lo, lo + 3.f, y) * (1.f - layoutSmooth(hi - 3.f, hi, y));
    if (ramp <= 0.f) continue;
    float shore = -4.6f + 0.22f * std::sin(0.8f * y) + 0.14f * std::sin(2.1f * y + 1.f);
    return none + (shore - none) * ramp;
  }
  return none;
}

bool MapLayout::nearWater(Vec2 p, float margin) const {
  for (const MapRiver& r : rivers_)
    if (std::fabs(p.y - r.centreAt(p.x)) < r.halfWidth + margin) return true;
  for (const MapPond& pond : ponds_) {
    float dx = (p.x - pond.centre.x) / (pond.radii.x + margin), dy = (p.y - pond.centre.y) / (pond.radii.y + margin);
    if (dx * dx + dy * dy < 1.f) return true;
  }
  return p.x < seaEdge(p.y) + margin;
}

// Cheaper than distanceToRoad() for a yes or no: it stops at the first segment nearer than d, and
// for d up to 2.5 the bucket alone is enough.
bool MapLayout::roadWithin(Vec2 p, float d) const {
  if (d > kLayoutRoadReach) return distanceToRoad(p) < d;
  int bucket = int(std::floor(p.y - kLayoutBucketBase));
  if (bucket < 0 || bucket >= int(roadBuckets_.size())) return distanceToRoad(p) < d;
  for (int i : roadBuckets_[size_t(bucket)])
    if (layoutSegmentDistance(p, road_[size_t(i)], road_[size_t(i) + 1]) < d) return true;
  return false;
}

// Tests a circle of radius r, not just a point. Scattered pieces aren't tested against each other,
// so they may overlap.
bool MapLayout::freeFor(Vec2 c, float r) const {
  if (roadWithin(c, kRoadHalfWidth + 0.12f + r)) return false;
  // Markers (sorted by height), with room above each for its stars.
  auto first = std::lower_bound(markers_.begin(), markers_.end(), c.y - 2.5f, [](Vec2 m, float y) { return m.y < y; });
  // The 2.5 window catches each marker that matters while r stays within 1.3 (0.95 + 0.25 + 1.3 =
  // 2.5).
  for (auto it = first; it != markers_.end() && it->y < c.y + 2.5f; ++it)
    if (Vec2::distance(c, *it + Vec2{0.f, 0.25f}) < 0.95f + r) return false;
  if (nearWater(c, r + 0.08f)) return false;
  for (size_t i : landmarks_) {
    const MapDecor& d = decor_[i];
    // A landmark blocks a box from 0.4 below its foot to its full size above; the castle at size 3
    // reaches 1.8 to each side.
    float halfW = d.size * (d.kind == MapDecorKind::Castle ? 0.6f : 0.55f);
    if (c.x > d.foot.x - halfW - r && c.x < d.foot.x + halfW + r && c.y > d.foot.y - 0.4f - r &&
        c.y < d.foot.y + d.size + r)
      return false;
  }
  return true;
}

// landmarks_ holds indices into decor_, which stay right while entries are appended; so the
// landmarks go in first and the sort comes last.
void MapLayout::scatterDecor() {
  // The two landmarks first: home at the start of the road, the castle at its end.
  landmarks_.push_back(decor_.size());
  decor_.push_back({MapDecorKind::Castle, roadEnd() + Vec2{0.f, 0.3f}, decorShape(MapDecorKind::Castle).baseSize, 0,
                    zoneAt(top_)});
  if (count_ > 0) {
    Vec2 m = markers_.front();
    float side = m.x > 0.f ? -1.f : 1.f;
    Vec2 foot{m.x + side * 2.7f, 2.0f};
    // Level 1 sits at x 0, so the cottage is tried at x 2.7, height 2, and left out if the road
    // comes within 1.2.
    if (distanceToRoad(foot) > 1.2f) {
      landmarks_.push_back(decor_.size());
      decor_.push_back({MapDecorKind::Cottage, foot, 1.6f, 0, LevelTheme::Meadow});
    }
  }
  const float x0 = -kHalfWidth - 0.3f;
  const int cols = int(std::ceil((2.f * kHalfWidth + 0.6f) / kLayoutDecorCell));
  const int rows = int(std::ceil((top_ + 0.6f) / kLayoutDecorCell));
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      int id = r * 131 + c;
      Vec2 foot{x0 + (float(c) + 0.15f + 0.7f * layoutHash(id, 11)) * kLayoutDecorCell,
                -0.3f + (float(r) + 0.15f + 0.7f * layoutHash(id, 12)) * kLayoutDecorCell};
      ZoneMix zm = zoneMix(foot.y);
      // Mixes the themes across a border: where t is 0.25, about a quarter of the cells take the
      // upper zone's theme.
      LevelTheme theme = layoutHash(id, 13) < zm.t ? zm.above : zm.below;
      if (layoutHash(id, 14) > zoneDensity(theme)) continue;
      MapDecorKind kind = pickDecor(theme, layoutHash(id, 15));
      DecorShape shape = decorShape(kind);
      float size = shape.baseSize * (0.8f + 0.4f * layoutHash(id, 16));
      if (!freeFor(foot, shape.footRadius * size)) continue;
      // The crown is tested as well, so a tree with its foot beside the road doesn't hang over it.
      if (shape.crownRadius > 0.f && !freeFor(foot + Vec2{0.f, shape.crownUp * size}, shape.crownRadius * size)) continue;
      decor_.push_back({kind, foot, size, int(layoutHash(id, 17) * 1000.f), theme});
    }
  }
  landmarks_.clear();  // the sort below moves them
  std::stable_sort(decor_.begin(), decor_.end(), [](const MapDecor& a, const MapDecor& b) { return a.foot.y > b.foot.y; });
}

}  // namespace pv

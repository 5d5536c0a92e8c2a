// MapLayout: where everything on the level map lies, worked out once from the number of levels.
//
// The map is a tall strip of land in world units (y up): x from −kHalfWidth to +kHalfWidth, y from 0
// at the bottom edge to top() at the upper edge. Level 1 sits near the bottom, the last level near the
// top, the markers swinging left and right along a winding road. Every 20 levels the land changes
// with the level themes (meadow, beach, forest, snow, evening town); a river crosses the map once in
// most zones, with a bridge where the road meets it, and the beach zone has the sea along its left
// edge. Trees, bushes, houses and the like are scattered where they cover neither road, markers nor
// water.
//
// Pure geometry: no engine, no painting. The same level count always gives the same layout, so the
// pictures painted from it line up however they are cut into pieces.
#pragma once
#include <vector>

#include "art/level_theme.h"
#include "engine/core/vec2.h"

namespace pv {

/// A river flowing across the map from the left edge to the right edge.
struct MapRiver {
  float centreY = 0.f;    // mean height of its centre line
  float phase = 0.f;      // shapes the meander
  float halfWidth = 0.46f;
  bool frozen = false;    // in the snow zone: ice
  /// Height of the centre line at x.
  float centreAt(float x) const;
};

struct MapPond {
  Vec2 centre;
  Vec2 radii;
  bool frozen = false;
};

/// Planks carrying the road over a river.
struct MapBridge {
  Vec2 centre;
  Vec2 along;          // unit vector along the road
  float length = 0.f;  // along the road
  bool frozen = false;
};

enum class MapDecorKind {
  RoundTree, Bush, Flowers, Tuft, Rock, Pine, SnowPine, Palm, Shell, Mushroom, Stump, House, Lantern,
  Snowman, Cottage, Castle
};

/// One piece of scenery standing on the ground at `foot`.
struct MapDecor {
  MapDecorKind kind = MapDecorKind::Bush;
  Vec2 foot;
  float size = 1.f;   // world units; roughly the height of the thing
  int variant = 0;    // picks colours and small differences
  art::LevelTheme zone = art::LevelTheme::Meadow;
};

class MapLayout {
 public:
  static constexpr float kHalfWidth = 7.f;      // the painted land; a portrait screen shows ±5.4
  static constexpr float kSpacing = 1.9f;       // height between neighbouring markers
  static constexpr float kFirstMarkerY = 4.2f;
  static constexpr float kRiverGap = 1.3f;      // extra height where a river runs between two markers
  static constexpr float kTopMargin = 8.5f;     // above the last marker: the road's end and the castle
  static constexpr float kRoadHalfWidth = 0.34f;
  static constexpr float kMarkerRadius = 0.5f;
  static constexpr int kLevelsPerZone = 20;

  /// `levelCount` below 0 counts as 0; a map without levels is a short empty strip.
  explicit MapLayout(int levelCount);

  int levelCount() const { return count_; }
  /// Centre of the marker of level `number` (1-based); numbers outside 1..levelCount are clamped.
  Vec2 markerPosition(int number) const;
  float top() const { return top_; }

  /// The centre line of the road, from below the bottom edge through every marker to its end.
  const std::vector<Vec2>& road() const { return road_; }
  /// Where the road ends, below the castle.
  Vec2 roadEnd() const { return road_.empty() ? Vec2{} : road_.back(); }
  const std::vector<MapRiver>& rivers() const { return rivers_; }
  const std::vector<MapPond>& ponds() const { return ponds_; }
  const std::vector<MapBridge>& bridges() const { return bridges_; }
  /// Scenery, farthest (highest) first: the order to paint it in.
  const std::vector<MapDecor>& decor() const { return decor_; }

  /// The zone (level theme) a height belongs to.
  art::LevelTheme zoneAt(float y) const;
  /// Between zones the ground blends over a band: `t` 0 is all `below`, 1 all `above`.
  struct ZoneMix {
    art::LevelTheme below = art::LevelTheme::Meadow, above = art::LevelTheme::Meadow;
    float t = 0.f;
  };
  ZoneMix zoneMix(float y) const;
  /// x of the shoreline where the sea lies along the left edge; below −kHalfWidth where there is none.
  float seaEdge(float y) const;

  /// Distance from p to the road's centre line.
  float distanceToRoad(Vec2 p) const;
  /// True when p lies within `margin` of a river, a pond or the sea.
  bool nearWater(Vec2 p, float margin) const;

 private:
  void placeMarkers();
  void buildRoad();
  void placeBridges();
  void placePonds();
  void scatterDecor();
  bool freeFor(Vec2 c, float r) const;
  /// True when the road's centre line passes closer than d to p.
  bool roadWithin(Vec2 p, float d) const;

  int count_ = 0;
  std::vector<Vec2> markers_;
  std::vector<Vec2> road_;
  // Road segments by height: bucket b lists the segments that come within kRoadReach of heights
  // b..b+1, so a distance up to kRoadReach is found without scanning the whole road.
  std::vector<std::vector<int>> roadBuckets_;
  std::vector<float> zoneBounds_;  // heights between zone i and i + 1
  std::vector<MapRiver> rivers_;
  std::vector<MapPond> ponds_;
  std::vector<MapBridge> bridges_;
  std::vector<MapDecor> decor_;
  std::vector<size_t> landmarks_;  // the castle and the cottage in decor_, while it is being filled
  float top_ = 0.f;
};

}  // namespace pv

// `AimLine`: the aiming line of a bubble level, one component in the "game" scene.
//
// While the pointer is held on the play area (pressed outside any widget) and the level is Playing,
// every frame traces ray 0 from the catapult towards the pointer (and, with the triple powerup, rays
// 1 and 2 from pointer positions 1.5 to the right and left). A trace reflects once off a side wall
// and records what the ray ends on in the level controller's aim records (`LevelController::inst`:
// ballOnLine, touchTheBorder, collidingPoints, reverseCells), which the flying bubble reads on
// release. The dots (120 `LinePoint` objects, children of this object) are created once at start
// and only moved, shown and hidden afterwards.
//
// Without a live level controller nothing is traced (there are no records to write). Units: world
// units, game seconds. Main thread only.
//
// Appears in the scene data as the object "DrawLine".
#pragma once
#include <array>
#include <optional>

#include "engine/core/color.h"
#include "engine/core/vec2.h"
#include "engine/object/component.h"
#include "engine/physics/layers.h"
#include "engine/physics/ray_hit.h"
#include "engine/scene/object_template.h"

namespace pv {

class LinePoint;
class PhysicsScene;
class LevelController;

class AimLine : public Component {
 public:
  static constexpr int kRays = 3;
  static constexpr int kFirstDots = 15;
  static constexpr int kSecondDots = 25;
  static constexpr int kSecondDotsNormal = 3;
  /// Sideways offset of the pointer for rays 1 and 2.
  static constexpr float kTripleOffset = 1.5f;

  /// [0] the catapult; [1] the end of the first segment; [2] the end of the second segment (or, after
  /// a wall with no bubble behind it, the reflected direction ×100). Shared by the three rays and kept
  /// from frame to frame: a trace starts from what the previous one left.
  inline static std::array<Vec2, 3> waypoints{};

  // ---- Scene data ----
  /// One dot: a SpriteRenderer, a LinePoint and a child object (its light). Set before start.
  ObjectTemplate pointer;

  // ---- State ----
  std::array<std::array<Ref<LinePoint>, kFirstDots>, kRays> pointers;
  std::array<std::array<Ref<LinePoint>, kSecondDots>, kRays> pointers2;
  Color col{0.f, 0.f, 0.f, 0.f};  // colour given to the dots
  float addAngle = 185.f;         // extra turn of the reflected direction (degrees)
  bool draw = false;              // the pointer is held down
  Vec2 lastMousePos;              // pointer position seen by the last trace of ray 0
  bool startAnim = false;         // the pointer has not moved since the previous trace of ray 0

  /// Traces ray `num` (0..2; others are ignored) towards the current pointer and records its result.
  void Draw(std::array<Vec2, 3>& wp, int num);
  /// Creates the dots of ray `num`; called once per ray at start.
  void generatePoints(int num);
  /// Places and colours the dots of ray `num` along `wp`.
  void generatePositionsPoints(const std::array<Vec2, 3>& wp, int num);
  /// `reverseCells[num]` = the first empty cell met from `firstPos` to `endPos` (cell layer 10), or none.
  void reverseCellOf(Vec2 firstPos, Vec2 endPos, int num);
  void hidePoints(int num);
  void hideAllPoints();
  /// Second-segment dots in use: 25 with the aim boost, else 3.
  int getAimPoints() const;

  /// The nearest bubble (on `ballMask`) that the lines a hair to either side of from → dir (unit)
  /// meet within `before`: one that the line itself slipped past, through the sliver between two
  /// bubbles that a bubble cannot pass. Its distance is along the line. The line ends on it.
  static std::optional<RayHit> slipHit(PhysicsScene& ps, Vec2 from, Vec2 dir, float before, LayerMask ballMask);

  /// The dot template the game uses: the "aim_dot" sprite (0.22 units) with a soft light child.
  static ObjectTemplate makeDotTemplate();

 protected:
  void onStart() override;
  void onFrame() override;

 private:
  Vec2 pointerInWorld() const;
  /// Length of the aim cast that still reaches the first bubble or wall along `dir` (unit).
  float stopReach(PhysicsScene& ps, Vec2 from, Vec2 dir) const;

  void placeDot(LinePoint* dot, Vec2 at, LinePoint* previous);
  LayerMask traceMask_ = kAllLayers;  // every layer except "Mesh"
  LayerMask borderMask_ = 0;
  LayerMask ballMask_ = 0;
  LayerMask cellMask_ = layerBit(10);
  bool ready_ = false;  // dots exist
};

}  // namespace pv

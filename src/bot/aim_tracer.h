// AimTracer: what the aiming line would record for a pointer held at a point, worked out with the
// same physics queries the aiming line (`AimLine`) makes, so that the bot can look at many aims in
// one frame without moving the pointer. The bot still aims through the real line and checks its
// record before it shoots; this is only the preview.
//
// The preview is that of a pointer held still (the line's steady state): the reflected direction
// after a side wall depends on where the line's previous segment ended, which for a held pointer is
// the wall point itself (or 10 units out towards the pointer once the launcher bubble is passed).
//
// World units. Valid for the scene's physics as it is now; main thread only.
#pragma once
#include "engine/core/vec2.h"
#include "engine/physics/layers.h"

namespace pv {

class Ball;
class Scene;
class GridCell;
class PhysicsScene;

struct AimTrace {
  enum class End {
    Nothing,     // the ray met neither a bubble nor a wall
    Bubble,      // straight onto a fixed bubble
    WallBubble,  // off a side wall onto a fixed bubble
    WallOnly,    // off a side wall, and the reflected ray meets no bubble
    TopWall,     // onto the top wall
  };
  End end = End::Nothing;
  Ball* bubble = nullptr;       // what `ballOnLine[0]` would hold
  bool touchTheBorder = false;  // touchTheBorder[0]
  GridCell* topCell = nullptr;    // `reverseCells[0]` at the top wall
  Vec2 wallPoint;               // collidingPoints[0] when a wall was met
  Vec2 firstEnd;                // the end of the first segment
};

class AimTracer {
 public:
  explicit AimTracer(Scene& s);
  /// The record of a trace from `from` (the catapult) towards the pointer at `pointer`.
  AimTrace trace(Vec2 from, Vec2 pointer) const;

 private:
  PhysicsScene& ps_;
  LayerMask traceMask_, borderMask_, ballMask_, cellMask_;
};

}  // namespace pv

// `LinePoint`: one dot of the aiming line. While its line is drawn, the dot slides from `startPoint`
// towards `nextPoint` (the next dot's place) at `speed` and jumps back when it gets there, so a
// line held still seems to run towards its end. A dot whose two points coincide (the last of a
// chain, or one stacked at the end of a segment) hides its sprite. Units: world units per second.
// Main thread only; made and owned by a AimLine.
#pragma once
#include "engine/core/vec2.h"
#include "engine/object/component.h"
#include "engine/object/handle.h"

namespace pv {

class AimLine;
class SpriteRenderer;

class LinePoint : public Component {
 public:
  Vec2 startPoint;
  Vec2 nextPoint;
  float speed = 5.f;
  ObjectHandle light;     // the dot's light (first child), switched on with the aim boost
  Ref<AimLine> drawLine;  // the line that owns the dot

  SpriteRenderer* sprite() const;
  void show(bool on);
  void setLight(bool on);
  bool shown() const;

 protected:
  void onStart() override;
  void onFrame() override;
};

}  // namespace pv

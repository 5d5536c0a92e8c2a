/*
 * Runs one dot of the aiming line and switches its sprite and light. The line writes the two end
 * points, and the frame step slides the dot between them while that line exists and is drawn.
 */
#include "bubbles/aim/line_point.h"

#include "bubbles/aim/aim_line.h"
#include "bubbles/aim/aim_math.h"
#include "engine/app/engine.h"
#include "engine/components/sprite_renderer.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"

namespace pv {

SpriteRenderer* LinePoint::sprite() const { return object().getComponent<SpriteRenderer>(); }

void LinePoint::show(bool on) {
  if (SpriteRenderer* s = sprite(); s && s->enabled() != on) s->setEnabled(on);
}

bool LinePoint::shown() const {
  SpriteRenderer* s = sprite();
  return s && s->enabled();
}

void LinePoint::setLight(bool on) {
  if (SceneObject* l = light.get(); l && l->activeSelf() != on) l->setActive(on);
}

void LinePoint::onStart() { object().setPosition(AimLine::waypoints[0]); }

void LinePoint::onFrame() {
  AimLine* line = drawLine.get();
  if (!line || !line->draw) return;
  if (aim::samePoint(startPoint, nextPoint)) show(false);
  Vec2 at = object().position();
  Vec2 to = nextPoint - at;
  float step = speed * scene().engine().time().deltaTime;
  float left = to.length();
  // At speed 5 a 0.02 s frame gives a step of 0.1, so a dot 0.4 away covers a quarter of the gap.
  // A zero distance lands here, which keeps the division below from dividing by zero.
  if (left <= step) {
    at = nextPoint;
  } else {
    at = at + to * (step / left);
  }
  // Reaching the next dot's place starts the slide again from this dot's own place.
  if (aim::samePoint(at, nextPoint)) at = startPoint;
  object().setPosition(at);
}

}  // namespace pv

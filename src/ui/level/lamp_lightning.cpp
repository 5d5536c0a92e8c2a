/*
 * Plays one lightning effect per activation of its object. Enabling it stamps the start time,
 * turns the object to the target, launches the sparks and shows the bolt; after that, each frame
 * works from the age since that stamp. The arrival burst fires once per show, guarded by
 * `arrived_`, and the object deactivates itself when sparks and arrival are both done, so the next
 * activation starts afresh.
 */
#include "ui/level/lamp_lightning.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/particle_burst.h"
#include "engine/app/engine.h"
#include "engine/components/sprite_renderer.h"
#include "engine/core/random.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"

namespace pv {

SceneObject* LampLightning::targetObject() {
  // The lookup repeats on each call while the handle is empty, so `face()` still picks up a
  // catapult that appears later.
  if (!target)
    if (SceneObject* o = scene().find("boxCatapult")) target = o->handle();
  return target.get();
}

float LampLightning::facingDegrees() const {
  SceneObject* t = target.get();
  if (!t) return 0.f;
  const Vec2 d = t->position() - object().position();
  if (d.x == 0.f && d.y == 0.f) return 0.f;
  return std::atan2(d.y, d.x) * kRad2Deg;
}

float LampLightning::age() const { return float(scene().engine().time().time - shownAt_); }

void LampLightning::face() {
  targetObject();
  object().setRotation(facingDegrees());
}

void LampLightning::onStart() { targetObject(); }

void LampLightning::onEnable() {
  shownAt_ = scene().engine().time().time;
  arrived_ = false;
  face();
  const SceneObject* t = targetObject();
  const float dist = t ? Vec2::distance(t->position(), object().position()) : 0.f;
  if (ParticleBurst* s = sparks.get()) {
    // Every spark lives exactly the travel time, so its speed decides where it dies: around the
    // catapult, a little short or a little beyond.
    const float v = dist / std::max(travelSeconds, 0.05f);
    s->settings.direction = facingDegrees();
    // At distance 9 and 0.45 s, v is 20 and the speeds run from 16.4 to 20.8.
    s->settings.speedMin = v * 0.82f;
    s->settings.speedMax = v * 1.04f;
    s->settings.lifetimeMin = s->settings.lifetimeMax = travelSeconds;
    s->emit();
  }
  if (SpriteRenderer* b = bolt.get()) {
    b->setEnabled(true);
    updateBolt(0.f);
  }
}

void LampLightning::updateBolt(float t) {
  SpriteRenderer* b = bolt.get();
  if (!b) return;
  if (t >= boltSeconds) {
    b->setEnabled(false);
    return;
  }
  const SceneObject* tgt = target.get();
  const float dist = tgt ? Vec2::distance(tgt->position(), object().position()) : 0.f;
  b->size = {dist, b->size.y > 0.f ? b->size.y : 0.5f};
  // Bright for the first third, then fading; a random flicker and a flip every frame make it crackle.
  const float hold = boltSeconds / 3.f;
  // With a 0.4 s bolt the hold ends at 0.133 s, and at 0.3 s the fade is 0.375.
  const float fade = t < hold ? 1.f : 1.f - (t - hold) / (boltSeconds - hold);
  b->color = tint.withAlpha(std::clamp(fade, 0.f, 1.f) * rng().range(0.65f, 1.f));
  b->flipY = rng().range(0, 2) == 1;
}

void LampLightning::onFrame() {
  face();
  const float t = age();
  updateBolt(t);
  ParticleBurst* a = arrival.get();
  if (!arrived_ && t >= travelSeconds * 0.85f) {
    // Set even without a target, or the hide below would wait forever.
    arrived_ = true;
    if (a)
      if (SceneObject* tgt = target.get()) {
        a->object().setPosition(tgt->position());
        a->emit();
      }
  }
  ParticleBurst* s = sparks.get();
  const bool sparksDone = s ? s->finished() : t >= boltSeconds;
  // Before it fires the burst is empty and would pass for done, hence the `arrived_` test.
  const bool arrivalDone = !a || (arrived_ && (a->finished() || a->particles().empty()));
  if (sparksDone && arrivalDone) object().setActive(false);
}

}  // namespace pv

/*
 * Spawns particles from random draws, then integrates and ages them until none is left. emit()
 * appends and re-arms the end action; update() moves, restyles and removes particles, then runs
 * that action once when the list is empty. Size and colour are recomputed from age on every step,
 * so changes to settings affect live particles too.
 */
#include "engine/anim/particle_burst.h"

#include <algorithm>
#include <cmath>

#include "engine/app/engine.h"
#include "engine/core/random.h"
#include "engine/object/scene_object.h"

namespace pv {
namespace {
float lerp(float a, float b, float t) { return a + (b - a) * t; }
Color lerp(Color a, Color b, float t) {
  return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}
// Range draws accept the ends in either order, as tuning files are edited by hand.
float draw(Random& r, float a, float b) { return a <= b ? r.range(a, b) : r.range(b, a); }
}  // namespace

void ParticleBurst::emit() {
  const ParticleSettings& s = settings;
  Random& r = rng();
  const Vec2 origin = object().position();
  const int n = std::max(0, s.count);
  particles_.reserve(particles_.size() + size_t(n));
  for (int i = 0; i < n; ++i) {
    Particle p;
    // The order of the draws is part of a seeded run's result: moving, adding or skipping one
    // changes every later value.
    float ang = r.range(0.f, 2.f * kPi);
    // The square root evens out the density by area: a draw of 0.25 gives half the radius, a
    // circle holding a quarter of the disc.
    float rad = s.spreadRadius > 0.f ? s.spreadRadius * std::sqrt(r.value()) : 0.f;
    p.position = origin + Vec2{std::cos(ang), std::sin(ang)} * rad;
    // Direction 90 with a cone of 60 gives angles from 60 to 120 degrees.
    float dir = (s.direction + draw(r, -0.5f, 0.5f) * s.coneAngle) * kDeg2Rad;
    p.velocity = Vec2{std::cos(dir), std::sin(dir)} * draw(r, s.speedMin, s.speedMax);
    p.lifetime = draw(r, s.lifetimeMin, s.lifetimeMax);
    p.startSize = draw(r, s.sizeMin, s.sizeMax);
    p.rotation = draw(r, s.rotationMin, s.rotationMax);
    p.angularVelocity = draw(r, s.spinMin, s.spinMax);
    applyOverLife(p);
    particles_.push_back(p);
  }
  emitted_ = true;
  doneHandled_ = false;
}

void ParticleBurst::applyOverLife(Particle& p) const {
  float t = p.lifetime > 0.f ? std::clamp(p.age / p.lifetime, 0.f, 1.f) : 1.f;
  float mul = settings.sizeOverLife.empty() ? 1.f : settings.sizeOverLife.evaluate(t);
  // Starts from startSize, not size, so the multiplier does not build up from frame to frame.
  p.size = std::max(0.f, p.startSize * mul);
  p.color = lerp(settings.colorStart, settings.colorEnd, t);
}

void ParticleBurst::update(float dt) {
  if (!(dt > 0.f)) dt = 0.f;
  // The exponential makes drag independent of how time is cut up: two steps of dt / 2 slow a
  // particle as much as one of dt.
  const float keep = settings.drag > 0.f ? std::exp(-settings.drag * dt) : 1.f;
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity += settings.gravity * dt;
    p.velocity *= keep;
    p.position += p.velocity * dt;
    p.rotation += p.angularVelocity * dt;
    applyOverLife(p);
  }
  // Written as a negation so that a NaN lifetime also removes the particle.
  std::erase_if(particles_, [](const Particle& p) { return !(p.age < p.lifetime); });

  if (!finished() || doneHandled_) return;
  // Set before the action, which may remove this component; no member is used after the switch.
  // With Keep it stops the branch from repeating until the next emit().
  doneHandled_ = true;
  switch (whenDone) {
    case BurstEnd::RemoveComponent: object().removeComponent(this); break;
    case BurstEnd::DestroyObject: scene().destroy(&object()); break;
    case BurstEnd::Keep: break;
  }
}

void ParticleBurst::onStart() {
  if (playOnStart) emit();
}

void ParticleBurst::onLateFrame() {
  if (!autoUpdate) return;
  const Time& t = scene().engine().time();
  update(unscaledTime ? t.realDeltaTime : t.deltaTime);
}

}  // namespace pv

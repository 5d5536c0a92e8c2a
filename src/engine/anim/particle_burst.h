// ParticleBurst: spawns a set of particles at once (a pop, a coin sparkle, confetti on a win), moves
// them, and cleans up when the last one has died.
//
// Scene data or gameplay adds the component, fills `settings` and `texture`, and the burst emits at
// its start hook (or when emit() is called, with `playOnStart` off). Particles live in world space:
// they are spawned around the object's world position and do not follow the object afterwards.
// Updating: the late-frame hook (frame phase 7) with game time (real time with `unscaledTime`), or
// update(dt) directly with `autoUpdate` off. Once every particle has died the component removes
// itself, or destroys its object when `whenDone` says so. Random values come from the run's random
// source (pv::rng()), so a seeded run repeats. Main thread only.
#pragma once
#include <memory>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/anim/particle.h"
#include "engine/object/component.h"

namespace pv {

class Texture;  // engine/render/texture.h: the sprite pass draws every particle with it

struct ParticleSettings {
  int count = 12;                  // particles per emit (negative counts as 0)
  float spreadRadius = 0.f;        // spawn points spread evenly over a disc of this radius
  float speedMin = 1.f, speedMax = 3.f;          // world units per second
  float direction = 90.f;          // centre of the emission cone, degrees (90 = up)
  float coneAngle = 360.f;         // full width of the cone, degrees
  Vec2 gravity{0.f, 0.f};          // world units per second²
  float drag = 0.f;                // per second: speed falls by a factor e^(−drag·t)
  float lifetimeMin = 0.5f, lifetimeMax = 1.f;   // seconds
  float sizeMin = 0.2f, sizeMax = 0.3f;          // start size, world units
  Curve sizeOverLife;              // multiplier by age / lifetime in [0, 1]; empty: constant 1
  Color colorStart = Color::white();
  Color colorEnd = Color::white().withAlpha(0.f);  // linear blend over life: a fade by default
  float rotationMin = 0.f, rotationMax = 360.f;  // start rotation, degrees
  float spinMin = 0.f, spinMax = 0.f;            // degrees per second
};

enum class BurstEnd {
  RemoveComponent,  // the object stays (it may carry other things)
  DestroyObject,    // a throwaway object made just for the effect
  Keep,             // stays, empty, until emit() is called again
};

class ParticleBurst : public Component {
 public:
  ParticleSettings settings;
  std::shared_ptr<Texture> texture;  // empty: plain squares in each particle's colour
  int sortingOrder = 0;              // draw order among sprites of the same layer
  BurstEnd whenDone = BurstEnd::RemoveComponent;
  bool playOnStart = true;
  bool autoUpdate = true;
  bool unscaledTime = false;

  /// Spawns `settings.count` particles now around the object's world position (adds to any alive).
  void emit();
  /// Moves every particle by `dt` seconds and removes the dead; runs the `whenDone` action after the
  /// last one dies. Negative or NaN counts as 0.
  void update(float dt);
  /// Live particles in spawn order. Valid until the next update or emit.
  const std::vector<Particle>& particles() const { return particles_; }
  /// True once something was emitted and every particle has died.
  bool finished() const { return emitted_ && particles_.empty(); }

 protected:
  void onStart() override;
  void onLateFrame() override;

 private:
  void applyOverLife(Particle& p) const;

  std::vector<Particle> particles_;
  bool emitted_ = false;
  bool doneHandled_ = false;
};

}  // namespace pv

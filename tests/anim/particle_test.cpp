/*
 * Tests ParticleBurst on scene objects: what a burst spawns, how its particles move and fade, and
 * what goes away once they are dead. Tests that set autoUpdate to false age the particles by
 * calling update() with chosen steps, while the cleanup test lets engine frames do it. Emission
 * comes from the start hook on the first frame or, with playOnStart off, from emit().
 */
#include <cmath>

#include "anim_fixture.h"
#include "engine/anim/particle_burst.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"

using namespace pv;
using pvtest::AnimFixture;

namespace {
ParticleSettings sparks() {
  ParticleSettings s;
  s.count = 40;
  s.spreadRadius = 0.5f;
  s.speedMin = 2.f;
  s.speedMax = 4.f;
  s.direction = 90.f;
  s.coneAngle = 60.f;
  s.lifetimeMin = 0.3f;
  s.lifetimeMax = 0.6f;
  s.sizeMin = 0.1f;
  s.sizeMax = 0.2f;
  return s;
}
}  // namespace

TEST_F(AnimFixture, BurstSpawnsWithinItsRangesAndFades) {
  SceneObject& o = make("Pop", {3.f, -1.f});
  auto& b = o.addComponent<ParticleBurst>();
  // Keeps the emitting frame from also ageing the particles, so the first loop sees them as they
  // were spawned.
  b.autoUpdate = false;
  b.settings = sparks();
  b.settings.sizeOverLife = Curve::line(0.f, 1.f, 1.f, 0.f);
  b.settings.colorStart = Color::hex("#FFD21F");
  frames(1);  // start hook emits
  ASSERT_EQ(b.particles().size(), 40u);
  for (const Particle& p : b.particles()) {
    EXPECT_LE(Vec2::distance(p.position, {3.f, -1.f}), 0.5f + 1e-5f);
    float speed = p.velocity.length();
    EXPECT_GE(speed, 2.f - 1e-4f);
    EXPECT_LE(speed, 4.f + 1e-4f);
    float angle = std::atan2(p.velocity.y, p.velocity.x) * kRad2Deg;
    // Direction 90 with a cone of 60 leaves 30 degrees on either side, hence 60 to 120.
    EXPECT_GE(angle, 60.f - 1e-3f);
    EXPECT_LE(angle, 120.f + 1e-3f);
    EXPECT_GE(p.lifetime, 0.3f);
    EXPECT_LE(p.lifetime, 0.6f);
    EXPECT_EQ(p.color, Color::hex("#FFD21F"));
    EXPECT_EQ(p.size, p.startSize);
  }
  // Half of the shortest lifetime, 0.3, so no particle has died yet and each has used between a
  // quarter and a half of its life.
  b.update(0.15f);
  for (const Particle& p : b.particles()) {
    float life = 0.15f / p.lifetime;
    EXPECT_NEAR(p.color.a, 1.f - life, 1e-4f);
    EXPECT_NEAR(p.size, p.startSize * (1.f - life), 1e-4f);
    EXPECT_GT(p.position.y, -1.5f);  // moving up the cone
  }
}

TEST_F(AnimFixture, GravityAndDragShapeTheFlight) {
  SceneObject& o = make("Coin");
  auto& b = o.addComponent<ParticleBurst>();
  b.autoUpdate = false;
  b.playOnStart = false;
  b.settings.count = 1;
  b.settings.speedMin = b.settings.speedMax = 2.f;
  b.settings.direction = 0.f;
  b.settings.coneAngle = 0.f;
  b.settings.lifetimeMin = b.settings.lifetimeMax = 10.f;
  b.settings.gravity = {0.f, -10.f};
  b.emit();
  // Steps of 1 ms keep the integration error small: summing them puts y within 0.005 of -5, inside
  // the 0.02 tolerance.
  for (int i = 0; i < 1000; ++i) b.update(0.001f);
  Particle p = b.particles().at(0);
  EXPECT_NEAR(p.position.x, 2.f, 1e-2f);  // x = v·t
  EXPECT_NEAR(p.position.y, -5.f, 2e-2f);  // y = −g·t²/2
  EXPECT_NEAR(p.velocity.y, -10.f, 1e-3f);

  b.settings.gravity = {};
  b.settings.drag = 2.f;
  b.emit();
  for (int i = 0; i < 1000; ++i) b.update(0.001f);
  // The first particle lives 10 s and is still there at index 0, so the one just emitted is at
  // index 1. Drag of 2 over 1 s takes its speed from 2 to 2·e^-2, about 0.27.
  EXPECT_NEAR(b.particles().at(1).velocity.length(), 2.f * std::exp(-2.f), 1e-3f);
}

TEST_F(AnimFixture, BurstCleansUpWhenTheLastParticleDies) {
  enum class Mode { Component, Object, Empty };
  for (Mode m : {Mode::Component, Mode::Object, Mode::Empty}) {
    SCOPED_TRACE(int(m));
    SceneObject& o = make("Burst");
    ObjectHandle h = o.handle();
    auto& b = o.addComponent<ParticleBurst>();
    b.settings = sparks();
    if (m == Mode::Empty) b.settings.count = 0;
    if (m == Mode::Object) b.whenDone = BurstEnd::DestroyObject;
    // Turns false when the component is destroyed, so it can be tested where the reference b no
    // longer could.
    Ref<ParticleBurst> ref(&b);
    frames(1);
    if (m != Mode::Empty) {
      frames(34);  // 0.58 s: only the longest-lived remain
      ASSERT_TRUE(ref);
      EXPECT_FALSE(ref->finished());
    }
    // Brings the total to 39 frames, 0.65 s, past the longest possible lifetime of 0.6 s. The
    // empty burst gets here after only 5 frames, as it has nothing to wait for.
    frames(4);
    if (m == Mode::Object) {
      EXPECT_FALSE(h);
    } else {
      ASSERT_TRUE(h);
      EXPECT_FALSE(ref);
      EXPECT_EQ(h->getComponent<ParticleBurst>(), nullptr);
      scene().destroyImmediate(h.get());
    }
    frames(1);
  }
}

TEST_F(AnimFixture, ReversedAndOddRangesDoNotBreakABurst) {
  SceneObject& o = make("Odd");
  auto& b = o.addComponent<ParticleBurst>();
  b.autoUpdate = false;
  b.playOnStart = false;
  b.whenDone = BurstEnd::Keep;
  b.settings.count = 20;
  b.settings.speedMin = 5.f;
  b.settings.speedMax = 1.f;
  b.settings.lifetimeMin = 0.4f;
  b.settings.lifetimeMax = -1.f;  // a negative lifetime dies at once
  b.emit();
  for (const Particle& p : b.particles()) {
    EXPECT_GE(p.velocity.length(), 1.f - 1e-4f);
    EXPECT_LE(p.velocity.length(), 5.f + 1e-4f);
  }
  // If NaN got into the ages, comparing them with a lifetime would be false from then on and the
  // burst could not finish. The 0.5 s step after it, longer than the 0.4 s maximum, shows that it
  // did not stick.
  b.update(std::nanf(""));
  b.update(0.5f);
  EXPECT_TRUE(b.finished());
  EXPECT_TRUE(o.getComponent<ParticleBurst>());  // Keep: reusable
  b.settings.count = 3;
  b.settings.lifetimeMin = b.settings.lifetimeMax = 1.f;
  b.emit();
  // Exactly the new three: the 20 dead particles of the first burst are not counted.
  EXPECT_EQ(b.particles().size(), 3u);
  EXPECT_FALSE(b.finished());
}

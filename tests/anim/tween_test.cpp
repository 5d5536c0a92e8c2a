/*
 * Tests TweenManager from two sides: AnimFixture tests move scene objects through engine frames,
 * and Tweens tests call update() themselves with chosen steps. A tween is started by a call such
 * as moveTo or floatTo, which chains options like ease, delay and loops. It then advances on
 * updates until it completes, calling its callback once, or is killed or loses its target, calling
 * nothing; either way it leaves count(). Callbacks capture test locals by reference, so a live
 * tween must not be updated after those locals are gone.
 */
#include <cmath>
#include <limits>

#include "anim_fixture.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"

using namespace pv;
using pvtest::AnimFixture;
using pvtest::kFrame;

// --- through the engine's frames (phase 7)

TEST_F(AnimFixture, MoveReachesItsTargetExactlyAtItsDurationAndCompletesOnce) {
  struct Case {
    float duration;
    Ease ease;
    int frames;
  };
  // The frame count is the duration at 60 frames a second, so 0.25 s gives 15. Each curve must
  // land on the target on that frame, including those that overshoot or bounce on the way.
  for (Case c : {Case{0.5f, Ease::Linear, 30}, Case{0.3f, Ease::OutBack, 18}, Case{1.f, Ease::InOutQuad, 60},
                 Case{0.25f, Ease::OutBounce, 15}, Case{0.1f, Ease::InElastic, 6}}) {
    SCOPED_TRACE(std::string(easeName(c.ease)));
    SceneObject& o = make("Mover", {1.f, 1.f});
    // Neither 3.3 nor -2.7 is exact in binary, so adding a scaled difference to the start could
    // miss by a rounding step. The equality below needs the target itself to be set at the end.
    const Vec2 target{3.3f, -2.7f};
    int done = 0;
    tweens.moveTo(o, target, c.duration).ease(c.ease).onComplete([&] { ++done; });
    frames(c.frames - 1);
    EXPECT_NE(o.position(), target);
    EXPECT_EQ(done, 0);
    frames(1);
    EXPECT_EQ(o.position(), target);  // exactly, not nearly
    EXPECT_EQ(done, 1);
    frames(20);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(o.position(), target);
    EXPECT_EQ(tweens.count(), 0u);
    scene().destroyImmediate(&o);
  }
}

TEST_F(AnimFixture, WorldMoveOfAChildLandsOnTheWorldPoint) {
  SceneObject& parent = make("Parent", {10.f, 0.f});
  // Offset and scale make local and world coordinates differ, so mixing up the two kinds of move
  // would show.
  parent.setLocalScale({2.f, 2.f});
  SceneObject& child = scene().createObject("Child", &parent);
  child.setLocalPosition({1.f, 1.f});
  SceneObject& other = scene().createObject("Other", &parent);
  tweens.moveTo(child, {0.f, 0.f}, 0.2f);
  tweens.moveLocalTo(other, {0.f, 3.f}, 0.2f);
  frames(12);
  EXPECT_NEAR(child.position().x, 0.f, 1e-5f);
  EXPECT_NEAR(child.position().y, 0.f, 1e-5f);
  // World x is 10 + 2 · local x, so world 0 means local -5.
  EXPECT_NEAR(child.localPosition().x, -5.f, 1e-5f);
  EXPECT_EQ(other.localPosition(), Vec2(0.f, 3.f));
  // The local y of 3 is doubled by the parent's scale.
  EXPECT_NEAR(other.position().y, 6.f, 1e-5f);
}

TEST_F(AnimFixture, RotationToSevenTwentySpinsTwiceWithoutWrapping) {
  SceneObject& o = make("Wheel");
  std::vector<float> seen;
  tweens.rotateTo(o, 720.f, 1.f);
  // Each frame is recorded because 720 degrees looks the same as 0; only the path shows that the
  // wheel really turned twice.
  for (int i = 0; i < 60; ++i) {
    frames(1);
    seen.push_back(o.localRotation());
  }
  EXPECT_EQ(seen.back(), 720.f);
  bool passed360 = false;
  for (size_t i = 1; i < seen.size(); ++i) {
    ASSERT_GE(seen[i], seen[i - 1]);  // never the short way back
    passed360 |= seen[i - 1] <= 360.f && seen[i] > 360.f;
  }
  EXPECT_TRUE(passed360);

  // Relative turn from wherever it stands when the tween begins.
  o.setLocalRotation(90.f);
  // 90 - 450 = -360, which must be stored as it is and not folded to 0.
  tweens.rotateBy(o, -450.f, 0.5f).ease(Ease::OutCubic);
  frames(30);
  EXPECT_EQ(o.localRotation(), -360.f);
}

TEST_F(AnimFixture, TweenOfADestroyedTargetStopsAndNeverCompletes) {
  enum class Kill { Queued, Immediate, Parent };
  for (Kill k : {Kill::Queued, Kill::Immediate, Kill::Parent}) {
    SCOPED_TRACE(int(k));
    SceneObject& parent = make("Parent");
    SceneObject& o = scene().createObject("Pet", &parent);
    ObjectHandle h = o.handle();
    int done = 0, sets = 0;
    tweens.moveTo(o, {5.f, 5.f}, 1.f).onComplete([&] { ++done; });
    tweens.scaleTo(o, 0.f, 1.f).onComplete([&] { ++done; });
    tweens.floatTo(o.handle(), 0.f, 1.f, 1.f, [&](float) { ++sets; }).onComplete([&] { ++done; });
    frames(20);
    EXPECT_GT(sets, 0);
    if (k == Kill::Queued) scene().destroy(&o);
    if (k == Kill::Immediate) scene().destroyImmediate(&o);
    if (k == Kill::Parent) scene().destroy(&parent);
    // Taken after the kill and before the next frame, so even a single further setter call fails
    // the test, also when the object was only queued for destruction.
    const int setsBefore = sets;
    // With the 20 frames before, this is well past the 60 that a 1 s tween needs, so one that had
    // survived would have completed.
    frames(90);
    EXPECT_FALSE(h);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(sets, setsBefore);
    EXPECT_EQ(tweens.count(), 0u);
    // In the Parent case the parent is already gone and the reference must not be used again.
    if (k != Kill::Parent) scene().destroyImmediate(&parent);
  }
}

TEST_F(AnimFixture, FloatTweenBoundToAComponentDiesWithTheComponent) {
  struct Gauge : Component {
    float fill = 0.f;
  };
  SceneObject& o = make("Gauge");
  Gauge& g = o.addComponent<Gauge>();
  int done = 0;
  Ref<Gauge> ref(&g);
  // The setter uses ref without testing it, which holds only because the manager stops the tween
  // once the component is gone.
  tweens.floatTo(g, 0.f, 1.f, 1.f, [ref](float v) { ref->fill = v; }).onComplete([&] { ++done; });
  frames(30);
  EXPECT_NEAR(g.fill, 0.5f, 0.02f);
  o.removeComponent(&g);
  frames(60);
  // The object outlives its component, so the tween must have been tied to the component and not
  // to the object.
  EXPECT_TRUE(o.handle());
  EXPECT_EQ(done, 0);
  EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(AnimFixture, UnscaledTweensIgnoreATimeScaleOfZero) {
  SceneObject& popup = make("Popup");
  SceneObject& level = make("Level");
  popup.setLocalScale({0.f, 0.f});
  int popped = 0;
  tweens.scaleTo(popup, 1.f, 0.3f).ease(Ease::OutBack).unscaled().onComplete([&] { ++popped; });
  // The counterpart without unscaled(): it stands still for the first 18 frames and then needs its
  // full 0.3 s once time runs again.
  tweens.moveTo(level, {0.f, 10.f}, 0.3f);
  engine->time().timeScale = 0.f;
  frames(18);
  EXPECT_EQ(popup.localScale(), Vec2(1.f, 1.f));
  EXPECT_EQ(popped, 1);
  EXPECT_EQ(level.position(), Vec2(0.f, 0.f));
  engine->time().timeScale = 1.f;
  frames(18);
  EXPECT_EQ(level.position(), Vec2(0.f, 10.f));
}

// --- driven directly

struct Tweens : ::testing::Test {
  TweenManager tweens;
};

TEST_F(Tweens, DelayHoldsTheStartAndReadsTheStartValueWhenItEnds) {
  float value = 0.f;
  // An empty handle means the tween has no target to lose and runs to its end. That differs from a
  // handle whose object has died, which stops the tween.
  tweens.floatTo(ObjectHandle{}, 0.f, 10.f, 1.f, [&](float v) { value = v; }).delay(0.5f);
  tweens.update(0.4f);
  EXPECT_EQ(value, 0.f);
  tweens.update(0.35f);  // 0.25 s into the pass: the rest of the frame after the delay counts
  // A quarter of the way from 0 to 10 gives 2.5, so a tween with no ease set moves linearly.
  EXPECT_NEAR(value, 2.5f, 1e-4f);
  tweens.update(10.f);
  EXPECT_EQ(value, 10.f);
  EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(Tweens, LoopsRestartAndPingPong) {
  struct Case {
    int loops;
    LoopMode mode;
    std::vector<float> at;  // values after each 0.25 s of a 0.5 s pass from 0 to 10
    float end;
  };
  // Ping-pong runs alternate passes backwards, so two passes end at 0 and three at 10. With
  // Restart, the step that lands on the seam at 0.5 s already shows the next pass's start, 0, and
  // only the last pass ends on 10.
  const std::vector<Case> cases = {
      {2, LoopMode::PingPong, {5.f, 10.f, 5.f}, 0.f},
      {3, LoopMode::PingPong, {5.f, 10.f, 5.f, 0.f, 5.f}, 10.f},
      {2, LoopMode::Restart, {5.f, 0.f, 5.f}, 10.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.loops * 10 + int(c.mode));
    // Lies outside 0 to 10, so a setter that was never called cannot pass for one that wrote 0.
    float v = -1.f;
    int done = 0;
    tweens.floatTo(ObjectHandle{}, 0.f, 10.f, 0.5f, [&](float x) { v = x; })
        .loops(c.loops, c.mode)
        .onComplete([&] { ++done; });
    for (float want : c.at) {
      tweens.update(0.25f);
      EXPECT_NEAR(v, want, 1e-4f);
      EXPECT_EQ(done, 0);
    }
    tweens.update(0.25f);
    EXPECT_EQ(v, c.end);
    EXPECT_EQ(done, 1);
  }
}

TEST_F(Tweens, EndlessLoopRunsUntilKilledAndABigStepKeepsItsPhase) {
  float v = 0.f;
  int done = 0;
  TweenId id = tweens.floatTo(ObjectHandle{}, 0.f, 1.f, 1.f, [&](float x) { v = x; })
                   .loops(kInfiniteLoops, LoopMode::PingPong)
                   .onComplete([&] { ++done; });
  tweens.update(1000.25f);  // an even number of passes plus a quarter: going forwards
  // Neighbouring floats near 1000 are about 0.00006 apart, so the phase left after 1000 whole
  // passes is only checked to 0.001.
  EXPECT_NEAR(v, 0.25f, 1e-3f);
  tweens.update(1.f);  // now a quarter into a backward pass
  EXPECT_NEAR(v, 0.75f, 1e-3f);
  EXPECT_TRUE(tweens.isActive(id));
  EXPECT_TRUE(tweens.kill(id));
  // The id went stale with the first kill, and a stale id is refused without harm.
  EXPECT_FALSE(tweens.kill(id));
  tweens.update(0.25f);
  EXPECT_NEAR(v, 0.75f, 1e-3f);
  EXPECT_EQ(done, 0);
}

TEST_F(Tweens, CompleteNowJumpsToTheEndAndCallsCompletionOnce) {
  float v = 0.f;
  int done = 0;
  TweenId id = tweens.floatTo(ObjectHandle{}, 0.f, 4.f, 2.f, [&](float x) { v = x; })
                   .delay(1.f)
                   .onComplete([&] { ++done; });
  EXPECT_TRUE(tweens.complete(id));  // before it ever ran, still in its delay
  EXPECT_EQ(v, 4.f);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(tweens.complete(id));
  // Longer than the delay and duration together (1 + 2 s), so a tween still held after complete()
  // would call back a second time.
  tweens.update(5.f);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(tweens.isActive(id));
}

TEST_F(Tweens, FloatFrameTimesThatSumShortStillFinishOnTheLastFrame) {
  // 0.1f + 0.1f + 0.1f is a little less than 0.3f.
  int done = 0;
  tweens.floatTo(ObjectHandle{}, 0.f, 1.f, 0.3f, [](float) {}).onComplete([&] { ++done; });
  tweens.update(0.1f);
  tweens.update(0.1f);
  EXPECT_EQ(done, 0);
  tweens.update(0.1f);
  EXPECT_EQ(done, 1);
}

TEST_F(Tweens, ZeroAndBadDurationsFinishAtTheFirstUpdate) {
  // NaN needs its own case because it is neither above nor below zero, so a test such as d <= 0
  // lets it through.
  for (float d : {0.f, -1.f, std::numeric_limits<float>::quiet_NaN()}) {
    float v = 0.f;
    int done = 0;
    tweens.floatTo(ObjectHandle{}, 0.f, 3.f, d, [&](float x) { v = x; }).onComplete([&] { ++done; });
    // A step of zero over a duration of zero would be 0/0, so the end value must be reached
    // without that division.
    tweens.update(0.f);
    EXPECT_EQ(v, 3.f);
    EXPECT_EQ(done, 1);
  }
}

TEST_F(Tweens, CallbacksMayAddKillAndCompleteTweens) {
  std::vector<std::string> order;
  float b = 0.f, c = 0.f, d = 0.f;
  TweenId idC = tweens.floatTo(ObjectHandle{}, 0.f, 1.f, 1.f, [&](float x) { c = x; })
                    .onComplete([&] { order.push_back("C"); });
  TweenId idD = tweens.floatTo(ObjectHandle{}, 0.f, 1.f, 5.f, [&](float x) { d = x; })
                    .onComplete([&] { order.push_back("D"); });
  // Declared before the tween so that the callback can capture it by reference; the assignment is
  // done by the time an update runs the callback.
  TweenId idA{};
  idA = tweens.floatTo(ObjectHandle{}, 0.f, 1.f, 0.5f, [](float) {}).onComplete([&] {
    order.push_back("A");
    EXPECT_FALSE(tweens.kill(idA));  // itself: already over
    EXPECT_TRUE(tweens.kill(idC));
    // Runs D's completion at once, inside A's callback, which gives the order A, D. C is killed
    // and so never appears in it.
    EXPECT_TRUE(tweens.complete(idD));
    // Enough new tweens to move any storage they are kept in.
    for (int i = 0; i < 200; ++i) tweens.floatTo(ObjectHandle{}, 0.f, 1.f, 9.f, [](float) {});
    tweens.floatTo(ObjectHandle{}, 0.f, 1.f, 0.5f, [&](float x) { b = x; }).onComplete([&] {
      order.push_back("B");
      tweens.killAll();
    });
  });
  tweens.update(0.5f);
  EXPECT_EQ(order, (std::vector<std::string>{"A", "D"}));
  EXPECT_EQ(d, 1.f);
  EXPECT_EQ(b, 0.f);  // made during the update: first moves in the next one
  EXPECT_EQ(tweens.count(), 201u);  // the 200 and B
  float cBefore = c;
  // B lasts 0.5 s and finishes here, calling killAll() from its own completion while 200 other
  // tweens are still live.
  tweens.update(0.5f);
  EXPECT_EQ(order, (std::vector<std::string>{"A", "D", "B"}));
  EXPECT_EQ(c, cBefore);
  EXPECT_EQ(tweens.count(), 0u);  // B's killAll took the endless ones too
}

TEST_F(Tweens, SetterMayKillItsOwnTweenAndNestedUpdatesAreIgnored) {
  int sets = 0, done = 0;
  TweenId id{};
  id = tweens.floatTo(ObjectHandle{}, 0.f, 1.f, 1.f, [&](float) {
               ++sets;
               tweens.update(1.f);  // refused: would run tweens inside a tween
               if (sets == 2) tweens.kill(id);
             }).onComplete([&] { ++done; });
  // The second setter call kills the tween, so the other three updates find nothing to run. Had
  // the nested update(1.f) been accepted, the tween would have reached its end.
  for (int i = 0; i < 5; ++i) tweens.update(0.1f);
  EXPECT_EQ(sets, 2);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(AnimFixture, KillAllOfATargetLeavesOtherTargetsRunning) {
  SceneObject& a = make("A");
  SceneObject& b = make("B");
  int done = 0;
  tweens.moveTo(a, {1.f, 0.f}, 0.5f).onComplete([&] { ++done; });
  tweens.scaleTo(a, 2.f, 0.5f).onComplete([&] { ++done; });
  tweens.floatTo(a.handle(), 0.f, 1.f, 0.5f, [](float) {}).onComplete([&] { ++done; });
  tweens.moveTo(b, {1.f, 0.f}, 0.5f).onComplete([&] { ++done; });
  frames(10);
  // Returns how many tweens it stopped: the move, the scale and the float tween bound through the
  // handle.
  EXPECT_EQ(tweens.killAll(a.handle()), 3);
  // 40 frames in all, past the 30 that 0.5 s takes, so b finishes and a tween left on a would have
  // raised done too.
  frames(30);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(b.position(), Vec2(1.f, 0.f));
  EXPECT_LT(a.position().x, 1.f);
}

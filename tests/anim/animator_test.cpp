/*
 * Steps an `Animator` through small state machines and checks which state it is in, how far into
 * the clip it is, which events fired and what its tracks did to the objects. Most tests switch
 * automatic updating off, so time passes only through `update(dt)` and every expected time is a
 * sum of the steps given. The last test leaves it on and lets engine frames do the stepping. Each
 * test adds its parameters, states and transitions before the first update, and unless it calls
 * `Play`, the animator starts in the state added first.
 */
#include <memory>

#include "anim_fixture.h"
#include "engine/anim/animator.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"

using namespace pv;
using pvtest::AnimFixture;

namespace animator_fx {

// `obj` and `anim` are plain pointers to things living in the scene, so they are good only until
// the scene carries out a destruction of the object.
struct AnimatorTest : AnimFixture {
  SceneObject* obj = nullptr;
  Animator* anim = nullptr;
  std::vector<std::string> events;
  void SetUp() override {
    AnimFixture::SetUp();
    obj = &make("Building");
    anim = &obj->addComponent<Animator>();
    anim->autoUpdate = false;
    // The state name is read at the moment the event fires, so an entry such as "half@Build" also
    // proves which state was current then.
    anim->onEvent = [this](const std::string& e) { events.push_back(e + "@" + anim->currentStateName()); };
  }
};

// A clip with a length but no tracks or events, for tests that look only at states and times.
AnimClip clip(const std::string& name, float duration, bool loop = false) { return AnimClip(name, duration, loop); }

}  // namespace animator_fx
using namespace animator_fx;

TEST_F(AnimatorTest, TriggerMovesToTheNextStateOnceAndIsConsumed) {
  anim->addTrigger("build");
  anim->addState("Idle", clip("idle", 1.f, true));
  anim->addState("Stage1", clip("stage1", 5.f));
  anim->addState("Stage2", clip("stage2", 5.f));
  anim->addTransition("Idle", "Stage1").whenTrigger("build");
  anim->addTransition("Stage1", "Stage2").whenTrigger("build");

  anim->update(0.1f);
  EXPECT_EQ(anim->currentStateName(), "Idle");
  anim->SetTrigger("build");
  anim->update(0.1f);
  EXPECT_EQ(anim->currentStateName(), "Stage1");
  anim->update(0.1f);  // consumed by the first transition: the second does not follow
  EXPECT_EQ(anim->currentStateName(), "Stage1");
  // The trigger is tested before time moves on, so Stage1 gets the whole step in which it was
  // entered: 0.1 + 0.1.
  EXPECT_NEAR(anim->stateTime(), 0.2f, 1e-6f);

  // Unknown names are refused without effect.
  anim->SetTrigger("biuld");
  // If this call did set the trigger, the next update would move on to Stage2.
  anim->SetBool("build", true);  // wrong type
  EXPECT_FALSE(anim->Play("Nowhere"));
  anim->update(0.1f);
  EXPECT_EQ(anim->currentStateName(), "Stage1");

  // A trigger waits for a transition that tests it.
  anim->SetTrigger("build");
  // Even a step of zero tests the conditions.
  anim->update(0.f);
  EXPECT_EQ(anim->currentStateName(), "Stage2");
}

TEST_F(AnimatorTest, BoolConditionsHoldStatesAndAnyStateTransitionsWin) {
  anim->addBool("walking");
  anim->addTrigger("cheer");
  anim->addState("Idle", clip("idle", 1.f, true));
  anim->addState("Walk", clip("walk", 1.f, true));
  anim->addState("Cheer", clip("cheer", 0.5f));
  anim->addTransition("Idle", "Walk").whenBool("walking", true);
  anim->addTransition("Walk", "Idle").whenBool("walking", false);
  anim->addTransition(kAnyState, "Cheer").whenTrigger("cheer");
  anim->addTransition("Cheer", "Idle").atEndOfClip();

  anim->SetBool("walking", true);
  EXPECT_TRUE(anim->GetBool("walking"));
  for (int i = 0; i < 5; ++i) anim->update(0.3f);
  EXPECT_EQ(anim->currentStateName(), "Walk");
  // Five steps of 0.3 s make 1.5 s, and `stateTime` wraps at the 1 s clip length. Re-entering Walk
  // on every update would leave it at 0.3.
  EXPECT_NEAR(anim->stateTime(), 0.5f, 1e-5f);  // looped once, not re-entered every update

  anim->SetTrigger("cheer");
  anim->update(0.1f);
  EXPECT_EQ(anim->currentStateName(), "Cheer");
  anim->update(0.45f);  // the clip ends at 0.5 s: back to Idle, which plays the last 0.05 s
  EXPECT_EQ(anim->currentStateName(), "Idle");
  EXPECT_NEAR(anim->stateTime(), 0.05f, 1e-5f);
  anim->update(0.1f);  // conditions are tested as an update begins
  EXPECT_EQ(anim->currentStateName(), "Walk");
  anim->SetBool("walking", false);
  anim->update(0.1f);
  EXPECT_EQ(anim->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, EventsFireOncePerPassEvenWithAHugeStep) {
  AnimClip build("build", 2.f);
  // The events are added out of time order but must fire in time order, including those at the
  // very start and the very end of the clip.
  build.event("half", 1.f).event("construction finished", 2.f).event("start", 0.f);
  anim->addState("Build", std::move(build));
  AnimClip loop("loop", 1.f, true);
  loop.event("tick", 0.5f);
  anim->addState("Loop", std::move(loop));

  anim->update(100.f);
  EXPECT_EQ(events, (std::vector<std::string>{"start@Build", "half@Build", "construction finished@Build"}));
  // A clip that does not loop rests at its end, and neither a long step nor a zero step may fire
  // the end event again.
  anim->update(100.f);
  anim->update(0.f);
  EXPECT_EQ(events.size(), 3u);
  EXPECT_FLOAT_EQ(anim->normalizedTime(), 1.f);

  events.clear();
  anim->Play("Loop");
  anim->update(0.3f);
  EXPECT_TRUE(events.empty());
  anim->update(0.2f);  // lands exactly on the event
  // An event belongs to the step that reaches it. Neither a zero step at 0.5 s nor the step
  // leaving 0.5 s repeats it.
  anim->update(0.f);
  anim->update(0.1f);
  EXPECT_EQ(events.size(), 1u);
  anim->update(3.f);  // 0.6 → 3.6 s: the ticks of passes 2, 3 and 4
  EXPECT_EQ(events.size(), 4u);
  // For a looping clip the normalized time keeps the finished passes, unlike `stateTime`, which
  // wraps.
  EXPECT_NEAR(anim->normalizedTime(), 3.6f, 1e-4f);
}

TEST_F(AnimatorTest, ClipEndTransitionsCarryTheRestOfTheStep) {
  anim->addTrigger("go");
  anim->addState("A", clip("a", 0.2f));
  anim->addState("B", clip("b", 0.2f));
  anim->addState("C", clip("c", 1.f, true));
  anim->addState("D", clip("d", 1.f));
  anim->addTransition("A", "B").atEndOfClip();
  anim->addTransition("B", "C");  // no condition: waits for the end of B
  anim->addTransition("C", "D").whenTrigger("go").atEndOfClip();

  anim->update(0.15f);
  EXPECT_EQ(anim->currentStateName(), "A");
  anim->update(0.35f);  // A ends at 0.2, B at 0.4; 0.1 s into C
  EXPECT_EQ(anim->currentStateName(), "C");
  EXPECT_NEAR(anim->stateTime(), 0.1f, 1e-5f);

  anim->SetTrigger("go");  // C leaves only at the end of its pass
  // C goes from 0.1 to 0.6 s with the trigger still waiting. The next step would reach 1.1 s, so C
  // ends at 1.0 and D receives the remaining 0.1 s.
  anim->update(0.5f);
  EXPECT_EQ(anim->currentStateName(), "C");
  anim->update(0.5f);
  EXPECT_EQ(anim->currentStateName(), "D");
  EXPECT_NEAR(anim->stateTime(), 0.1f, 1e-5f);
}

TEST_F(AnimatorTest, TracksDriveTheObjectAndItsChildren) {
  SceneObject& arm = scene().createObject("Arm", obj);
  SceneObject& hand = scene().createObject("Hand", &arm);
  AnimClip pop("pop", 0.3f);
  // Track paths start at the animator's object: an empty path is the object itself, and "Arm/Hand"
  // goes down through its children.
  pop.uniformScale("", {{0.f, 0.f}, {0.2f, 1.2f}, {0.3f, 1.f}}, Interp::Smooth);
  pop.localPosition("Arm/Hand", {{0.f, {0.f, 0.f}}, {0.3f, {3.f, -6.f}}});
  pop.localRotation("Arm", {{0.f, 0.f}, {0.1f, 90.f}, {0.3f, 90.f}}, Interp::Step);
  pop.localPosition("Missing", {{0.f, {1.f, 1.f}}});  // logged once, otherwise ignored
  anim->addState("Pop", std::move(pop));

  anim->Play("Pop");
  // `Play` applies the pose at time 0 at once, without waiting for an update.
  EXPECT_EQ(obj->localScale(), Vec2(0.f, 0.f));
  float peak = 0.f;
  for (int i = 0; i < 30; ++i) {
    anim->update(0.01f);
    peak = std::max(peak, obj->localScale().x);
    // Fifteen steps have run, 0.15 s or half of the hand's track, so it is halfway to (3, -6). The
    // arm passed its 0.1 s key and holds 90.
    if (i == 14) {
      EXPECT_NEAR(hand.localPosition().x, 1.5f, 1e-4f);
      EXPECT_NEAR(hand.localPosition().y, -3.f, 1e-4f);
      EXPECT_EQ(arm.localRotation(), 90.f);
    }
    if (i == 5) {
      EXPECT_EQ(arm.localRotation(), 0.f);  // a step track holds until the next key
    }
  }
  EXPECT_NEAR(peak, 1.2f, 1e-4f);  // reaches the key and never overshoots it
  EXPECT_EQ(obj->localScale(), Vec2(1.f, 1.f));
  EXPECT_EQ(hand.localPosition(), Vec2(3.f, -6.f));
}

TEST_F(AnimatorTest, HandlersMayChangeStateOrDestroyTheObject) {
  AnimClip a("a", 1.f);
  a.event("first", 0.2f).event("second", 0.4f);
  anim->addState("A", std::move(a));
  AnimClip b("b", 1.f);
  b.event("inB", 0.f);
  anim->addState("B", std::move(b));
  anim->onEvent = [this](const std::string& e) {
    events.push_back(e);
    if (e == "first") anim->Play("B");
    if (e == "inB") scene().destroy(obj);
  };
  anim->update(2.f);
  // One step of 2 s spans both of A's events, but `Play` inside the handler ends that pass. B's
  // event at time 0 waits for the next update.
  EXPECT_EQ(events, (std::vector<std::string>{"first"}));  // the rest of A's pass is not played
  EXPECT_EQ(anim->currentStateName(), "B");
  anim->update(2.f);
  EXPECT_EQ(events, (std::vector<std::string>{"first", "inB"}));
  // `destroy` only queues the removal, so `anim` can still be called until a frame runs, but it
  // must fire nothing more.
  anim->update(2.f);
  EXPECT_EQ(events.size(), 2u);
  frames(1);  // the queued destruction releases everything
}

TEST_F(AnimFixture, AnimatorUpdatesInTheLateHookAndPausesWhileInactive) {
  SceneObject& o = make("Pet");
  auto& a = o.addComponent<Animator>();
  AnimClip blink("blink", 0.5f, true);
  // The scale is 1 + 2t within a pass, so each expected value shows the clip time: 1.5 means 0.25
  // s. The checks all stay inside the first 0.5 s pass.
  blink.uniformScale("", {{0.f, 1.f}, {0.5f, 2.f}});
  a.addState("Blink", std::move(blink));
  frames(15);  // 0.25 s
  EXPECT_NEAR(o.localScale().x, 1.5f, 1e-3f);
  o.setActive(false);
  frames(15);
  EXPECT_NEAR(o.localScale().x, 1.5f, 1e-3f);
  o.setActive(true);
  engine->time().timeScale = 0.5f;
  frames(12);  // 0.1 s of game time
  EXPECT_NEAR(o.localScale().x, 1.7f, 1e-3f);
  a.unscaledTime = true;
  // Six frames are 0.1 s of real time, taking the clip from 0.35 to 0.45 s. Scaled time would give
  // only 1.8.
  frames(6);
  EXPECT_NEAR(o.localScale().x, 1.9f, 1e-3f);
}

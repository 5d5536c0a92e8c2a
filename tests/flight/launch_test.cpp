// What a launch tells the rest of the level: the class-wide `BallEvents::thrown` (the character throws), the
// swish, the spent-boost flag, the catapult's aim-boost glow, and where the shot stopped.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "flight/flight_fixture.h"
#include "play/thrower_character.h"

namespace {
using ctrltest::LevelSpec;
using pv::Vec2;

LevelSpec launchTwoRows() { return {{{1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2}, {3, 2, 1, 3, 2, 1, 3, 2, 1, 3, 2}}}; }

// Counts throws through a subscription the fixture owns. Tests call listen() themselves, so the
// count covers only what follows that call.
struct Launch : flighttest::FlightFixture {
  int threw = 0;
  pv::BallThrewSubscription threwSub;

  void listen() {
    threwSub = pv::BallThrewSubscription(pv::BallEvents::thrown, [this] { ++threw; });
  }
  void TearDown() override {
    // The event is class-wide and the callback captures this fixture, so the subscription is
    // dropped and the event emptied before the engine goes down.
    threwSub.reset();
    pv::BallEvents::thrown.clear();
    FlightFixture::TearDown();
  }
  pv::Animator& character() { return *scene().find("Character")->getComponent<pv::Animator>(); }
  pv::SceneObject& aimGlow() { return *slot("boxCatapult").aim_boost_effect.get(); }
};

TEST_F(Launch, EachLaunchRaisesOnThrewOncePlaysTheSwishAndClearsTheSpentBoost) {
  ASSERT_TRUE(playLevel(launchTwoRows()));
  listen();
  // Kept as a position and used for both shots, so the second does not rely on the first having
  // left that bubble in place.
  Vec2 aim = fieldAt(1, 5)->object().position();
  for (int shot = 1; shot <= 2; ++shot) {
    SCOPED_TRACE(shot);
    // Glow and boost flag are set again each round, so finding them off after the shot means this
    // launch cleared them.
    aimGlow().setActive(true);
    pv::Economy::boostActivated = true;
    int swishes = plays("swish[0]");
    pv::Ball* b = shoot(aim);
    ASSERT_TRUE(b->launched);
    // The count runs on across the rounds: 1 after the first shot, 2 after the second.
    EXPECT_EQ(threw, shot);
    EXPECT_EQ(plays("swish[0]"), swishes + 1);
    EXPECT_FALSE(pv::Economy::boostActivated);
    EXPECT_FALSE(aimGlow().activeSelf());
    EXPECT_EQ(character().currentStateName(), "Throw");
    ASSERT_TRUE(runUntil([&] { return attached(b); }, 5.0));
    // The next round needs a different, fully loaded bubble on the catapult and the level back in
    // Playing; a release before that would launch nothing.
    ASSERT_TRUE(runUntil([&] { return status() == pv::LevelState::Playing && ctrl().catapultBubble() &&
                                      ctrl().catapultBubble() != b && ctrl().catapultBubble()->newBall; }, 5.0));
  }
  // A release that launches nothing raises nothing.
  shoot(catapult() + Vec2{0.5f, -0.5f});
  EXPECT_EQ(threw, 2);
}

TEST_F(Launch, TheStopRecordsWhereTheShotEnded) {
  ASSERT_TRUE(playLevel(launchTwoRows()));
  // Static, so it is zeroed first; a non-zero value afterwards must come from this shot.
  pv::LevelController::lastBall = {};
  pv::Ball* b = shoot(fieldAt(1, 5)->object().position());
  // Waits for the end of the flight only, which comes before attached() holds, so the position is
  // read ahead of the snap.
  ASSERT_TRUE(runUntil([&] { return !b->setTarget; }, 5.0));
  // Recorded at the stop, before the bubble is pulled onto its cell.
  const Vec2 stoppedAt = pv::LevelController::lastBall;
  EXPECT_FALSE(stoppedAt == Vec2{});
  ASSERT_TRUE(runUntil([&] { return attached(b); }, 5.0));
  EXPECT_LT(Vec2::distance(stoppedAt, b->object().position()), 0.8f);
}

TEST_F(Launch, ADisabledCharacterDoesNotListen) {
  ASSERT_TRUE(playLevel(launchTwoRows()));
  scene().find("Character")->getComponent<pv::ThrowerCharacter>()->setEnabled(false);
  // The bubble is still shot as usual; only the character's reaction should be absent.
  shoot(fieldAt(1, 5)->object().position());
  frames(1);
  EXPECT_NE(character().currentStateName(), "Throw");
}

}  // namespace

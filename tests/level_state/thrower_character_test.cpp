// The thrower character follows the level state through its animator.
#include <gtest/gtest.h>

#include "state_fixture.h"

namespace pvtest {
namespace {

using pv::GameState;

TEST_F(StateFixture, TheCharacterShowsTheStateItListensFor) {
  struct Case {
    GameState state;
    bool idle, lose, win;
  };
  const Case cases[] = {
      {GameState::Playing, true, false, false},   {GameState::OutOfMoves, false, true, false},
      {GameState::WinBanner, false, false, true}, {GameState::Pause, false, false, false},
      {GameState::WinProccess, false, false, false}, {GameState::Tutorial, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(pv::gameStateName(c.state));
    loadLevel();
    ge().GameStatus(GameState::WaitForPopup);
    ge().GameStatus(c.state);
    EXPECT_EQ(characterAnim().GetBool("Idle"), c.idle);
    EXPECT_EQ(characterAnim().GetBool("Lose"), c.lose);
    EXPECT_EQ(characterAnim().GetBool("Win"), c.win);
  }
}

TEST_F(StateFixture, TheThrowFiresTheTriggerAndADisabledCharacterIgnoresTheState) {
  loadLevel();
  auto* thrower = scene().find("Character")->getComponent<pv::ThrowerCharacter>();
  ASSERT_NE(thrower, nullptr);
  ASSERT_TRUE(thrower->anim);

  // The trigger stays set until a transition takes it: with none, it reads as set.
  thrower->Throw();
  pv::Animator& a = characterAnim();
  a.addState("idle", pv::AnimClip("idle", 1.f, true));
  a.addState("throw", pv::AnimClip("throw", 0.5f));
  a.addTransition("idle", "throw").whenTrigger("Throw");
  a.update(0.f);
  EXPECT_EQ(a.currentStateName(), "throw");

  thrower->setEnabled(false);
  ge().GameStatus(GameState::OutOfMoves);
  EXPECT_FALSE(a.GetBool("Lose"));
  thrower->setEnabled(true);
  ge().GameStatus(GameState::WinBanner);
  EXPECT_TRUE(a.GetBool("Win"));
}

TEST_F(StateFixture, ACharacterWithoutAnimatorDoesNothing) {
  load("game", [](pv::Scene& s) {
    s.createObject("Character").addComponent<pv::ThrowerCharacter>();
    s.createObject("GameEvent").addComponent<pv::GameEvent>();
  });
  auto* thrower = scene().find("Character")->getComponent<pv::ThrowerCharacter>();
  thrower->Throw();
  ge().GameStatus(GameState::Playing);
  ge().GameStatus(GameState::OutOfMoves);
  EXPECT_FALSE(thrower->anim);
}

}  // namespace
}  // namespace pvtest

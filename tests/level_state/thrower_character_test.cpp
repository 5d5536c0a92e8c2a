// The thrower character follows the level state through its animator.
#include <gtest/gtest.h>

#include "state_fixture.h"

namespace pvtest {
namespace {

using pv::LevelState;

TEST_F(StateFixture, TheCharacterShowsTheStateItListensFor) {
  struct Case {
    LevelState state;
    bool idle, lose, win;
  };
  // A row of three false values means that the state sets none of the flags. Tutorial has the same
  // row as Playing because listeners are told Playing in its place.
  const Case cases[] = {
      {LevelState::Playing, true, false, false},   {LevelState::OutOfMoves, false, true, false},
      {LevelState::WinBanner, false, false, true}, {LevelState::Pause, false, false, false},
      {LevelState::WinProcess, false, false, false}, {LevelState::Tutorial, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(pv::levelStateName(c.state));
    loadLevel();
    // A neutral state first, so that each case is a real change and gets announced.
    ge().setStatus(LevelState::WaitForPopup);
    ge().setStatus(c.state);
    EXPECT_EQ(characterAnim().GetBool("Idle"), c.idle);
    EXPECT_EQ(characterAnim().GetBool("Lose"), c.lose);
    EXPECT_EQ(characterAnim().GetBool("Win"), c.win);
  }
}

TEST_F(StateFixture, TheThrowFiresTheTriggerAndADisabledCharacterIgnoresTheState) {
  loadLevel();
  auto* thrower = scene().find("Character")->getComponent<pv::ThrowerCharacter>();
  ASSERT_NE(thrower, nullptr);
  // The fixture never assigns this handle; the character finds the animator on its own object.
  ASSERT_TRUE(thrower->anim);

  // The trigger stays set until a transition takes it: with none, it reads as set.
  thrower->throwBubble();
  pv::Animator& a = characterAnim();
  a.addState("idle", pv::AnimClip("idle", 1.f, true));
  a.addState("throw", pv::AnimClip("throw", 0.5f));
  a.addTransition("idle", "throw").whenTrigger("Throw");
  // No time passes in this update, so the move from idle to throw can come only from the trigger
  // set earlier.
  a.update(0.f);
  EXPECT_EQ(a.currentStateName(), "throw");

  thrower->setEnabled(false);
  // The change is announced while the character is disabled, so the Lose flag must stay untouched.
  ge().setStatus(LevelState::OutOfMoves);
  EXPECT_FALSE(a.GetBool("Lose"));
  thrower->setEnabled(true);
  ge().setStatus(LevelState::WinBanner);
  EXPECT_TRUE(a.GetBool("Win"));
}

TEST_F(StateFixture, ACharacterWithoutAnimatorDoesNothing) {
  // Built by hand because buildLevel gives every character an animator.
  load("game", [](pv::Scene& s) {
    s.createObject("Character").addComponent<pv::ThrowerCharacter>();
    s.createObject("GameEvent").addComponent<pv::LevelStateMachine>();
  });
  auto* thrower = scene().find("Character")->getComponent<pv::ThrowerCharacter>();
  // The calls from here on have no result to compare; they pass by not failing on the empty
  // animator handle.
  thrower->throwBubble();
  ge().setStatus(LevelState::Playing);
  ge().setStatus(LevelState::OutOfMoves);
  EXPECT_FALSE(thrower->anim);
}

}  // namespace
}  // namespace pvtest

// The state change itself: what is notified, what is stored, the entry actions, the resume after a
// closed popup, the scene-load watch, the single instance and the listener list.
#include <gtest/gtest.h>

#include "bubbles/grid/grid_links.h"
#include "level/level_state.h"
#include "play/level_state_notification.h"
#include "state_fixture.h"

namespace pvtest {
namespace {

using pv::LevelStateMachine;
using pv::LevelState;

// The position in the table is the state's integer value, so Playing is 3 and WaitForTarget2 is
// 17. Inserting or reordering a state breaks this test and shifts the integers that the grid link
// exchanges.
TEST(LevelStateNames, EveryStateHasItsExactNameAndReadsBack) {
  const char* names[] = {"Loading",     "Map",          "PlayMenu",       "Playing",     "Highscore",
                         "OutOfMoves",  "GameOver",     "PreFailed",      "Pause",       "WinProccess",
                         "WinBanner",   "WinMenu",      "WaitForPopup",   "WaitAfterClose", "BlockedGame",
                         "Tutorial",    "PrePlayBanner", "WaitForTarget2"};
  // This has to stop the test on a mismatch, because the loop below indexes the table up to
  // kLevelStateCount.
  ASSERT_EQ(std::size(names), size_t(pv::kLevelStateCount));
  for (int i = 0; i < pv::kLevelStateCount; ++i) {
    auto s = static_cast<LevelState>(i);
    EXPECT_STREQ(pv::levelStateName(s), names[i]) << i;
    EXPECT_EQ(pv::levelStateFromName(names[i]), s);
    EXPECT_EQ(pv::levelStateFromInt(i), s);
  }
  // Valid values run from 0 to 17, so 18 and -1 are the nearest ones outside. The name function
  // answers with a fallback text, while the reading functions return an empty result.
  EXPECT_STREQ(pv::levelStateName(static_cast<LevelState>(18)), "Unknown");
  EXPECT_STREQ(pv::levelStateName(static_cast<LevelState>(-1)), "Unknown");
  EXPECT_FALSE(pv::levelStateFromInt(18));
  EXPECT_FALSE(pv::levelStateFromInt(-1));
  // Lookup is exact: case matters, and the stored name of WinProcess is spelled with a double c,
  // so the enumerator's own spelling is not accepted.
  EXPECT_FALSE(pv::levelStateFromName("playing"));
  EXPECT_FALSE(pv::levelStateFromName("WinProcess"));
}

TEST(LevelStateNotificationList, ChangesDuringARaiseTakeEffectSafely) {
  pv::LevelStateNotification n;
  std::vector<std::string> calls;
  // The ids are captured by reference because the callbacks need values that exist only once
  // subscribe has returned. Zero doubles as "not subscribed", which the test of late relies on.
  pv::LevelStateNotification::Id second = 0, late = 0;
  pv::LevelStateNotification::Id first = n.subscribe([&](LevelState) {
    calls.push_back("first");
    n.unsubscribe(second);  // not called by this raise any more
    if (!late) late = n.subscribe([&](LevelState) { calls.push_back("late"); });
    n.unsubscribe(first);   // removing itself while it runs
  });
  second = n.subscribe([&](LevelState) { calls.push_back("second"); });
  n.subscribe([&](LevelState s) { calls.push_back(std::string("third:") + pv::levelStateName(s)); });
  // An empty callback is refused with id 0 and does not count as a listener.
  EXPECT_EQ(n.subscribe({}), 0u);

  n.raise(LevelState::Pause);
  // The second listener was removed before its turn and the late one was added during the raise,
  // so neither is called. The third still is, although the list changed under the loop.
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "third:Pause"}));
  calls.clear();
  n.raise(LevelState::Playing);
  // Calls follow the order of subscription. The first listener is gone, so the third comes before
  // the late one, and these two make up the count below.
  EXPECT_EQ(calls, (std::vector<std::string>{"third:Playing", "late"}));
  EXPECT_EQ(n.listenerCount(), 2u);

  {
    pv::LevelStateSubscription scoped(n, [&](LevelState) { calls.push_back("scoped"); });
    EXPECT_EQ(n.listenerCount(), 3u);
  }
  EXPECT_EQ(n.listenerCount(), 2u);
}

TEST_F(StateFixture, SettingTheCurrentStateNotifiesNothingAndRunsNoEntryAction) {
  loadLevel();
  ge().setStatus(LevelState::Playing);
  // The first change to Playing is already recorded, so only growth beyond this size would reveal
  // a second notification.
  size_t seen = recorder().seen.size();
  ge().setStatus(LevelState::Playing);
  EXPECT_EQ(recorder().seen.size(), seen);

  ge().setStatus(LevelState::GameOver);
  ge().setStatus(LevelState::GameOver);
  // Entering GameOver resets the boosts. The repeated request is no new entry, so the count stays
  // at 1.
  EXPECT_EQ(level().boostResets, 1);
  // Four requests leave two stored changes, since the observer is not told about repeats either.
  EXPECT_EQ(storedTargets(), (std::vector<LevelState>{LevelState::Playing, LevelState::GameOver}));
}

TEST_F(StateFixture, TutorialIsNotifiedAndStoredAsPlaying) {
  loadLevel();
  ge().setStatus(LevelState::Tutorial);
  EXPECT_EQ(status(), LevelState::Playing);
  ASSERT_EQ(recorder().seen.size(), 1u);
  // The replacement happens before anyone is told: neither the listeners nor the observer see
  // Tutorial.
  EXPECT_EQ(recorder().seen[0].first, LevelState::Playing);
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0], std::make_pair(LevelState::Loading, LevelState::Playing));
}

TEST_F(StateFixture, ListenersReadThePreviousStateWhileBeingTold) {
  loadLevel();
  ge().setStatus(LevelState::WaitForPopup);
  ge().setStatus(LevelState::PrePlayBanner);
  ge().setStatus(LevelState::Playing);
  using P = std::pair<LevelState, LevelState>;
  // Each pair holds the announced state and what currentStatus() returned inside the callback. The
  // second value lags one step because listeners are told before the store, so a listener that
  // needs the new state must use its argument.
  EXPECT_EQ(recorder().seen, (std::vector<P>{{LevelState::WaitForPopup, LevelState::Loading},
                                             {LevelState::PrePlayBanner, LevelState::WaitForPopup},
                                             {LevelState::Playing, LevelState::PrePlayBanner}}));
  // The observer is told after the store, so it sees the same pairs the other way round.
  EXPECT_EQ(changes, (std::vector<P>{{LevelState::Loading, LevelState::WaitForPopup},
                                     {LevelState::WaitForPopup, LevelState::PrePlayBanner},
                                     {LevelState::PrePlayBanner, LevelState::Playing}}));
}

TEST_F(StateFixture, EntryActionsRunOnlyForTheirStates) {
  struct Case {
    LevelState state;
    int boostResets;
    bool winStarted;
    bool outOfMovesShown;
  };
  const Case cases[] = {
      {LevelState::GameOver, 1, false, false},   {LevelState::WinProcess, 1, true, false},
      {LevelState::OutOfMoves, 0, false, true},  {LevelState::Pause, 0, false, false},
      {LevelState::BlockedGame, 0, false, false}, {LevelState::PreFailed, 0, false, false},
      {LevelState::WinMenu, 0, false, false},    {LevelState::Highscore, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(pv::levelStateName(c.state));
    // The boost counter, the started-win flag and the notices belong to the scene, so reloading it
    // keeps one case from leaking into the next.
    loadLevel();
    ge().setStatus(LevelState::Playing);
    ge().setStatus(c.state);
    EXPECT_EQ(status(), c.state);
    EXPECT_EQ(level().boostResets, c.boostResets);
    EXPECT_EQ(ge().hasStartedWin(), c.winStarted);
    EXPECT_EQ(shown("Canvas/OutOfMoves"), c.outOfMovesShown);
    EXPECT_EQ(shown("Canvas/LevelCleared"), c.winStarted);
  }
}

TEST_F(StateFixture, WaitAfterCloseResumesPlayAfterOneSecond) {
  loadLevel();
  ge().setStatus(LevelState::Pause);
  ge().setStatus(LevelState::WaitAfterClose);
  // The resume is due at 1 s: at 0.95 s the state must still wait, and at 1.05 s play must be
  // back.
  seconds(0.95);
  EXPECT_EQ(status(), LevelState::WaitAfterClose);
  seconds(0.1);
  EXPECT_EQ(status(), LevelState::Playing);
  EXPECT_EQ(recorder().seen.back().first, LevelState::Playing);

  // Asking again while waiting starts a second resume routine; play resumes once.
  ge().setStatus(LevelState::WaitAfterClose);
  // One resume routine is already pending in this count. A second request therefore gives one
  // more, and once both have finished the count is one less.
  size_t running = engine->routines().count();
  seconds(0.5);
  // Unlike the repeated GameOver above, repeating this state does have an effect: another routine
  // starts.
  ge().setStatus(LevelState::WaitAfterClose);
  EXPECT_EQ(engine->routines().count(), running + 1);
  // The first routine is now at 1.1 s and has resumed play, while the second is only at 0.6 s. It
  // runs out during the next wait and finds the state already Playing.
  seconds(0.6);
  EXPECT_EQ(status(), LevelState::Playing);
  seconds(0.6);
  EXPECT_EQ(status(), LevelState::Playing);
  EXPECT_EQ(engine->routines().count(), running - 1);
  int toPlaying = 0;
  for (auto& s : recorder().seen) toPlaying += s.first == LevelState::Playing;
  // One notification comes from the wait at the top of the test and one from the doubled wait, so
  // the late routine added none.
  EXPECT_EQ(toPlaying, 2);
}

// A listener that changes the state while it is being told made the later request: it must not be
// overwritten by the change that is still being announced.
TEST_F(StateFixture, AChangeMadeByAListenerIsKept) {
  loadLevel();
  // The request is nested: WaitAfterClose is set while PreFailed is still being announced. When
  // the raise returns, the outer change must notice this and not store PreFailed over it.
  pv::LevelStateSubscription sub(LevelStateMachine::onStatus, [](LevelState s) {
    if (s == LevelState::PreFailed) LevelStateMachine::requestStatus(LevelState::WaitAfterClose);
  });
  ge().setStatus(LevelState::PreFailed);
  EXPECT_EQ(status(), LevelState::WaitAfterClose);
  // The nested request also started its resume routine, so play returns after the usual second.
  seconds(1.05);
  EXPECT_EQ(status(), LevelState::Playing);
}

TEST_F(StateFixture, LoadingTheMapSceneSetsMap) {
  loadLevel({}, "game");
  EXPECT_EQ(status(), LevelState::Loading);
  loadLevel({}, "map");
  EXPECT_EQ(status(), LevelState::Map);
  // This recorder was built with the map scene, so it has heard exactly one change, the one to
  // Map.
  EXPECT_EQ(recorder().seen.size(), 1u);
  // A disabled state machine does not watch.
  load("map", [](pv::Scene& s) {
    s.createObject("GameEvent").addComponent<LevelStateMachine>().setEnabled(false);
  });
  // The instance is registered even when the component is disabled. Only the watch that would set
  // Map depends on it being enabled.
  ASSERT_TRUE(LevelStateMachine::Instance);
  EXPECT_EQ(status(), LevelState::Loading);
}

TEST_F(StateFixture, EnteringMapAfterWinningTheLastLevelCongratulatesOnce) {
  struct Case {
    int won, openLevel, mapLevels, congratulations;
  };
  // Congratulations need all three conditions: Won is set, the open level is the last one, and the
  // level count is known. An open level of 20 against a count of 0 must not pass as being beyond
  // the end.
  const Case cases[] = {
      {1, 20, 20, 1},  // the last level of the map
      {1, 19, 20, 0},  // an earlier level
      {0, 20, 20, 0},  // not won
      {1, 20, 0, 0},   // the map's list is not known
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "won " << c.won << " level " << c.openLevel << " of " << c.mapLevels);
    prefs().setInt("Won", c.won);
    prefs().setInt("OpenLevel", c.openLevel);
    LevelSceneParts parts;
    parts.mapLevels = c.mapLevels;
    loadLevel(parts, "map");
    EXPECT_EQ(status(), LevelState::Map);
    EXPECT_EQ(level().congratulations, c.congratulations);
    // The flag is cleared and saved in every case, also when nothing was shown. Otherwise a win on
    // level 19 would still be noted at a later visit to the map.
    EXPECT_EQ(prefs().getInt("Won"), 0);
    EXPECT_FALSE(prefs().hasPending());
    // Leaves and re-enters Map within the same scene. With the flag used up, the count cannot rise
    // again.
    ge().setStatus(LevelState::PlayMenu);
    ge().setStatus(LevelState::Map);
    EXPECT_EQ(level().congratulations, c.congratulations);
  }
}

TEST_F(StateFixture, ASecondStateMachineDestroysItsOwnObject) {
  LevelSceneParts parts;
  parts.stateMachines = 2;
  loadLevel(parts);
  EXPECT_EQ(scene().find("GameEvent1"), nullptr);
  ASSERT_NE(scene().find("GameEvent0"), nullptr);
  EXPECT_EQ(LevelStateMachine::Instance.get(), scene().find("GameEvent0")->getComponent<LevelStateMachine>());
  ge().setStatus(LevelState::Pause);
  EXPECT_EQ(recorder().seen.size(), 1u);

  // The next scene's state machine takes the place of the one that went with the old scene.
  loadLevel({}, "map");
  ASSERT_TRUE(LevelStateMachine::Instance);
  EXPECT_EQ(LevelStateMachine::Instance.get(), scene().find("GameEvent0")->getComponent<LevelStateMachine>());
  EXPECT_EQ(status(), LevelState::Map);
}

// Both onDisable and onDestroy unsubscribe, possibly with the same id, so removing an id that is
// already gone has to be harmless.
struct CountingListener : pv::Component {
  int* hits = nullptr;
  pv::LevelStateNotification::Id id = 0;
  void onEnable() override {
    // The pointer is copied at this moment, so hits must be set before onEnable runs. The scene
    // builder does that right after adding the component.
    id = LevelStateMachine::onStatus.subscribe([h = hits](LevelState) { ++*h; });
  }
  void onDisable() override { LevelStateMachine::onStatus.unsubscribe(id); }
  void onDestroy() override { LevelStateMachine::onStatus.unsubscribe(id); }
};

TEST_F(StateFixture, DestroyedOrDisabledListenersAreNotCalled) {
  int hits = 0;
  load("game", [&hits](pv::Scene& s) {
    StateFixture::buildLevel(s, {});
    s.createObject("Listener").addComponent<CountingListener>().hits = &hits;
  });
  // The baseline includes the test listener, the character and the recorder, the three that are
  // destroyed further down.
  size_t listeners = LevelStateMachine::onStatus.listenerCount();
  ge().setStatus(LevelState::Playing);
  EXPECT_EQ(hits, 1);

  scene().find("Listener")->setActive(false);
  ge().setStatus(LevelState::Pause);
  EXPECT_EQ(hits, 1);
  // The object is inactive here, so it is looked up with findAny. Activating it subscribes again
  // under a new id.
  scene().findAny("Listener")->setActive(true);
  ge().setStatus(LevelState::Playing);
  EXPECT_EQ(hits, 2);

  scene().destroy(scene().find("Listener"));
  scene().destroy(scene().find("Character"));
  scene().destroy(scene().find("Recorder"));
  frames(1);
  // One frame after the three objects are destroyed, each has given up its single subscription.
  EXPECT_EQ(LevelStateMachine::onStatus.listenerCount(), listeners - 3);
  ge().setStatus(LevelState::OutOfMoves);
  ge().setStatus(LevelState::WinBanner);
  EXPECT_EQ(hits, 2);

  // Unloading the scene leaves no listener behind.
  loadLevel({}, "map");
  EXPECT_EQ(LevelStateMachine::onStatus.listenerCount(), 2u);  // the new scene's recorder and character
}

TEST_F(StateFixture, TheGridReachesTheStateThroughItsLink) {
  loadLevel();
  pv::GridStateLink* link = pv::GridStateLink::current();
  ASSERT_NE(link, nullptr);
  link->setStatus(pv::gridstate::WaitForPopup);
  EXPECT_EQ(status(), LevelState::WaitForPopup);
  // The link speaks in integers, and 12 is the position of WaitForPopup in the name table at the
  // top.
  EXPECT_EQ(link->status(), 12);
  // Both numbers lie outside 0 to 17 and are ignored, so the state stays as it was.
  link->setStatus(42);
  link->setStatus(-3);
  EXPECT_EQ(status(), LevelState::WaitForPopup);

  scene().destroy(scene().find("GameEvent0"));
  // The link is gone as soon as destroy has been called, before the next frame runs.
  EXPECT_EQ(pv::GridStateLink::current(), nullptr);
  frames(1);
  EXPECT_FALSE(LevelStateMachine::Instance);
  // Without a state machine the static read falls back to Loading, so callers need no check of the
  // instance.
  EXPECT_EQ(LevelStateMachine::currentStatus(), LevelState::Loading);
  LevelStateMachine::requestStatus(LevelState::Playing);  // nobody to ask: nothing happens
  EXPECT_EQ(LevelStateMachine::currentStatus(), LevelState::Loading);
}

}  // namespace
}  // namespace pvtest

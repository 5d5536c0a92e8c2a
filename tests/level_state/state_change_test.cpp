// The state change itself: what is notified, what is stored, the entry actions, the resume after a
// closed popup, the scene-load watch, the single instance and the listener list.
#include <gtest/gtest.h>

#include "bubbles/grid/grid_links.h"
#include "level/game_state.h"
#include "play/status_notification.h"
#include "state_fixture.h"

namespace pvtest {
namespace {

using pv::GameEvent;
using pv::GameState;

TEST(GameStateNames, EveryStateHasItsExactNameAndReadsBack) {
  const char* names[] = {"Loading",     "Map",          "PlayMenu",       "Playing",     "Highscore",
                         "OutOfMoves",  "GameOver",     "PreFailed",      "Pause",       "WinProccess",
                         "WinBanner",   "WinMenu",      "WaitForPopup",   "WaitAfterClose", "BlockedGame",
                         "Tutorial",    "PrePlayBanner", "WaitForTarget2"};
  ASSERT_EQ(std::size(names), size_t(pv::kGameStateCount));
  for (int i = 0; i < pv::kGameStateCount; ++i) {
    auto s = static_cast<GameState>(i);
    EXPECT_STREQ(pv::gameStateName(s), names[i]) << i;
    EXPECT_EQ(pv::gameStateFromName(names[i]), s);
    EXPECT_EQ(pv::gameStateFromInt(i), s);
  }
  EXPECT_STREQ(pv::gameStateName(static_cast<GameState>(18)), "Unknown");
  EXPECT_STREQ(pv::gameStateName(static_cast<GameState>(-1)), "Unknown");
  EXPECT_FALSE(pv::gameStateFromInt(18));
  EXPECT_FALSE(pv::gameStateFromInt(-1));
  EXPECT_FALSE(pv::gameStateFromName("playing"));
  EXPECT_FALSE(pv::gameStateFromName("WinProcess"));
}

TEST(StatusNotificationList, ChangesDuringARaiseTakeEffectSafely) {
  pv::StatusNotification n;
  std::vector<std::string> calls;
  pv::StatusNotification::Id second = 0, late = 0;
  pv::StatusNotification::Id first = n.subscribe([&](GameState) {
    calls.push_back("first");
    n.unsubscribe(second);  // not called by this raise any more
    if (!late) late = n.subscribe([&](GameState) { calls.push_back("late"); });
    n.unsubscribe(first);   // removing itself while it runs
  });
  second = n.subscribe([&](GameState) { calls.push_back("second"); });
  n.subscribe([&](GameState s) { calls.push_back(std::string("third:") + pv::gameStateName(s)); });
  EXPECT_EQ(n.subscribe({}), 0u);

  n.raise(GameState::Pause);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "third:Pause"}));
  calls.clear();
  n.raise(GameState::Playing);
  EXPECT_EQ(calls, (std::vector<std::string>{"third:Playing", "late"}));
  EXPECT_EQ(n.listenerCount(), 2u);

  {
    pv::StatusSubscription scoped(n, [&](GameState) { calls.push_back("scoped"); });
    EXPECT_EQ(n.listenerCount(), 3u);
  }
  EXPECT_EQ(n.listenerCount(), 2u);
}

TEST_F(StateFixture, SettingTheCurrentStateNotifiesNothingAndRunsNoEntryAction) {
  loadLevel();
  ge().GameStatus(GameState::Playing);
  size_t seen = recorder().seen.size();
  ge().GameStatus(GameState::Playing);
  EXPECT_EQ(recorder().seen.size(), seen);

  ge().GameStatus(GameState::GameOver);
  ge().GameStatus(GameState::GameOver);
  EXPECT_EQ(level().boostResets, 1);
  EXPECT_EQ(storedTargets(), (std::vector<GameState>{GameState::Playing, GameState::GameOver}));
}

TEST_F(StateFixture, TutorialIsNotifiedAndStoredAsPlaying) {
  loadLevel();
  ge().GameStatus(GameState::Tutorial);
  EXPECT_EQ(status(), GameState::Playing);
  ASSERT_EQ(recorder().seen.size(), 1u);
  EXPECT_EQ(recorder().seen[0].first, GameState::Playing);
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0], std::make_pair(GameState::Loading, GameState::Playing));
}

TEST_F(StateFixture, ListenersReadThePreviousStateWhileBeingTold) {
  loadLevel();
  ge().GameStatus(GameState::WaitForPopup);
  ge().GameStatus(GameState::PrePlayBanner);
  ge().GameStatus(GameState::Playing);
  using P = std::pair<GameState, GameState>;
  EXPECT_EQ(recorder().seen, (std::vector<P>{{GameState::WaitForPopup, GameState::Loading},
                                             {GameState::PrePlayBanner, GameState::WaitForPopup},
                                             {GameState::Playing, GameState::PrePlayBanner}}));
  // The observer is told after the store, so it sees the same pairs the other way round.
  EXPECT_EQ(changes, (std::vector<P>{{GameState::Loading, GameState::WaitForPopup},
                                     {GameState::WaitForPopup, GameState::PrePlayBanner},
                                     {GameState::PrePlayBanner, GameState::Playing}}));
}

TEST_F(StateFixture, EntryActionsRunOnlyForTheirStates) {
  struct Case {
    GameState state;
    int boostResets;
    bool winStarted;
    bool outOfMovesShown;
  };
  const Case cases[] = {
      {GameState::GameOver, 1, false, false},   {GameState::WinProccess, 1, true, false},
      {GameState::OutOfMoves, 0, false, true},  {GameState::Pause, 0, false, false},
      {GameState::BlockedGame, 0, false, false}, {GameState::PreFailed, 0, false, false},
      {GameState::WinMenu, 0, false, false},    {GameState::Highscore, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(pv::gameStateName(c.state));
    loadLevel();
    ge().GameStatus(GameState::Playing);
    ge().GameStatus(c.state);
    EXPECT_EQ(status(), c.state);
    EXPECT_EQ(level().boostResets, c.boostResets);
    EXPECT_EQ(ge().hasStartedWin(), c.winStarted);
    EXPECT_EQ(shown("Canvas/OutOfMoves"), c.outOfMovesShown);
    EXPECT_EQ(shown("Canvas/LevelCleared"), c.winStarted);
  }
}

TEST_F(StateFixture, WaitAfterCloseResumesPlayAfterOneSecond) {
  loadLevel();
  ge().GameStatus(GameState::Pause);
  ge().GameStatus(GameState::WaitAfterClose);
  seconds(0.95);
  EXPECT_EQ(status(), GameState::WaitAfterClose);
  seconds(0.1);
  EXPECT_EQ(status(), GameState::Playing);
  EXPECT_EQ(recorder().seen.back().first, GameState::Playing);

  // Asking again while waiting starts a second resume routine; play resumes once.
  ge().GameStatus(GameState::WaitAfterClose);
  size_t running = engine->routines().count();
  seconds(0.5);
  ge().GameStatus(GameState::WaitAfterClose);
  EXPECT_EQ(engine->routines().count(), running + 1);
  seconds(0.6);
  EXPECT_EQ(status(), GameState::Playing);
  seconds(0.6);
  EXPECT_EQ(status(), GameState::Playing);
  EXPECT_EQ(engine->routines().count(), running - 1);
  int toPlaying = 0;
  for (auto& s : recorder().seen) toPlaying += s.first == GameState::Playing;
  EXPECT_EQ(toPlaying, 2);
}

// A listener that changes the state while it is being told made the later request: it must not be
// overwritten by the change that is still being announced.
TEST_F(StateFixture, AChangeMadeByAListenerIsKept) {
  loadLevel();
  pv::StatusSubscription sub(GameEvent::OnStatus, [](GameState s) {
    if (s == GameState::PreFailed) GameEvent::RequestStatus(GameState::WaitAfterClose);
  });
  ge().GameStatus(GameState::PreFailed);
  EXPECT_EQ(status(), GameState::WaitAfterClose);
  seconds(1.05);
  EXPECT_EQ(status(), GameState::Playing);
}

TEST_F(StateFixture, LoadingTheMapSceneSetsMap) {
  loadLevel({}, "game");
  EXPECT_EQ(status(), GameState::Loading);
  loadLevel({}, "map");
  EXPECT_EQ(status(), GameState::Map);
  EXPECT_EQ(recorder().seen.size(), 1u);
  // A disabled state machine does not watch.
  load("map", [](pv::Scene& s) {
    s.createObject("GameEvent").addComponent<GameEvent>().setEnabled(false);
  });
  ASSERT_TRUE(GameEvent::Instance);
  EXPECT_EQ(status(), GameState::Loading);
}

TEST_F(StateFixture, EnteringMapAfterWinningTheLastLevelCongratulatesOnce) {
  struct Case {
    int won, openLevel, mapLevels, congratulations;
  };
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
    EXPECT_EQ(status(), GameState::Map);
    EXPECT_EQ(level().congratulations, c.congratulations);
    EXPECT_EQ(prefs().getInt("Won"), 0);
    EXPECT_FALSE(prefs().hasPending());
    ge().GameStatus(GameState::PlayMenu);
    ge().GameStatus(GameState::Map);
    EXPECT_EQ(level().congratulations, c.congratulations);
  }
}

TEST_F(StateFixture, ASecondStateMachineDestroysItsOwnObject) {
  LevelSceneParts parts;
  parts.stateMachines = 2;
  loadLevel(parts);
  EXPECT_EQ(scene().find("GameEvent1"), nullptr);
  ASSERT_NE(scene().find("GameEvent0"), nullptr);
  EXPECT_EQ(GameEvent::Instance.get(), scene().find("GameEvent0")->getComponent<GameEvent>());
  ge().GameStatus(GameState::Pause);
  EXPECT_EQ(recorder().seen.size(), 1u);

  // The next scene's state machine takes the place of the one that went with the old scene.
  loadLevel({}, "map");
  ASSERT_TRUE(GameEvent::Instance);
  EXPECT_EQ(GameEvent::Instance.get(), scene().find("GameEvent0")->getComponent<GameEvent>());
  EXPECT_EQ(status(), GameState::Map);
}

struct CountingListener : pv::Component {
  int* hits = nullptr;
  pv::StatusNotification::Id id = 0;
  void onEnable() override {
    id = GameEvent::OnStatus.subscribe([h = hits](GameState) { ++*h; });
  }
  void onDisable() override { GameEvent::OnStatus.unsubscribe(id); }
  void onDestroy() override { GameEvent::OnStatus.unsubscribe(id); }
};

TEST_F(StateFixture, DestroyedOrDisabledListenersAreNotCalled) {
  int hits = 0;
  load("game", [&hits](pv::Scene& s) {
    StateFixture::buildLevel(s, {});
    s.createObject("Listener").addComponent<CountingListener>().hits = &hits;
  });
  size_t listeners = GameEvent::OnStatus.listenerCount();
  ge().GameStatus(GameState::Playing);
  EXPECT_EQ(hits, 1);

  scene().find("Listener")->setActive(false);
  ge().GameStatus(GameState::Pause);
  EXPECT_EQ(hits, 1);
  scene().findAny("Listener")->setActive(true);
  ge().GameStatus(GameState::Playing);
  EXPECT_EQ(hits, 2);

  scene().destroy(scene().find("Listener"));
  scene().destroy(scene().find("Character"));
  scene().destroy(scene().find("Recorder"));
  frames(1);
  EXPECT_EQ(GameEvent::OnStatus.listenerCount(), listeners - 3);
  ge().GameStatus(GameState::OutOfMoves);
  ge().GameStatus(GameState::WinBanner);
  EXPECT_EQ(hits, 2);

  // Unloading the scene leaves no listener behind.
  loadLevel({}, "map");
  EXPECT_EQ(GameEvent::OnStatus.listenerCount(), 2u);  // the new scene's recorder and character
}

TEST_F(StateFixture, TheGridReachesTheStateThroughItsLink) {
  loadLevel();
  pv::GridStateLink* link = pv::GridStateLink::current();
  ASSERT_NE(link, nullptr);
  link->GameStatus(pv::gridstate::WaitForPopup);
  EXPECT_EQ(status(), GameState::WaitForPopup);
  EXPECT_EQ(link->GameStatus(), 12);
  link->GameStatus(42);
  link->GameStatus(-3);
  EXPECT_EQ(status(), GameState::WaitForPopup);

  scene().destroy(scene().find("GameEvent0"));
  EXPECT_EQ(pv::GridStateLink::current(), nullptr);
  frames(1);
  EXPECT_FALSE(GameEvent::Instance);
  EXPECT_EQ(GameEvent::CurrentStatus(), GameState::Loading);
  GameEvent::RequestStatus(GameState::Playing);  // nobody to ask: nothing happens
  EXPECT_EQ(GameEvent::CurrentStatus(), GameState::Loading);
}

}  // namespace
}  // namespace pvtest

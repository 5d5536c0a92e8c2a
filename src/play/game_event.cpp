#include "play/game_event.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "economy/economy_keys.h"
#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/store/pref_store.h"
#include "play/level_links.h"

namespace pv {

namespace {
// The engine keeps its scene-loaded callbacks for its whole life and cannot drop one, so the state
// machines share a single forwarder per engine and come and go from the watcher list instead. The
// token dies with the engine's callback list, which tells a new engine (even at the old address)
// from the one already hooked.
struct GameEventSceneWatch {
  Engine* engine = nullptr;
  std::weak_ptr<int> token;
  std::vector<Ref<GameEvent>> watchers;
};
GameEventSceneWatch& gameEventSceneWatch() {
  static GameEventSceneWatch w;
  return w;
}
}  // namespace

GameEvent::GameEvent() : gridLink_(*this) {}

GameEvent::~GameEvent() { unwatchSceneLoads(*this); }

GameState GameEvent::CurrentStatus() { return Instance ? Instance->gameStatus : GameState::Loading; }

void GameEvent::RequestStatus(GameState v) {
  if (GameEvent* ev = Instance.get()) ev->GameStatus(v);
}

void GameEvent::GameStatus(GameState v) {
  if (v != gameStatus) {
    switch (v) {
      case GameState::Map: enterMap(); break;
      case GameState::OutOfMoves:
        if (canRunRoutines()) startRoutine(loseSequence());
        break;
      case GameState::GameOver: levelLinks().resetBoosts(); break;
      case GameState::WinProccess:
        levelLinks().resetBoosts();
        if (!winStarted && canRunRoutines()) startRoutine(winSequence());
        break;
      case GameState::Tutorial: v = GameState::Playing; break;
      default: break;
    }
    unsigned before = changeSerial_;
    OnStatus.raise(v);
    // A listener that changed the state while being told made the newer request; storing v now
    // would silently undo it.
    if (changeSerial_ != before) {
      if (v == GameState::WaitAfterClose && canRunRoutines()) startRoutine(resumeAfterClose());
      return;
    }
  }
  if (v == GameState::WaitAfterClose && canRunRoutines()) startRoutine(resumeAfterClose());
  if (v == gameStatus) return;
  GameState from = gameStatus;
  gameStatus = v;
  ++changeSerial_;
  if (stateObserver) stateObserver(from, v);
}

void GameEvent::enterMap() {
  PrefStore& prefs = scene().engine().prefs();
  if (prefs.getInt(prefkeys::kWon) != 1) return;
  prefs.setInt(prefkeys::kWon, 0);
  prefs.save();
  int count = levelLinks().mapLevelCount();
  if (count > 0 && prefs.getInt(prefkeys::kOpenLevel) + 1 > count) levelLinks().showCongratulations();
}

bool GameEvent::canRunRoutines() const {
  return alive() && !object().destroyed() && object().activeInHierarchy();
}

void GameEvent::onWake() {
  if (Instance && Instance.get() != this) {
    duplicate_ = true;
    scene().destroy(&object());
    return;
  }
  Instance = this;
  GridStateLink::install(&gridLink_, objectHandle());
}

void GameEvent::onEnable() {
  if (!duplicate_) watchSceneLoads(*this);
}

void GameEvent::onDisable() { unwatchSceneLoads(*this); }

void GameEvent::onDestroy() {
  unwatchSceneLoads(*this);
  GridStateLink::uninstall(&gridLink_);
  if (Instance.get() == this) Instance = {};
}

void GameEvent::sceneLoaded(Scene& s) {
  if (s.name() == "map") GameStatus(GameState::Map);
}

void GameEvent::watchSceneLoads(GameEvent& ev) {
  GameEventSceneWatch& w = gameEventSceneWatch();
  Engine& engine = ev.scene().engine();
  if (w.engine != &engine || w.token.expired()) {
    auto token = std::make_shared<int>(0);
    w.engine = &engine;
    w.token = token;
    engine.onSceneLoaded([token](Scene& s) {
      std::vector<Ref<GameEvent>> list = gameEventSceneWatch().watchers;
      for (const Ref<GameEvent>& r : list)
        if (GameEvent* g = r.get(); g && g->isActiveAndEnabled()) g->sceneLoaded(s);
    });
  }
  unwatchSceneLoads(ev);
  w.watchers.push_back(Ref<GameEvent>(&ev));
}

void GameEvent::unwatchSceneLoads(const GameEvent& ev) {
  auto& v = gameEventSceneWatch().watchers;
  // Compare by address: a Ref of a destroyed component no longer answers get().
  v.erase(std::remove_if(v.begin(), v.end(),
                         [&ev](const Ref<GameEvent>& r) { return !r.get() || r.get() == &ev; }),
          v.end());
}

void GameEvent::resetForTests() {
  Instance = {};
  OnStatus.clear();
  stateObserver = nullptr;
  gameEventSceneWatch().watchers.clear();
}

int GameEvent::GridLink::GameStatus() const { return static_cast<int>(owner_.GameStatus()); }

void GameEvent::GridLink::GameStatus(int state) {
  if (auto s = gameStateFromInt(state)) owner_.GameStatus(*s);
  else log::warn("level state {} does not exist; the state stays {}", state, gameStateName(owner_.GameStatus()));
}

}  // namespace pv

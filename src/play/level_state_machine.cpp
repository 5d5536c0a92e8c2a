#include "play/level_state_machine.h"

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
  std::vector<Ref<LevelStateMachine>> watchers;
};
GameEventSceneWatch& gameEventSceneWatch() {
  static GameEventSceneWatch w;
  return w;
}
}  // namespace

LevelStateMachine::LevelStateMachine() : gridLink_(*this) {}

LevelStateMachine::~LevelStateMachine() { unwatchSceneLoads(*this); }

LevelState LevelStateMachine::currentStatus() { return Instance ? Instance->status_ : LevelState::Loading; }

void LevelStateMachine::requestStatus(LevelState v) {
  if (LevelStateMachine* ev = Instance.get()) ev->setStatus(v);
}

void LevelStateMachine::setStatus(LevelState v) {
  if (v != status_) {
    switch (v) {
      case LevelState::Map: enterMap(); break;
      case LevelState::OutOfMoves:
        if (canRunRoutines()) startRoutine(loseSequence());
        break;
      case LevelState::GameOver: levelLinks().resetBoosts(); break;
      case LevelState::WinProcess:
        levelLinks().resetBoosts();
        if (!winStarted && canRunRoutines()) startRoutine(winSequence());
        break;
      case LevelState::Tutorial: v = LevelState::Playing; break;
      default: break;
    }
    unsigned before = changeSerial_;
    onStatus.raise(v);
    // A listener that changed the state while being told made the newer request; storing v now
    // would silently undo it.
    if (changeSerial_ != before) {
      if (v == LevelState::WaitAfterClose && canRunRoutines()) startRoutine(resumeAfterClose());
      return;
    }
  }
  if (v == LevelState::WaitAfterClose && canRunRoutines()) startRoutine(resumeAfterClose());
  if (v == status_) return;
  LevelState from = status_;
  status_ = v;
  ++changeSerial_;
  if (stateObserver) stateObserver(from, v);
}

void LevelStateMachine::enterMap() {
  PrefStore& prefs = scene().engine().prefs();
  if (prefs.getInt(prefkeys::kWon) != 1) return;
  prefs.setInt(prefkeys::kWon, 0);
  prefs.save();
  int count = levelLinks().mapLevelCount();
  if (count > 0 && prefs.getInt(prefkeys::kOpenLevel) + 1 > count) levelLinks().showCongratulations();
}

bool LevelStateMachine::canRunRoutines() const {
  return alive() && !object().destroyed() && object().activeInHierarchy();
}

void LevelStateMachine::onWake() {
  if (Instance && Instance.get() != this) {
    duplicate_ = true;
    scene().destroy(&object());
    return;
  }
  Instance = this;
  GridStateLink::install(&gridLink_, objectHandle());
}

void LevelStateMachine::onEnable() {
  if (!duplicate_) watchSceneLoads(*this);
}

void LevelStateMachine::onDisable() { unwatchSceneLoads(*this); }

void LevelStateMachine::onDestroy() {
  unwatchSceneLoads(*this);
  GridStateLink::uninstall(&gridLink_);
  if (Instance.get() == this) Instance = {};
}

void LevelStateMachine::sceneLoaded(Scene& s) {
  if (s.name() == "map") setStatus(LevelState::Map);
}

void LevelStateMachine::watchSceneLoads(LevelStateMachine& ev) {
  GameEventSceneWatch& w = gameEventSceneWatch();
  Engine& engine = ev.scene().engine();
  if (w.engine != &engine || w.token.expired()) {
    auto token = std::make_shared<int>(0);
    w.engine = &engine;
    w.token = token;
    engine.onSceneLoaded([token](Scene& s) {
      std::vector<Ref<LevelStateMachine>> list = gameEventSceneWatch().watchers;
      for (const Ref<LevelStateMachine>& r : list)
        if (LevelStateMachine* g = r.get(); g && g->isActiveAndEnabled()) g->sceneLoaded(s);
    });
  }
  unwatchSceneLoads(ev);
  w.watchers.push_back(Ref<LevelStateMachine>(&ev));
}

void LevelStateMachine::unwatchSceneLoads(const LevelStateMachine& ev) {
  auto& v = gameEventSceneWatch().watchers;
  // Compare by address: a Ref of a destroyed component no longer answers get().
  v.erase(std::remove_if(v.begin(), v.end(),
                         [&ev](const Ref<LevelStateMachine>& r) { return !r.get() || r.get() == &ev; }),
          v.end());
}

void LevelStateMachine::resetForTests() {
  Instance = {};
  onStatus.clear();
  stateObserver = nullptr;
  gameEventSceneWatch().watchers.clear();
}

int LevelStateMachine::GridLink::status() const { return static_cast<int>(owner_.status()); }

void LevelStateMachine::GridLink::setStatus(int state) {
  if (auto s = levelStateFromInt(state)) owner_.setStatus(*s);
  else log::warn("level state {} does not exist; the state stays {}", state, levelStateName(owner_.status()));
}

}  // namespace pv

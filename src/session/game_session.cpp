#include "session/game_session.h"

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/object/component.h"
#include "engine/scene/scene.h"

namespace pv {

GameSession& GameSession::of(Engine& engine) {
  EngineServices* s = engine.services();
  if (!s) {
    auto fresh = std::make_unique<GameSession>();
    s = fresh.get();
    engine.setServices(std::move(fresh));
  }
  auto* session = dynamic_cast<GameSession*>(s);
  if (!session) {
    log::error("the engine's services slot holds something other than the game session");
    std::abort();
  }
  return *session;
}

GameSession& GameSession::of(Scene& scene) { return of(scene.engine()); }
GameSession& GameSession::of(Component& component) { return of(component.scene().engine()); }

GameSession::~GameSession() {
  // Parts made later may depend on parts made earlier (never the other way round): undo in reverse.
  while (!parts_.empty()) parts_.pop_back();
}

}  // namespace pv

/*
 * Loads the scene "map" through the running engine when raised, ignoring the bool; without an
 * engine it only logs.
 */
#include "ui/channels/go_back.h"

#include "engine/app/engine.h"
#include "engine/core/log.h"

namespace pv {

void goBack::RaiseEvent(bool) const {
  Engine* engine = Engine::current();
  if (!engine) {
    log::error("goBack: no running engine to load \"map\"");
    return;
  }
  engine->loadScene("map");
}

}  // namespace pv

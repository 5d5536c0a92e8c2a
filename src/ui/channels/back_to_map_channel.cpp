/*
 * Looks the engine up afresh on each raise, so the channel holds no pointer to it.
 */
#include "ui/channels/back_to_map_channel.h"

#include "engine/app/engine.h"
#include "engine/core/log.h"

namespace pv {

void BackToMapChannel::raiseEvent(bool) const {
  Engine* engine = Engine::current();
  if (!engine) {
    log::error("goBack: no running engine to load \"map\"");
    return;
  }
  engine->loadScene("map");
}

}  // namespace pv

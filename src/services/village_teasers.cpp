/*
 * Turns each loss of application focus into two scheduled teasers, after the scene start has
 * cleared the pending ones; gaining focus does nothing.
 */
#include "services/village_teasers.h"

#include "economy/economy.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/object/scene_object.h"
#include "platform/services.h"
#include "services/game_notifications.h"

namespace pv {

void VillageTeasers::onStart() { platform().notifications->initialize(/*cancelPending=*/true); }

void VillageTeasers::onFocus(bool focused) {
  if (focused) return;
  int attack = rng().range(minAttackDelayNotification, maxAttackDelayNotification);
  int steal = rng().range(minStealDelayNotification, maxStealDelayNotification);
  if (!Economy::notificationStatusVillage) return;
  if (allNamesEnemy.empty()) {
    log::error("PlayerNotificationMechanics on '{}' has no rival names; no teasers", object().name());
    return;
  }
  // The upper bound is excluded, so three names give an index from 0 to 2. Both draws may pick the
  // same name.
  const std::string& a = allNamesEnemy[size_t(rng().range(0, int(allNamesEnemy.size())))];
  const std::string& s = allNamesEnemy[size_t(rng().range(0, int(allNamesEnemy.size())))];
  scheduleTeasers(a, attack, s, steal);
}

}  // namespace pv

/*
 * Stateless helpers that look up the engine, economy or popup hook on every call instead of
 * keeping pointers, and test each for null before use.
 */
#include "services/ad_rewards.h"

#include "economy/economy.h"
#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/object/scene_object.h"
#include "engine/store/pref_store.h"
#include "platform/services.h"
#include "services/ads_links.h"
#include "services/reward_icon.h"

namespace pv::adreward {

int openLevel() {
  Engine* e = Engine::current();
  return e ? e->prefs().getInt("OpenLevel") : 0;
}

void report(const std::string& event) { platform().analytics->report(event); }

// Serves unfinished videos too, since completed() only picks the last word of the line.
void logClosed(const RewardedResult& r) {
  log::info("Closed rewarded from: {} -> Completed {}", r.advertiser, r.completed() ? "True" : "False");
}

// The picture is set before activation so the popup does not come up with an earlier one; a popup
// without a RewardIcon is still activated.
void showRewardPopup(int index) {
  SceneObject* popup = adsLinks().rewardPopup();
  if (!popup) return;
  if (auto* icon = popup->getComponent<RewardIcon>()) icon->setIconSprite(index);
  popup->setActive(true);
}

void addCoins(int coins) {
  if (Economy* eco = Economy::Instance.get())
    eco->addGems(coins);
  else
    log::warn("rewarded video: no economy to pay {} coins into", coins);
}

void refillLives() {
  if (Economy* eco = Economy::Instance.get())
    eco->restoreLives();
  else
    log::warn("rewarded video: no economy to refill the lives of");
}

}  // namespace pv::adreward

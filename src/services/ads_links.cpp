/*
 * Holds the one AdsLinks set behind a function-local static, built with its defaults on first use.
 */
#include "services/ads_links.h"

#include <memory>

#include "engine/core/log.h"

namespace pv {
namespace {
std::unique_ptr<AdsLinks>& adsLinksSlot() {
  static std::unique_ptr<AdsLinks> links;
  return links;
}
}  // namespace

AdsLinks::AdsLinks()
    : rewardPopup([]() -> SceneObject* { return nullptr; }),
      closeLifeShop([] {}),
      closeCurrencyShop([] {}),
      goOnFailed([] { log::warn("rewarded video: no out-of-moves offer to continue"); }) {}

AdsLinks& adsLinks() {
  auto& slot = adsLinksSlot();
  if (!slot) slot = std::make_unique<AdsLinks>();
  return *slot;
}

// Replaces the whole object, so a reference taken from adsLinks() earlier dangles after this call.
void resetAdsLinks() { adsLinksSlot() = std::make_unique<AdsLinks>(); }

}  // namespace pv

/*
 * Reads the address from the settings component at each call, so a changed setting counts at once,
 * and hands a non-empty one to the platform's browser.
 */
#include "services/website.h"

#include "economy/game_settings.h"
#include "engine/core/log.h"
#include "platform/services.h"

namespace pv {

std::string websiteAddress() {
  GameSettings* settings = GameSettings::THIS.get();
  return settings ? settings->websiteUrl : std::string();
}

bool openWebsite() {
  std::string url = websiteAddress();
  if (url.empty()) {
    log::warn("no website address is set (\"WebsiteUrl\" in settings.json)");
    return false;
  }
  return platform().browser->open(url);
}

}  // namespace pv

/*
 * Turns button presses into scene loads, purchases, level-state requests and saved switches. Play
 * and closeMenu branch on the name of the object they sit on, so renaming a popup root changes
 * what its buttons do. Actions that change scene end in the engine's loadScene, several of them
 * through loadWithOverlay, while in-level popups ask LevelStateMachine for a state and hide
 * themselves. Lives and gems are static members of Economy, so popups share them. The session time
 * written in onAppQuit is read back in onStart, and both must agree on its packed form.
 */
#include "ui/menus/popup_actions.h"

#include <charconv>
#include <cmath>
#include <ctime>

#include "economy/economy.h"
#include "economy/game_settings.h"
#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "engine/store/pref_store.h"
#include "engine/ui/ui_text.h"
#include "level/level_record.h"
#include "level/riddle_schedule.h"
#include "platform/services.h"
#include "play/level_state_machine.h"
#include "services/game_notifications.h"
#include "services/website.h"
#include "sound/sound_bank.h"
#include "ui/menus/audio_switches.h"
#include "ui/menus/level_start_popup.h"
#include "ui/menus/map_menu_links.h"
#include "ui/menus/menu_economy.h"
#include "ui/menus/menu_manager.h"

namespace pv {

namespace {
// Analytics may be absent on a platform; the event is then dropped.
void animReport(const std::string& event) {
  if (platform().analytics) platform().analytics->report(event);
}
}  // namespace

void PopupActions::click() {
  if (SoundBank* bank = SoundBank::Instance.get()) bank->playSound(bank->click);
}

// The index must be zero or more. One beyond the bank's list plays nothing, so with a single swish
// loaded swish(0) sounds and swish(1) is silent.
void PopupActions::swish(int i) {
  if (SoundBank* bank = SoundBank::Instance.get(); bank && int(bank->swish.size()) > i)
    bank->playSound(bank->swish[size_t(i)]);
}

// The overlay is raised before the load is requested so that it can cover the wait. Without a
// MenuManager the scene still loads.
void PopupActions::loadWithOverlay(const std::string& sceneName) {
  if (MenuManager* m = MenuManager::Instance.get()) m->showLoading();
  scene().engine().loadScene(sceneName);
}

std::optional<int> PopupActions::parsePrice(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  // from_chars would accept a leading minus, and a negative price would pass the gems check in
  // buyLife, so signs are turned away before parsing.
  if (text.empty() || text.front() == '-' || text.front() == '+') return std::nullopt;
  int v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The whole text must be used up: "12" gives 12, while "12a" stops at the letter and a number
  // too large for int sets the error code, so both give nullopt.
  if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return v;
}

std::int64_t PopupActions::packSessionTime(double localSecondsSinceEpoch) {
  // Ticks of 100 ns since 0001-01-01; 621355968000000000 of them lie before 1970. The top two bits
  // carry the kind "local" (2).
  constexpr std::int64_t kEpochTicks = 621355968000000000LL;
  // One second is 10,000,000 ticks, so 1.5 s after 1970 adds 15,000,000 to the epoch count.
  std::int64_t ticks = kEpochTicks + std::int64_t(std::llround(localSecondsSinceEpoch * 1e7));
  // The low 62 bits hold the ticks. The value 2 in the top two sets the sign bit, so the stored
  // text is a negative number, which onStart parses as signed before masking those bits off.
  std::uint64_t packed = (std::uint64_t(ticks) & ((std::uint64_t(1) << 62) - 1)) | (std::uint64_t(2) << 62);
  return std::int64_t(packed);
}

void PopupActions::Play() {
  click();
  const std::string& name = object().name();
  if (name == "PreFailedBanner") {
    GameSettings* settings = GameSettings::THIS.get();
    if (!settings) {
      log::warn("menus: no settings to price more moves");
      return;
    }
    Economy* eco = &menuEconomy(scene());
    // Holding exactly failedCost is enough. The check precedes the spend, so a player who is short
    // leaves with the banner still open, no gems taken and no moves added.
    if (Economy::gems < settings->failedCost) {
      buyGems();
      return;
    }
    eco->spendGems(settings->failedCost);
    LevelRecord::limitAmount(LevelRecord::limitAmount() + float(settings->extraFailedMoves));
    LevelStateMachine::requestStatus(LevelState::WaitAfterClose);
    object().setActive(false);
  } else if (name == "MenuGameOver" || name == "PlayMain") {
    goToMap();
  } else if (name == "MenuPlay") {
    startChosenLevel();
  }
}

// The gates run in order: no lives, then a due riddle, then the ordinary level. A riddle starts
// only if its level is open on the map and is also the one stored in "OpenLevel"; otherwise the
// "game" scene loads, and that path needs a MenuManager.
void PopupActions::startChosenLevel() {
  if (Economy::lives <= 0) {
    buyLifeShop();
    return;
  }
  PrefStore& prefs = scene().engine().prefs();
  int n = prefs.getInt("OpenLevel");
  if (std::optional<int> riddle = riddles::nextRiddle(prefs.getInt(riddles::kRiddlesPassedKey, 0))) {
    int level = riddles::levelOfRiddle(*riddle);
    if (mapMenuLinks().isLevelOpen(level) && n == level) {
      animReport(riddles::startEvent(*riddle));
      scene().engine().loadScene(riddles::kRiddleScene);
      return;
    }
  }
  if (!MenuManager::Instance) return;
  animReport("playing level " + std::to_string(n));
  loadWithOverlay("game");
}

// The parent's MenuManager is told first, while the popup is still active, and hiding comes last.
// In between the name decides the consequence: turning down "PreFailedBanner" means game over, and
// the two end-of-level menus lead to the map.
void PopupActions::closeMenu() {
  if (SceneObject* parent = object().parent())
    if (auto* m = parent->getComponent<MenuManager>()) m->onMenuClosed(object());
  click();
  const std::string& name = object().name();
  if (name == "PreFailedBanner") LevelStateMachine::requestStatus(LevelState::GameOver);
  if (name == "MenuComplete" || name == "MenuGameOver") goToMap();
  // Only a level that is actually paused is sent on to WaitAfterClose; closing a popup in another
  // state makes no such request.
  if (scene().name() == "game" && LevelStateMachine::currentStatus() == LevelState::Pause)
    LevelStateMachine::requestStatus(LevelState::WaitAfterClose);
  swish(1);
  object().setActive(false);
}

void PopupActions::next() {
  click();
  closeMenu();
}

void PopupActions::goToMap() {
  click();
  loadWithOverlay("map");
}

void PopupActions::goToMapAfterWin() {
  if (SoundBank* bank = SoundBank::Instance.get()) bank->playSound(bank->coins_rec);
  loadWithOverlay("map");
}

// The first call sets the flag and loads the map without the overlay; later calls find 1 and take
// the usual route.
void PopupActions::goToMapReward() {
  click();
  PrefStore& prefs = scene().engine().prefs();
  if (prefs.getInt("first_bubble_reward") == 0) {
    prefs.setInt("first_bubble_reward", 1);
    scene().engine().loadScene("map");
    return;
  }
  loadWithOverlay("map");
}

void PopupActions::goToMapWithShield() {
  menuEconomy(scene()).addShields(1);
  click();
  loadWithOverlay("map");
}

void PopupActions::goToAttack() {
  click();
  if (MenuManager* m = MenuManager::Instance.get()) m->showLoading();
  scene().engine().loadScene(7);
}

void PopupActions::goToSteal() {
  click();
  if (MenuManager* m = MenuManager::Instance.get()) m->showLoading();
  scene().engine().loadScene(6);
}

void PopupActions::goToMenu() {
  click();
  scene().engine().loadScene("menu");
}

void PopupActions::loseLifeAndGoMap() {
  menuEconomy(scene()).spendLife(1);
  goToMap();
}

void PopupActions::Pause() { LevelStateMachine::requestStatus(LevelState::Pause); }
void PopupActions::playTutorial() { LevelStateMachine::requestStatus(LevelState::Playing); }

// Adds a fixed ten to the limit and charges nothing, unlike the paid offer in Play, then finishes
// the same way.
void PopupActions::goOnFailed() {
  LevelRecord::limitAmount(LevelRecord::limitAmount() + 10.f);
  LevelStateMachine::requestStatus(LevelState::WaitAfterClose);
  object().setActive(false);
}

// Reloads the current scene by its own name, but not without a life left.
void PopupActions::restartLevel() {
  if (Economy::lives <= 0) {
    buyLifeShop();
    return;
  }
  scene().engine().loadScene(scene().name());
}

void PopupActions::buyGems() {
  click();
  if (MenuManager* m = MenuManager::Instance.get()) m->showCurrencyShop();
}

// At the cap there are no lives to sell, so only the click is heard.
void PopupActions::buyLifeShop() {
  click();
  if (Economy::lives < Economy::lifeCap)
    if (MenuManager* m = MenuManager::Instance.get()) m->showLifeShop();
}

// The price charged is the one read from the button's "PriceRefill" label. A null button, a
// missing label and unreadable text all end as an empty price, which stops the purchase before
// gems are looked at.
void PopupActions::buyLife(SceneObject* button) {
  click();
  SceneObject* label = button ? button->findChild("PriceRefill") : nullptr;
  UIText* text = label ? label->getComponent<UIText>() : nullptr;
  std::optional<int> price = text ? parsePrice(text->text) : std::nullopt;
  if (!price) {
    log::error("menus: the life refill price \"{}\" is not a number; nothing bought", text ? text->text : std::string());
    return;
  }
  Economy* eco = &menuEconomy(scene());
  if (Economy::gems < *price) {
    if (MenuManager* m = MenuManager::Instance.get()) m->showCurrencyShop();
    return;
  }
  eco->spendGems(*price);
  eco->restoreLives();
  closeMenu();
}

// Closing "PreFailedBanner" would request GameOver through closeMenu, so that popup stays open.
void PopupActions::showAds() {
  if (object().name() != "PreFailedBanner") closeMenu();
}

void PopupActions::showGameOver() {
  if (SoundBank* bank = SoundBank::Instance.get()) bank->playSound(bank->gameOver);
  if (SceneObject* canvas = scene().findAny("Canvas"))
    if (SceneObject* menu = canvas->findChild("MenuGameOver")) menu->setActive(true);
  object().setActive(false);
}

void PopupActions::showMenu(SceneObject* menu) {
  if (menu) menu->setActive(true);
}
void PopupActions::showLoading(SceneObject* loading) {
  if (loading) loading->setActive(true);
}

void PopupActions::showSettings(SceneObject* menuSettings) {
  click();
  if (menuSettings) menuSettings->setActive(!menuSettings->activeSelf());
}

// The design scene opens only while the index is below the maximum: with a maximum of 3, index 2
// still opens it and index 3 falls through to "Level_1".
void PopupActions::showBuildings() {
  PrefStore& prefs = scene().engine().prefs();
  if (prefs.has("Village_Complated") && prefs.getInt("Village_Complated") > 0 &&
      prefs.getInt("Index_Design_Level") < prefs.getInt("MaxAmountDesignScenes")) {
    animReport("open_design");
    scene().engine().loadScene("Level_Design");
    return;
  }
  animReport("open_buildings");
  scene().engine().loadScene("Level_1");
}

void PopupActions::soundOff(SceneObject* Off) { AudioSwitches::soundOff(scene(), Off); }
void PopupActions::musicOff(SceneObject* Off) { AudioSwitches::musicOff(scene(), Off); }

// The indicator's active state is the switch's current position: shown means off. Pressing while
// it is shown turns the reward on and hides it.
void PopupActions::notificationRewardOff(SceneObject* Off) {
  if (!Off) {
    log::error("menus: notification switch without its off indicator");
    return;
  }
  if (Off->activeSelf()) {
    Economy::notificationReward = true;
    Off->setActive(false);
  } else {
    Economy::notificationReward = false;
    Off->setActive(true);
  }
  PrefStore& prefs = scene().engine().prefs();
  // The preference stores "off", the inverse of the Economy flag: 1 when the indicator is shown, 0
  // when notifications are on.
  prefs.setInt("NotificationReward", Off->activeSelf() ? 1 : 0);
  prefs.save();
}

// Copies the reward switch instead of toggling a state of its own, so it has to run after
// notificationRewardOff to pick up a new choice. Stored inverted as well: 0 means on.
void PopupActions::notificationStatusVillageOff(SceneObject*) {
  Economy::notificationStatusVillage = Economy::notificationReward;
  PrefStore& prefs = scene().engine().prefs();
  prefs.setInt("NotificationStatusVillage", Economy::notificationStatusVillage ? 0 : 1);
  prefs.save();
}

// Quits the application everywhere but in a level, where it adds one life and returns to the map.
void PopupActions::quit() {
  if (scene().name() != "game") {
    scene().engine().requestQuit();
    return;
  }
  menuEconomy(scene()).addLife(1);
  goToMap();
}

void PopupActions::quitGame() { scene().engine().requestQuit(); }

void PopupActions::rateUs() {
  if (!openWebsite()) log::warn("menus: the website could not be opened");
}

void PopupActions::onFinished() {
  if (auto* play = object().getComponent<LevelStartPopup>()) play->onAnimationFinished();
}

// Runs on each activation, so a reopened popup starts a new wait. A delay of 0 still starts the
// routine; only a negative one skips it.
void PopupActions::onEnable() {
  if (playOnEnable && SoundBank::Instance) swish(0);
  if (finishedAfterSeconds >= 0.f) startRoutine(finishAfter(finishedAfterSeconds));
}

Routine PopupActions::finishAfter(float seconds) {
  co_await RealSeconds{seconds};
  onFinished();
}

void PopupActions::onStart() {
  std::string stored = scene().engine().prefs().getString("SessionTime");
  if (stored.empty()) return;
  std::int64_t packed = 0;
  auto [end, ec] = std::from_chars(stored.data(), stored.data() + stored.size(), packed);
  if (ec != std::errc{} || end != stored.data() + stored.size()) {
    log::warn("menus: unreadable \"SessionTime\" {}", stored);
    return;
  }
  constexpr std::int64_t kEpochTicks = 621355968000000000LL;
  std::int64_t ticks = std::int64_t(std::uint64_t(packed) & ((std::uint64_t(1) << 62) - 1));
  // Drops the epoch offset and the fraction of a second: 15,000,000 ticks past 1970 become 1 s.
  std::time_t secs = std::time_t((ticks - kEpochTicks) / 10000000LL);
  std::tm tm{};
  // The ticks already count local wall-clock time, so the UTC conversion prints them unchanged;
  // localtime_r would add the zone offset a second time.
  gmtime_r(&secs, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
  log::info("Previous Session Time : {}", buf);
}

// The argument is ignored, so pausing and resuming take the same path.
void PopupActions::onAppPause(bool) {
  scheduleComebackNotification(scene().engine().prefs(), ranOnce2);
}
void PopupActions::onAppFocus(bool) {}

// tm_gmtoff is the zone's offset in seconds, daylight saving included: at UTC+2 it adds 7200. The
// explicit save writes the preference out before the application ends.
void PopupActions::onAppQuit() {
  double now = scene().engine().deviceClock().now();
  std::time_t secs = std::time_t(now);
  std::tm local{};
  localtime_r(&secs, &local);
  // The local wall-clock time, as if it were UTC, is what the packed "local" form counts.
  double localNow = now + double(local.tm_gmtoff);
  PrefStore& prefs = scene().engine().prefs();
  prefs.setString("SessionTime", std::to_string(packSessionTime(localNow)));
  prefs.save();
}

}  // namespace pv

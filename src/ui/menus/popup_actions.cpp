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
void animReport(const std::string& event) {
  if (platform().analytics) platform().analytics->report(event);
}
}  // namespace

void PopupActions::click() {
  if (SoundBank* bank = SoundBank::Instance.get()) bank->PlaySound(bank->click);
}

void PopupActions::swish(int i) {
  if (SoundBank* bank = SoundBank::Instance.get(); bank && int(bank->swish.size()) > i)
    bank->PlaySound(bank->swish[size_t(i)]);
}

void PopupActions::loadWithOverlay(const std::string& sceneName) {
  if (MenuManager* m = MenuManager::Instance.get()) m->ShowLoading();
  scene().engine().loadScene(sceneName);
}

std::optional<int> PopupActions::parsePrice(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  if (text.empty() || text.front() == '-' || text.front() == '+') return std::nullopt;
  int v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return v;
}

std::int64_t PopupActions::packSessionTime(double localSecondsSinceEpoch) {
  // Ticks of 100 ns since 0001-01-01; 621355968000000000 of them lie before 1970. The top two bits
  // carry the kind "local" (2).
  constexpr std::int64_t kEpochTicks = 621355968000000000LL;
  std::int64_t ticks = kEpochTicks + std::int64_t(std::llround(localSecondsSinceEpoch * 1e7));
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
    if (Economy::Gems < settings->FailedCost) {
      BuyGems();
      return;
    }
    eco->SpendGems(settings->FailedCost);
    LevelRecord::LimitAmount(LevelRecord::LimitAmount() + float(settings->ExtraFailedMoves));
    LevelStateMachine::RequestStatus(LevelState::WaitAfterClose);
    object().setActive(false);
  } else if (name == "MenuGameOver" || name == "PlayMain") {
    GoToMap();
  } else if (name == "MenuPlay") {
    startChosenLevel();
  }
}

void PopupActions::startChosenLevel() {
  if (Economy::Lifes <= 0) {
    BuyLifeShop();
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

void PopupActions::CloseMenu() {
  if (SceneObject* parent = object().parent())
    if (auto* m = parent->getComponent<MenuManager>()) m->OnMenuClosed(object());
  click();
  const std::string& name = object().name();
  if (name == "PreFailedBanner") LevelStateMachine::RequestStatus(LevelState::GameOver);
  if (name == "MenuComplete" || name == "MenuGameOver") GoToMap();
  if (scene().name() == "game" && LevelStateMachine::CurrentStatus() == LevelState::Pause)
    LevelStateMachine::RequestStatus(LevelState::WaitAfterClose);
  swish(1);
  object().setActive(false);
}

void PopupActions::Next() {
  click();
  CloseMenu();
}

void PopupActions::GoToMap() {
  click();
  loadWithOverlay("map");
}

void PopupActions::GoToMapAfterWin() {
  if (SoundBank* bank = SoundBank::Instance.get()) bank->PlaySound(bank->coins_rec);
  loadWithOverlay("map");
}

void PopupActions::GoToMapReward() {
  click();
  PrefStore& prefs = scene().engine().prefs();
  if (prefs.getInt("first_bubble_reward") == 0) {
    prefs.setInt("first_bubble_reward", 1);
    scene().engine().loadScene("map");
    return;
  }
  loadWithOverlay("map");
}

void PopupActions::GoToMapNShiel() {
  menuEconomy(scene()).AddShields(1);
  click();
  loadWithOverlay("map");
}

void PopupActions::GoToAttack() {
  click();
  if (MenuManager* m = MenuManager::Instance.get()) m->ShowLoading();
  scene().engine().loadScene(7);
}

void PopupActions::GoToSteal() {
  click();
  if (MenuManager* m = MenuManager::Instance.get()) m->ShowLoading();
  scene().engine().loadScene(6);
}

void PopupActions::GoToMenu() {
  click();
  scene().engine().loadScene("menu");
}

void PopupActions::LoseLifeAndGoMap() {
  menuEconomy(scene()).SpendLife(1);
  GoToMap();
}

void PopupActions::Pause() { LevelStateMachine::RequestStatus(LevelState::Pause); }
void PopupActions::PlayTutorial() { LevelStateMachine::RequestStatus(LevelState::Playing); }

void PopupActions::GoOnFailed() {
  LevelRecord::LimitAmount(LevelRecord::LimitAmount() + 10.f);
  LevelStateMachine::RequestStatus(LevelState::WaitAfterClose);
  object().setActive(false);
}

void PopupActions::RestartLevel() {
  if (Economy::Lifes <= 0) {
    BuyLifeShop();
    return;
  }
  scene().engine().loadScene(scene().name());
}

void PopupActions::BuyGems() {
  click();
  if (MenuManager* m = MenuManager::Instance.get()) m->ShowCurrencyShop();
}

void PopupActions::BuyLifeShop() {
  click();
  if (Economy::Lifes < Economy::CapOfLife)
    if (MenuManager* m = MenuManager::Instance.get()) m->ShowLifeShop();
}

void PopupActions::BuyLife(SceneObject* button) {
  click();
  SceneObject* label = button ? button->findChild("PriceRefill") : nullptr;
  UIText* text = label ? label->getComponent<UIText>() : nullptr;
  std::optional<int> price = text ? parsePrice(text->text) : std::nullopt;
  if (!price) {
    log::error("menus: the life refill price \"{}\" is not a number; nothing bought", text ? text->text : std::string());
    return;
  }
  Economy* eco = &menuEconomy(scene());
  if (Economy::Gems < *price) {
    if (MenuManager* m = MenuManager::Instance.get()) m->ShowCurrencyShop();
    return;
  }
  eco->SpendGems(*price);
  eco->RestoreLifes();
  CloseMenu();
}

void PopupActions::ShowAds() {
  if (object().name() != "PreFailedBanner") CloseMenu();
}

void PopupActions::ShowGameOver() {
  if (SoundBank* bank = SoundBank::Instance.get()) bank->PlaySound(bank->gameOver);
  if (SceneObject* canvas = scene().findAny("Canvas"))
    if (SceneObject* menu = canvas->findChild("MenuGameOver")) menu->setActive(true);
  object().setActive(false);
}

void PopupActions::ShowMenu(SceneObject* menu) {
  if (menu) menu->setActive(true);
}
void PopupActions::ShowLoading(SceneObject* loading) {
  if (loading) loading->setActive(true);
}

void PopupActions::ShowSettings(SceneObject* menuSettings) {
  click();
  if (menuSettings) menuSettings->setActive(!menuSettings->activeSelf());
}

void PopupActions::ShowBuildings(SceneObject*) {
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

void PopupActions::SoundOff(SceneObject* Off) { AudioSwitches::SoundOff(scene(), Off); }
void PopupActions::MusicOff(SceneObject* Off) { AudioSwitches::MusicOff(scene(), Off); }

void PopupActions::NotificationRewardOff(SceneObject* Off) {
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
  prefs.setInt("NotificationReward", Off->activeSelf() ? 1 : 0);
  prefs.save();
}

void PopupActions::NotificationStatusVillageOff(SceneObject*) {
  Economy::notificationStatusVillage = Economy::notificationReward;
  PrefStore& prefs = scene().engine().prefs();
  prefs.setInt("NotificationStatusVillage", Economy::notificationStatusVillage ? 0 : 1);
  prefs.save();
}

void PopupActions::Quit() {
  if (scene().name() != "game") {
    scene().engine().requestQuit();
    return;
  }
  menuEconomy(scene()).AddLife(1);
  GoToMap();
}

void PopupActions::QuitGame() { scene().engine().requestQuit(); }

void PopupActions::Rateus() {
  if (!openWebsite()) log::warn("menus: the website could not be opened");
}

void PopupActions::OnFinished() {
  if (auto* play = object().getComponent<LevelStartPopup>()) play->OnAnimationFinished();
}

void PopupActions::onEnable() {
  if (PlayOnEnable && SoundBank::Instance) swish(0);
  if (finishedAfterSeconds >= 0.f) startRoutine(finishAfter(finishedAfterSeconds));
}

Routine PopupActions::finishAfter(float seconds) {
  co_await RealSeconds{seconds};
  OnFinished();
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
  std::time_t secs = std::time_t((ticks - kEpochTicks) / 10000000LL);
  std::tm tm{};
  gmtime_r(&secs, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
  log::info("Previous Session Time : {}", buf);
}

void PopupActions::onAppPause(bool) {
  ScheduleComebackNotification(scene().engine().prefs(), ranOnce2);
}
void PopupActions::onAppFocus(bool) {}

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

/*
 * Carries out what popups ask for: charging gems and lives, requesting level states, flipping
 * stored settings and loading scenes. Play and CloseMenu pick their behaviour from the name of the
 * object they sit on, so renaming a popup in the scene data changes what they do. Balances are
 * read from InitScript's statics, while payments go through menuEconomy, which supplies an economy
 * if none is there. loadWithOverlay puts up the loading screen before a scene change. The session
 * time written on quit is read back and logged by onStart.
 */
#include "ui/menus/animation_manager.h"

#include <charconv>
#include <cmath>
#include <ctime>

#include "economy/init_script.h"
#include "economy/level_editor_base.h"
#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "engine/store/pref_store.h"
#include "engine/ui/ui_text.h"
#include "level/level_data.h"
#include "level/riddle_schedule.h"
#include "platform/services.h"
#include "play/game_event.h"
#include "services/game_notifications.h"
#include "services/website.h"
#include "sound/sound_base.h"
#include "ui/menus/audio_switches.h"
#include "ui/menus/map_menu_links.h"
#include "ui/menus/menu_economy.h"
#include "ui/menus/menu_manager.h"
#include "ui/menus/menu_play.h"

namespace pv {

namespace {
// Without an analytics service the event is dropped, so callers need no check of their own.
void animReport(const std::string& event) {
  if (platform().analytics) platform().analytics->report(event);
}
}  // namespace

void AnimationManager::click() {
  if (SoundBase* bank = SoundBase::Instance.get()) bank->PlaySound(bank->click);
}

void AnimationManager::swish(int i) {
  // The size check keeps a bank with too few clips silent: swish(1) needs at least two entries.
  if (SoundBase* bank = SoundBase::Instance.get(); bank && int(bank->swish.size()) > i)
    bank->PlaySound(bank->swish[size_t(i)]);
}

// The overlay goes up before the load is asked for. Without a MenuManager the scene still loads,
// just with no overlay.
void AnimationManager::loadWithOverlay(const std::string& sceneName) {
  if (MenuManager* m = MenuManager::Instance.get()) m->ShowLoading();
  scene().engine().loadScene(sceneName);
}

// Turns label text into a whole number, or nothing if a single character is left over: " 120 "
// gives 120, while "120g", "1 200" and blank text give nullopt.
std::optional<int> AnimationManager::parsePrice(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  // from_chars would accept a minus sign for an int, and a negative price would pass the "enough
  // gems" test, so signed text is refused here.
  if (text.empty() || text.front() == '-' || text.front() == '+') return std::nullopt;
  int v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // A number too large for int sets ec, and trailing characters leave end short of the text's end;
  // both count as no price.
  if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return v;
}

// Expects seconds already shifted to local time. For 1.5 it adds 15000000 ticks to the epoch
// count.
std::int64_t AnimationManager::packSessionTime(double localSecondsSinceEpoch) {
  // Ticks of 100 ns since 0001-01-01; 621355968000000000 of them lie before 1970. The top two bits
  // carry the kind "local" (2).
  constexpr std::int64_t kEpochTicks = 621355968000000000LL;
  std::int64_t ticks = kEpochTicks + std::int64_t(std::llround(localSecondsSinceEpoch * 1e7));
  // The mask keeps the count to the low 62 bits so it can't disturb the kind. Kind 2 sets the top
  // bit, so the returned signed value is negative, and its decimal text starts with a minus.
  std::uint64_t packed = (std::uint64_t(ticks) & ((std::uint64_t(1) << 62) - 1)) | (std::uint64_t(2) << 62);
  return std::int64_t(packed);
}

// One handler serves several popups: the out-of-moves banner sells more moves, the game-over menu
// and the main play button go to the map, and the level-start popup starts the level. On an object
// with another name only the click is heard.
void AnimationManager::Play() {
  click();
  const std::string& name = object().name();
  if (name == "PreFailedBanner") {
    LevelEditorBase* settings = LevelEditorBase::THIS.get();
    if (!settings) {
      log::warn("menus: no settings to price more moves");
      return;
    }
    // Fetched before Gems is read, because an economy created here loads the stored belongings
    // first.
    InitScript* eco = &menuEconomy(scene());
    // A balance equal to the cost is enough. With less, the shop opens and the banner stays up, so
    // the player can try again after buying.
    if (InitScript::Gems < settings->FailedCost) {
      BuyGems();
      return;
    }
    eco->SpendGems(settings->FailedCost);
    // The moves are added before the state request, so whatever reacts to WaitAfterClose already
    // sees the raised limit.
    LevelData::LimitAmount(LevelData::LimitAmount() + float(settings->ExtraFailedMoves));
    GameEvent::RequestStatus(GameState::WaitAfterClose);
    object().setActive(false);
  } else if (name == "MenuGameOver" || name == "PlayMain") {
    GoToMap();
  } else if (name == "MenuPlay") {
    startChosenLevel();
  }
}

// Starts the level stored under "OpenLevel", or the riddle scene in its place when the next riddle
// belongs to that level. With no lives left it leads to the life shop and loads nothing.
void AnimationManager::startChosenLevel() {
  if (InitScript::Lifes <= 0) {
    BuyLifeShop();
    return;
  }
  PrefStore& prefs = scene().engine().prefs();
  int n = prefs.getInt("OpenLevel");
  if (std::optional<int> riddle = riddles::nextRiddle(prefs.getInt(riddles::kRiddlesPassedKey, 0))) {
    int level = riddles::levelOfRiddle(*riddle);
    // Both conditions matter: if the next riddle sits at level 20 and the player chose 12, level
    // 12 starts normally. Without a map filling the hook, isLevelOpen answers false and the riddle
    // is skipped.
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

// Tells the parent's manager first, then applies what closing this particular popup means, and
// hides the object last. BuyLife, Next and ShowAds close through here, so an effect added for a
// popup's name applies to them too.
void AnimationManager::CloseMenu() {
  if (SceneObject* parent = object().parent())
    if (auto* m = parent->getComponent<MenuManager>()) m->OnMenuClosed(object());
  click();
  const std::string& name = object().name();
  // Closing the offer of more moves means declining it, so the level is lost.
  if (name == "PreFailedBanner") GameEvent::RequestStatus(GameState::GameOver);
  if (name == "MenuComplete" || name == "MenuGameOver") GoToMap();
  // Leaves the pause only if the state is still Pause; closing a popup in another state must not
  // resume play.
  if (scene().name() == "game" && GameEvent::CurrentStatus() == GameState::Pause)
    GameEvent::RequestStatus(GameState::WaitAfterClose);
  swish(1);
  object().setActive(false);
}

void AnimationManager::Next() {
  click();
  CloseMenu();
}

void AnimationManager::GoToMap() {
  click();
  loadWithOverlay("map");
}

void AnimationManager::GoToMapAfterWin() {
  if (SoundBase* bank = SoundBase::Instance.get()) bank->PlaySound(bank->coins_rec);
  loadWithOverlay("map");
}

// The first call marks the reward as seen and loads the map without the overlay; later calls find
// the mark and use the overlay.
void AnimationManager::GoToMapReward() {
  click();
  PrefStore& prefs = scene().engine().prefs();
  if (prefs.getInt("first_bubble_reward") == 0) {
    prefs.setInt("first_bubble_reward", 1);
    scene().engine().loadScene("map");
    return;
  }
  loadWithOverlay("map");
}

void AnimationManager::GoToMapNShiel() {
  menuEconomy(scene()).AddShields(1);
  click();
  loadWithOverlay("map");
}

void AnimationManager::GoToAttack() {
  click();
  // loadWithOverlay takes a scene name, and this scene is loaded by index, so the overlay is
  // raised by hand.
  if (MenuManager* m = MenuManager::Instance.get()) m->ShowLoading();
  scene().engine().loadScene(7);
}

void AnimationManager::GoToSteal() {
  click();
  if (MenuManager* m = MenuManager::Instance.get()) m->ShowLoading();
  scene().engine().loadScene(6);
}

void AnimationManager::GoToMenu() {
  click();
  scene().engine().loadScene("menu");
}

void AnimationManager::LoseLifeAndGoMap() {
  menuEconomy(scene()).SpendLife(1);
  GoToMap();
}

void AnimationManager::Pause() { GameEvent::RequestStatus(GameState::Pause); }
void AnimationManager::PlayTutorial() { GameEvent::RequestStatus(GameState::Playing); }

// Continues a failed level without charging anything: a fixed 10 moves, unlike the paid path in
// Play, which uses ExtraFailedMoves.
void AnimationManager::GoOnFailed() {
  LevelData::LimitAmount(LevelData::LimitAmount() + 10.f);
  GameEvent::RequestStatus(GameState::WaitAfterClose);
  object().setActive(false);
}

// Needs a life in stock but takes none itself; it simply loads the current scene again by name.
void AnimationManager::RestartLevel() {
  if (InitScript::Lifes <= 0) {
    BuyLifeShop();
    return;
  }
  scene().engine().loadScene(scene().name());
}

void AnimationManager::BuyGems() {
  click();
  if (MenuManager* m = MenuManager::Instance.get()) m->ShowCurrencyShop();
}

void AnimationManager::BuyLifeShop() {
  click();
  // With lives at the cap there is nothing to sell, so only the click happens.
  if (InitScript::Lifes < InitScript::CapOfLife)
    if (MenuManager* m = MenuManager::Instance.get()) m->ShowLifeShop();
}

// Charges the price shown on the button's "PriceRefill" label, so the text in the scene data
// decides the cost. A missing button, label or text component ends like an unreadable price:
// logged, nothing charged.
void AnimationManager::BuyLife(SceneObject* button) {
  click();
  SceneObject* label = button ? button->findChild("PriceRefill") : nullptr;
  UIText* text = label ? label->getComponent<UIText>() : nullptr;
  std::optional<int> price = text ? parsePrice(text->text) : std::nullopt;
  if (!price) {
    log::error("menus: the life refill price \"{}\" is not a number; nothing bought", text ? text->text : std::string());
    return;
  }
  InitScript* eco = &menuEconomy(scene());
  if (InitScript::Gems < *price) {
    if (MenuManager* m = MenuManager::Instance.get()) m->ShowCurrencyShop();
    return;
  }
  // Payment comes before the refill, and the popup closes only after both. A player short of gems
  // has left above with the popup still open.
  eco->SpendGems(*price);
  eco->RestoreLifes();
  CloseMenu();
}

void AnimationManager::ShowAds() {
  // Closing the banner through CloseMenu would request GameOver and end the level, so that one
  // stays open.
  if (object().name() != "PreFailedBanner") CloseMenu();
}

void AnimationManager::ShowGameOver() {
  if (SoundBase* bank = SoundBase::Instance.get()) bank->PlaySound(bank->gameOver);
  if (SceneObject* canvas = scene().findAny("Canvas"))
    if (SceneObject* menu = canvas->findChild("MenuGameOver")) menu->setActive(true);
  // Hidden even when the canvas or its game-over menu is not found.
  object().setActive(false);
}

void AnimationManager::ShowMenu(SceneObject* menu) {
  if (menu) menu->setActive(true);
}
void AnimationManager::ShowLoading(SceneObject* loading) {
  if (loading) loading->setActive(true);
}

void AnimationManager::ShowSettings(SceneObject* menuSettings) {
  click();
  if (menuSettings) menuSettings->setActive(!menuSettings->activeSelf());
}

// Opens the design scene only if the village is marked complete and design levels remain: index 2
// of 3 still opens it, index 3 of 3 falls through to the buildings.
void AnimationManager::ShowBuildings(SceneObject*) {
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

void AnimationManager::SoundOff(SceneObject* Off) { AudioSwitches::SoundOff(scene(), Off); }
void AnimationManager::MusicOff(SceneObject* Off) { AudioSwitches::MusicOff(scene(), Off); }

// The indicator's visibility is the current state: shown means off, so the call turns rewards on
// and hides it.
void AnimationManager::NotificationRewardOff(SceneObject* Off) {
  if (!Off) {
    log::error("menus: notification switch without its off indicator");
    return;
  }
  if (Off->activeSelf()) {
    InitScript::notificationReward = true;
    Off->setActive(false);
  } else {
    InitScript::notificationReward = false;
    Off->setActive(true);
  }
  PrefStore& prefs = scene().engine().prefs();
  // Read after the flip, and inverted with respect to the flag: 1 is stored for off, 0 for on.
  prefs.setInt("NotificationReward", Off->activeSelf() ? 1 : 0);
  prefs.save();
}

// Copies the reward flag instead of toggling, so it must run after NotificationRewardOff to follow
// the new setting. It stores the same inverted value.
void AnimationManager::NotificationStatusVillageOff(SceneObject*) {
  InitScript::notificationStatusVillage = InitScript::notificationReward;
  PrefStore& prefs = scene().engine().prefs();
  prefs.setInt("NotificationStatusVillage", InitScript::notificationStatusVillage ? 0 : 1);
  prefs.save();
}

// Inside a level this gives one life and returns to the map; elsewhere it closes the application.
void AnimationManager::Quit() {
  if (scene().name() != "game") {
    scene().engine().requestQuit();
    return;
  }
  menuEconomy(scene()).AddLife(1);
  GoToMap();
}

void AnimationManager::QuitGame() { scene().engine().requestQuit(); }

void AnimationManager::Rateus() {
  if (!openWebsite()) log::warn("menus: the website could not be opened");
}

void AnimationManager::OnFinished() {
  if (auto* play = object().getComponent<MenuPlay>()) play->OnAnimationFinished();
}

void AnimationManager::onEnable() {
  if (PlayOnEnable && SoundBase::Instance) swish(0);
  // A negative value means no timed finish; 0 still starts the routine.
  if (finishedAfterSeconds >= 0.f) startRoutine(finishAfter(finishedAfterSeconds));
}

Routine AnimationManager::finishAfter(float seconds) {
  co_await RealSeconds{seconds};
  OnFinished();
}

// Reads back what onAppQuit stored, for the log only. An empty value ends quietly, and text that
// is not entirely a number is logged and ignored.
void AnimationManager::onStart() {
  std::string stored = scene().engine().prefs().getString("SessionTime");
  if (stored.empty()) return;
  std::int64_t packed = 0;
  auto [end, ec] = std::from_chars(stored.data(), stored.data() + stored.size(), packed);
  if (ec != std::errc{} || end != stored.data() + stored.size()) {
    log::warn("menus: unreadable \"SessionTime\" {}", stored);
    return;
  }
  constexpr std::int64_t kEpochTicks = 621355968000000000LL;
  // Drops the two kind bits to get the plain tick count back.
  std::int64_t ticks = std::int64_t(std::uint64_t(packed) & ((std::uint64_t(1) << 62) - 1));
  std::time_t secs = std::time_t((ticks - kEpochTicks) / 10000000LL);
  std::tm tm{};
  // The ticks already count local wall-clock time, so gmtime_r prints them unchanged; localtime_r
  // would add the zone offset a second time.
  gmtime_r(&secs, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
  log::info("Previous Session Time : {}", buf);
}

// The argument is ignored, so this runs on pausing and on resuming alike; ranOnce2 is passed along
// with each call.
void AnimationManager::onAppPause(bool) {
  ScheduleComebackNotification(scene().engine().prefs(), ranOnce2);
}
void AnimationManager::onAppFocus(bool) {}

void AnimationManager::onAppQuit() {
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

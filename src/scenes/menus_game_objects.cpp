/*
 * Builds the popups of a level and the pause button, and wires their buttons. addGameMenus puts
 * them on the shared "Canvas" together with a MenuManager and a PauseManager; each popup is
 * assembled by its own helper and then hidden until something activates it. Clicks go to the
 * popup's PopupActions script through checked references, so a handler that outlives its script
 * does nothing. The order of the helpers matters, since the pause screen looks up the settings
 * popup and the purchase confirmation reads the boost shop. addShopAndSettingsMenus is the part
 * that can also be used on another canvas.
 */
#include "scenes/menus_game_objects.h"

#include <string>

#include "art/menu_art.h"
#include "economy/economy.h"
#include "economy/game_settings.h"
#include "economy/life_refill.h"
#include "engine/object/scene_object.h"
#include "engine/render/paint.h"
#include "engine/render/painter.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_build.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "map/art/map_sprites.h"
#include "services/rewarded_video.h"
#include "ui/level/boost_shop.h"
#include "ui/level/status_label.h"
#include "ui/menus/audio_settings_ui.h"
#include "ui/menus/menu_manager.h"
#include "ui/menus/pause_manager.h"
#include "ui/menus/popup_actions.h"
#include "ui/menus/popup_layout.h"

namespace popvale {
using namespace pv;
namespace ui = pv::popupui;

namespace {

/// A click on a popup's button runs one of its script's actions (the script may be gone by then).
std::function<void()> menusAct(PopupActions* script, void (PopupActions::*action)()) {
  Ref<PopupActions> ref(script);
  return [ref, action] {
    if (PopupActions* m = ref.get()) (m->*action)();
  };
}

// Like menusAct, for actions that take an object. The handle is resolved at the click, not when
// the button is built; if it is empty or its object is gone, the action is still called and
// receives null.
std::function<void()> menusActOn(PopupActions* script, void (PopupActions::*action)(SceneObject*),
                                 ObjectHandle arg) {
  Ref<PopupActions> ref(script);
  return [ref, action, arg] {
    if (PopupActions* m = ref.get()) (m->*action)(arg.get());
  };
}

/// On the pause screen: shows the level's main canvas again when the screen closes.
class MenusPauseRestore : public Component {
 public:
  // Copied from the PauseManager when the screen is built. It is empty if the scene had no
  // "Boosts" then, and closing the screen restores nothing.
  ObjectHandle canvasMain;

 protected:
  void onDisable() override {
    // Not while the scene is being torn down: nothing is to be shown again then.
    if (object().destroyed()) return;
    if (SceneObject* c = canvasMain.get()) c->setActive(true);
  }
};

/// A white film screen with a play triangle: the rewarded video's mark. Painted once per run.
const Texture& menusVideoIcon() {
  static Texture t;
  if (t) return t;
  Image img(96, 96);
  Painter p(img);
  p.fillRoundedRect({6.f, 16.f, 84.f, 64.f}, 16.f, Paint::solid(Color::white()));
  // The screen spans 6 to 90 by 16 to 80, so its middle is (48, 48). The triangle reaches 16 above
  // and below that, and its centre of mass lies at x = 46.7, close enough to look centred.
  const Vec2 tri[] = {{38.f, 32.f}, {38.f, 64.f}, {64.f, 48.f}};
  p.fillPolygon(tri, Paint::solid(ui::kOrange));
  t = Texture(std::move(img), "video-icon");
  return t;
}

// Adds one row of the settings popup: a plate, the switch on it and a caption. The click hands the
// switch's "Off" child to the action, so the action can show or hide the mark without searching
// for it. y is the row's offset from the panel's top; the callers step it by 200, which leaves 30
// between plates of 170.
void menusSettingsSwitch(Scene& s, SceneObject& row, const char* name, const char* caption, const Texture& iconTex,
                         PopupActions* script, void (PopupActions::*action)(SceneObject*), float y) {
  UIRect& plate = placeUI(createUIObject(s, std::string(name) + "Plate", &row), {0.5f, 1.f}, {-200.f, y}, {170.f, 170.f});
  auto& plateImg = plate.object().addComponent<UIImage>();
  plateImg.color = Color::hex("#FFE3A8");
  plateImg.cornerRadius = 85.f;
  plateImg.borderWidth = 7.f;
  plateImg.borderColor = ui::kBrown;
  plateImg.raycastTarget = false;

  UIRect& sw = placeUI(createUIObject(s, name, &row), {0.5f, 1.f}, {-200.f, y}, {130.f, 130.f});
  // The first child is the off indicator, drawn over the icon.
  ui::icon(s, sw.object(), "Off", menuart::offSlash(), {0.5f, 0.5f}, {0.f, 0.f}, {150.f, 150.f});
  // Relies on "Off" being the first child, as does the click handler below. A child created before
  // it would be hidden and passed to the action in its place.
  sw.object().child(0)->setActive(false);
  auto& img = sw.object().addComponent<UIImage>();
  img.texture = iconTex;
  sw.object().addComponent<AudioSettingsUI>();
  auto& b = sw.object().addComponent<UIButton>();
  b.onClick.push_back(menusActOn(script, action, sw.object().child(0)->handle()));
  UIText& label = ui::text(s, row, std::string(name) + "Caption", caption, {0.5f, 1.f}, {80.f, y - 30.f}, {340.f, 100.f}, 60.f, ui::kBrown);
  label.align = HAlign::Left;
}

// The numbers are created as empty texts and filled by the components on them. StatusLabel is
// given no setting here, and the objects carrying it ("Lifes", "Gems", "PriceRefill",
// "FailedExtraMoves") differ in their names, so check StatusLabel before renaming one.
void menusAddLifeShop(Scene& s, SceneObject& canvas) {
  ui::Popup p = ui::makePopup(s, canvas, "MenuLifeShop", "More lives", {860.f, 900.f});
  ui::icon(s, *p.panel, "Heart", mapart::MapSprites::heart(), {0.5f, 1.f}, {0.f, -160.f}, {240.f, 240.f});
  UIText& lives = ui::text(s, *p.panel, "Lifes", "", {0.5f, 1.f}, {0.f, -205.f}, {140.f, 90.f}, 76.f, Color::white(), true);
  lives.object().addComponent<StatusLabel>();
  UIText& timer = ui::text(s, *p.panel, "LifeTimer", "", {0.5f, 1.f}, {0.f, -420.f}, {600.f, 70.f}, 48.f, ui::kBrown);
  timer.object().addComponent<LifeRefill>();
  ui::text(s, *p.panel, "Hint", "Refill all your lives now", {0.5f, 1.f}, {0.f, -500.f}, {700.f, 80.f}, 48.f, ui::kBrown);
  // Created without an action, because its click passes the button's own object, whose handle
  // exists only once the button has been made. The handler is added further down.
  UIButton& buy = ui::button(s, *p.panel, "BuyLife", "", {0.5f, 0.f}, {0.f, 90.f}, {520.f, 150.f}, ui::kGreen, {});
  ui::icon(s, buy.object(), "Coin", mapart::MapSprites::coin(), {0.f, 0.5f}, {50.f, 0.f}, {100.f, 100.f});
  UIText& price = ui::text(s, buy.object(), "PriceRefill", "", {0.5f, 0.5f}, {50.f, 4.f}, {320.f, 100.f}, 72.f,
                           Color::white(), true);
  price.object().addComponent<StatusLabel>();
  buy.onClick.push_back(menusActOn(p.script, &PopupActions::buyLife, buy.object().handle()));
  p.root->setActive(false);
}

// Sells nothing itself: it shows the balance and a hint on earning coins, and its OK button runs
// the script's next action.
void menusAddCoinShop(Scene& s, SceneObject& canvas) {
  ui::Popup p = ui::makePopup(s, canvas, "MenuCurrencyShop", "Coins", {860.f, 900.f});
  ui::icon(s, *p.panel, "CoinStack", menuart::coinStack(), {0.5f, 1.f}, {0.f, -150.f}, {260.f, 260.f});
  UIRect& pill = placeUI(createUIObject(s, "Balance", p.panel), {0.5f, 1.f}, {0.f, -410.f}, {420.f, 110.f});
  auto& pillImg = pill.object().addComponent<UIImage>();
  pillImg.color = Color::hex("#FFE3A8");
  pillImg.cornerRadius = 55.f;
  pillImg.borderWidth = 6.f;
  pillImg.borderColor = ui::kBrown;
  pillImg.raycastTarget = false;
  ui::text(s, pill.object(), "Gems", "", {0.5f, 0.5f}, {0.f, 0.f}, {360.f, 90.f}, 64.f, ui::kBrown)
      .object()
      .addComponent<StatusLabel>();
  ui::text(s, *p.panel, "Hint", "Win levels and spin the wheel to earn more coins", {0.5f, 0.f}, {0.f, 230.f},
           {720.f, 130.f}, 46.f, ui::kBrown);
  ui::button(s, *p.panel, "Next", "OK", {0.5f, 0.f}, {0.f, 70.f}, {420.f, 140.f}, ui::kGreen,
             menusAct(p.script, &PopupActions::next));
  p.root->setActive(false);
}

void menusAddSettings(Scene& s, SceneObject& canvas, bool withQuit) {
  ui::Popup p = ui::makePopup(s, canvas, "MenuSettings", "Settings", {860.f, 1060.f});
  menusSettingsSwitch(s, *p.panel, "SoundOn", "Sound", menuart::speaker(), p.script, &PopupActions::soundOff, -170.f);
  menusSettingsSwitch(s, *p.panel, "MusicOn", "Music", menuart::musicNote(), p.script, &PopupActions::musicOff, -370.f);
  // One switch drives both notification kinds: the village ones follow the reward ones.
  menusSettingsSwitch(s, *p.panel, "NotificationOn", "Alerts", menuart::bell(), p.script,
                      &PopupActions::notificationRewardOff, -570.f);
  // Adds a second action to the switch just built, after the reward one. It gets an empty handle,
  // so the "Off" mark is passed to the reward action alone.
  if (SceneObject* n = p.panel->findChild("NotificationOn"))
    if (auto* b = n->getComponent<UIButton>())
      b->onClick.push_back(menusActOn(p.script, &PopupActions::notificationStatusVillageOff, {}));
  // In a level the bottom button quits it; the other variant of the popup offers a rating in the
  // same place.
  if (withQuit)
    ui::button(s, *p.panel, "Quit", "Quit level", {0.5f, 0.f}, {0.f, 80.f}, {460.f, 140.f}, ui::kRed,
               menusAct(p.script, &PopupActions::quit));
  else
    ui::button(s, *p.panel, "Rateus", "Rate us", {0.5f, 0.f}, {0.f, 80.f}, {460.f, 140.f}, ui::kBlue,
               menusAct(p.script, &PopupActions::rateUs));
  p.root->setActive(false);
}

void menusAddPreFailed(Scene& s, SceneObject& canvas) {
  ui::Popup p = ui::makePopup(s, canvas, "PreFailedBanner", "Out of moves!", {880.f, 1060.f});
  ui::text(s, *p.panel, "Offer", "Keep going with", {0.5f, 1.f}, {0.f, -150.f}, {720.f, 80.f}, 54.f, ui::kBrown);
  UIRect& badge = placeUI(createUIObject(s, "MovesBadge", p.panel), {0.5f, 1.f}, {0.f, -250.f}, {300.f, 220.f});
  auto& badgeImg = badge.object().addComponent<UIImage>();
  badgeImg.color = ui::kBlue;
  badgeImg.cornerRadius = 60.f;
  badgeImg.borderWidth = 8.f;
  badgeImg.borderColor = ui::kBrown;
  badgeImg.raycastTarget = false;
  ui::text(s, badge.object(), "FailedExtraMoves", "", {0.5f, 0.5f}, {0.f, 24.f}, {260.f, 120.f}, 100.f, Color::white(), true)
      .object()
      .addComponent<StatusLabel>();
  ui::text(s, badge.object(), "MovesCaption", "moves", {0.5f, 0.f}, {0.f, 16.f}, {260.f, 60.f}, 44.f, Color::white(), true);

  // Read once, while the popup is built: the price is plain text, not a StatusLabel, and does not
  // follow a later change of failedCost. Without a GameSettings object the default of
  // EconomySettings is shown.
  int cost = GameSettings::THIS ? GameSettings::THIS->failedCost : EconomySettings{}.failedCost;
  UIButton& play = ui::button(s, *p.panel, "Play", "", {0.5f, 0.f}, {0.f, 410.f}, {520.f, 150.f}, ui::kGreen,
                              menusAct(p.script, &PopupActions::Play));
  ui::icon(s, play.object(), "Coin", mapart::MapSprites::coin(), {0.f, 0.5f}, {50.f, 0.f}, {100.f, 100.f});
  ui::text(s, play.object(), "Price", std::to_string(cost), {0.5f, 0.5f}, {50.f, 4.f}, {320.f, 100.f}, 72.f,
           Color::white(), true);
  // Or ten more moves for a video watched to the end; a skipped one leaves the offer as it was.
  UIButton& video = ui::button(s, *p.panel, "ShowRewardedAds", "", {0.5f, 0.f}, {0.f, 230.f}, {520.f, 150.f}, ui::kOrange, {});
  // The button needs two handlers because two components take part: the popup's script gets
  // showAds, and the RewardedVideo on the button itself is told to show the video. GetGoOn selects
  // what the video pays for. The caption "+10 moves" is fixed text, so it has to be edited by hand
  // if that reward changes.
  auto& reward = video.object().addComponent<RewardedVideo>();
  reward.currentReward = RewardedAdsType::GetGoOn;
  ui::icon(s, video.object(), "Video", menusVideoIcon(), {0.f, 0.5f}, {40.f, 0.f}, {100.f, 100.f});
  ui::text(s, video.object(), "Caption", "+10 moves", {0.5f, 0.5f}, {50.f, 4.f}, {340.f, 100.f}, 64.f, Color::white(), true);
  Ref<RewardedVideo> rewardRef(&reward);
  video.onClick.push_back(menusAct(p.script, &PopupActions::showAds));
  video.onClick.push_back([rewardRef] {
    if (RewardedVideo* r = rewardRef.get()) r->showRewardedAds();
  });
  ui::button(s, *p.panel, "GiveUp", "Give up", {0.5f, 0.f}, {0.f, 70.f}, {380.f, 120.f}, ui::kRed,
             menusAct(p.script, &PopupActions::closeMenu));
  p.root->setActive(false);
}

void menusAddGameOver(Scene& s, SceneObject& canvas) {
  ui::Popup p = ui::makePopup(s, canvas, "MenuGameOver", "Level failed", {860.f, 960.f});
  ui::icon(s, *p.panel, "Heart", mapart::MapSprites::heart(), {0.5f, 1.f}, {0.f, -160.f}, {240.f, 240.f});
  // Fixed text: the popup only announces the loss and takes no life itself.
  ui::text(s, *p.panel, "LifeLost", "-1", {0.5f, 1.f}, {0.f, -210.f}, {160.f, 90.f}, 76.f, Color::white(), true);
  ui::text(s, *p.panel, "Hint", "You lost a life. Try again?", {0.5f, 1.f}, {0.f, -440.f}, {720.f, 90.f}, 52.f, ui::kBrown);
  ui::button(s, *p.panel, "RestartLevel", "Try again", {0.5f, 0.f}, {0.f, 220.f}, {480.f, 140.f}, ui::kGreen,
             menusAct(p.script, &PopupActions::restartLevel));
  ui::button(s, *p.panel, "GoToMap", "Map", {0.5f, 0.f}, {0.f, 70.f}, {360.f, 120.f}, ui::kBlue,
             menusAct(p.script, &PopupActions::goToMap));
  p.root->setActive(false);
}

void menusAddPause(Scene& s, SceneObject& canvas, PauseManager& pause) {
  ui::Popup p = ui::makePopup(s, canvas, "MenuPause", "Paused", {820.f, 760.f});
  // Resume takes two steps: closeMenu on the popup's script and hidePauseUI on the manager, which
  // is reached through a checked reference.
  Ref<PauseManager> pauseRef(&pause);
  UIButton& resume = ui::button(s, *p.panel, "Resume", "Resume", {0.5f, 1.f}, {0.f, -180.f}, {480.f, 140.f}, ui::kGreen,
                                menusAct(p.script, &PopupActions::closeMenu));
  resume.onClick.push_back([pauseRef] {
    if (PauseManager* m = pauseRef.get()) m->hidePauseUI();
  });
  // However the pause screen closes (Resume, the back key), the level's own buttons come back.
  p.root->addComponent<MenusPauseRestore>().canvasMain = pause.canvasMain;
  pause.pauseMenu = p.root->handle();
  ObjectHandle settings;
  // Finds the popup only if addShopAndSettingsMenus has already run. Otherwise the handle stays
  // empty and showSettings is called with null.
  if (SceneObject* o = s.findAny("MenuSettings")) settings = o->handle();
  ui::button(s, *p.panel, "ShowSettings", "Settings", {0.5f, 1.f}, {0.f, -360.f}, {480.f, 140.f}, ui::kBlue,
             menusActOn(p.script, &PopupActions::showSettings, settings));
  // Leaving from here runs loseLifeAndGoMap, while the "Map" button of the game-over popup runs
  // plain goToMap; the two must not be swapped.
  ui::button(s, *p.panel, "GoToMap", "Map", {0.5f, 1.f}, {0.f, -540.f}, {480.f, 140.f}, ui::kOrange,
             menusAct(p.script, &PopupActions::loseLifeAndGoMap));
  p.root->setActive(false);
}

// Hands the manager the picture and caption objects along with the lists of what to put into them.
// The caption and picture lists share one order, so a new boost needs an entry at the same
// position in both.
void menusAddPurchased(Scene& s, SceneObject& canvas, MenuManager& manager) {
  ui::Popup p = ui::makePopup(s, canvas, "MenuPurchased", "Boost ready!", {820.f, 760.f});
  manager.purchasedImage = &ui::icon(s, *p.panel, "Picture", Texture{}, {0.5f, 1.f}, {0.f, -160.f}, {240.f, 240.f});
  manager.purchasedText = &ui::text(s, *p.panel, "Caption", "", {0.5f, 1.f}, {0.f, -430.f}, {700.f, 90.f}, 54.f, ui::kBrown);
  manager.purchasedCaptions = {"Colour bubble", "Long aim", "Extra bubble"};
  // The confirmation's entries run colour, aim, extra bubble; the boost shop's lists run by type.
  if (auto* shop = s.findObjectOfType<BoostShop>(true)) {
    const BoostType order[] = {BoostType::ColorBallBoost, BoostType::AimBoost, BoostType::ExtraSwitchBallsBoost};
    for (BoostType t : order) {
      // The enum value is the index into the shop's icons. A type beyond the end of that list adds
      // an empty texture instead of being skipped, so the pictures stay aligned with the captions.
      // If there is no BoostShop at all, the picture list stays empty while the captions still
      // number three.
      size_t i = size_t(t);
      manager.purchasedSprites.push_back(i < shop->icons.size() ? shop->icons[i] : Texture{});
    }
  }
  ui::button(s, *p.panel, "Next", "Great!", {0.5f, 0.f}, {0.f, 70.f}, {420.f, 140.f}, ui::kGreen,
             menusAct(p.script, &PopupActions::next));
  p.root->setActive(false);
}

}  // namespace

// Leaves the three popups inactive on the given canvas. withQuit is meant for a canvas inside a
// level, where the settings offer "Quit level" instead of "Rate us".
void addShopAndSettingsMenus(Scene& s, SceneObject& canvas, bool withQuit) {
  menusAddCoinShop(s, canvas);
  menusAddLifeShop(s, canvas);
  menusAddSettings(s, canvas, withQuit);
}

void addGameMenus(Scene& s) {
  // Normally the canvas made for the level error screen. The fallback creates one with the same
  // sorting order, 10, so the menus can also be built in a scene without that screen.
  SceneObject* canvas = s.findAny("Canvas");
  if (!canvas) {
    canvas = &s.createObject("Canvas");
    canvas->addComponent<UIRect>().stretchToParent();
    canvas->addComponent<Canvas>().sortingOrder = 10;
  }
  auto& manager = canvas->addComponent<MenuManager>();

  // The pause button sits in the top-right corner, under the popups.
  UIRect& pauseRect = placeUI(createUIObject(s, "Pause", canvas), {1.f, 1.f}, {-30.f, -170.f}, {130.f, 130.f});
  pauseRect.object().addComponent<UIImage>().texture = menuart::pauseIcon();
  // The pause button is no popup; it carries a script of its own so that its click can run Pause.
  auto& pauseScript = pauseRect.object().addComponent<PopupActions>();
  pauseScript.playOnEnable = false;
  // While paused the pause screen stands in for the boost buttons (the level's main canvas).
  auto& pause = canvas->addComponent<PauseManager>();
  if (SceneObject* boosts = s.findAny("Boosts")) pause.canvasMain = boosts->handle();
  Ref<PauseManager> pauseRef(&pause);
  auto& pauseButton = pauseRect.object().addComponent<UIButton>();
  // A click both runs the script's Pause action and tells the PauseManager to show its screen. The
  // manager learns which popup that is in menusAddPause, through pauseMenu.
  pauseButton.onClick.push_back(menusAct(&pauseScript, &PopupActions::Pause));
  pauseButton.onClick.push_back([pauseRef] {
    if (PauseManager* m = pauseRef.get()) m->showPauseUI();
  });

  menusAddPreFailed(s, *canvas);
  menusAddGameOver(s, *canvas);
  // Has to stay ahead of menusAddPause, which looks up "MenuSettings" for its settings button.
  addShopAndSettingsMenus(s, *canvas, true);
  menusAddPause(s, *canvas, pause);
  menusAddPurchased(s, *canvas, manager);

  // The back key closes the popups that are only looked at (the pause screen, the shops, settings,
  // the boost confirmation); in the level itself it leaves for the map.
  for (const char* name : {"MenuPause", "MenuSettings", "MenuCurrencyShop", "MenuLifeShop", "MenuPurchased"})
    if (SceneObject* popup = canvas->findChild(name))
      popup->addComponent<BackButton>().manager = popup->getComponent<PopupActions>();
}

}  // namespace popvale

/*
 * Builds the map scene's canvas with its menu manager, puts the popups under it, then adds the
 * on-screen buttons that open the shops and settings. A click reaches its script through a
 * captured Ref that is tested first, so nothing happens if the script no longer resolves. The
 * shared popups have to exist before the settings button is built, because that button looks up
 * "MenuSettings" by name once and keeps the handle.
 */
#include "scenes/menus_map_objects.h"

#include "art/menu_art.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_build.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "map/art/map_sprites.h"
#include "scenes/menus_game_objects.h"
#include "ui/menus/level_start_popup.h"
#include "ui/menus/menu_manager.h"
#include "ui/menus/popup_actions.h"
#include "ui/menus/popup_layout.h"

namespace popvale {
using namespace pv;
namespace ui = pv::popupui;

namespace {

void mapMenusAddPlay(Scene& s, SceneObject& canvas) {
  ui::Popup p = ui::makePopup(s, canvas, "MenuPlay", "Level", {860.f, 820.f});
  auto& play = p.root->addComponent<LevelStartPopup>();
  if (SceneObject* title = p.panel->findChild("Ribbon/Title")) play.levelLabel = title->getComponent<UIText>();
  for (int i = 0; i < 3; ++i) {
    float x = float(i - 1) * 200.f;
    // The stars form a shallow arch: x runs -200, 0, 200, and the middle one sits 40 higher, at
    // -170 instead of -210.
    float y = i == 1 ? -170.f : -210.f;
    ui::icon(s, *p.panel, "StarSlot" + std::to_string(i + 1), mapart::MapSprites::starSlot(), {0.5f, 1.f}, {x, y},
             {180.f, 180.f});
    // Added after its slot at the same place and size, so hiding the star leaves the slot showing.
    UIImage& star = ui::icon(s, *p.panel, "Star" + std::to_string(i + 1), mapart::MapSprites::starIcon(), {0.5f, 1.f},
                             {x, y}, {180.f, 180.f});
    play.stars[size_t(i)] = star.object().handle();
  }
  ui::text(s, *p.panel, "Hint", "Free the pets and pop the bubbles!", {0.5f, 1.f}, {0.f, -430.f}, {720.f, 100.f}, 50.f,
           ui::kBrown);
  Ref<PopupActions> ref(p.script);
  ui::button(s, *p.panel, "Play", "Play", {0.5f, 0.f}, {0.f, 80.f}, {480.f, 160.f}, ui::kGreen, [ref] {
    if (PopupActions* m = ref.get()) m->Play();
  });
  // The stars come out once the popup has popped in.
  p.script->finishedAfterSeconds = 0.3f;
  // Switched off last, once the label, stars and button are wired, so the popup stays hidden until
  // it is opened.
  p.root->setActive(false);
}

}  // namespace

void addMapMenus(Scene& s) {
  SceneObject& canvas = s.createObject("Canvas");
  canvas.addComponent<UIRect>().stretchToParent();
  canvas.addComponent<Canvas>().sortingOrder = 10;
  canvas.addComponent<MenuManager>();

  addShopAndSettingsMenus(s, canvas, false);
  mapMenusAddPlay(s, canvas);

  // "+" buttons at the ends of the lives and coins counters open the shops.
  SceneObject& shortcuts = s.createObject("ShopButtons", &canvas);
  shortcuts.addComponent<UIRect>().stretchToParent();
  auto& shopScript = shortcuts.addComponent<PopupActions>();
  // This object holds buttons and is no popup, so playing on enable is turned off.
  shopScript.playOnEnable = false;
  Ref<PopupActions> shopRef(&shopScript);
  ui::button(s, shortcuts, "BuyLifeShop", "+", {0.f, 1.f}, {310.f, -54.f}, {66.f, 66.f}, ui::kGreen, [shopRef] {
    if (PopupActions* m = shopRef.get()) m->buyLifeShop();
  });
  ui::button(s, shortcuts, "BuyGems", "+", {0.5f, 1.f}, {182.f, -54.f}, {66.f, 66.f}, ui::kGreen, [shopRef] {
    if (PopupActions* m = shopRef.get()) m->buyGems();
  });

  UIRect& gear = placeUI(createUIObject(s, "ShowSettings", &canvas), {0.f, 0.f}, {40.f, 200.f}, {150.f, 150.f});
  auto& plate = gear.object().addComponent<UIImage>();
  plate.color = ui::kBlue;
  // 75 is half of the 150 side, which rounds the square plate into a circle.
  plate.cornerRadius = 75.f;
  plate.borderWidth = 7.f;
  plate.borderColor = ui::kBrown;
  ui::icon(s, gear.object(), "Gear", menuart::gear(), {0.5f, 0.5f}, {0.f, 0.f}, {120.f, 120.f});
  auto& script = gear.object().addComponent<PopupActions>();
  script.playOnEnable = false;
  Ref<PopupActions> ref(&script);
  // Keeps its empty default if the lookup below finds no settings popup.
  ObjectHandle settings;
  if (SceneObject* o = s.findAny("MenuSettings")) settings = o->handle();
  gear.object().addComponent<UIButton>().onClick.push_back([ref, settings] {
    if (PopupActions* m = ref.get()) m->showSettings(settings.get());
  });
}

}  // namespace popvale

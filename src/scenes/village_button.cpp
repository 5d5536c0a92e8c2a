/*
 * Builds the round button that leads from a scene to the village, from a plate, a painted icon and
 * a caption. The plate object also carries the popup script, and a press is passed on to that
 * script, which decides what to load. The icon is painted once and shared by later buttons.
 */
#include "scenes/village_button.h"

#include "engine/object/scene_object.h"
#include "engine/render/painter.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_build.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "scenes/placeholder_art.h"
#include "ui/menus/popup_actions.h"
#include "ui/menus/popup_layout.h"

namespace popvale {
using namespace pv;

namespace {
constexpr float kVillageButtonPx = 150.f;

const Texture& villageButtonIcon() {
  // An empty texture tests false, so the first call paints the cottage and later calls return the
  // stored one.
  static Texture t;
  if (t) return t;
  Image img(128, 128);
  Painter p(img);
  const placeholderart::HouseLook look{Color::hex("#FFF1DA"), Color::hex("#EBD3B0"), Color::hex("#E2573E"),
                                       Color::hex("#A8382A"), Color::hex("#8A5A2B"), Color::hex("#8FD3FF")};
  placeholderart::house(p, {64.f, 112.f}, 80.f, 50.f, look);
  t = Texture(std::move(img), "village-button");
  return t;
}
}  // namespace

SceneObject& addVillageButton(Scene& s, SceneObject& canvas, Vec2 anchor, Vec2 pos) {
  UIRect& r = placeUI(createUIObject(s, "ShowBuildings", &canvas), anchor, pos, {kVillageButtonPx, kVillageButtonPx});
  auto& plate = r.object().addComponent<UIImage>();
  plate.color = popupui::kGreen;
  // A corner radius of half the side, 75 of 150, turns the square into a circle.
  plate.cornerRadius = kVillageButtonPx / 2.f;
  plate.borderWidth = 7.f;
  plate.borderColor = popupui::kBrown;
  popupui::icon(s, r.object(), "House", villageButtonIcon(), {0.5f, 0.5f}, {0.f, 4.f}, {124.f, 124.f});
  UIText& caption = popupui::text(s, r.object(), "Caption", "Village", {0.5f, 0.f}, {0.f, -44.f}, {200.f, 56.f}, 44.f,
                                  Color::white(), true);
  caption.outlineColor = popupui::kBrown;

  auto& script = r.object().addComponent<PopupActions>();
  script.playOnEnable = false;
  // The handler holds a Ref and checks it at each press, so a press does nothing once the script
  // is gone.
  Ref<PopupActions> ref(&script);
  r.object().addComponent<UIButton>().onClick.push_back([ref] {
    if (PopupActions* m = ref.get()) m->showBuildings();
  });
  return r.object();
}

}  // namespace popvale

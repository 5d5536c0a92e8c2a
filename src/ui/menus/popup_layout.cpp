/*
 * Assembles popups from generic UI objects and the shared window widgets. makePopup nests the
 * parts: a stretched root with the dim image and the script, a panel inside it, then card, ribbon
 * and close button on the panel. The other helpers add content to a given parent and return the
 * component, so callers can adjust it further.
 */
#include "ui/menus/popup_layout.h"

#include "art/art_kit.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_build.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_pop_in.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "services/open_popups.h"
#include "ui/menus/popup_actions.h"
#include "ui/windows/window_widgets.h"

namespace pv::popupui {

Popup makePopup(Scene& s, SceneObject& parent, const std::string& name, const std::string& title, Vec2 panelSize,
                bool closeButton) {
  Popup p;
  UIRect& rootRect = createUIObject(s, name, &parent);
  rootRect.stretchToParent();
  p.root = &rootRect.object();
  markPopup(*p.root);
  // The dim layer takes every press, so nothing behind an open popup reacts.
  p.root->addComponent<UIImage>().color = Color{0.05f, 0.08f, 0.15f, 0.68f};
  p.script = &p.root->addComponent<PopupActions>();

  UIRect& panelRect = placeUI(createUIObject(s, "Panel", p.root), {0.5f, 0.5f}, {0.f, 20.f}, panelSize);
  p.panel = &panelRect.object();
  // Alpha 0 keeps the panel itself invisible; the card created below supplies the visible face.
  p.panel->addComponent<UIImage>().color = Color{1.f, 1.f, 1.f, 0.f};
  p.panel->addComponent<UIPopIn>();
  // The same card and ribbon as the level-end windows: one look for every popup of the game.
  SceneObject& card = windows::windowCard(s, *p.panel, panelSize);
  if (auto* face = card.getComponent<UIImage>()) face->raycastTarget = false;
  // The ribbon spans 78% of the panel: 780 for a width of 1000.
  windows::windowRibbon(s, *p.panel, title, panelSize.x * 0.78f);

  if (closeButton) {
    PopupActions* script = p.script;
    // The click handler holds a Ref instead of the raw pointer, so a press after the script is
    // gone does nothing.
    Ref<PopupActions> ref(script);
    UIButton& close = button(s, *p.panel, "CloseMenu", "X", {1.f, 1.f}, {-30.f, -30.f}, {120.f, 120.f}, kRed, [ref] {
      if (PopupActions* m = ref.get()) m->closeMenu();
    });
    // Half of the 120 side, which turns the square into a circle.
    if (auto* img = close.object().getComponent<UIImage>()) img->cornerRadius = 60.f;
  }
  return p;
}

UIButton& button(Scene& s, SceneObject& parent, const std::string& name, const std::string& caption, Vec2 anchor,
                 Vec2 pos, Vec2 size, Color color, std::function<void()> action) {
  SceneObject& b = windows::windowButton(s, name, parent, anchor, pos, size, color, art::darken(color, 0.3f), caption,
                                         std::move(action), size.y * 0.5f);
  // An empty caption hides the label, leaving a plain face, for example for an icon.
  if (caption.empty())
    if (SceneObject* label = b.findChild("Label")) label->setActive(false);
  return *b.getComponent<UIButton>();
}

UIText& text(Scene& s, SceneObject& parent, const std::string& name, const std::string& value, Vec2 anchor, Vec2 pos,
             Vec2 size, float fontSize, Color color, bool outlined) {
  UIText& t = windows::windowText(s, name, parent, anchor, pos, size, value, fontSize, color, true);
  if (outlined) {
    t.outlineColor = kBrown;
    t.outlineWidth = 5.f;
  }
  // Text does not take presses, so a label laid over a button leaves the click to the button.
  t.raycastTarget = false;
  return t;
}

UIImage& icon(Scene& s, SceneObject& parent, const std::string& name, const Texture& tex, Vec2 anchor, Vec2 pos,
              Vec2 size) {
  UIRect& r = placeUI(createUIObject(s, name, &parent), anchor, pos, size);
  auto& img = r.object().addComponent<UIImage>();
  img.texture = tex;
  // Icons let presses through for the same reason as labels.
  img.raycastTarget = false;
  return img;
}

}  // namespace pv::popupui

#include "ui/menus/popup_layout.h"

#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_build.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_pop_in.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "ui/menus/animation_manager.h"

namespace pv::popupui {

Popup makePopup(Scene& s, SceneObject& parent, const std::string& name, const std::string& title, Vec2 panelSize,
                bool closeButton) {
  Popup p;
  UIRect& rootRect = createUIObject(s, name, &parent);
  rootRect.stretchToParent();
  p.root = &rootRect.object();
  // The dim layer takes every press, so nothing behind an open popup reacts.
  p.root->addComponent<UIImage>().color = Color{0.05f, 0.08f, 0.15f, 0.68f};
  p.script = &p.root->addComponent<AnimationManager>();

  UIRect& panelRect = placeUI(createUIObject(s, "Panel", p.root), {0.5f, 0.5f}, {0.f, 20.f}, panelSize);
  p.panel = &panelRect.object();
  p.panel->addComponent<UIImage>().color = Color{1.f, 1.f, 1.f, 0.f};
  p.panel->addComponent<UIPopIn>();

  UIRect& shadow = placeUI(createUIObject(s, "Shadow", p.panel), {0.5f, 0.5f}, {0.f, -16.f}, panelSize);
  auto& shadowImg = shadow.object().addComponent<UIImage>();
  shadowImg.color = Color{0.1f, 0.05f, 0.f, 0.45f};
  shadowImg.cornerRadius = 64.f;
  shadowImg.softness = 26.f;
  shadowImg.raycastTarget = false;
  UIRect& face = createUIObject(s, "Face", p.panel);
  face.stretchToParent();
  auto& faceImg = face.object().addComponent<UIImage>();
  faceImg.color = kCream;
  faceImg.cornerRadius = 64.f;
  faceImg.borderWidth = 10.f;
  faceImg.borderColor = kBrown;
  faceImg.raycastTarget = false;

  UIRect& ribbon = placeUI(createUIObject(s, "Ribbon", p.panel), {0.5f, 1.f}, {0.f, 60.f}, {panelSize.x * 0.78f, 140.f});
  auto& ribbonImg = ribbon.object().addComponent<UIImage>();
  ribbonImg.color = kOrange;
  ribbonImg.cornerRadius = 56.f;
  ribbonImg.borderWidth = 8.f;
  ribbonImg.borderColor = kBrown;
  ribbonImg.raycastTarget = false;
  text(s, ribbon.object(), "Title", title, {0.5f, 0.5f}, {0.f, 0.f}, {panelSize.x * 0.7f, 110.f}, 72.f, Color::white(), true);

  if (closeButton) {
    AnimationManager* script = p.script;
    Ref<AnimationManager> ref(script);
    UIButton& close = button(s, *p.panel, "CloseMenu", "X", {1.f, 1.f}, {-30.f, -30.f}, {120.f, 120.f}, kRed, [ref] {
      if (AnimationManager* m = ref.get()) m->CloseMenu();
    });
    if (auto* img = close.object().getComponent<UIImage>()) img->cornerRadius = 60.f;
  }
  return p;
}

UIButton& button(Scene& s, SceneObject& parent, const std::string& name, const std::string& caption, Vec2 anchor,
                 Vec2 pos, Vec2 size, Color color, std::function<void()> action) {
  UIRect& r = placeUI(createUIObject(s, name, &parent), anchor, pos, size);
  auto& img = r.object().addComponent<UIImage>();
  img.color = color;
  img.cornerRadius = size.y * 0.45f;
  img.borderWidth = 7.f;
  img.borderColor = kBrown;
  if (!caption.empty())
    text(s, r.object(), "Caption", caption, {0.5f, 0.5f}, {0.f, 4.f}, {size.x - 40.f, size.y - 24.f}, size.y * 0.5f,
         Color::white(), true);
  auto& b = r.object().addComponent<UIButton>();
  b.onClick.push_back(std::move(action));
  return b;
}

UIText& text(Scene& s, SceneObject& parent, const std::string& name, const std::string& value, Vec2 anchor, Vec2 pos,
             Vec2 size, float fontSize, Color color, bool outlined) {
  UIRect& r = placeUI(createUIObject(s, name, &parent), anchor, pos, size);
  auto& t = r.object().addComponent<UIText>();
  t.text = value;
  t.fontSize = fontSize;
  t.bold = true;
  t.wrap = true;
  t.shrinkToFit = true;
  t.color = color;
  if (outlined) {
    t.outlineColor = kBrown;
    t.outlineWidth = 5.f;
  }
  t.raycastTarget = false;
  return t;
}

UIImage& icon(Scene& s, SceneObject& parent, const std::string& name, const Texture& tex, Vec2 anchor, Vec2 pos,
              Vec2 size) {
  UIRect& r = placeUI(createUIObject(s, name, &parent), anchor, pos, size);
  auto& img = r.object().addComponent<UIImage>();
  img.texture = tex;
  img.raycastTarget = false;
  return img;
}

}  // namespace pv::popupui

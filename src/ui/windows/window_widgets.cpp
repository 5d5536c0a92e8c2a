/*
 * Builds popup windows in code from nested pieces. A canvas holds a full-screen dimmed root, the
 * root holds a centred panel that carries the opening motion, and the panel holds the card on
 * which ribbon, texts and buttons are placed. Each builder returns the object or text that the
 * next step attaches to or changes later. The loading canvas and the reward popup are assembled
 * from the same helpers, and both start hidden.
 */
#include "ui/windows/window_widgets.h"

#include <algorithm>
#include <cmath>

#include "art/boost_art.h"
#include "engine/object/scene_object.h"
#include "engine/render/painter.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_build.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "services/ads_links.h"
#include "services/open_popups.h"
#include "services/reward_icon.h"
#include "ui/screen/popup_window.h"
#include "ui/windows/flow_windows.h"
#include "ui/windows/loading_overlay.h"

namespace pv::windows {
namespace {
constexpr int kWindowsCanvasOrder = 20;     // over the level's shops (15) and notices (10)
constexpr int kLoadingCanvasOrder = 25000;  // over every window, under the rate and ad overlays

// Painted on first use and kept for the life of the process, so later loading canvases share one
// texture.
const Texture& widgetSpinnerTexture() {
  static Texture t;
  if (!t) {
    Image img(160, 160);
    Painter p(img);
    for (int i = 0; i < 10; ++i) {
      // Ten dots sit 36 degrees apart on a circle of radius 58 around the centre of the 160-pixel
      // image.
      float a = float(i) * 2.f * 3.14159265f / 10.f;
      Vec2 c{80.f + 58.f * std::cos(a), 80.f + 58.f * std::sin(a)};
      // Size and opacity grow with i, from radius 8 at alpha 0.25 to radius 17.9 at 0.925, which
      // makes the ring read as a turning trail. The largest dot reaches 75.9 from the centre, so
      // it stays inside the 80-pixel half width.
      p.fillCircle(c, 8.f + float(i) * 1.1f, Paint::solid(Color{1, 1, 1, 0.25f + 0.075f * float(i)}));
    }
    t = Texture(std::move(img), "loading-spinner");
  }
  return t;
}
const Texture& widgetCoinTexture() {
  static Texture t;
  if (!t) t = Texture(art::paintCoin(), "window-coin");
  return t;
}
}  // namespace

SceneObject& buildWindowsCanvas(Scene& s, int sortingOrder, const std::string& name) {
  SceneObject& canvas = s.createObject(name);
  canvas.addComponent<UIRect>().stretchToParent();
  canvas.addComponent<Canvas>().sortingOrder = sortingOrder;
  return canvas;
}

SceneObject& buildWindowsCanvas(Scene& s) { return buildWindowsCanvas(s, kWindowsCanvasOrder, "WindowsCanvas"); }

// The root covers the whole canvas with a translucent dim and is returned inactive, so a window
// can be filled with content before anything activates it.
SceneObject& windowRoot(Scene& s, const std::string& name, SceneObject& canvas) {
  UIRect& root = createUIObject(s, name, &canvas);
  root.stretchToParent();
  markPopup(root.object());
  auto& dim = root.object().addComponent<UIImage>();
  dim.color = Color::rgba8(20, 12, 4, 170);
  root.object().setActive(false);
  return root.object();
}

// The motion component sits on the holder, not on the root, so the card and its shadow spin and
// scale while the dim stays still. The returned object is the card, so content added to it moves
// along; the offset shifts the holder and everything in it.
SceneObject& windowPanel(Scene& s, SceneObject& root, Vec2 size, Vec2 offset) {
  UIRect& holder = placeUI(createUIObject(s, "Panel", &root), {0.5f, 0.5f}, offset, size);
  holder.object().addComponent<PopupWindow>();
  return windowCard(s, holder.object(), size);
}

SceneObject& windowCard(Scene& s, SceneObject& holder, Vec2 size) {
  // The shadow is created before the card so that the card covers it, leaving only the shifted,
  // softened edge visible.
  UIRect& shadow = placeUI(createUIObject(s, "Shadow", &holder), {0.5f, 0.5f}, {0, -18}, size);
  auto& shade = shadow.object().addComponent<UIImage>();
  shade.color = Color::rgba8(0, 0, 0, 110);
  shade.cornerRadius = 64;
  shade.softness = 34;
  shade.raycastTarget = false;
  UIRect& card = placeUI(createUIObject(s, "Card", &holder), {0.5f, 0.5f}, {0, 0}, size);
  auto& bg = card.object().addComponent<UIImage>();
  bg.color = kCream;
  bg.cornerRadius = 64;
  bg.borderWidth = 10;
  bg.borderColor = kEdge;
  return card.object();
}

// Walks the whole subtree, the given object included, and stops images from catching presses
// unless their own object has a button. Children of a button are visited too, so an image inside
// one also lets presses through while the button's own image still catches them.
void windowLetPressesThrough(SceneObject& root) {
  if (auto* img = root.getComponent<UIImage>(); img && !root.getComponent<UIButton>()) img->raycastTarget = false;
  for (SceneObject* c : root.children()) windowLetPressesThrough(*c);
}

UIText& windowRibbon(Scene& s, SceneObject& panel, const std::string& title, float width) {
  // Anchored to the middle of the panel's top edge and shifted by 60, so the ribbon straddles that
  // edge.
  UIRect& ribbon = placeUI(createUIObject(s, "Ribbon", &panel), {0.5f, 1.f}, {0, 60}, {width, 130});
  auto& rib = ribbon.object().addComponent<UIImage>();
  rib.color = Color::hex("#FF8A3D");
  // Half of the ribbon's height of 130, which rounds its ends into half circles.
  rib.cornerRadius = 65;
  rib.borderWidth = 8;
  rib.borderColor = Color::hex("#C9561A");
  rib.raycastTarget = false;
  UIRect& label = createUIObject(s, "Title", &ribbon.object());
  label.stretchToParent();
  auto& t = label.object().addComponent<UIText>();
  t.text = title;
  t.fontSize = 68;
  t.bold = true;
  t.shrinkToFit = true;
  t.minFontSize = 30;
  t.color = Color::white();
  t.outlineColor = Color::hex("#C9561A");
  t.outlineWidth = 5;
  return t;
}

UIText& windowText(Scene& s, const std::string& name, SceneObject& parent, Vec2 anchor, Vec2 pos, Vec2 size,
                   const std::string& text, float fontSize, Color color, bool bold) {
  UIRect& r = placeUI(createUIObject(s, name, &parent), anchor, pos, size);
  auto& t = r.object().addComponent<UIText>();
  t.text = text;
  t.fontSize = fontSize;
  t.color = color;
  t.bold = bold;
  t.wrap = true;
  t.shrinkToFit = true;
  // Long text may shrink to half its nominal size: 56 goes down to 28 at the least.
  t.minFontSize = fontSize * 0.5f;
  return t;
}

SceneObject& windowButton(Scene& s, const std::string& name, SceneObject& parent, Vec2 anchor, Vec2 pos, Vec2 size,
                          Color fill, Color edge, const std::string& caption, std::function<void()> action,
                          float fontSize) {
  UIRect& r = placeUI(createUIObject(s, name, &parent), anchor, pos, size);
  auto& img = r.object().addComponent<UIImage>();
  img.color = fill;
  // Half the height gives round ends whatever the size: a button 130 high gets a radius of 65.
  img.cornerRadius = size.y * 0.5f;
  img.borderWidth = 7;
  img.borderColor = edge;
  // The button keeps the action for as long as it exists, so whatever the action captures must
  // stay valid or be checked when it runs.
  r.object().addComponent<UIButton>().onClick.push_back(std::move(action));
  UIRect& l = createUIObject(s, "Label", &r.object());
  l.stretchToParent();
  auto& t = l.object().addComponent<UIText>();
  t.text = caption;
  t.fontSize = fontSize;
  t.bold = true;
  t.shrinkToFit = true;
  // Keeps the lower limit from exceeding the requested size: a caption at 20 has a limit of 20,
  // one at 68 has 26.
  t.minFontSize = std::min(26.f, fontSize);
  t.color = Color::white();
  t.outlineColor = edge;
  t.outlineWidth = 4;
  return r.object();
}

// The object names are a contract with the loading overlay code, which looks up "CanvasLoading" in
// the scene, takes its first child as the overlay and searches that for "Spinner". Renaming one,
// or adding another child ahead of "Loading", breaks the lookup.
SceneObject& buildLoadingCanvas(Scene& s) {
  SceneObject& canvas = s.createObject("CanvasLoading");
  canvas.addComponent<UIRect>().stretchToParent();
  canvas.addComponent<Canvas>().sortingOrder = kLoadingCanvasOrder;
  UIRect& overlay = createUIObject(s, "Loading", &canvas);
  overlay.stretchToParent();
  overlay.object().addComponent<UIImage>().color = Color::hex("#2E6FA8");
  overlay.object().addComponent<LoadingOverlay>();
  UIRect& spinner = placeUI(createUIObject(s, "Spinner", &overlay.object()), {0.5f, 0.5f}, {0, 60}, {200, 200});
  auto& sp = spinner.object().addComponent<UIImage>();
  sp.texture = widgetSpinnerTexture();
  sp.raycastTarget = false;
  windowText(s, "LoadingText", overlay.object(), {0.5f, 0.5f}, {0, -120}, {700, 100}, "Loading...", 64,
             Color::white(), true);
  // Hidden until a scene load is requested, which activates this child and leaves the canvas
  // itself alone.
  overlay.object().setActive(false);
  return canvas;
}

SceneObject& buildRewardPopup(Scene& s, SceneObject& canvas, const Texture& lifeIcon) {
  SceneObject& root = windowRoot(s, "RewardPopup", canvas);
  SceneObject& card = windowPanel(s, root, {820, 760});
  windowRibbon(s, card, "Reward!", 560);
  UIRect& iconRect = placeUI(createUIObject(s, "Icon", &card), {0.5f, 0.5f}, {0, 90}, {260, 260});
  auto& icon = iconRect.object().addComponent<UIImage>();
  icon.texture = widgetCoinTexture();
  icon.preserveAspect = true;
  icon.raycastTarget = false;
  UIText& text = windowText(s, "RewardText", card, {0.5f, 0.5f}, {0, -110}, {720, 120}, "", 56, kInk, true);
  auto& reward = root.addComponent<RewardIcon>();
  // Pictures and strings are parallel lists: index 0 is the coin reward and index 1 the life, so
  // both must keep the same order.
  reward.sprites = {widgetCoinTexture(), lifeIcon};
  reward.strings = {"You got coins!", "You got a life!"};
  reward.icon = &icon;
  reward.text = &text;
  auto& window = root.addComponent<RewardWindow>();
  // The button's action goes through a checked reference, so a press after the window is gone does
  // nothing.
  Ref<RewardWindow> self(&window);
  windowButton(s, "CloseMenu", card, {0.5f, 0.f}, {0, 70}, {440, 130}, kGreen, kGreenEdge, "Great!", [self] {
    if (RewardWindow* w = self.get()) w->closeMenu();
  });
  // Registers the popup with the ad links so it can be reached from there. The getter resolves the
  // handle on each call instead of keeping a raw pointer that could outlive the object.
  adsLinks().rewardPopup.set([h = root.handle()] { return h.get(); }, root.handle());
  return root;
}

}  // namespace pv::windows

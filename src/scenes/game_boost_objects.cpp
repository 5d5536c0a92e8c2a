/*
 * Builds the level's boost interface in code: a row of boost buttons on one canvas and, on a
 * higher one, the shop window that sells them. One table of offers feeds both parts, giving each
 * button its type and the shop its icons, titles, descriptions and prices, stored by the numeric
 * value of the boost type. Button callbacks go through Refs to the BoostButton and BoostShop
 * components, which do the actual work. The shop is fully wired before it is switched off, so it
 * starts closed.
 */
#include "scenes/game_boost_objects.h"

#include <string>

#include "art/boost_art.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_build.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_pop_in.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "services/open_popups.h"
#include "ui/level/boost_button.h"
#include "ui/level/boost_shop.h"

namespace popvale {
using namespace pv;

namespace {
// Reference pixels of the 1080×1920 canvas. The buttons sit above the goal icon (up to y 450), low
// enough that a press there never aims (the aim starts above y 640, world y -2.5).
constexpr float kBoostButtonRefPx = 96.f;
// Centre of the buttons, which are 96 high: they cover y 484 to 580, between the goal icon and the
// aiming area.
constexpr float kBoostRowY = 532.f;
constexpr float kBoostFirstX = 118.f;
// Distance between button centres; with buttons 96 wide it leaves a gap of 12.
constexpr float kBoostSpacing = 108.f;
constexpr float kBoostCheckPx = 46.f;
constexpr int kBoostCanvasOrder = 7;
constexpr int kBoostShopCanvasOrder = 15;  // over the notices (10): the shop is what the player looks at
// Shared by the panel and its shadow, so that the two keep the same outline.
constexpr Vec2 kBoostPanelSize{820.f, 980.f};

constexpr Color kBoostBrown = Color::hex("#8A5A2B");
constexpr Color kBoostInk = Color::hex("#5A3A1B");
constexpr Color kBoostOrange = Color::hex("#FF9A1F");
constexpr Color kBoostOrangeEdge = Color::hex("#B85F0A");

// The type does double duty: its numeric value sets the button's place in the row and the index of
// the offer's entries in the shop's lists.
struct BoostOffer {
  BoostType type;
  const char* title;
  const char* description;
  int price;
};

// Adding an entry here adds both a button and a shop entry. A new type also needs a case in
// boostButtonName, or its button is called Boost.
const BoostOffer kBoostOffers[] = {
    {BoostType::ExtraSwitchBallsBoost, "Extra Bubble", "See one more bubble in the queue for the rest of the level.",
     kBoostPriceExtraSwitch},
    {BoostType::ColorBallBoost, "Rainbow Bubble", "Your next bubble matches every colour: it pops any two touching bubbles.",
     kBoostPriceColorBall},
    {BoostType::AimBoost, "Long Aim", "A long aiming line shows every bounce, for the rest of the level.", kBoostPriceAim},
};

const char* boostButtonName(BoostType t) {
  switch (t) {
    case BoostType::ExtraSwitchBallsBoost: return "ExtraSwitchBallsBoost";
    case BoostType::ColorBallBoost: return "ColorBallBoost";
    case BoostType::AimBoost: return "AimBoost";
  }
  return "Boost";
}

// Creates the label without any text and returns it, so the caller can add an outline, bold or
// wrapping. Long text shrinks to stay inside the given size.
UIText& boostText(Scene& s, const char* name, SceneObject& parent, Vec2 pos, Vec2 size, float fontSize, Color color) {
  UIRect& r = placeUI(createUIObject(s, name, &parent), {0.5f, 0.5f}, pos, size);
  auto& t = r.object().addComponent<UIText>();
  t.fontSize = fontSize;
  t.color = color;
  t.shrinkToFit = true;
  return t;
}

// Pictures are decoration: with raycastTarget off, a press on an icon, a check mark or the coin
// reaches the button beneath instead of stopping at the picture.
UIImage& boostPicture(Scene& s, const char* name, SceneObject& parent, Vec2 pos, Vec2 size, const Texture& tex) {
  UIRect& r = placeUI(createUIObject(s, name, &parent), {0.5f, 0.5f}, pos, size);
  auto& img = r.object().addComponent<UIImage>();
  img.texture = tex;
  img.raycastTarget = false;
  return img;
}

void addBoostButton(Scene& s, SceneObject& canvas, BoostType type, float x) {
  UIRect& r = createUIObject(s, boostButtonName(type), &canvas);
  // Both anchors sit on the canvas's bottom left corner, so the position is measured from there
  // and sizeDelta is the button's full size.
  r.anchorMin = r.anchorMax = {0.f, 0.f};
  r.pivot = {0.5f, 0.5f};
  r.anchoredPosition = {x, kBoostRowY};
  r.sizeDelta = {kBoostButtonRefPx, kBoostButtonRefPx};
  SceneObject& o = r.object();
  o.addComponent<UIImage>().texture = BoostArt::sprite("boost_button");
  boostPicture(s, "Icon", o, {0.f, 2.f}, {kBoostButtonRefPx * 0.66f, kBoostButtonRefPx * 0.66f}, BoostArt::sprite(BoostArt::iconName(type)));
  // The offset is 0.34 × 96, about 32.6 to the right and up. With half its own size of 46 added,
  // the mark reaches 55.6 from the centre and overhangs the button's edge at 48 by about 7.6.
  UIImage& check = boostPicture(s, "Check", o, {kBoostButtonRefPx * 0.34f, kBoostButtonRefPx * 0.34f}, {kBoostCheckPx, kBoostCheckPx},
                                BoostArt::sprite("boost_check"));
  check.object().addComponent<UIPopIn>();
  // Starts hidden; the BoostButton receives its handle below and so has the means to show it.
  check.object().setActive(false);

  auto& boost = o.addComponent<BoostButton>();
  boost.boostType = type;
  boost.check = check.object().handle();
  auto& button = o.addComponent<UIButton>();
  // The callback is stored inside the button, so it captures a Ref and tests it at each press
  // rather than holding a plain reference to the component.
  Ref<BoostButton> ref(&boost);
  button.onClick.push_back([ref] {
    if (BoostButton* b = ref.get()) b->onClickBoost();
  });
}

void buildBoostShop(Scene& s) {
  SceneObject& canvas = s.createObject("BoostShopCanvas");
  canvas.addComponent<UIRect>().stretchToParent();
  canvas.addComponent<Canvas>().sortingOrder = kBoostShopCanvasOrder;

  // The window's root dims the level and takes every press, so no shot starts behind the shop.
  UIRect& rootRect = createUIObject(s, "MenuBoostShop", &canvas);
  rootRect.stretchToParent();
  SceneObject& root = rootRect.object();
  markPopup(root);
  root.addComponent<UIImage>().color = Color{0.05f, 0.08f, 0.15f, 0.55f};
  // The shop component sits on the window's root, the same object that is switched off at the end
  // of this function.
  auto& shop = root.addComponent<BoostShop>();

  UIRect& panelRect = placeUI(createUIObject(s, "Panel", &root), {0.5f, 0.5f}, {0.f, 30.f}, kBoostPanelSize);
  SceneObject& panel = panelRect.object();
  // The panel's own image only takes the presses; its shadow and face are drawn by its layers.
  panel.addComponent<UIImage>().color = Color{1.f, 1.f, 1.f, 0.f};
  panel.addComponent<UIPopIn>();
  // Same size as the panel but 14 lower, so the shadow shows along the bottom edge. It ignores
  // presses, as does the face, leaving them to the panel's own transparent image.
  UIRect& shadow = placeUI(createUIObject(s, "Shadow", &panel), {0.5f, 0.5f}, {0.f, -14.f}, kBoostPanelSize);
  auto& shadowImg = shadow.object().addComponent<UIImage>();
  shadowImg.color = Color{0.1f, 0.05f, 0.f, 0.45f};
  shadowImg.cornerRadius = 64.f;
  shadowImg.softness = 24.f;
  shadowImg.raycastTarget = false;
  UIRect& face = createUIObject(s, "Face", &panel);
  face.stretchToParent();
  auto& bg = face.object().addComponent<UIImage>();
  bg.color = Color::hex("#FFF4DC");
  bg.cornerRadius = 64.f;
  bg.borderWidth = 10.f;
  bg.borderColor = kBoostBrown;
  bg.raycastTarget = false;

  // Title ribbon across the top edge.
  UIRect& ribbon = placeUI(createUIObject(s, "Ribbon", &panel), {0.5f, 1.f}, {0.f, 60.f}, {700.f, 140.f});
  auto& ribbonImg = ribbon.object().addComponent<UIImage>();
  ribbonImg.color = kBoostOrange;
  ribbonImg.cornerRadius = 56.f;
  ribbonImg.borderWidth = 8.f;
  ribbonImg.borderColor = kBoostOrangeEdge;
  UIText& title = boostText(s, "Title", ribbon.object(), {0.f, 4.f}, {620.f, 110.f}, 76.f, Color::white());
  title.bold = true;
  title.outlineColor = kBoostOrangeEdge;
  title.outlineWidth = 5.f;

  boostPicture(s, "Sunburst", panel, {0.f, 170.f}, {520.f, 520.f}, BoostArt::sprite("sunburst")).color =
      Color::hex("#FFE08A").withAlpha(0.9f);
  // Only a starting picture: the shop gets a pointer to this image below, along with one icon for
  // each offer.
  UIImage& icon = boostPicture(s, "Icon", panel, {0.f, 170.f}, {300.f, 300.f}, BoostArt::sprite("boost_icon_extra"));
  icon.preserveAspect = true;

  // Wrapping is on because the descriptions are full sentences; the title and price stay on one
  // line.
  UIText& description = boostText(s, "Description", panel, {0.f, -110.f}, {700.f, 190.f}, 50.f, kBoostInk);
  description.wrap = true;

  UIRect& buyRect = placeUI(createUIObject(s, "BuyBoost", &panel), {0.5f, 0.5f}, {0.f, -330.f}, {480.f, 150.f});
  SceneObject& buy = buyRect.object();
  auto& buyImg = buy.addComponent<UIImage>();
  buyImg.color = kBoostOrange;
  buyImg.cornerRadius = 75.f;
  buyImg.borderWidth = 8.f;
  buyImg.borderColor = kBoostOrangeEdge;
  boostPicture(s, "Coin", buy, {-150.f, 0.f}, {100.f, 100.f}, BoostArt::sprite("coin"));
  // Moved 45 to the right of the button's centre to make room for the coin, whose centre is 150 to
  // the left.
  UIText& price = boostText(s, "Price", buy, {45.f, 2.f}, {280.f, 110.f}, 80.f, Color::white());
  price.bold = true;
  price.outlineColor = kBoostOrangeEdge;
  price.outlineWidth = 5.f;
  // One Ref serves both the buy and the close button.
  Ref<BoostShop> ref(&shop);
  buy.addComponent<UIButton>().onClick.push_back([ref] {
    if (BoostShop* sh = ref.get()) sh->buyBoost();
  });

  // Tied to the panel's top right corner and pushed 36 outwards on both axes, so it stays on the
  // corner if the panel size changes.
  UIRect& closeRect = placeUI(createUIObject(s, "CloseMenu", &panel), {1.f, 1.f}, {36.f, 36.f}, {120.f, 120.f});
  closeRect.object().addComponent<UIImage>().texture = BoostArt::sprite("close_button");
  closeRect.object().addComponent<UIButton>().onClick.push_back([ref] {
    if (BoostShop* sh = ref.get()) sh->closeMenu();
  });

  for (const BoostOffer& o : kBoostOffers) {
    const size_t i = size_t(o.type);
    // The four lists grow together, so testing the length of one is enough. An offer whose type
    // has the value 2, coming first, would make each list 3 long, and entries 0 and 1 would stay
    // at their defaults until their own offers fill them. The order of the table therefore does
    // not matter.
    if (shop.icons.size() <= i) {
      shop.icons.resize(i + 1);
      shop.titles.resize(i + 1);
      shop.descriptions.resize(i + 1);
      shop.prices.resize(i + 1);
    }
    shop.icons[i] = BoostArt::sprite(BoostArt::iconName(o.type));
    shop.titles[i] = o.title;
    shop.descriptions[i] = o.description;
    shop.prices[i] = o.price;
  }
  // These four widgets are descendants of the shop's own root. Replacing or destroying one of them
  // elsewhere means updating the shop's field as well.
  shop.icon = &icon;
  shop.title = &title;
  shop.description = &description;
  shop.price = &price;
  root.setActive(false);
}
}  // namespace

// The row's x comes from the type's numeric value, not from the table order: value 0 lands at 118,
// value 1 at 226 and value 2 at 334. Two offers with the same type would cover each other.
void addBoostObjects(Scene& s) {
  SceneObject& canvas = s.createObject("Boosts");
  canvas.addComponent<UIRect>().stretchToParent();
  canvas.addComponent<Canvas>().sortingOrder = kBoostCanvasOrder;
  for (const BoostOffer& o : kBoostOffers)
    addBoostButton(s, canvas, o.type, kBoostFirstX + kBoostSpacing * float(int(o.type)));
  buildBoostShop(s);
}

}  // namespace popvale

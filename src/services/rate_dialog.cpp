/*
 * Builds the rating dialog from code as a tree of UI objects under one tagged canvas root, then
 * animates its stars frame by frame. DesktopRatePopup::show finds the active scene and calls
 * RateDialog::open, which adds the component last; its wake claims Instance and builds the
 * children. Both buttons play the click and end in close(), which destroys the root, and onDestroy
 * then frees Instance for the next showing.
 */
#include "services/rate_dialog.h"

#include <algorithm>
#include <cmath>

#include "art/hud_art.h"
#include "engine/app/engine.h"
#include "engine/core/log.h"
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
#include "services/website.h"
#include "sound/sound_bank.h"

namespace pv {
namespace {
const Color kRateInk = Color::hex("#5B3A1E");
const Color kRateCream = Color::hex("#FFF6E4");

// Silent when there is no sound bank.
void rateClick() {
  if (SoundBank* bank = SoundBank::Instance.get()) bank->playSound(bank->click);
}

const Texture& rateStarTexture() {
  // Painted on first use and shared by the five stars; being static, it also serves later dialogs.
  static Texture t;
  if (!t) t = Texture(art::paintStarIcon(), "rate-star");
  return t;
}

UIText& rateText(UIRect& r, const char* text, float size, Color c, bool bold) {
  auto& t = r.object().addComponent<UIText>();
  t.text = text;
  t.fontSize = size;
  t.color = c;
  t.bold = bold;
  t.shrinkToFit = true;
  // A long text may shrink to half its given size: a button label of 60 goes no lower than 30.
  t.minFontSize = size * 0.5f;
  return t;
}

void rateButton(Scene& s, SceneObject& parent, const char* name, Vec2 pos, Vec2 size, Color fill, Color edge,
                const char* label, std::function<void()> action) {
  UIRect& r = placeUI(createUIObject(s, name, &parent), {0.5f, 0.f}, pos, size);
  auto& img = r.object().addComponent<UIImage>();
  img.color = fill;
  // Half the height as radius gives fully rounded ends: 65 on the 130-high button, 55 on the
  // 110-high one.
  img.cornerRadius = size.y * 0.5f;
  img.borderWidth = 7;
  img.borderColor = edge;
  r.object().addComponent<UIButton>().onClick.push_back(std::move(action));
  UIRect& l = createUIObject(s, "Label", &r.object());
  l.stretchToParent();
  UIText& t = rateText(l, label, 60, Color::white(), true);
  t.outlineColor = edge;
  t.outlineWidth = 4;
}
}  // namespace

void DesktopRatePopup::show() {
  Engine* e = Engine::current();
  Scene* s = e ? e->activeScene() : nullptr;
  if (!s) {
    log::warn("rate popup: no scene to show it in");
    return;
  }
  RateDialog::open(*s);
}

RateDialog& RateDialog::open(Scene& scene) {
  // A dialog that is already up is returned untouched, so its star animation does not start over.
  if (Instance) return *Instance;
  auto& o = scene.createObject(kObjectName);
  markPopup(o);
  // The rect and canvas go on before RateDialog, because its wake builds the children that stretch
  // to this root.
  o.addComponent<UIRect>().stretchToParent();
  o.addComponent<Canvas>().sortingOrder = kSortingOrder;
  return o.addComponent<RateDialog>();
}

void RateDialog::onWake() {
  // A second dialog made without open() removes its object before building anything; the first
  // keeps Instance.
  if (Instance && Instance.get() != this) {
    scene().destroy(&object());
    return;
  }
  Instance = this;
  build();
  log::info("rate popup shown");
}

void RateDialog::onDestroy() {
  // A rejected duplicate passes through here too; the test keeps it from clearing the live
  // dialog's Instance.
  if (Instance.get() == this) Instance = {};
}

void RateDialog::build() {
  Scene& s = scene();
  UIRect& dim = createUIObject(s, "RateBackdrop", &object());
  dim.stretchToParent();
  dim.object().addComponent<UIImage>().color = Color::rgba8(20, 12, 4, 185);

  UIRect& holder = placeUI(createUIObject(s, "RateCard", &object()), {0.5f, 0.5f}, {0, 40}, {860, 880});
  holder.object().addComponent<UIPopIn>().duration = 0.35f;
  UIRect& shadow = placeUI(createUIObject(s, "RateShadow", &holder.object()), {0.5f, 0.5f}, {0, -16}, {860, 880});
  auto& shade = shadow.object().addComponent<UIImage>();
  shade.color = Color::rgba8(0, 0, 0, 110);
  shade.cornerRadius = 60;
  shade.softness = 32;
  shade.raycastTarget = false;
  UIRect& card = placeUI(createUIObject(s, "RatePanel", &holder.object()), {0.5f, 0.5f}, {0, 0}, {860, 880});
  auto& panel = card.object().addComponent<UIImage>();
  panel.color = kRateCream;
  panel.cornerRadius = 60;
  panel.borderWidth = 10;
  panel.borderColor = Color::hex("#E2A45A");

  UIRect& ribbon = placeUI(createUIObject(s, "RateRibbon", &card.object()), {0.5f, 1.f}, {0, 46}, {640, 120});
  auto& rib = ribbon.object().addComponent<UIImage>();
  rib.color = Color::hex("#FF8A3D");
  rib.cornerRadius = 60;
  rib.borderWidth = 8;
  rib.borderColor = Color::hex("#C9561A");
  UIRect& ribText = createUIObject(s, "Label", &ribbon.object());
  ribText.stretchToParent();
  UIText& head = rateText(ribText, "Enjoying Popvale?", 64, Color::white(), true);
  head.outlineColor = Color::hex("#C9561A");
  head.outlineWidth = 5;

  for (int i = 0; i < 5; ++i) {
    // The five stars form an arc: x runs -300, -150, 0, 150, 300 while y is -184, -164, -150,
    // -164, -184, so the middle one sits highest.
    UIRect& st = placeUI(createUIObject(s, "RateStar", &card.object()), {0.5f, 1.f},
                         {-300.f + 150.f * float(i), -150.f - (i == 2 ? 0.f : (i == 1 || i == 3) ? 14.f : 34.f)},
                         {140, 140});
    // The centred pivot makes the star grow from its middle; the shift below is half its height of
    // 140.
    st.pivot = {0.5f, 0.5f};
    st.anchoredPosition.y -= 70;
    auto& img = st.object().addComponent<UIImage>();
    img.texture = rateStarTexture();
    img.raycastTarget = false;
    // Starts at scale zero; onFrame grows it through the handle stored next.
    st.object().setLocalScale({0.f, 0.f});
    stars_.push_back(st.object().handle());
  }

  UIRect& text = placeUI(createUIObject(s, "RateText", &card.object()), {0.5f, 1.f}, {0, -345}, {760, 160});
  UIText& body = rateText(text, "Your stars help other players find the pets. Would you rate the game?", 44, kRateInk, false);
  body.wrap = true;

  // The actions capture `this`, which relies on the buttons living under the dialog's own object.
  rateButton(s, card.object(), "RateNow", {0, 190}, {560, 130}, Color::hex("#4CC35A"), Color::hex("#2E8A3A"),
             "Rate now", [this] { rateNow(); });
  rateButton(s, card.object(), "RateLater", {0, 50}, {400, 110}, Color::hex("#5AA9E6"), Color::hex("#2F6FA8"),
             "Later", [this] { rateLater(); });
}

void RateDialog::onFrame() {
  // Counts real time, so a paused or slowed game clock does not hold the stars back.
  shownFor_ += scene().engine().time().realDeltaTime;
  // The stars pop in one after another once the card has settled, each with a small overshoot.
  for (size_t i = 0; i < stars_.size(); ++i) {
    if (!stars_[i]) continue;
    // Star i starts 0.3 + 0.12 * i seconds in and takes 0.3 s: the last one (i = 4) runs from 0.78
    // s to 1.08 s.
    double t = std::clamp((shownFor_ - 0.3 - 0.12 * double(i)) / 0.3, 0.0, 1.0);
    float k = float(t);
    // The sine term speeds up the middle of the growth: k = 0.5 gives 0.675 and k = 0.9 about
    // 0.997. The scale peaks near 1.002 just before k reaches 1, then rests at exactly 1.
    float scale = k < 1.f ? k * (1.f + 0.35f * std::sin(k * 3.14159f)) : 1.f;
    stars_[i]->setLocalScale({scale, scale});
  }
}

// Closes whatever openWebsite returns, so a missing address is logged and the dialog still goes
// away.
void RateDialog::rateNow() {
  rateClick();
  openWebsite();
  close();
}

void RateDialog::rateLater() {
  rateClick();
  close();
}

void RateDialog::close() { scene().destroy(&object()); }

}  // namespace pv

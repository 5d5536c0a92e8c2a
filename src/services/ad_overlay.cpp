/*
 * Draws the banner and the two advert cards on an object that survives scene loads, following the
 * state held by DesktopAds. A change listener leads to present(), which creates the overlay if
 * needed and calls refresh() to read that state and show or hide the parts. The buttons never
 * change the display themselves; they call DesktopAds. Each frame then advances the overlay's
 * clock and the running rewarded advert, and animates what is visible. When the platform's ads
 * service is another type, the lookup gives null and the overlay shows nothing.
 */
#include "services/ad_overlay.h"

#include <cmath>
#include <string>

#include "engine/app/engine.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_build.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_pop_in.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "platform/ads_desktop.h"
#include "platform/services.h"
#include "services/ad_art.h"
#include "services/open_popups.h"
#include "sound/sound_bank.h"

namespace pv {
namespace {

struct OverlayAdvert {
  const char* title;
  const char* text;
  const char* action;
};
// The row order must match the picture order in adart::picture(), because fillCard() uses one
// index for both. Raising kAdverts without adding a row would leave null texts.
const OverlayAdvert kOverlayAdverts[adart::kAdverts] = {
    {"Build your dream village", "Every coin you pop raises a new building. How far will your village grow?", "Play now"},
    {"Free every pet!", "Pop the bubbles around them and watch the pets fly home.", "Play now"},
    {"Spin the wheel every day", "Coins, shields and raids wait behind every free spin.", "Spin now"},
};
const char* const kOverlayBannerLines[] = {"Pop the bubbles, free the pets!", "Build your village with every coin",
                                           "A free spin waits for you every day"};
constexpr double kOverlayBannerSeconds = 6.0;

const Color kOverlayInk = Color::hex("#3B2A63");
const Color kOverlaySoftInk = Color::hex("#6B5A8E");
const Color kOverlayGreen = Color::hex("#4CC35A");
const Color kOverlayDarkGreen = Color::hex("#2E8A3A");
const Color kOverlayYellow = Color::hex("#FFD23F");

UIRect& overlayRect(Scene& s, const char* name, SceneObject& parent, Vec2 anchor, Vec2 pos, Vec2 size) {
  return placeUI(createUIObject(s, name, &parent), anchor, pos, size);
}

// Leaves raycastTarget at its default, so callers whose shape must let presses through turn it off
// on the returned image.
UIImage& overlayShape(UIRect& r, Color c, float radius, float border = 0, Color borderColor = Color::black()) {
  auto& img = r.object().addComponent<UIImage>();
  img.color = c;
  img.cornerRadius = radius;
  img.borderWidth = border;
  img.borderColor = borderColor;
  return img;
}

// Pictures ignore presses unless asked otherwise. The close cross asks, because its picture is the
// surface of a button.
UIImage& overlayPicture(UIRect& r, const Texture& t, bool catchesPresses = false) {
  auto& img = r.object().addComponent<UIImage>();
  img.texture = t;
  img.raycastTarget = catchesPresses;
  return img;
}

// Text that does not fit shrinks down to half its size, so a title of 64 may go as low as 32.
UIText& overlayText(UIRect& r, const char* text, float size, Color c, bool bold) {
  auto& t = r.object().addComponent<UIText>();
  t.text = text;
  t.fontSize = size;
  t.color = c;
  t.bold = bold;
  t.shrinkToFit = true;
  t.minFontSize = size * 0.5f;
  return t;
}

// The object name "Label" matters: fillCard() finds the action button's text by it.
UIText& overlayLabel(Scene& s, SceneObject& parent, const char* text, float size, Color outline) {
  UIRect& r = createUIObject(s, "Label", &parent);
  r.stretchToParent();
  UIText& t = overlayText(r, text, size, Color::white(), true);
  t.outlineColor = outline;
  t.outlineWidth = 4;
  return t;
}

// With no sound bank present the click is silent and the button's action still runs.
void overlayClick() {
  if (SoundBank* bank = SoundBank::Instance.get()) bank->playSound(bank->click);
}

// Half the height as corner radius makes the ends fully round, for example 75 for a button 150
// tall. The rectangle must therefore have its size before this is called.
UIButton& overlayButton(UIRect& r, Color fill, Color edge, std::function<void()> action) {
  overlayShape(r, fill, r.sizeDelta.y * 0.5f, 7, edge);
  auto& b = r.object().addComponent<UIButton>();
  b.onClick.push_back([action = std::move(action)] {
    overlayClick();
    action();
  });
  return b;
}

// Buttons pass the method they want, and the provider is looked up at the moment of the press, so
// no button keeps a pointer to it.
void overlayDesktopAction(void (DesktopAds::*what)()) {
  if (auto* ads = dynamic_cast<DesktopAds*>(platform().ads.get())) (ads->*what)();
}

}  // namespace

// Null when there is no ads service or when it is of another type; callers take that as nothing to
// show.
DesktopAds* AdOverlay::desktopAds() { return dynamic_cast<DesktopAds*>(platform().ads.get()); }

// The listener captures nothing and finds the engine when it is called. A change reported while no
// engine exists is dropped here, but the next present() reads the whole current state and catches
// up.
void AdOverlay::attach(DesktopAds& ads) {
  ads.setChangeListener([] {
    if (Engine* e = Engine::current()) present(*e);
  });
}

// Creates the overlay on first need. With no active scene it gives up, and a later call tries
// again.
void AdOverlay::present(Engine& engine) {
  if (!desktopAds()) return;
  if (!Instance) {
    Scene* s = engine.activeScene();
    if (!s) return;
    auto& o = s->createObject(kObjectName);
    o.addComponent<UIRect>().stretchToParent();
    o.addComponent<Canvas>().sortingOrder = kSortingOrder;
    o.addComponent<AdOverlay>();  // wakes now, or when the scene's build ends, and refreshes then
    s->dontDestroyOnLoad(&o);
  }
  // During a scene's build the new component has not woken yet, so Instance is still empty here
  // and onWake() does the refresh instead.
  if (Instance) Instance->refresh();
}

// Two present() calls before the first wake can create two overlays. The later one to wake
// destroys its own object and returns before building anything.
void AdOverlay::onWake() {
  if (Instance && Instance.get() != this) {
    scene().destroy(&object());
    return;
  }
  Instance = this;
  build();
  refresh();
}

void AdOverlay::onDestroy() {
  // The check keeps a discarded duplicate from clearing the entry of the overlay that is in use.
  if (Instance.get() == this) Instance = {};
}

// Builds either card. The two share the backdrop, picture, title and text; after that the
// interstitial branch returns early and the rest belongs to the rewarded card. It also fills
// members such as bubbles_ by appending, so it is meant to run once for each card, which the root
// check in card() takes care of.
AdOverlay::Card AdOverlay::buildCard(const char* name, bool rewarded) {
  Scene& s = scene();
  Card card;
  UIRect& root = createUIObject(s, name, &object());
  root.stretchToParent();
  markPopup(root.object());
  card.root = root.object().handle();
  UIRect& backdrop = createUIObject(s, "AdBackdrop", &root.object());
  backdrop.stretchToParent();
  overlayShape(backdrop, Color::rgba8(12, 8, 30, 190), 0);

  UIRect& holder = overlayRect(s, "AdCardHolder", root.object(), {0.5f, 0.5f}, {0, 20}, {900, 1360});
  // The pop-in sits on the holder, so shadow and card grow together while the backdrop stays
  // still.
  holder.object().addComponent<UIPopIn>().duration = 0.35f;
  UIRect& shadow = overlayRect(s, "AdCardShadow", holder.object(), {0.5f, 0.5f}, {0, -18}, {900, 1360});
  UIImage& shade = overlayShape(shadow, Color::rgba8(0, 0, 0, 120), 44);
  shade.softness = 34;
  shade.raycastTarget = false;
  UIRect& body = overlayRect(s, "AdCard", holder.object(), {0.5f, 0.5f}, {0, 0}, {900, 1360});
  overlayShape(body, Color::hex("#FFFDF8"), 44, 6, Color::hex("#E4DAF5"));
  SceneObject& cardObj = body.object();

  UIRect& pic = overlayRect(s, "AdPicture", cardObj, {0.5f, 1.f}, {0, -30}, {float(adart::kPictureW), float(adart::kPictureH)});
  // Picture 0 is a first filling; fillCard() replaces it with the advert that is being shown.
  card.picture = &overlayPicture(pic, adart::picture(0));
  UIRect& badge = overlayRect(s, "AdBadge", cardObj, {0.f, 1.f}, {54, -54}, {84, 46});
  overlayShape(badge, kOverlayYellow, 23, 3, Color::hex("#C99A00")).raycastTarget = false;
  UIRect& badgeText = createUIObject(s, "Label", &badge.object());
  badgeText.stretchToParent();
  overlayText(badgeText, "Ad", 30, Color::hex("#5A3B00"), true);

  UIRect& title = overlayRect(s, "AdTitle", cardObj, {0.5f, 1.f}, {0, -648}, {820, 84});
  card.title = &overlayText(title, "", 64, kOverlayInk, true);
  UIRect& text = overlayRect(s, "AdText", cardObj, {0.5f, 1.f}, {0, -740}, {780, rewarded ? 110.f : 150.f});
  UIText& t = overlayText(text, "", 42, kOverlaySoftInk, false);
  t.wrap = true;
  card.text = &t;

  if (!rewarded) {
    UIRect& action = overlayRect(s, "AdAction", cardObj, {0.5f, 0.f}, {0, 150}, {560, 150});
    overlayButton(action, kOverlayGreen, kOverlayDarkGreen, [] { overlayDesktopAction(&DesktopAds::closeAd); });
    overlayLabel(s, action.object(), "Play now", 70, kOverlayDarkGreen);
    // Kept so that fillCard() can change the label and animate() can make the button pulse.
    action_ = action.object().handle();
    // The store-style rating line of an advert.
    for (int i = 0; i < 5; ++i) {
      UIRect& star = overlayRect(s, "AdStar", cardObj, {0.5f, 1.f}, {-226.f + 52.f * float(i), -910}, {48, 48});
      overlayPicture(star, adart::star());
    }
    UIRect& rating = overlayRect(s, "AdRating", cardObj, {0.5f, 1.f}, {144, -905}, {260, 58});
    overlayText(rating, "4.8  \u00b7  Free", 40, kOverlaySoftInk, true).align = HAlign::Left;
    UIRect& footer = overlayRect(s, "AdFooter", cardObj, {0.5f, 0.f}, {0, 56}, {700, 50});
    overlayText(footer, DesktopAds::kAdvertiser, 30, Color::hex("#A59BBF"), false);
    UIRect& close = overlayRect(s, "CloseAd", cardObj, {1.f, 1.f}, {34, 34}, {110, 110});
    overlayPicture(close, adart::closeIcon(), true);
    close.object().addComponent<UIButton>().onClick.push_back([] {
      overlayClick();
      overlayDesktopAction(&DesktopAds::closeAd);
    });
    return card;
  }

  // The "video": bubbles bob over the picture and a progress bar runs along its foot.
  // Clear of the pets and the ceiling of bubbles in every picture.
  const Vec2 homes[] = {{-250, 105}, {255, 110}, {-330, -215}, {-60, -222}, {320, -218}};
  for (int i = 0; i < 5; ++i) {
    UIRect& b = overlayRect(s, "AdBubble", pic.object(), {0.5f, 0.5f}, homes[i], {90, 90});
    b.pivot = {0.5f, 0.5f};
    // The indices 1, 3, 5, 7 and 9 wrap to 1, 3, 5, 1 and 3, so the five bubbles use three
    // colours.
    overlayPicture(b, adart::bubble(i * 2 + 1));
    // The handles and home positions are appended in step, because animate() reads both lists with
    // the same index.
    bubbles_.push_back(b.object().handle());
    bubbleHomes_.push_back(homes[i]);
  }
  UIRect& track = overlayRect(s, "AdProgress", pic.object(), {0.5f, 0.f}, {0, 0}, {float(adart::kPictureW), 16});
  overlayShape(track, Color::rgba8(20, 10, 40, 110), 0).raycastTarget = false;
  UIRect& fill = createUIObject(s, "AdProgressFill", &track.object());
  fill.stretchToParent();
  UIImage& fillImg = overlayShape(fill, kOverlayYellow, 0);
  fillImg.raycastTarget = false;
  fillImg.fillAmount = 0;
  progressFill_ = &fillImg;

  UIRect& ringRect = overlayRect(s, "AdRing", cardObj, {0.5f, 0.f}, {0, 282}, {220, 220});
  overlayPicture(ringRect, adart::ringTrack());
  UIRect& ringFillRect = createUIObject(s, "AdRingFill", &ringRect.object());
  ringFillRect.stretchToParent();
  UIImage& ringImg = overlayPicture(ringFillRect, adart::ring());
  // The ring fills clockwise from the top over the faint track, and animate() sets how much of it
  // is visible.
  ringImg.fillMethod = FillMethod::Radial360;
  ringImg.fillOrigin = FillOrigin::Top;
  ringImg.fillClockwise = true;
  ringImg.fillAmount = 0;
  ringFill_ = &ringImg;
  UIRect& count = createUIObject(s, "AdCountdown", &ringRect.object());
  count.stretchToParent();
  countdown_ = &overlayText(count, "", 96, kOverlayInk, true);

  UIRect& status = overlayRect(s, "AdStatus", cardObj, {0.5f, 0.f}, {0, 205}, {780, 56});
  status_ = &overlayText(status, "", 38, kOverlaySoftInk, false);

  UIRect& skip = overlayRect(s, "SkipAd", cardObj, {0.5f, 0.f}, {0, 62}, {380, 110});
  overlayButton(skip, Color::hex("#9A93B3"), Color::hex("#6E6790"), [] { overlayDesktopAction(&DesktopAds::skipAd); });
  overlayLabel(s, skip.object(), "Skip", 52, Color::hex("#6E6790"));
  skip_ = skip.object().handle();
  UIRect& collect = overlayRect(s, "CloseAd", cardObj, {0.5f, 0.f}, {0, 62}, {560, 110});
  overlayButton(collect, kOverlayGreen, kOverlayDarkGreen, [] { overlayDesktopAction(&DesktopAds::closeAd); });
  overlayLabel(s, collect.object(), "Collect reward", 50, kOverlayDarkGreen);
  // The collect button shares its place with the skip button and starts hidden; animate() swaps
  // them once the advert has been watched.
  collect.object().setActive(false);
  collect_ = collect.object().handle();
  return card;
}

// Builds just the banner, since the cards wait for card(). The flag also tells refresh() that
// there is something to update.
void AdOverlay::build() {
  if (built_) return;
  built_ = true;
  Scene& s = scene();
  UIRect& banner = createUIObject(s, "AdBanner", &object());
  // The anchors span the parent's full width, so a sizeDelta of 0 across means exactly that width,
  // and 120 is the height.
  banner.setAnchors({0.f, 0.f}, {1.f, 0.f});
  banner.pivot = {0.5f, 0.f};
  banner.anchoredPosition = {0, 0};
  banner.sizeDelta = {0, 120};
  auto& strip = banner.object().addComponent<UIImage>();
  strip.texture = adart::bannerStrip();
  banner_ = banner.object().handle();
  overlayPicture(overlayRect(s, "AdBannerIcon", banner.object(), {0.f, 0.5f}, {24, 0}, {96, 96}), adart::bannerIcon());
  UIRect& tag = overlayRect(s, "AdBadge", banner.object(), {0.f, 0.5f}, {136, 26}, {60, 34});
  overlayShape(tag, kOverlayYellow, 17).raycastTarget = false;
  UIRect& tagText = createUIObject(s, "Label", &tag.object());
  tagText.stretchToParent();
  overlayText(tagText, "Ad", 24, Color::hex("#5A3B00"), true);
  UIRect& line = overlayRect(s, "AdBannerText", banner.object(), {0.f, 0.5f}, {136, -14}, {640, 64});
  UIText& lineText = overlayText(line, kOverlayBannerLines[0], 40, Color::white(), true);
  lineText.align = HAlign::Left;
  lineText.outlineColor = Color::hex("#2A2877");
  lineText.outlineWidth = 3;
  bannerText_ = &lineText;
  UIRect& pill = overlayRect(s, "AdBannerPlay", banner.object(), {1.f, 0.5f}, {-28, 0}, {210, 80});
  overlayShape(pill, kOverlayGreen, 40, 5, kOverlayDarkGreen).raycastTarget = false;
  overlayLabel(s, pill.object(), "Play", 44, kOverlayDarkGreen);
  // Starting hidden makes the first showing a change from off to on, which is what resets the text
  // timer in refresh().
  banner.object().setActive(false);
}

// Returns the member itself, not a copy, and fillCard() depends on that when it compares
// addresses. A fresh card is left inactive so that refresh() can fill it before showing it.
AdOverlay::Card& AdOverlay::card(bool rewarded) {
  // Each card paints a full advert picture: build it when it is first shown, not at launch.
  Card& c = rewarded ? rewarded_ : interstitial_;
  if (!c.root) {
    c = buildCard(rewarded ? "AdRewarded" : "AdInterstitial", rewarded);
    c.root->setActive(false);
  }
  return c;
}

void AdOverlay::fillCard(Card& card, uint64_t serial) {
  // Serials 1, 2, 3 and 4 give adverts 0, 1, 2 and 0. Adding kAdverts - 1 instead of subtracting 1
  // keeps the unsigned value from wrapping below zero: serial 0 gives 2.
  int advert = int((serial + adart::kAdverts - 1) % adart::kAdverts);
  const OverlayAdvert& a = kOverlayAdverts[advert];
  if (card.picture) card.picture->texture = adart::picture(advert);
  if (card.title) card.title->text = a.title;
  if (card.text) card.text->text = a.text;
  // The interstitial alone has an action label that changes with the advert.
  if (&card == &interstitial_ && action_)
    if (SceneObject* label = action_->findChild("Label"))
      if (auto* t = label->getComponent<UIText>()) t->text = a.action;
}

// Sets every part from the provider's current state rather than from what changed, so repeated
// calls with the same state end in the same display.
void AdOverlay::refresh() {
  if (!built_) return;
  DesktopAds* ads = desktopAds();
  if (banner_) {
    bool on = ads && ads->bannerShown();
    if (on) {
      UIRect* r = banner_->getComponent<UIRect>();
      bool top = ads->bannerPosition() == BannerPosition::Top;
      // Moving the banner between top and bottom takes both anchors and pivot. With its position
      // at 0, it then lies flush against the chosen edge.
      r->setAnchors({0.f, top ? 1.f : 0.f}, {1.f, top ? 1.f : 0.f});
      r->pivot = {0.5f, top ? 1.f : 0.f};
    }
    // Must run before setActive(), which would hide the change from off to on. It gives the
    // current line its full six seconds after the banner reappears.
    if (on && !banner_->activeSelf()) bannerSince_ = clock_;
    banner_->setActive(on);
  }
  AdsProvider::Screen screen = ads ? ads->screen() : AdsProvider::Screen::None;
  if (screen != AdsProvider::Screen::None) {
    Card& shown = card(screen == AdsProvider::Screen::Rewarded);
    // The serial changes with a new showing, so the texts and picture are set once for it and not
    // on each refresh.
    if (filledSerial_ != ads->showSerial()) {
      filledSerial_ = ads->showSerial();
      fillCard(shown, filledSerial_);
    }
  }
  // Both cards are set each time, so switching from one kind to the other hides the first. A card
  // that was never needed has no root and is skipped.
  if (interstitial_.root) interstitial_.root->setActive(screen == AdsProvider::Screen::Interstitial);
  if (rewarded_.root) rewarded_.root->setActive(screen == AdsProvider::Screen::Rewarded);
  // Applied at once so that a card does not appear with the countdown or buttons of an earlier
  // showing.
  if (ads) animate(*ads);
}

void AdOverlay::onFrame() {
  DesktopAds* ads = desktopAds();
  if (!ads) return;
  // Real time keeps the countdown and animations independent of any scaling of game time.
  float dt = scene().engine().time().realDeltaTime;
  clock_ += dt;
  // Progress is advanced before animate() reads it, so the display is not a frame behind.
  if (ads->screen() == AdsProvider::Screen::Rewarded) ads->advance(dt);
  animate(*ads);
}

void AdOverlay::animate(const DesktopAds& ads) {
  const float t = float(clock_);
  // A hidden banner does not change its line.
  if (banner_ && banner_->activeSelf() && bannerText_ && clock_ - bannerSince_ >= kOverlayBannerSeconds) {
    bannerSince_ = clock_;
    bannerLine_ = (bannerLine_ + 1) % int(std::size(kOverlayBannerLines));
    bannerText_->text = kOverlayBannerLines[bannerLine_];
  }
  if (ads.screen() == AdsProvider::Screen::Interstitial && action_) {
    // The scale swings between 0.965 and 1.035, about once every 1.6 seconds.
    float pulse = 1.f + 0.035f * std::sin(t * 4.f);
    action_->setLocalScale({pulse, pulse});
  }
  if (ads.screen() != AdsProvider::Screen::Rewarded) return;
  float progress = float(ads.rewardedProgress());
  bool watched = ads.rewardedWatched();
  if (ringFill_) ringFill_->fillAmount = progress;
  if (progressFill_) progressFill_->fillAmount = progress;
  // Rounding up shows 5 for 4.2 seconds left and reaches 0 only at the end. The tiny subtraction
  // keeps rounding noise just above a whole number, such as 5.0000000001, from showing as 6.
  if (countdown_)
    countdown_->text = watched ? "\u2713" : std::to_string(int(std::ceil(ads.rewardedRemaining() - 1e-9)));
  if (status_) status_->text = watched ? "Reward earned!" : "Watch to the end for your reward";
  if (skip_) skip_->setActive(!watched);
  if (collect_) collect_->setActive(watched);
  for (size_t i = 0; i < bubbles_.size(); ++i) {
    if (!bubbles_[i]) continue;
    float k = float(i);
    // Each bubble drifts up to 10 units sideways and 18 up or down. The index shifts the phase so
    // that they do not move in unison.
    Vec2 off{10.f * std::sin(t * 1.3f + k * 2.1f), 18.f * std::sin(t * 2.f + k * 1.7f)};
    // The offset is added to the stored home position, not to the last one, so the bubbles never
    // wander off.
    if (UIRect* r = bubbles_[i]->getComponent<UIRect>()) r->anchoredPosition = bubbleHomes_[i] + off;
  }
}

}  // namespace pv

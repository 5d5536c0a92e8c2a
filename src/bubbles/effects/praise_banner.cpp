/*
 * Runs the banner as a small state machine on game time: Hidden, In, Hold, Out and back to Hidden.
 * show() and hide() change the phase from outside, while onLateFrame() works out the pose from the
 * time since the phase began and moves on when it is over. Every pose goes through apply(), which
 * also remembers it so that an interrupted fade can turn round. addPraiseBanner() builds the
 * objects, and apply() finds them again by the names "Banner" and "Sparkle", so the names must
 * agree in both places.
 */
#include "bubbles/effects/praise_banner.h"

#include <algorithm>
#include <cmath>

#include "bubbles/effects/effect_textures.h"
#include "engine/anim/ease.h"
#include "engine/app/engine.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_build.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"

namespace pv::effects {
namespace {

constexpr Vec2 kRibbonSize{800.f, 220.f};
constexpr Vec2 kBannerAnchor{0.5f, 0.62f};  // over the upper middle of the field
constexpr float kBannerStartScale = 0.3f;
constexpr float kBannerOutGrow = 0.12f;

// Offset from the banner's centre, edge length, and a phase that keeps the sparkles from pulsing
// in step.
struct PraiseSparkle {
  Vec2 at;
  float size;
  float phase;
};
constexpr PraiseSparkle kPraiseSparkles[] = {
    {{-372.f, 92.f}, 76.f, 0.f}, {{360.f, 104.f}, 58.f, 1.7f}, {{-318.f, -92.f}, 50.f, 3.1f}, {{334.f, -84.f}, 66.f, 4.4f}};

// Does not clamp `t`: OutBack goes above 1, and that excess is the overshoot of the scale.
float praiseLerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

double PraiseBanner::now() const { return scene().engine().time().time; }

void PraiseBanner::onWake() {
  // Waking puts only a hidden banner into its hidden pose, so a show() that came earlier is not
  // undone.
  if (phase_ == Phase::Hidden) hide();
}

void PraiseBanner::show() {
  switch (phase_) {
    case Phase::Hidden:
      ++timesShown_;
      fromScale_ = kBannerStartScale;
      fromAlpha_ = 0.f;
      if (auto* c = object().getComponent<Canvas>()) c->setEnabled(true);
      enter(Phase::In);
      apply(fromScale_, fromAlpha_);
      break;
    // Restarting here would keep the banner from ever getting in when calls come faster than
    // `inSeconds`.
    case Phase::In:
      break;
    case Phase::Hold:
      // Only the clock restarts; the pose is already the full one.
      phaseStart_ = now();
      break;
    case Phase::Out:
      // Back from where it is, without a jump.
      fromScale_ = scale_;
      fromAlpha_ = alpha_;
      // The way back takes the whole of `inSeconds`, however little had faded.
      enter(Phase::In);
      break;
  }
}

void PraiseBanner::hide() {
  phase_ = Phase::Hidden;
  apply(kBannerStartScale, 0.f);
  if (auto* c = object().getComponent<Canvas>()) c->setEnabled(false);
}

void PraiseBanner::enter(Phase p) {
  phase_ = p;
  phaseStart_ = now();
}

void PraiseBanner::onLateFrame() {
  if (phase_ == Phase::Hidden) return;
  float t = float(now() - phaseStart_);
  switch (phase_) {
    case Phase::In: {
      // A duration of zero or less counts as finished, which avoids the division and completes the
      // phase in one frame.
      float k = inSeconds > 0.f ? std::clamp(t / inSeconds, 0.f, 1.f) : 1.f;
      // Alpha runs 2.5 times as fast as the scale: it is full at k = 0.4, or 0.12 s of the default
      // 0.3 s, so the overshoot is seen at full opacity.
      apply(praiseLerp(fromScale_, 1.f, ease(Ease::OutBack, k)), praiseLerp(fromAlpha_, 1.f, std::min(1.f, k * 2.5f)));
      if (k >= 1.f) enter(Phase::Hold);
      break;
    }
    case Phase::Hold:
      apply(1.f, 1.f);
      if (t >= holdSeconds) enter(Phase::Out);
      break;
    case Phase::Out: {
      float k = outSeconds > 0.f ? std::clamp(t / outSeconds, 0.f, 1.f) : 1.f;
      // Halfway, at k = 0.5, the scale is 1 + 0.12 * 0.75 = 1.09 and alpha is 1 - 0.25 = 0.75: it
      // swells early and fades late.
      apply(1.f + kBannerOutGrow * ease(Ease::OutQuad, k), 1.f - ease(Ease::InQuad, k));
      if (k >= 1.f) hide();
      break;
    }
    case Phase::Hidden:
      break;
  }
}

void PraiseBanner::apply(float scale, float alpha) {
  // Stored before the lookups, so show() has a pose to return from even if a part is not found.
  scale_ = scale;
  alpha_ = alpha;
  if (auto* group = object().getComponent<CanvasGroup>()) group->alpha = alpha;
  SceneObject* banner = object().findChild("Banner");
  if (!banner) return;
  banner->setLocalScale({scale, scale});
  // The sparkles twinkle while it is up.
  double clock = now();
  int i = 0;
  for (SceneObject* ch : banner->children()) {
    if (ch->name() != "Sparkle") continue;
    // The index counts sparkles alone, so "Ribbon" and "Word" do not shift it; the modulo keeps it
    // inside the table if there are more sparkles than entries.
    const PraiseSparkle& sp = kPraiseSparkles[size_t(i++) % std::size(kPraiseSparkles)];
    // Swings between 0.5 and 1.1 of full size, about once every 0.7 s.
    float pulse = 0.8f + 0.3f * std::sin(float(clock) * 9.f + sp.phase);
    ch->setLocalScale({pulse, pulse});
    // One turn takes 4 s. The remainder is taken in double, before the cast, so a large clock
    // value does not make the rotation jerky.
    ch->setLocalRotation(float(std::fmod(clock * 90.0 + sp.phase * 40.0, 360.0)));
  }
}

SceneObject& addPraiseBanner(Scene& s) {
  SceneObject& root = s.createObject(kPraiseBannerName);
  root.addComponent<Canvas>().sortingOrder = kPraiseCanvasSortingOrder;
  auto& group = root.addComponent<CanvasGroup>();
  // The banner lies over the field, so it must not catch input meant for what is below.
  group.blocksRaycasts = false;
  group.interactable = false;
  group.alpha = 0.f;

  UIRect& banner = placeUI(createUIObject(s, "Banner", &root), kBannerAnchor, {0.f, 0.f}, kRibbonSize);
  UIRect& ribbon = createUIObject(s, "Ribbon", &banner.object());
  ribbon.stretchToParent();
  auto& img = ribbon.object().addComponent<UIImage>();
  img.texture = effectTexture("fx_praise_ribbon");
  img.raycastTarget = false;

  // The band's middle sits a little above the picture's middle (the tails hang lower).
  UIRect& word = createUIObject(s, "Word", &banner.object());
  word.stretchToParent();
  // Insets the stretched rect: on the 800 by 220 ribbon the word gets 560 by 124, and its text
  // shrinks to fit that.
  word.sizeDelta = {-240.f, -96.f};
  word.anchoredPosition = {0.f, 22.f};
  auto& text = word.object().addComponent<UIText>();
  text.text = "Perfect!";
  text.fontSize = 100.f;
  text.bold = true;
  text.shrinkToFit = true;
  text.minFontSize = 40.f;
  text.color = Color::hex("#FFF8E1");
  text.outlineColor = Color::hex("#9C1249");
  text.outlineWidth = 7.f;

  for (const PraiseSparkle& sp : kPraiseSparkles) {
    UIRect& r = placeUI(createUIObject(s, "Sparkle", &banner.object()), {0.5f, 0.5f}, sp.at, {sp.size, sp.size});
    auto& spark = r.object().addComponent<UIImage>();
    spark.texture = effectTexture("spark");
    spark.raycastTarget = false;
  }
  // Added last, when the Canvas, the CanvasGroup and the "Banner" child it looks up are in place.
  root.addComponent<PraiseBanner>();
  return root;
}

}  // namespace pv::effects

/*
 * Builds the score popup and its canvas, and animates the popup from its age alone. Each late
 * frame works out the seconds since the first enable, then either destroys the object or places
 * it, feeding that age to three curves for rise, text scale and opacity. The curves keep no state,
 * so a skipped frame does no harm.
 */
#include "bubbles/effects/score_popup.h"

#include <algorithm>

#include "engine/anim/ease.h"
#include "engine/app/engine.h"
#include "engine/components/camera.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_build.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"

namespace pv::effects {
namespace {

constexpr Vec2 kPopupSize{320.f, 100.f};
constexpr float kPopupFontPx = 56.f;
constexpr float kPopupOutlinePx = 5.f;
constexpr float kPopupStartScale = 0.45f;

// Depth-first search that tests the root before its children, so the first text in child order
// wins; null if there is none.
SceneObject* popupTextObject(SceneObject& root) {
  if (root.getComponent<UIText>()) return &root;
  for (SceneObject* ch : root.children())
    if (SceneObject* o = popupTextObject(*ch)) return o;
  return nullptr;
}

}  // namespace

float ScorePopup::riseAt(float t) const {
  // Written as a negated test so that NaN, like zero or a negative life, skips the division. With
  // the defaults, t = 0.5 gives 90 * (1 - 0.5^3) = 78.75.
  if (!(lifeSeconds > 0.f)) return riseRefPx;
  return riseRefPx * ease(Ease::OutCubic, std::clamp(t / lifeSeconds, 0.f, 1.f));
}

float ScorePopup::scaleAt(float t) const {
  if (!(popSeconds > 0.f) || t >= popSeconds) return 1.f;
  // OutBack passes 1 before settling, so the scale overshoots 1 and then returns to it.
  float k = ease(Ease::OutBack, std::clamp(t / popSeconds, 0.f, 1.f));
  return kPopupStartScale + (1.f - kPopupStartScale) * k;
}

float ScorePopup::alphaAt(float t) const {
  if (t <= fadeAt) return 1.f;
  // With the defaults the span is 0.4 s: at t = 0.8 the eased half is 0.25, leaving alpha 0.75.
  float span = lifeSeconds - fadeAt;
  if (!(span > 0.f)) return 0.f;
  return 1.f - ease(Ease::InQuad, std::clamp((t - fadeAt) / span, 0.f, 1.f));
}

void ScorePopup::onEnable() {
  // A negative start means not yet started; enabling again keeps the original age.
  if (start_ < 0.0) start_ = scene().engine().time().time;
}

void ScorePopup::onLateFrame() {
  float t = float(scene().engine().time().time - start_);
  if (t >= removeAfter) {
    scene().destroy(&object());
    return;
  }
  place(t);
}

void ScorePopup::place(float t) {
  SceneObject& o = object();
  UIRect* rect = o.getComponent<UIRect>();
  Camera* cam = Camera::main(scene());
  // Without a rect or camera this frame changes nothing, and the next one tries again.
  if (!rect || !cam) return;
  if (!rect->canvas()) {
    // Nobody put it on the score canvas: do it here, or it would never be seen.
    SceneObject* canvas = scene().find(kScoreCanvasName);
    if (!canvas) return;
    o.setParent(canvas, true);
    o.setLocalScale({1.f, 1.f});
  }
  // The position is set afresh each frame before the rise is added, so the offset does not
  // accumulate.
  rect->setScreenPosition(cam->worldToScreenPoint(o.position()));
  rect->anchoredPosition.y += riseAt(t);
  // Only a child is scaled; the root keeps scale 1.
  if (SceneObject* text = popupTextObject(o); text && text != &o) {
    float s = scaleAt(t);
    text->setLocalScale({s, s});
  }
  if (auto* group = o.getComponent<CanvasGroup>()) group->alpha = alphaAt(t);
}

ObjectTemplate scorePopupTemplate() {
  return ObjectTemplate{"PopupScore", [](SceneObject& root) {
                          UIRect& r = uiRectOf(root);
                          r.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
                          r.pivot = {0.5f, 0.5f};
                          r.sizeDelta = kPopupSize;
                          auto& group = root.addComponent<CanvasGroup>();
                          group.alpha = 0.f;  // until placed
                          group.blocksRaycasts = false;
                          group.interactable = false;
                          root.addComponent<ScorePopup>();
                          UIRect& tr = createUIObject(root.scene(), "Text", &root);
                          tr.stretchToParent();
                          auto& text = tr.object().addComponent<UIText>();
                          text.fontSize = kPopupFontPx;
                          text.bold = true;
                          text.color = Color::rgba8(255, 61, 130);
                          text.outlineColor = Color::white();
                          text.outlineWidth = kPopupOutlinePx;
                          text.align = HAlign::Center;
                          text.valign = VAlign::Middle;
                        }};
}

SceneObject& addScoreCanvas(Scene& s) {
  // An existing canvas is returned as it stands, without reapplying the settings below.
  if (SceneObject* existing = s.findAny(kScoreCanvasName)) return *existing;
  SceneObject& o = s.createObject(kScoreCanvasName);
  o.addComponent<Canvas>().sortingOrder = kScoreCanvasSortingOrder;
  auto& group = o.addComponent<CanvasGroup>();
  group.blocksRaycasts = false;
  group.interactable = false;
  return o;
}

}  // namespace pv::effects

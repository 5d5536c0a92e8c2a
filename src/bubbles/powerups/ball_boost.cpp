// The colour-boost bubble: the launcher bubble turned into a half-size rainbow bubble that matches
// every colour (Ball::setBoost).
#include "bubbles/ball.h"
#include "bubbles/effects/rainbow_effect.h"
#include "bubbles/match/effect_links.h"
#include "engine/components/sprite_renderer.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"

namespace pv {

namespace {
constexpr float kColorBoostScale = 0.5f;
}  // namespace

void Ball::setBoost(BoostType boostType) {
  SceneObject& o = object();
  o.setTag("Ball");
  // A second colour boost on the same bubble would stack a second rainbow and shrink nothing more.
  if (boostType != BoostType::ColorBallBoost || colorBoost) return;
  if (ObjectTemplate fx = effects::effectTemplate(effects::kRainbowEffectName)) {
    SceneObject& rainbow = scene().instantiate(fx, o.position(), o.rotation(), &o);
    rainbow.setLocalPosition({0.f, 0.f});
  }
  colorBoost = true;
  if (auto* sprite = o.getComponent<SpriteRenderer>())
    sprite->sprite = boosts.empty() ? effects::rainbowBubbleTexture() : boosts.front();
  o.setLocalScale({kColorBoostScale, kColorBoostScale});
}

}  // namespace pv

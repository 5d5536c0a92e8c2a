/*
 * Animates a pet bubble through two tracks of one shared clip, one scaling the sprite's drawn size
 * and one swapping its picture. The first play records the bubble's size and builds the animator;
 * later plays reuse both. Ending an idle switches the animator off and feeds 0 to the same two
 * track functions, which puts size and picture back.
 */
#include "bubbles/powerups/pet_idle.h"

#include <memory>
#include <string>

#include "art/bubble_art.h"
#include "bubbles/ball.h"
#include "bubbles/grid/bubble_texture.h"
#include "engine/anim/animator.h"
#include "engine/components/sprite_renderer.h"
#include "engine/object/scene_object.h"

namespace pv::powerups {
namespace {

constexpr const char* kIdleState = "animal_idle";
constexpr const char* kStillState = "still";

// The drawn size the bubble had before its first idle, kept beside the animator so that every
// idle squashes around the same size and ends on it.
class PetIdleBase : public Component {
 public:
  Vec2 size;
};

bool petIdleIsPet(const ItemKind* k) { return k && k->sprite.rfind("pet_", 0) == 0; }

// Works from the recorded base, not from the current size, so repeated calls do not add up. At
// 0.12 s `v` is 0.07, which makes the width 1.07 times and the height 0.93 times the base; 0 gives
// the base itself.
void petIdleSquash(SceneObject& o, float v) {
  auto* sprite = o.getComponent<SpriteRenderer>();
  auto* base = o.getComponent<PetIdleBase>();
  if (sprite && base) sprite->size = {base->size.x * (1.f + v), base->size.y * (1.f - v)};
}

void petIdleBlink(SceneObject& o, float v) {
  auto* sprite = o.getComponent<SpriteRenderer>();
  Ball* ball = o.getComponent<Ball>();
  const ItemKind* k = ball ? ball->itemKind() : nullptr;
  if (!sprite || !petIdleIsPet(k)) return;
  // The step track gives 0 or 1, so 0.5 separates them: the blink picture shows from 0.55 s to
  // 0.68 s and from 0.8 s to 0.9 s.
  const Texture& want = v > 0.5f ? BubbleArt::sprite(k->sprite + "_blink") : bubbleTextureFor(*k);
  if (!(sprite->sprite == want)) sprite->sprite = want;
}

std::shared_ptr<const AnimClip> petIdleClip() {
  static const std::shared_ptr<const AnimClip> clip = [] {
    AnimClip c(kIdleState, kAnimalIdleSeconds);
    // A soft boing: wider, then taller, then settling.
    c.track("", petIdleSquash,
            {{0.f, 0.f}, {0.12f, 0.07f}, {0.3f, -0.05f}, {0.46f, 0.025f}, {0.6f, 0.f}, {kAnimalIdleSeconds, 0.f}},
            Interp::Smooth);
    // Two quick blinks as it settles.
    c.track("", petIdleBlink, {{0.f, 0.f}, {0.55f, 1.f}, {0.68f, 0.f}, {0.8f, 1.f}, {0.9f, 0.f}}, Interp::Step);
    return std::make_shared<const AnimClip>(std::move(c));
  }();
  return clip;
}

Animator& petIdleAnimator(Ball& ball, SpriteRenderer& sprite) {
  SceneObject& o = ball.object();
  // Returning here also keeps the recorded size: measuring again in mid-squash would make the
  // distorted size the new base.
  if (auto* a = o.getComponent<Animator>()) return *a;
  auto& base = o.addComponent<PetIdleBase>();
  base.size = sprite.worldSize();
  auto& anim = o.addComponent<Animator>();
  anim.addState(kStillState, AnimClip(kStillState, 0.f));
  anim.addState(kIdleState, petIdleClip());
  anim.addTransition(kIdleState, kStillState).atEndOfClip();
  return anim;
}

}  // namespace

void playAnimalIdle(Ball& ball) {
  auto* sprite = ball.object().getComponent<SpriteRenderer>();
  if (!sprite) return;
  Animator& anim = petIdleAnimator(ball, *sprite);
  anim.setEnabled(true);
  anim.Play(kIdleState);
}

void endAnimalIdle(Ball& ball) {
  SceneObject& o = ball.object();
  // Left on, the animator would go on applying the clip over the reset below.
  if (auto* anim = o.getComponent<Animator>()) anim->setEnabled(false);
  petIdleSquash(o, 0.f);
  petIdleBlink(o, 0.f);
}

}  // namespace pv::powerups

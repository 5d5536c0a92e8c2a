/*
 * Builds the effect that frees a pet and flies it to its goal. The template creates a root with
 * sparkles and a cleanup component, plus a child pet whose SmoothMove gets its destination before
 * it starts. On start the pet counts towards the goal and, in Playing, runs a routine that samples
 * two curves by progress. The cleanup on the root polls the sparkles and the pet's `flying()` flag
 * to decide when the whole effect can go.
 */
#include "ui/level/smooth_move.h"

#include <vector>

#include "art/pet_release_art.h"
#include "bubbles/effects/effect_parts.h"
#include "bubbles/match/goal_icon.h"
#include "engine/anim/particle_burst.h"
#include "engine/app/engine.h"
#include "engine/components/sprite_renderer.h"
#include "engine/core/random.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "level/level_record.h"
#include "play/level_state_machine.h"

namespace pv {

namespace {
constexpr float kSmoothMoveDropAt = 0.2f;
// The winged pet is a little wider than a bubble (0.72) so that the wings read at phone size.
constexpr Vec2 kPetReleaseSpriteSize{1.2f, 0.8f};

/// Removes the effect once its sparkles are gone and its pet no longer flies, or at the latest
/// after kPetReleaseMaxSeconds.
class PetReleaseCleanup : public Component {
 protected:
  void onEnable() override {
    // The negative start value marks "not yet enabled", so enabling the effect again does not
    // restart its age.
    if (start_ < 0.0) start_ = scene().engine().time().time;
  }
  void onLateFrame() override {
    const double age = scene().engine().time().time - start_;
    // The age limit is 1 / 0.4 + 0.5 = 3 s, and it overrides both other conditions.
    if (age < double(kPetReleaseMaxSeconds) && (stillSparkling() || petFlying())) return;
    scene().destroy(&object());
  }

 private:
  // Looks for burst components, not live particles: it turns false once the bursts themselves have
  // left the tree.
  bool stillSparkling() const {
    std::vector<ParticleBurst*> bursts;
    object().getComponentsInChildren(bursts, true);
    return !bursts.empty();
  }
  bool petFlying() const {
    std::vector<SmoothMove*> pets;
    object().getComponentsInChildren(pets, true);
    for (SmoothMove* m : pets)
      if (m->flying()) return true;
    return false;
  }
  double start_ = -1.0;
};
}  // namespace

Curve SmoothMove::flightCurveX(Vec2 from, Vec2 to) {
  Curve x({{0.f, from.x}, {kArrival, to.x}});
  x.setTangents(0, 0.f, 0.f);
  x.setTangents(1, 0.f, 0.f);
  return x;
}

Curve SmoothMove::flightCurveY(Vec2 from, Vec2 to) {
  Curve y({{0.f, from.y}, {kArrival, to.y}});
  // The drop key comes in afterwards with a smoothed slope; the ends stay flat.
  y.addKey(kSmoothMoveDropAt, from.y - kDrop);
  // Smoothing touches all keys, so the ends must be flattened after it. From y = 2 to y = 6 the
  // keys are 2 at 0, -2 at 0.2 and 6 at 0.5.
  y.smoothTangents();
  y.setTangents(0, 0.f, 0.f);
  y.setTangents(y.size() - 1, 0.f, 0.f);
  return y;
}

void SmoothMove::onStart() {
  SceneObject& self = object();
  // The `isChildOf` test keeps the effect from being parented to its own descendant.
  if (SceneObject* effect = self.parent())
    if (SceneObject* meshes = scene().find("-Meshes"); meshes && meshes != effect && !meshes->isChildOf(effect))
      effect->setParent(meshes, true);
  // `flying_` stays false on this path, so the cleanup waits for the sparkles alone.
  if (LevelStateMachine::currentStatus() != LevelState::Playing) {
    LevelRecord::addTargetCount(1);
    return;
  }
  startRoutine(flight());
}

Routine SmoothMove::flight() {
  flying_ = true;
  std::vector<SpriteRenderer*> sprites;
  object().getComponentsInChildren(sprites, true);
  for (SpriteRenderer* s : sprites) s->sortingOrder = kFlightSortingOrder;
  LevelRecord::addTargetCount(1);

  const Vec2 from = object().position();
  const Curve x = flightCurveX(from, targetPos);
  const Curve y = flightCurveY(from, targetPos);
  Engine& engine = scene().engine();
  const double start = engine.time().time;
  speed_ = rng().range(kMinSpeed, kMaxSpeed);
  float p = 0.f;
  while (true) {
    // At speed 0.5 the pet arrives after 1 s and the flight ends after 2 s. p may pass 1 in the
    // last step; the curves then hold their final value.
    p = float((engine.time().time - start) * double(speed_));
    progress_ = p;
    object().setPosition({x.evaluate(p), y.evaluate(p)});
    co_await EndOfFrame{};
    if (p >= kEnd) {
      flying_ = false;
      scene().destroy(&object());
      co_return;
    }
  }
}

ObjectTemplate petReleaseEffectTemplate(art::PetKind kind, std::optional<Vec2> targetPos) {
  // Captures by value, so the template can be instantiated after this call has returned.
  return ObjectTemplate{"PetReleaseEffect", [kind, targetPos](SceneObject& root) {
                          root.addComponent<PetReleaseCleanup>();
                          ParticleSettings sparkles = effects::radialBurst(10, 0.6f, 1.8f, 0.35f, 0.7f, 0.12f, 0.22f);
                          sparkles.colorStart = Color::hex("#FFF3B0");
                          sparkles.colorEnd = Color::hex("#FFE58A").withAlpha(0.f);
                          sparkles.drag = 2.f;
                          effects::addBurst(root, "spark", sparkles);

                          SceneObject& pet = root.scene().createObject("Pet", &root);
                          pet.setLocalPosition({0.f, 0.f});
                          auto& sprite = pet.addComponent<SpriteRenderer>();
                          sprite.sprite = art::petReleaseTexture(kind);
                          sprite.size = kPetReleaseSpriteSize;
                          sprite.sortingOrder = effects::kEffectSortingOrder;
                          auto& move = pet.addComponent<SmoothMove>();
                          move.targetPos = targetPos ? *targetPos
                                                     : goalIconWorldPosition(root.scene()).value_or(root.position());
                        }};
}

}  // namespace pv

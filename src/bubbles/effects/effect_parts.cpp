/*
 * Plays short visual effects built from sprites and particle bursts, and clears them away
 * afterwards. The add functions fill an object with parts; each SpriteAnim then notes its start
 * time when enabled and, every late frame, has applySpriteMotion work out size, turn and alpha
 * from the elapsed time alone. EffectAutoRemove on the root polls the tree below it and destroys
 * the object when the parts report finished or its time limit is reached. An animated sprite needs
 * its SpriteRenderer on the same object.
 */
#include "bubbles/effects/effect_parts.h"

#include <algorithm>
#include <cmath>

#include "bubbles/effects/effect_textures.h"
#include "engine/app/engine.h"
#include "engine/components/sprite_renderer.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"

namespace pv::effects {
namespace {

// Kept as double so that callers subtract before narrowing to float; a float clock near 100000 s
// would move in steps of about 8 ms.
double partsNow(const Component& c) { return c.scene().engine().time().time; }

float partsLerp(float a, float b, float t) { return a + (b - a) * t; }

// Runs every frame for every live effect, so it walks the tree without allocating.
bool partsTreeDone(const SceneObject& o) {
  for (const auto& c : o.components()) {
    // Bursts from addBurst remove themselves when done, so a dead component counts as finished.
    if (!c->alive()) continue;
    if (auto* b = dynamic_cast<const ParticleBurst*>(c.get())) {
      if (!b->finished()) return false;
    } else if (auto* a = dynamic_cast<const SpriteAnim*>(c.get())) {
      if (!a->finished()) return false;
    }
  }
  for (const SceneObject* ch : o.children())
    if (!ch->destroyed() && !partsTreeDone(*ch)) return false;
  // A tree without bursts or sprite motions also counts as done.
  return true;
}

}  // namespace

// Growth and fade both start after the delay and overlap, so the later end decides: delay 0,
// growth 0.35 and a fade of 0.25 + 0.35 give 0.6 s.
float SpriteMotion::length() const { return delay + std::max(growSeconds, fadeAt + fadeSeconds); }

void applySpriteMotion(SpriteRenderer& sprite, const SpriteMotion& m, float elapsed, float baseRotation, Color tint) {
  SceneObject& o = sprite.object();
  float t = elapsed - m.delay;
  if (t < 0.f) {
    sprite.color = tint.withAlpha(0.f);
    return;
  }
  if (m.hideAtEnd && elapsed >= m.length()) {
    sprite.color = tint.withAlpha(0.f);
    return;
  }
  // A zero duration jumps straight to the final size and also avoids dividing by zero.
  float g = m.growSeconds > 0.f ? ease(m.sizeEase, std::min(1.f, t / m.growSeconds)) : 1.f;
  // With fadeAt 0.25, fadeSeconds 0.35 and InQuad, t = 0.425 is halfway: the eased value is 0.25,
  // so an alpha going from 1 to 0 stands at 0.75.
  float f = m.fadeSeconds > 0.f ? ease(m.fadeEase, std::clamp((t - m.fadeAt) / m.fadeSeconds, 0.f, 1.f))
                                : (t >= m.fadeAt ? 1.f : 0.f);
  // Eases that overshoot can carry the size below zero, hence the floor; overshoot above sizeTo is
  // let through.
  float side = std::max(0.f, partsLerp(m.sizeFrom, m.sizeTo, g));
  o.setLocalRotation(baseRotation + partsLerp(m.spinFrom, m.spinTo, g));
  // The renderer multiplies by the world scale; dividing it out keeps the size true under a scaled
  // parent such as a grid cell.
  Vec2 sc = o.lossyScale();
  // A scale near zero is replaced by 1 to keep the division finite, and the absolute value keeps a
  // mirrored parent from giving a negative size.
  float sx = std::fabs(sc.x) > 1e-4f ? std::fabs(sc.x) : 1.f;
  float sy = std::fabs(sc.y) > 1e-4f ? std::fabs(sc.y) : 1.f;
  sprite.size = {side / sx, side / sy};
  sprite.color = tint.withAlpha(tint.a * std::clamp(partsLerp(m.alphaFrom, m.alphaTo, f), 0.f, 1.f));
}

void SpriteAnim::onEnable() {
  // Only the first enable sets the start. Enabling again neither restarts the motion nor takes an
  // already turned rotation as the base.
  if (start_ >= 0.0) return;
  start_ = partsNow(*this);
  baseRotation_ = object().localRotation();
  if (auto* sprite = object().getComponent<SpriteRenderer>()) applySpriteMotion(*sprite, motion, 0.f, baseRotation_, tint);
}

void SpriteAnim::onLateFrame() {
  if (done_) return;
  auto* sprite = object().getComponent<SpriteRenderer>();
  if (!sprite) return;
  float elapsed = float(partsNow(*this) - start_);
  applySpriteMotion(*sprite, motion, elapsed, baseRotation_, tint);
  if (elapsed >= motion.length()) {
    // Set after the final state has been applied, so a sprite with hideAtEnd off rests at exactly
    // sizeTo and alphaTo.
    done_ = true;
    if (motion.hideAtEnd) sprite->setEnabled(false);
  }
}

void EffectAutoRemove::onEnable() {
  if (start_ < 0.0) start_ = partsNow(*this);
}

bool EffectAutoRemove::partsDone() const { return partsTreeDone(object()); }

void EffectAutoRemove::onLateFrame() {
  float age = float(partsNow(*this) - start_);
  // The age limit holds even when whenPartsDone is off or a part never finishes.
  if (age >= maxSeconds || (whenPartsDone && partsDone())) scene().destroy(&object());
}

ParticleBurst& addBurst(SceneObject& o, std::string_view texture, const ParticleSettings& s) {
  auto& b = o.addComponent<ParticleBurst>();
  b.settings = s;
  b.texture = particleTexture(texture);
  b.sortingOrder = kEffectSortingOrder;
  // Removes only the component, so the object and its other parts live on, as the leaf must after
  // its puff. The returned reference is therefore good only while the burst lasts.
  b.whenDone = BurstEnd::RemoveComponent;
  return b;
}

SpriteAnim& addAnimatedSprite(SceneObject& o, std::string_view texture, const SpriteMotion& m, Color tint) {
  auto& sprite = o.addComponent<SpriteRenderer>();
  sprite.sprite = effectTexture(texture);
  sprite.sortingOrder = kEffectSortingOrder;
  sprite.size = {m.sizeFrom, m.sizeFrom};
  // Invisible until the motion sets the alpha. The renderer is added before the SpriteAnim, whose
  // onEnable looks for it.
  sprite.color = tint.withAlpha(0.f);
  auto& anim = o.addComponent<SpriteAnim>();
  anim.motion = m;
  anim.tint = tint;
  return anim;
}

ParticleSettings radialBurst(int count, float speedMin, float speedMax, float lifeMin, float lifeMax, float sizeMin,
                             float sizeMax) {
  ParticleSettings s;
  s.count = count;
  s.speedMin = speedMin;
  s.speedMax = speedMax;
  // A full circle by default; callers wanting a jet narrow the cone and set a direction
  // afterwards.
  s.coneAngle = 360.f;
  s.lifetimeMin = lifeMin;
  s.lifetimeMax = lifeMax;
  s.sizeMin = sizeMin;
  s.sizeMax = sizeMax;
  // Upright: round particles look the same turned, and the software renderer draws an unturned
  // sprite several times faster. Bursts of shapes (chips, shards, leaves) set their own turn.
  s.rotationMin = 0.f;
  s.rotationMax = 0.f;
  return s;
}

}  // namespace pv::effects

// Building blocks of the effect templates: a sprite that grows, turns and fades over a short time
// (`SpriteAnim`), particle bursts made from a settings record, and the root component that removes
// a throwaway effect once everything in it has played (`EffectAutoRemove`).
//
// Sizes are world units and stay true whatever the scale of the object's parents: an effect
// parented to a grid cell (whose scale is the cell's size) draws at the same size as a free one.
// Times are seconds of game time, counted from the moment the object is created (its enable hook),
// so a pause stops the motion. Main thread only.
#pragma once
#include <string_view>

#include "engine/anim/ease.h"
#include "engine/anim/particle_burst.h"
#include "engine/core/color.h"
#include "engine/object/component.h"

namespace pv {
class SpriteRenderer;
}

namespace pv::effects {

/// Draw order of effect sprites and particles unless the caller sets another: above the field's
/// bubbles (1–2) and the aiming line (19–20).
constexpr int kEffectSortingOrder = 40;

/// The motion of one effect sprite. Sizes are the sprite's world size (a square); rotations are
/// degrees added to the object's rotation at creation.
struct SpriteMotion {
  float delay = 0.f;                    // hidden before
  float growSeconds = 0.25f;
  float sizeFrom = 0.4f, sizeTo = 1.f;  // world units
  Ease sizeEase = Ease::OutCubic;
  float spinFrom = 0.f, spinTo = 0.f;   // degrees, eased like the size
  float alphaFrom = 1.f, alphaTo = 0.f;
  float fadeAt = 0.f;                   // seconds after the delay at which the alpha starts to move
  float fadeSeconds = 0.25f;
  Ease fadeEase = Ease::InQuad;
  bool hideAtEnd = true;                // false: stays in its final state (alphaTo, sizeTo)

  /// Seconds from creation to the end of the motion.
  float length() const;
};

/// Puts `sprite` (and its object's rotation) in the state of `m` at `elapsed` seconds after creation.
/// `baseRotation` is the object's local rotation before the motion; `tint` the sprite's own colour.
void applySpriteMotion(SpriteRenderer& sprite, const SpriteMotion& m, float elapsed, float baseRotation, Color tint);

/// Plays `motion` on the SpriteRenderer of its own object (add that first).
class SpriteAnim : public Component {
 public:
  SpriteMotion motion;
  Color tint = Color::white();  // the sprite's colour; the motion sets its alpha

  /// True once the motion has played to its end.
  bool finished() const { return done_; }

 protected:
  void onEnable() override;
  void onLateFrame() override;

 private:
  double start_ = -1.0;
  float baseRotation_ = 0.f;
  bool done_ = false;
};

/// Destroys its object once every ParticleBurst and SpriteAnim of its tree has finished (with
/// `whenPartsDone`), and at the latest `maxSeconds` after creation. The caller may destroy the object
/// earlier at any time.
class EffectAutoRemove : public Component {
 public:
  float maxSeconds = 1.2f;
  bool whenPartsDone = true;

 protected:
  void onEnable() override;
  void onLateFrame() override;

 private:
  bool partsDone() const;
  double start_ = -1.0;
};

/// Adds a burst to `o` that emits at its start and removes itself when its particles are gone.
ParticleBurst& addBurst(SceneObject& o, std::string_view texture, const ParticleSettings& s);

/// Adds the effect's main sprite and its motion to `o`.
SpriteAnim& addAnimatedSprite(SceneObject& o, std::string_view texture, const SpriteMotion& m,
                              Color tint = Color::white());

/// Settings for a round burst from a point: `count` particles of `size` (a range) and `life`.
ParticleSettings radialBurst(int count, float speedMin, float speedMax, float lifeMin, float lifeMax, float sizeMin,
                             float sizeMax);

}  // namespace pv::effects

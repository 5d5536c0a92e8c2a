// `SmoothMove`: the flight of a pet that an effect releases into the level. It counts the pet for
// the level goal and, while the level is being played, flies it to `targetPos` (the goal icon):
// first down by kDrop world units, then up and across to the destination, where it rests until the
// flight ends and the object removes itself.
//
// When the object starts:
//   1. its parent object (the effect) moves under the grid container "-Meshes", keeping its world
//      place, so the effect scrolls with the field (nothing moves when there is no parent or no
//      "-Meshes");
//   2. in any level state but Playing the pet only counts (LevelRecord::addTargetCount(1)) and stays
//      where it is;
//   3. in Playing the flight routine draws the object's sprites above the field
//      (kFlightSortingOrder), counts the pet, draws a speed uniformly in [kMinSpeed, kMaxSpeed]
//      from pv::rng(), and each frame sets the object's world position to the curves at the progress
//      p = (game time − start) × speed. The pet arrives at p = 0.5 and the object is destroyed in
//      the first end of frame at which p ≥ 1 (1.67 to 2.5 s of game time).
// The sprites are world sprites: they draw above every sprite of the field but, like every sprite,
// under the widget canvases, so a pet resting on the goal icon sinks behind the icon's frame.
//
// The flight belongs to the object: destroying or deactivating it stops the flight. Main thread only.
#pragma once
#include <optional>

#include "art/pet_art.h"
#include "engine/anim/curve.h"
#include "engine/core/vec2.h"
#include "engine/loop/routine.h"
#include "engine/object/component.h"
#include "engine/scene/object_template.h"

namespace pv {

class SmoothMove : public Component {
 public:
  /// Above the field's bubbles (1–2, 100 while pinned), the aiming line (19–20) and the effects (40).
  static constexpr int kFlightSortingOrder = 200;
  /// How far the pet first drops below its start, world units.
  static constexpr float kDrop = 4.f;
  /// Progress per second of game time, drawn once per flight.
  static constexpr float kMinSpeed = 0.4f;
  static constexpr float kMaxSpeed = 0.6f;
  /// Progress at which the pet arrives at `targetPos`, and at which the flight ends.
  static constexpr float kArrival = 0.5f;
  static constexpr float kEnd = 1.f;

  /// The destination, world units. Set by the effect's template before the object starts.
  Vec2 targetPos;

  /// True from the start of the flight until it ends (never for a pet released outside Playing).
  bool flying() const { return flying_; }
  /// The speed of this flight (0 before it started) and the progress reached in the last frame.
  float speed() const { return speed_; }
  float progress() const { return progress_; }

  /// The curves a flight follows, over the progress p: x from `from` to `to` with flat ends; y the
  /// same plus the drop key (0.2, from.y − kDrop) with smoothed slopes. Both hold their last value
  /// beyond p = 0.5.
  static Curve flightCurveX(Vec2 from, Vec2 to);
  static Curve flightCurveY(Vec2 from, Vec2 to);

 protected:
  void onStart() override;

 private:
  Routine flight();

  bool flying_ = false;
  float speed_ = 0.f;
  float progress_ = 0.f;
};

/// Seconds after its creation at which a pet-release effect is gone at the latest, whatever its
/// pet does: longer than the slowest flight.
inline constexpr float kPetReleaseMaxSeconds = SmoothMove::kEnd / SmoothMove::kMinSpeed + 0.5f;

/// The pet-release effect: a root "PetReleaseEffect" with a burst of sparkles, and under it the
/// freed pet "Pet" (the winged pet of `kind`, art/pet_release_art.h) carrying a SmoothMove.
/// Its destination is `targetPos` when given, else the goal icon's world position at the moment the
/// effect is created (bubbles/match/goal_icon.h), else the release point itself. The root removes
/// itself once the sparkles are gone and its pet no longer flies (kPetReleaseMaxSeconds at most).
ObjectTemplate petReleaseEffectTemplate(art::PetKind kind = art::PetKind::Puppy,
                                        std::optional<Vec2> targetPos = std::nullopt);

}  // namespace pv

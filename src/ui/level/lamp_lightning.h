// `LampLightning`: the lightning a colour lamp sends to the catapult when it hands over its
// powerup. Each time its object is shown it fires its sparks towards "boxCatapult" (found when it
// starts), flashes its bolt from its own position to the catapult and, as the sparks arrive, bursts
// there; every frame it turns to face the catapult. Once its sparks have all died it hides itself.
//
// A world object (units: world units, game seconds). The lamp places it at the lamp's spot before
// showing it. The parts are children set by the scene data: `sparks` (required for the hide, the
// burst on this object), `bolt` (a sprite whose pivot is its left edge, stretched to the catapult)
// and `arrival` (a burst on a child, moved to the catapult when it fires). Main thread only.
#pragma once
#include "engine/core/color.h"
#include "engine/object/component.h"

namespace pv {

class ParticleBurst;
class SpriteRenderer;

class LampLightning : public Component {
 public:
  ObjectHandle target;          // the catapult slot; looked up by name when unset
  Ref<ParticleBurst> sparks;    // emitted at every show; the effect hides once they are gone
  Ref<SpriteRenderer> bolt;
  Ref<ParticleBurst> arrival;
  Color tint = Color::white();  // the bolt's colour
  float travelSeconds = 0.45f;  // the sparks' time to the catapult
  float boltSeconds = 0.4f;     // the bolt's flash, fading after the first third

  /// The direction towards the catapult, degrees counter-clockwise from +x (0 without a target).
  float facingDegrees() const;
  /// Seconds since the effect was last shown.
  float age() const;

 protected:
  void onStart() override;
  void onEnable() override;
  void onFrame() override;

 private:
  SceneObject* targetObject();
  void face();
  void updateBolt(float t);

  double shownAt_ = 0.0;
  bool arrived_ = false;
};

}  // namespace pv

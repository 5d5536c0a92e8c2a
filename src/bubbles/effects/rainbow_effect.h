// The colour-boost bubble's look: the effect "Particles/Rainbow" that rides on it (a slowly turning
// rainbow halo behind the bubble and a trickle of coloured sparkles), and the bubble's own picture.
//
// Unlike the pops of effect_templates.h the rainbow never removes itself: it lives as a child of its
// bubble and goes with it. It keeps itself drawn just behind (halo) and just in front of (sparkles)
// its parent's sprite, whatever sorting order the queue or the grid gives the bubble. Its sizes are
// for a bubble of scale 1 and shrink with the bubble; sparkles are world-space particles and trail
// behind a flying bubble. Main thread only.
#pragma once
#include <string_view>

#include "engine/object/component.h"
#include "engine/render/texture.h"
#include "engine/scene/object_template.h"

namespace pv::effects {

/// The resource name the bubble asks effectTemplate for.
inline constexpr std::string_view kRainbowEffectName = "Particles/Rainbow";

/// The effect ("Rainbow"): a RainbowAura on the root, a "Halo" child with the halo sprite.
ObjectTemplate rainbowEffectTemplate();

/// The colour-boost bubble's picture (painted once per process).
const Texture& rainbowBubbleTexture();

/// Turns and pulses the halo, keeps the draw order next to the parent's sprite and emits a
/// sparkle now and then, in colours running through the six bubble colours.
class RainbowAura : public Component {
 public:
  float turnDegreesPerSecond = -50.f;
  float sparkleEvery = 0.09f;  // seconds

 protected:
  void onLateFrame() override;

 private:
  float turned_ = 0.f;
  float sinceSparkle_ = 0.f;
  float age_ = 0.f;
  int nextColour_ = 0;
};

}  // namespace pv::effects

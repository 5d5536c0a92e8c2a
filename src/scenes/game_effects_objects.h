// The part of the "game" scene data that shows effects on screen: the canvas "CanvasScore" that the
// score texts are put on, and the praise banner "perfect" (hidden until a big group is destroyed).
//
// Call it from the "game" scene builder; the effect templates themselves are in
// bubbles/effects/effect_templates.h and score_popup.h.
#pragma once

namespace pv {
class Scene;
}

namespace popvale {

void addEffectObjects(pv::Scene& s);

}  // namespace popvale

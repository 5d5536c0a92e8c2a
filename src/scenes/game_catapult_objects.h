// The catapult of the "game" scene: the slingshot drawn around the catapult slot "boxCatapult".
// "Catapult" (stump, fork and the band behind the bubble) is drawn under every bubble and under the
// slot's aim-boost glow; "CatapultCradle" (the front of the pouch) over the bubble lying on the
// catapult, under the aiming dots. Both are children of the slot, placed so that the pouch holds a
// bubble at the slot's centre, and carry no collider: they are only pictures.
//
// Call it from the "game" scene builder after the queue slots exist; without "boxCatapult" it logs a
// warning and adds nothing.
#pragma once

namespace pv {
class Scene;
}

namespace popvale {

/// Sorting orders of the two pictures (the bubble on the catapult is drawn at 11, the aiming dots
/// from 19 up).
constexpr int kCatapultBackOrder = -1;
constexpr int kCatapultCradleOrder = 12;

void addCatapultObjects(pv::Scene& s);

}  // namespace popvale

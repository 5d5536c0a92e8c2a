// Fixture of the shot tests: the aiming-line fixture (real "game" scene, pointer input through the
// main camera) with helpers to find field bubbles, shoot and wait for a bubble to attach.
#pragma once
#include <vector>

#include "aim/aim_fixture.h"
#include "engine/components/rigidbody.h"

namespace flighttest {

using pv::Vec2;

struct FlightFixture : aimtest::AimFixture {
  pv::Ball* fieldAt(int row, int col) {
    for (pv::Ball* b : fieldBubbles())
      if (b->square && b->square->row == row && b->square->col == col) return b;
    return nullptr;
  }
  /// Aims at `p` for two frames and releases; returns the bubble that was on the catapult.
  pv::Ball* shoot(Vec2 p) {
    pv::Ball* b = ctrl().catapultBubble();
    aimAt(p);
    aimAt(p + Vec2{0.f, 0.001f});
    release();
    return b;
  }
  bool attached(pv::Ball* b) {
    return b && b->alive() && b->object().layer() == 9 && !b->enabled() && b->square && b->square->busy.get() == b;
  }
  /// Every Ball of the scene, wherever it hangs (field, queue, flight).
  std::vector<pv::Ball*> allBubbles() { return scene().findObjectsOfType<pv::Ball>(); }
};

/// A row of 11 cells all holding `code`.
inline std::vector<int> flightRowOf(int code) { return std::vector<int>(11, code); }

}  // namespace flighttest

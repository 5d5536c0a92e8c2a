// Fixture of the powerup and special-bubble tests: the aiming tests' headless engine and real "game"
// scene, with helpers to find bubbles by cell, give the catapult bubble a kind and shoot it through
// real pointer input, and look at a bubble's overlays.
#pragma once
#include <string>
#include <vector>

#include "aim/aim_fixture.h"
#include "bubbles/match/removal_marker.h"

namespace powtest {

using ctrltest::LevelSpec;

// Cell codes of assets/data/items.json.
constexpr int kBlue = 1, kGreen = 2, kRed = 3, kViolet = 4, kYellow = 5;
constexpr int kPetRed = 13;
constexpr int kFire = 21, kGrow = 22, kWater = 23, kTriple = 24;
constexpr int kShellEmpty = 30, kShellBlue = 31, kShellRandom = 37;
constexpr int kLightRed = 43, kCloudGreen = 52, kShellPetRed = 63;

struct PowerupsFixture : aimtest::AimFixture {
  pv::Ball* at(int row, int col) {
    for (pv::Ball* b : fieldBubbles())
      if (b->square && b->square->row == row && b->square->col == col) return b;
    return nullptr;
  }
  const pv::ItemKind& kind(int code) { return *pv::LevelRecord::itemKinds().find(code); }
  pv::Vec2 cellPos(int row, int col) { return pv::GridBuilder::Instance->cellAt(row, col)->object().position(); }

  /// Gives the catapult bubble `code`'s kind (0: leaves it; a powerup kind the way a full lamp
  /// gives it, through the controller's `setPower`) and shoots it at `p` (world).
  pv::Ball* shoot(int code, pv::Vec2 p) {
    // The next bubble may still be on its way into the catapult.
    runUntil([this] { return ctrl().catapultBubble() && ctrl().catapultBubble()->newBall; }, 2.0);
    pv::Ball* b = ctrl().catapultBubble();
    EXPECT_NE(b, nullptr);
    if (!b) return nullptr;
    if (code && kind(code).itemType == pv::ItemTypes::Extra)
      ctrl().setPower(kind(code).powerUp);
    else if (code)
      b->itemKind(kind(code));
    aimAt(p);
    aimAt(p + pv::Vec2{0.f, 0.001f});
    release();
    return b;
  }
  bool shotResolved() { return status() == pv::LevelState::Playing && !ctrl().newBall; }
  bool anyMarker() { return scene().findObjectOfType<pv::RemovalMarker>() != nullptr; }

  /// The live overlay objects of a bubble.
  std::vector<pv::SceneObject*> overlays(const pv::Ball& b) {
    std::vector<pv::SceneObject*> out;
    for (const pv::ObjectHandle& h : b.prefabList)
      if (pv::SceneObject* o = h.get()) out.push_back(o);
    return out;
  }
  /// Live scene objects named `name` (effects are named after their template).
  int objectsNamed(const std::string& name) {
    int n = 0;
    for (pv::SceneObject* o : scene().objects())
      if (o->name() == name) ++n;
    return n;
  }
  /// Full rows of the six colours laid out so that no two touching bubbles share a colour.
  static std::vector<std::vector<int>> mixedRows(int rows) {
    std::vector<std::vector<int>> r(size_t(rows), std::vector<int>(11));
    for (int i = 0; i < rows; ++i)
      for (int c = 0; c < 11; ++c) r[size_t(i)][size_t(c)] = 1 + (i + 2 * c) % 6;
    return r;
  }
};

}  // namespace powtest

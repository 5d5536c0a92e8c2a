// Fixture of the status-label and pet-flight tests: the level-controller fixture (a fresh headless
// engine with the real "game" scene) plus helpers to reach the HUD's labels and to add labels of
// one's own under the HUD's canvas.
#pragma once
#include <string>

#include "controller/controller_fixture.h"
#include "engine/ui/ui_build.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "ui/level/status_label.h"

namespace labeltest {

/// Seven pets in the top row among ordinary bubbles.
inline const ctrltest::LevelSpec kSevenPets{{{1, 11, 2, 12, 3, 13, 1, 14, 2, 15, 16}, {1, 2, 3, 1, 11, 3, 1, 2, 3, 1, 2}},
                                           30};

struct LabelsFixture : ctrltest::ControllerFixture {
  /// The label object of that name in the level scene, or null.
  pv::SceneObject* labelObject(const char* name) { return scene().find(name); }
  pv::UIText& text(const char* name) { return *labelObject(name)->getComponent<pv::UIText>(); }
  pv::StatusLabel& counter(const char* name) { return *labelObject(name)->getComponent<pv::StatusLabel>(); }

  /// A new label named `name` showing `initial`, under the HUD.
  pv::UIText& addLabel(const std::string& name, const std::string& initial = "") {
    pv::UIRect& r = pv::placeUI(pv::createUIObject(scene(), name, scene().find("HUD")), {0.5f, 0.5f}, {0, 0}, {300, 60});
    auto& t = r.object().addComponent<pv::UIText>();
    t.text = initial;
    r.object().addComponent<pv::StatusLabel>();
    return t;
  }

  /// Opens level `n` with the level text `text` as it is.
  void openLevelText(int n, const std::string& text) {
    std::ofstream(assets / "Levels" / (std::to_string(n) + ".txt"), std::ios::binary) << text;
    openLevel(n);
  }
};

}  // namespace labeltest

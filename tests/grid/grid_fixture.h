// A fresh headless engine with the game's physics layers, the real "game" and "menu" scene data,
// and a temporary assets folder holding the shipped item table and the level files a test writes.
#pragma once
#include "support/scene_test.h"
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "bubbles/ball.h"
#include "bubbles/grid/grid_builder.h"
#include "bubbles/grid/grid_cell.h"
#include "bubbles/grid/grid_links.h"
#include "engine/app/engine.h"
#include "engine/components/physics_scene.h"
#include "engine/object/scene_object.h"
#include "engine/store/pref_store.h"
#include "engine/ui/event_system.h"
#include "level/level_record.h"
#include "scenes/game_scene.h"
#include "scenes/menu_scene.h"
#include "scenes/scenes.h"

namespace gridtest {

namespace fs = std::filesystem;

using testenv::shippedAssets;

/// Stands in for the level controller and the state machine, which the grid talks to through its
/// two links; records what the grid asked of them.
struct LinkRecorder : pv::Component, pv::GridControllerLink, pv::GridStateLink {
  std::map<int, pv::ItemColor> palette;
  int state = pv::gridstate::WaitForPopup;
  int blockCalls = 0;
  pv::Ref<pv::Ball> launching;
  std::vector<int> stateHistory;

  void onWake() override {
    pv::GridControllerLink::install(this, objectHandle());
    pv::GridStateLink::install(this, objectHandle());
  }
  const std::map<int, pv::ItemColor>& livePalette() const override { return palette; }
  void setLaunchingBall(pv::Ball& b) override { launching = &b; }
  void blockGame() override { ++blockCalls; }
  int status() const override { return state; }
  void setStatus(int s) override {
    state = s;
    stateHistory.push_back(s);
  }
};

/// Level file text: the standard header, then 70 rows of 11 codes (missing rows and cells are 0).
inline std::string levelText(const std::vector<std::vector<int>>& grid, int colorLimit = 3) {
  std::string t = "MODE 2\nSIZE 11/70\nLIMIT 0/30\nCOLOR LIMIT " + std::to_string(colorLimit) +
                  "\nSTARS 100/200/300\nPOWERUPS 0/0/0/0\n";
  for (int r = 0; r < 70; ++r) {
    for (int c = 0; c < 11; ++c) {
      int v = r < int(grid.size()) && c < int(grid[size_t(r)].size()) ? grid[size_t(r)][size_t(c)] : 0;
      t += (c ? " " : "") + std::to_string(v);
    }
    t += "\n";
  }
  return t;
}

struct GridFixture : testenv::SceneTest {
  bool withLink = true;
  pv::Ref<LinkRecorder> link;

  void SetUp() override {
    startEngine("grid");
    engine->registerScene("menu", popvale::kSceneMenu, popvale::buildMenuScene);
    engine->registerScene("game", popvale::kSceneGame, popvale::buildGameScene);
    // The stand-in links join the scene after its objects woke and before the builder starts.
    engine->onSceneLoaded([this](pv::Scene& s) {
      if (!withLink || s.name() != "game") return;
      link = &s.createObject("Links").addComponent<LinkRecorder>();
    });
  }
  void writeLevel(int n, const std::string& text) {
    std::ofstream(assets / "Levels" / (std::to_string(n) + ".txt"), std::ios::binary) << text;
  }
  /// Opens level `n` in "game" and runs the frame that builds it.
  void openLevel(int n) {
    engine->prefs().setInt("OpenLevel", n);
    engine->loadScene("game");
    engine->frame();
  }
  /// Runs frames until every scroll started so far has ended (a scroll first waits 0.1 s); returns
  /// the frames run, at most `limit`.
  int settle(int limit = 400) {
    const double mark = engine->time().time;
    int n = 0;
    while (n < limit && (engine->time().time - mark < 0.15 || grid().scrollsRunning() > 0)) {
      engine->frame();
      ++n;
    }
    return n;
  }

  pv::GridBuilder& grid() { return *pv::GridBuilder::Instance.get(); }
  pv::SceneObject& obj(const char* name) { return *scene().find(name); }
  std::vector<pv::Ball*> balls() {
    std::vector<pv::Ball*> out;
    for (pv::SceneObject* o : scene().find("-Ball")->children())
      if (auto* b = o->getComponent<pv::Ball>()) out.push_back(b);
    return out;
  }
};

}  // namespace gridtest

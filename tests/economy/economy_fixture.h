// Fixture of the economy tests: a headless engine on a real SQLite store in a temporary data folder,
// a temporary assets folder (the shipped item table plus a settings.json the test writes), log
// capture, and a scene builder with the sound bank, the music object, the economy and a timer label.
// `restart()` ends the engine and starts a new one on the same folders, as a new run of the game.
#pragma once
#include "support/game_test_env.h"
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "economy/economy.h"
#include "economy/game_settings.h"
#include "economy/life_refill.h"
#include "engine/app/engine.h"
#include "engine/audio/audio_system.h"
#include "engine/components/audio_source.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/store/pref_store.h"
#include "engine/ui/ui_text.h"
#include "level/level_record.h"
#include "sound/sound_bank.h"

namespace pvtest {

namespace fs = std::filesystem;

using testenv::shippedAssets;

struct LogLines {
  struct Entry {
    pv::log::Level level;
    std::string text;
  };
  std::vector<Entry> entries;
  int count(pv::log::Level l, const std::string& containing) const {
    int n = 0;
    for (const auto& e : entries)
      if (e.level == l && e.text.find(containing) != std::string::npos) ++n;
    return n;
  }
  bool any(const std::string& containing) const {
    for (const auto& e : entries)
      if (e.text.find(containing) != std::string::npos) return true;
    return false;
  }
};

/// What a scene of the tests holds.
struct SceneParts {
  bool soundBank = true;
  bool music = true;
  bool economy = true;
  bool timer = false;
};

struct EconomyFixture : ::testing::Test {
  // A whole second, so that dates written as text round-trip exactly.
  static constexpr double kNow = 1'700'000'000.0;

  fs::path root;
  std::string dataDir, assetsDir;
  LogLines logs;
  std::unique_ptr<pv::Engine> engine;

  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "pv-economy-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    root = tmpl;
    dataDir = (root / "data").string();
    assetsDir = (root / "assets").string();
    fs::create_directories(dataDir);
    fs::create_directories(root / "assets" / "data");
    fs::copy_file(fs::path(shippedAssets()) / "data" / "items.json", root / "assets" / "data" / "items.json");
    writeSettings(R"({"CapOfLife": 5, "TotalTimeForRestLifeMin": 15, "FirstGems": 100, "FirstShields": 1, "FirstStars": 2})");
    pv::log::setSink([this](pv::log::Level l, std::string_view m) { logs.entries.push_back({l, std::string(m)}); });
    resetProcess();
    start();
  }

  void TearDown() override {
    engine.reset();
    resetProcess();
    pv::log::setSink(nullptr);
    std::error_code ec;
    fs::remove_all(root, ec);
  }

  void writeSettings(const std::string& text) {
    std::ofstream(root / "assets" / "data" / "settings.json", std::ios::binary | std::ios::trunc) << text;
  }
  void removeSettings() { fs::remove(root / "assets" / "data" / "settings.json"); }

  /// Everything process-wide back to a fresh process.
  static void resetProcess() { testenv::resetGameProcess(); }

  void start() {
    pv::EngineConfig cfg;
    cfg.virtualClock = true;
    cfg.seed = 7;
    cfg.dataDir = dataDir;
    cfg.assetsDir = assetsDir;
    engine = std::make_unique<pv::Engine>(cfg);
    engine->deviceClock().set(kNow);
  }

  /// Ends this run (its disable hooks save) and starts a new one on the same folders.
  void restart() {
    engine.reset();
    resetProcess();
    start();
  }

  pv::PrefStore& prefs() { return engine->prefs(); }
  /// Values as a fresh reader of the store file sees them: only what was saved.
  std::unique_ptr<pv::PrefStore> onDisk() { return pv::PrefStore::open(dataDir + "/prefs.db"); }

  /// Marks the store as launched before, with some belongings.
  void seedStore(int lives, int gems = 0, float restLifeTimer = 0.f, const std::string& dateOfExit = {}) {
    prefs().setInt("Lauched", 1);
    prefs().setInt("Lifes", lives);
    prefs().setInt("Gems", gems);
    prefs().setFloat("RestLifeTimer", restLifeTimer);
    prefs().setString("DateOfExit", dateOfExit);
    prefs().setInt("Sound", 1);
    prefs().setFloat("Music", 1.f);
    prefs().save();
  }

  static void build(pv::Scene& s, SceneParts parts) {
    if (parts.soundBank) {
      auto& o = s.createObject("SoundBase");
      o.addComponent<pv::AudioSource>();
      o.addComponent<pv::SoundBank>();
    }
    if (parts.music) {
      auto& o = s.createObject("Music");
      auto& src = o.addComponent<pv::AudioSource>();
      src.group = "Music";
      src.loop = true;
    }
    if (parts.economy) s.createObject("Economy").addComponent<pv::Economy>();
    if (parts.timer) {
      auto& o = s.createObject("LifeTimer");
      o.addComponent<pv::UIText>();
      o.addComponent<pv::LifeRefill>();
    }
  }

  /// Registers and loads a scene (it takes effect in the frame this runs).
  void load(const std::string& name, SceneParts parts = {}) {
    engine->registerScene(name, -1, [parts](pv::Scene& s) { build(s, parts); });
    engine->loadScene(name);
    engine->frame();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine->frame();
  }
  pv::Scene& scene() { return *engine->activeScene(); }
  pv::Economy& eco() { return *pv::Economy::Instance; }
  pv::LifeRefill* timer() {
    pv::SceneObject* o = scene().find("LifeTimer");
    return o ? o->getComponent<pv::LifeRefill>() : nullptr;
  }
  std::string timerLabel() { return scene().find("LifeTimer")->getComponent<pv::UIText>()->text; }

  /// Plays recorded by the headless audio with this clip name.
  int plays(const std::string& clip) const {
    int n = 0;
    for (const auto& p : engine->audio().recordedPlays())
      if (p.clip == clip) ++n;
    return n;
  }
};

}  // namespace pvtest

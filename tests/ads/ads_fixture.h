// Fixture of the advert and service tests: a fresh headless engine per test (virtual 60 Hz clock, a
// real SQLite store in a temporary data folder, the widget event system), a temporary assets folder
// with the shipped item table and a settings.json the test writes, log capture, fake analytics that
// also note the coins at each event, and scenes with the settings, the economy, the sound bank and
// the level state machine. The adverts are the real desktop ones with their overlay unless a test
// installs the fake.
#pragma once
#include "support/game_test_env.h"
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "economy/economy.h"
#include "economy/game_settings.h"
#include "engine/app/engine.h"
#include "engine/components/audio_source.h"
#include "engine/core/log.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "engine/store/pref_store.h"
#include "engine/ui/event_system.h"
#include "level/level_record.h"
#include "platform/ads_desktop.h"
#include "platform/ads_fake.h"
#include "platform/analytics.h"
#include "platform/browser_fake.h"
#include "platform/notifications_fake.h"
#include "platform/services.h"
#include "play/level_links.h"
#include "play/level_state_machine.h"
#include "services/ad_overlay.h"
#include "services/ads_links.h"
#include "services/interstitial_ads.h"
#include "services/platform_pump.h"
#include "services/rate_dialog.h"
#include "sound/sound_bank.h"

namespace pvtest {

namespace fs = std::filesystem;


/// Analytics for these tests: every event with the coins held when it was reported.
class CoinNotingAnalytics : public pv::AnalyticsReporter {
 public:
  struct Event {
    std::string name;
    int gems;
  };
  std::vector<Event> events;
  int count(const std::string& name) const {
    int n = 0;
    for (const auto& e : events) n += e.name == name;
    return n;
  }

 protected:
  void deliver(std::string_view name) override { events.push_back({std::string(name), pv::Economy::gems}); }
};

struct AdsFixture : ::testing::Test {
  static constexpr double kNow = 1'700'000'000.0;

  fs::path root;
  std::string dataDir, assetsDir;
  std::vector<std::string> logs;
  std::unique_ptr<pv::Engine> engine;
  CoinNotingAnalytics* analytics = nullptr;
  /// Extra objects each scene gets, after the standard ones.
  std::function<void(pv::Scene&)> extra;
  /// Run on the shipped assets (levels included) instead of the temporary ones.
  bool shippedAssets = false;

  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "pv-ads-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    root = tmpl;
    dataDir = (root / "data").string();
    assetsDir = (root / "assets").string();
    fs::create_directories(dataDir);
    fs::create_directories(root / "assets" / "data");
    fs::copy_file(fs::path(testenv::shippedAssets()) / "data" / "items.json", root / "assets" / "data" / "items.json");
    writeSettings(R"({"FirstGems": 100, "adsEvents": [{"gameEvent": "GameOver", "callsTreshold": 3}],
                      "WebsiteUrl": "https://www.example.com/popvale"})");
    pv::log::setSink([this](pv::log::Level, std::string_view m) { logs.emplace_back(m); });
    pv::log::setConsoleLevel(pv::log::Level::Error);
    resetProcess();
    installServices();
    start();
  }

  void TearDown() override {
    engine.reset();
    resetProcess();
    pv::log::setSink(nullptr);
    std::error_code ec;
    fs::remove_all(root, ec);
  }

  static void resetProcess() { testenv::resetGameProcess(); }

  void writeSettings(const std::string& text) {
    std::ofstream(root / "assets" / "data" / "settings.json", std::ios::binary | std::ios::trunc) << text;
  }

  /// Desktop adverts (with the overlay), fake analytics, notifications and browser.
  void installServices() {
    auto a = std::make_unique<CoinNotingAnalytics>();
    analytics = a.get();
    pv::platform().analytics = std::move(a);
    auto ads = std::make_unique<pv::DesktopAds>();
    pv::AdOverlay::attach(*ads);
    pv::platform().ads = std::move(ads);
    pv::platform().notifications = std::make_unique<pv::FakeNotifications>();
    pv::platform().browser = std::make_unique<pv::FakeBrowser>();
    pv::platform().rate = std::make_unique<pv::DesktopRatePopup>();
  }
  pv::FakeAds& useFakeAds() {
    auto f = std::make_unique<pv::FakeAds>();
    pv::FakeAds& ref = *f;
    pv::platform().ads = std::move(f);
    return ref;
  }
  pv::DesktopAds* desktopAds() { return dynamic_cast<pv::DesktopAds*>(pv::platform().ads.get()); }
  pv::FakeNotifications& notifications() { return static_cast<pv::FakeNotifications&>(*pv::platform().notifications); }
  pv::FakeBrowser& browser() { return static_cast<pv::FakeBrowser&>(*pv::platform().browser); }

  void start() {
    pv::EngineConfig cfg;
    cfg.virtualClock = true;
    cfg.seed = 7;
    cfg.dataDir = dataDir;
    cfg.assetsDir = shippedAssets ? testenv::shippedAssets() : assetsDir;
    engine = std::make_unique<pv::Engine>(cfg);
    engine->deviceClock().set(kNow);
    pv::installUI(*engine);
  }
  /// Ends this run and starts a new one on the same folders (services and process state fresh).
  void restart() {
    engine.reset();
    resetProcess();
    installServices();
    start();
  }

  void build(pv::Scene& s, bool adsHook) {
    s.createObject("LevelEditorBase").addComponent<pv::GameSettings>();
    auto& bank = s.createObject("SoundBase");
    bank.addComponent<pv::AudioSource>();
    bank.addComponent<pv::SoundBank>();
    s.createObject("Economy").addComponent<pv::Economy>();
    s.createObject("GameEvent").addComponent<pv::LevelStateMachine>();
    if (adsHook) s.createObject("AdsEvents").addComponent<pv::InterstitialAds>();
    if (extra) extra(s);
  }
  /// Registers (once) and loads a scene; it takes effect in the frame this runs.
  void load(const std::string& name, bool adsHook = true) {
    if (!engine->hasScene(name)) engine->registerScene(name, -1, [this, adsHook](pv::Scene& s) { build(s, adsHook); });
    engine->loadScene(name);
    engine->frame();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine->frame();
  }
  pv::Scene& scene() { return *engine->activeScene(); }
  pv::PrefStore& prefs() { return engine->prefs(); }

  /// A script's click on an active object by name or path; fails the test when it cannot.
  void click(const std::string& path) {
    pv::SceneObject* o = pv::findForClick(scene(), path);
    ASSERT_NE(o, nullptr) << "no active object '" << path << "'";
    std::string why;
    ASSERT_TRUE(pv::clickObject(*o, why)) << path << ": " << why;
  }
  bool active(const std::string& path) { return pv::findForClick(scene(), path) != nullptr; }
  bool logged(const std::string& part) const {
    for (const auto& l : logs)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  int loggedCount(const std::string& part) const {
    int n = 0;
    for (const auto& l : logs) n += l.find(part) != std::string::npos;
    return n;
  }
};

}  // namespace pvtest

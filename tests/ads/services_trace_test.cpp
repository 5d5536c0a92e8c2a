// The program's services as installed for a run: every advert request and result is an `ad` trace
// line (kind, result), every scheduled notification a `notification` line (title, text, delay,
// repeat), the ads hook and the pump come with the first scene, and due notifications are shown
// (headless: written to the log) from the notification file in the data folder.
#include <fstream>
#include <nlohmann/json.hpp>

#include "ads/ads_fixture.h"
#include "engine/app/trace.h"
#include "platform/notifications_desktop.h"
#include "services/desktop_services.h"
#include "services/game_notifications.h"

namespace {

using pvtest::AdsFixture;

struct ServicesTraceTest : AdsFixture {
  std::string tracePath;
  std::unique_ptr<pv::Trace> trace;

  void SetUp() override {
    AdsFixture::SetUp();
    tracePath = (root / "trace.jsonl").string();
    trace = std::make_unique<pv::Trace>(tracePath);
    trace->attach(engine.get());
    pv::installDesktopServices(*engine, *trace, {dataDir, /*headless=*/true});
  }
  void TearDown() override {
    engine.reset();
    pv::resetPlatform();
    trace.reset();
    AdsFixture::TearDown();
  }
  std::vector<nlohmann::json> events(const std::string& ev) {
    std::ifstream in(tracePath);
    std::vector<nlohmann::json> out;
    for (std::string l; std::getline(in, l);) {
      auto j = nlohmann::json::parse(l);
      if (j["ev"] == ev) out.push_back(j);
    }
    return out;
  }
  std::vector<std::string> adLines() {
    std::vector<std::string> out;
    for (auto& j : events("ad")) out.push_back(j["kind"].get<std::string>() + ":" + j["result"].get<std::string>());
    return out;
  }
};

TEST_F(ServicesTraceTest, AdvertsAndNotificationsReachTheTrace) {
  load("plain", /*adsHook=*/false);  // the installer brings the hook and the pump
  EXPECT_TRUE(pv::InterstitialAds::THIS);
  EXPECT_TRUE(pv::PlatformPump::Instance);
  pv::InterstitialAds::THIS->showAds();
  engine->frame();
  click("CloseAd");
  pv::platform().ads->showRewardedVideo({});
  engine->frame();
  click("SkipAd");
  std::vector<std::string> want = {
      "interstitial:loaded", "rewarded:loaded",     "banner:requested",    "banner:shown",
      "interstitial:requested", "interstitial:shown", "interstitial:closed", "interstitial:loaded",
      "rewarded:requested",  "rewarded:shown",      "rewarded:skipped",    "rewarded:loaded"};
  EXPECT_EQ(adLines(), want);
  for (auto& j : events("ad")) {
    EXPECT_TRUE(j.contains("t"));
    EXPECT_TRUE(j.contains("frame"));
  }

  pv::Economy::notificationReward = true;
  bool ranOnce2 = true;
  pv::scheduleComebackNotification(prefs(), ranOnce2);
  pv::platform().notifications->sendRepeating("Rex attacked your village!", "Come back and revenge!", 7200, 7200, "",
                                              "", "true");
  auto n = events("notification");
  ASSERT_EQ(n.size(), 2u);
  EXPECT_EQ(n[0]["title"], "We need your help!");
  EXPECT_EQ(n[0]["text"], "Solve more puzzles now!");
  EXPECT_EQ(n[0]["delay"], 21600.0);
  EXPECT_EQ(n[0]["repeat"], 0.0);
  EXPECT_EQ(n[1]["repeat"], 7200.0);

  // They are kept in the data folder, and shown when the device clock reaches them.
  std::ifstream file(dataDir + "/notifications.json");
  ASSERT_TRUE(file.good());
  auto stored = nlohmann::json::parse(file);
  EXPECT_EQ(stored["pending"].size(), 2u);
  engine->deviceClock().advance(7201);
  frames(70);  // the pump polls about once a second
  EXPECT_TRUE(logged("notification: Rex attacked your village! — Come back and revenge!"));
  EXPECT_FALSE(logged("We need your help!"));
}

TEST_F(ServicesTraceTest, AReminderDueWhileTheAppIsPausedStillShows) {
  load("plain");
  pv::platform().notifications->send("Daily Spin", "Come spin the wheel of fortune!", 60, "", "", "");
  engine->setPaused(true);
  const uint64_t frame = engine->time().frameCount;
  frames(30);
  EXPECT_FALSE(logged("notification: Daily Spin"));
  engine->deviceClock().advance(61);
  frames(70);  // the host's second between two polls
  EXPECT_EQ(engine->time().frameCount, frame) << "no game frame ran";
  EXPECT_TRUE(logged("notification: Daily Spin — Come spin the wheel of fortune!"));
}

TEST_F(ServicesTraceTest, RatePopupAndWebsite) {
  load("plain");
  pv::platform().rate->show();
  engine->frame();
  pv::platform().rate->show();  // up already: still one
  engine->frame();
  EXPECT_EQ(scene().findObjectsOfType<pv::RateDialog>().size(), 1u);
  EXPECT_TRUE(active("RatePopup/RateNow"));
  EXPECT_TRUE(active("RatePopup/RateLater"));
  click("RateLater");
  engine->frame();
  EXPECT_FALSE(active("RatePopup"));
  EXPECT_FALSE(logged("browser:"));

  pv::platform().rate->show();
  engine->frame();
  click("RateNow");
  engine->frame();
  EXPECT_FALSE(active("RatePopup"));
  // Headless: the desktop browser writes the address instead of starting a program.
  EXPECT_TRUE(logged("browser: would open https://www.example.com/popvale"));
}

}  // namespace

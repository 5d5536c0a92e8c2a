// What the desktop adverts look like in a real bubble level: the banner along the bottom, the
// interstitial card and the rewarded "video" with its countdown, drawn over the game; a full-screen
// advert takes every press, and the pictures are written out for a look
// ($TMPDIR/popvale_ad_interstitial.png, popvale_ad_rewarded.png).
#include <cstdio>

#include "ads/ads_fixture.h"
#include "engine/components/physics_scene.h"
#include "engine/components/scene_renderer.h"
#include "engine/input/input.h"
#include "engine/render/offscreen_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_build.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_draw.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "scenes/game_scene.h"

namespace {

using pvtest::AdsFixture;

std::string overlayPng(const char* name) { return (pvtest::fs::temp_directory_path() / name).string(); }

pv::Image overlayRender(pv::Scene& s) {
  auto off = pv::OffscreenRenderer::create({1080, 1920});
  if (!off) return {};
  pv::SceneRenderer sr;
  sr.addPass([](pv::Scene& sc, pv::Renderer& r, const pv::OrthoCamera&) { pv::drawUI(sc, r, r.outputSize()); });
  sr.draw(s, *off);
  off->endFrame();
  return off->readPixels();
}

int overlayLuma(const pv::Image& img, int x, int y) {
  const pv::Rgba8& p = img.at(x, y);
  return (p.r * 3 + p.g * 6 + p.b) / 10;
}

struct OverlayTest : AdsFixture {
  void SetUp() override {
    shippedAssets = true;
    AdsFixture::SetUp();
    pv::installPhysics(*engine);
    engine->setScreenSize({1080.f, 1920.f});
    extra = [](pv::Scene& s) { popvale::buildGameScene(s); };
    prefs().setInt("OpenLevel", 5);
    load("game");
    frames(30);
  }
};

TEST_F(OverlayTest, CardsAreDrawnOverTheLevelAndLookFinished) {
  pv::Image plain = overlayRender(scene());
  ASSERT_FALSE(plain.empty());
  // The banner: the strip's blue-violet along the bottom edge, the level above it untouched.
  const pv::Rgba8& strip = plain.at(700, 1900);
  EXPECT_GT(strip.b, 150);
  EXPECT_LT(strip.g, 140);

  pv::InterstitialAds::THIS->showAds();
  frames(40);  // the card has popped in
  pv::Image inter = overlayRender(scene());
  ASSERT_TRUE(inter.savePng(overlayPng("popvale_ad_interstitial.png")));
  std::printf("interstitial: %s\n", overlayPng("popvale_ad_interstitial.png").c_str());
  EXPECT_LT(overlayLuma(inter, 20, 300), overlayLuma(plain, 20, 300) / 2);  // the level is dimmed
  EXPECT_GT(overlayLuma(inter, 540, 1500), 220);                          // the card is light
  auto* title = pv::findForClick(scene(), "AdInterstitial/AdTitle")->getComponent<pv::UIText>();
  EXPECT_FALSE(title->text.empty());
  click("CloseAd");
  frames(2);

  std::vector<pv::RewardedResult> results;
  pv::platform().ads->showRewardedVideo([&](const pv::RewardedResult& r) { results.push_back(r); });
  frames(150);  // half way
  auto* count = pv::findForClick(scene(), "AdRing/AdCountdown")->getComponent<pv::UIText>();
  EXPECT_EQ(count->text, "3");
  auto* ring = pv::findForClick(scene(), "AdRing/AdRingFill")->getComponent<pv::UIImage>();
  EXPECT_NEAR(ring->fillAmount, 0.5f, 0.02f);
  pv::Image rew = overlayRender(scene());
  ASSERT_TRUE(rew.savePng(overlayPng("popvale_ad_rewarded.png")));
  std::printf("rewarded: %s\n", overlayPng("popvale_ad_rewarded.png").c_str());
  // A second advert card: another house advert than the interstitial's.
  auto* rewTitle = pv::findForClick(scene(), "AdRewarded/AdTitle")->getComponent<pv::UIText>();
  EXPECT_NE(rewTitle->text, title->text);
  frames(160);
  EXPECT_EQ(count->text, "\u2713");
  pv::Image done = overlayRender(scene());
  ASSERT_TRUE(done.savePng(overlayPng("popvale_ad_rewarded_done.png")));
  click("AdRewarded/CloseAd");
  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(results[0].completed());

  // The third house advert, at the window's default size.
  pv::InterstitialAds::THIS->showAds();
  frames(40);
  engine->setScreenSize({540.f, 960.f});
  auto off = pv::OffscreenRenderer::create({540, 960});
  ASSERT_TRUE(off);
  pv::SceneRenderer sr;
  sr.addPass([](pv::Scene& sc, pv::Renderer& r, const pv::OrthoCamera&) { pv::drawUI(sc, r, r.outputSize()); });
  sr.draw(scene(), *off);
  off->endFrame();
  pv::Image small = off->readPixels();
  ASSERT_TRUE(small.savePng(overlayPng("popvale_ad_interstitial_540.png")));
  std::printf("interstitial 540: %s\n", overlayPng("popvale_ad_interstitial_540.png").c_str());
  pv::Rect close = pv::findForClick(scene(), "AdInterstitial/CloseAd")->getComponent<pv::UIRect>()->screenRect();
  EXPECT_GE(close.x, 0.f);
  EXPECT_LE(close.x + close.w, 540.f);  // the close button stays on screen
  EXPECT_GE(close.y, 0.f);
}

TEST_F(OverlayTest, RatePopupOverTheLevel) {
  pv::platform().rate->show();
  frames(80);  // the card and its stars have popped in
  pv::Image img = overlayRender(scene());
  ASSERT_TRUE(img.savePng(overlayPng("popvale_rate_popup.png")));
  std::printf("rate popup: %s\n", overlayPng("popvale_rate_popup.png").c_str());
  int starsShown = 0;
  for (pv::SceneObject* o : scene().objects())
    if (o->name() == "RateStar" && o->localScale().x > 0.99f) ++starsShown;
  EXPECT_EQ(starsShown, 5);
  EXPECT_GT(overlayLuma(img, 150, 1000), 200);  // the cream card
  EXPECT_LT(overlayLuma(img, 30, 1000), 130);   // the level behind it, dimmed
}

TEST_F(OverlayTest, AFullScreenAdvertTakesEveryPress) {
  // A button of the game's own under the centre of the screen.
  auto& canvasObj = scene().createObject("TestCanvas");
  canvasObj.addComponent<pv::UIRect>().stretchToParent();
  canvasObj.addComponent<pv::Canvas>().sortingOrder = 50;
  pv::UIRect& r = pv::placeUI(pv::createUIObject(scene(), "GameButton", &canvasObj), {0.5f, 0.5f}, {0, -700}, {300, 200});
  r.object().addComponent<pv::UIImage>();
  int clicks = 0;
  r.object().addComponent<pv::UIButton>().onClick.push_back([&] { ++clicks; });
  engine->frame();
  pv::Vec2 at = r.screenRect().center();
  auto tap = [&] {
    engine->input().pointerDown(at);
    engine->input().pointerUp(at);
    engine->frame();
  };
  tap();
  EXPECT_EQ(clicks, 1);
  pv::InterstitialAds::THIS->showAds();
  engine->frame();
  tap();
  EXPECT_EQ(clicks, 1);  // the advert's screen took it
  EXPECT_TRUE(pv::pointerOverUI(scene(), {5, 5}));
  click("CloseAd");
  engine->frame();
  tap();
  EXPECT_EQ(clicks, 2);
  // A tap on the advert's own "AdAction" closes it as well.
  pv::InterstitialAds::THIS->showAds();
  engine->frame();
  pv::Vec2 action = pv::findForClick(scene(), "AdInterstitial/AdAction")->getComponent<pv::UIRect>()->screenRect().center();
  engine->input().pointerDown(action);
  engine->input().pointerUp(action);
  engine->frame();
  EXPECT_EQ(pv::platform().ads->screen(), pv::AdsProvider::Screen::None);
}

}  // namespace

// The praise banner "perfect": hidden until shown, hides itself again, and takes being shown once per
// destroyed bubble of a big group (many times a second) gracefully.
#include "bubbles/effects/effect_templates.h"
#include "bubbles/effects/praise_banner.h"
#include "bubbles/effects/score_popup.h"
#include "effects_fixture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_draw.h"
#include "engine/ui/ui_text.h"
#include "scenes/game_effects_objects.h"

using namespace pv;
using fxtest::EffectsFixture;
using Phase = effects::PraiseBanner::Phase;

// The banner is driven through show() or showPraise(), then frames are run on the virtual clock
// while its phase and the alpha of its CanvasGroup are checked. A showing goes through In, Hold
// and Out before the banner is hidden again. Calling show() while it is up prolongs that showing
// instead of starting another, which timesShown() makes visible. The banner and praise pointers
// are looked up once per test and stay usable as long as the scene keeps the object.
struct PraiseBannerTest : EffectsFixture {
  SceneObject* banner = nullptr;
  effects::PraiseBanner* praise = nullptr;
  // The base SetUp must come first, since it loads the scene that the effect objects are added to.
  // A failed assertion here also keeps the test body from running with null pointers.
  void SetUp() override {
    EffectsFixture::SetUp();
    popvale::addEffectObjects(scene());
    banner = scene().find("perfect");
    ASSERT_NE(banner, nullptr);
    praise = banner->getComponent<effects::PraiseBanner>();
    ASSERT_NE(praise, nullptr);
  }
  // Needs both a canvas in the draw list and an alpha above zero, because the object stays active
  // while hidden.
  bool drawn() {
    for (Canvas* c : uiCanvasesInDrawOrder(scene()))
      if (&c->object() == banner) return banner->getComponent<CanvasGroup>()->alpha > 0.f;
    return false;
  }
  float alpha() { return banner->getComponent<CanvasGroup>()->alpha; }
};

TEST_F(PraiseBannerTest, SceneObjectsAreMadeOnceAndTheBannerStartsHidden) {
  // SetUp already made these objects, so this second call must add nothing.
  popvale::addEffectObjects(scene());
  int banners = 0, canvases = 0;
  for (SceneObject* o : scene().objects()) {
    banners += o->name() == "perfect";
    canvases += o->name() == "CanvasScore";
  }
  EXPECT_EQ(banners, 1);
  EXPECT_EQ(canvases, 1);
  frames(3);
  EXPECT_FALSE(praise->visible());
  EXPECT_FALSE(drawn());
  EXPECT_TRUE(banner->activeInHierarchy()) << "it stays findable by name";
  // Above the score texts, below the level's popups.
  int order = banner->getComponent<Canvas>()->sortingOrder;
  EXPECT_GT(order, effects::kScoreCanvasSortingOrder);
  EXPECT_LT(order, 10);
  auto* word = banner->findChild("Banner/Word");
  ASSERT_NE(word, nullptr);
  EXPECT_EQ(word->getComponent<UIText>()->text, "Perfect!");
}

TEST_F(PraiseBannerTest, ShownItPopsInAndHidesItselfAfterAboutASecond) {
  const double shownAt = now();
  effects::showPraise(*banner);
  frames(1);
  EXPECT_TRUE(drawn());
  EXPECT_EQ(praise->phase(), Phase::In);
  EXPECT_LT(banner->findChild("Banner")->localScale().x, 0.9f) << "it pops in from small";
  seconds(0.4);
  EXPECT_EQ(praise->phase(), Phase::Hold);
  EXPECT_FLOAT_EQ(alpha(), 1.f);
  EXPECT_NEAR(banner->findChild("Banner")->localScale().x, 1.f, 1e-4f);
  ASSERT_TRUE(runUntil([&] { return !praise->visible(); }, 2.0));
  // Covers the whole showing, pop-in and fade included: anything from 1.15 to 1.45 s passes.
  EXPECT_NEAR(now() - shownAt, 1.3, 0.15);
  frames(1);
  EXPECT_FALSE(drawn());
  EXPECT_EQ(praise->timesShown(), 1);
  // And it can be shown again later.
  effects::showPraise(*banner);
  frames(2);
  EXPECT_TRUE(drawn());
  EXPECT_EQ(praise->timesShown(), 2);
}

TEST_F(PraiseBannerTest, ShownOverAndOverItStaysUpAndComesBackFromAFadeWithoutAJump) {
  // A big group: one chance per destroyed bubble, one bubble per physics step, for a whole second.
  for (int i = 0; i < 60; ++i) {
    // Even frames only, so 30 calls in 60 frames, which must still count as one showing.
    if (i % 2 == 0) praise->show();
    frames(1);
    ASSERT_TRUE(praise->visible()) << i;
    // The first 21 frames, about 0.35 s, are left for the pop-in; after that a repeated show()
    // must not leave Hold or dim the banner.
    if (i > 20) {
      EXPECT_EQ(praise->phase(), Phase::Hold) << i;
      EXPECT_FLOAT_EQ(alpha(), 1.f);
    }
  }
  EXPECT_EQ(praise->timesShown(), 1);
  const double last = now();
  ASSERT_TRUE(runUntil([&] { return praise->phase() == Phase::Out; }, 2.0));
  // The last show() came at i = 58, two frames or about 0.033 s before the clock was read, which
  // the 0.05 tolerance absorbs.
  EXPECT_NEAR(now() - last, praise->holdSeconds, 0.05);
  // Six frames, 0.1 s, land inside the fade; the two assertions below make sure alpha is strictly
  // between 0 and 1.
  frames(6);
  float fading = alpha();
  ASSERT_LT(fading, 1.f);
  ASSERT_GT(fading, 0.f);
  praise->show();
  frames(1);
  EXPECT_EQ(praise->phase(), Phase::In);
  // The pop-in resumes from the faded alpha: from 0.5, for example, the next frame must lie
  // between 0.3 and 0.7.
  EXPECT_NEAR(alpha(), fading, 0.2f) << "no jump";
  EXPECT_EQ(praise->timesShown(), 1);
  ASSERT_TRUE(runUntil([&] { return praise->phase() == Phase::Hold; }, 1.0));
  EXPECT_FLOAT_EQ(alpha(), 1.f);
  ASSERT_TRUE(runUntil([&] { return !praise->visible(); }, 2.0));
}

// The popup's tuned opening and closing, the timed self-removal, and the world-space website button.
#include <gtest/gtest.h>

#include <string>

#include "audio/log_capture.h"
#include "engine/anim/animator.h"
#include "engine/components/camera.h"
#include "engine/components/collider.h"
#include "engine/components/physics_scene.h"
#include "engine/engine_fixture.h"
#include "engine/ui/event_system.h"
#include "services/website_button.h"
#include "services/website_link.h"
#include "ui/screen/auto_destroy.h"
#include "ui/screen/environment_buttons.h"
#include "ui/screen/popup_window.h"

namespace {

// The popup tests share one scene from build(), and the other tests load their own. popup points
// at a component owned by the scene, so it is only valid after build() and while that scene is
// loaded.
struct PopupTest : pvtest::EngineFixture {
  pv::PopupWindow* popup = nullptr;
  void SetUp() override {
    EngineFixture::SetUp();
    pv::installPhysics(*engine);
    pv::installUI(*engine);
  }
  // Open scale is 1 and closed scale 0.2, so a test can tell from the scale alone which way the
  // popup ended. The object starts inactive, which makes the test's first setActive(true) the
  // opening.
  void build(float openSeconds, float closeSeconds) {
    loadScene("map", [&, openSeconds, closeSeconds](pv::Scene& s) {
      auto& o = s.createObject("MenuSettings");
      popup = &o.addComponent<pv::PopupWindow>();
      popup->startScaleValue = 1.f;
      popup->durationStartScale = openSeconds;
      popup->startEase = pv::Ease::OutBack;
      popup->endScaleValue = 0.2f;
      popup->durationEndScale = closeSeconds;
      popup->endEase = pv::Ease::InQuad;
      o.setActive(false);
    });
  }
  pv::SceneObject& obj() { return popup->object(); }
  // Counts 60 frames to the second and adds two to spare, so an animation of exactly that length
  // has ended: 0.3 s gives 18 + 2 = 20 frames.
  void runSeconds(float s) { frames(int(s * 60.f) + 2); }
};

TEST_F(PopupTest, OpensFromTheClosedScaleWithOneTurnAndEndsOpenEvenWhenClosingIsSlower) {
  build(0.3f, 0.6f);
  engine->time().timeScale = 0.f;  // a paused level: popups still move
  obj().setActive(true);
  // The closed scale is set on activation itself, before any frame has run.
  EXPECT_FLOAT_EQ(obj().localScale().x, 0.2f);
  engine->frame();
  const float early = obj().localScale().x;
  EXPECT_GT(early, 0.2f);
  EXPECT_GT(obj().localRotation(), 0.f);
  bool overshot = false;
  // With the frame above this makes 41 frames, about 0.68 s: longer than the opening and also than
  // the 0.6 s close, so a close wrongly running alongside would show in the final scale.
  for (int i = 0; i < 40; ++i) {
    engine->frame();
    overshot |= obj().localScale().x > 1.01f;
  }
  EXPECT_TRUE(overshot);  // the back-out ease of the scene data
  EXPECT_FLOAT_EQ(obj().localScale().x, 1.f);
  EXPECT_FLOAT_EQ(obj().localRotation(), 360.f);  // a whole turn, not the shortest way (none)

  obj().setActive(false);
  // Closing drops the turn at once instead of easing it back, so the next opening can turn from
  // zero again.
  EXPECT_FLOAT_EQ(obj().localRotation(), 0.f);
  runSeconds(0.3f);
  obj().setActive(true);  // reopened halfway through the close: the close stops, the opening runs
  // Long enough for the opening and for what was left of the close, which would have pulled the
  // scale back to 0.2 if it had kept running.
  runSeconds(0.7f);
  EXPECT_FLOAT_EQ(obj().localScale().x, 1.f);
}

TEST_F(PopupTest, ClosingEasesBackToTheClosedScale) {
  build(0.2f, 0.25f);
  obj().setActive(true);
  runSeconds(0.3f);
  // The close runs on an object that is already inactive, so the scale has to keep moving in the
  // frames after this.
  obj().setActive(false);
  runSeconds(0.3f);
  EXPECT_FLOAT_EQ(obj().localScale().x, 0.2f);
}

TEST_F(PopupTest, AutoDestroyRemovesTheObjectAfterItsSecondsAndHideOnlyHides) {
  // Handles rather than pointers, because a handle can still be tested after its object is gone
  // and then reads false.
  pv::ObjectHandle burst, hidden;
  loadScene("map", [&](pv::Scene& s) {
    auto& a = s.createObject("Stars");
    a.addComponent<pv::AutoDestroy>().sec = 0.5f;
    burst = a.handle();
    auto& b = s.createObject("Notice");
    b.addComponent<pv::AutoDestroy>().sec = 2.f;
    hidden = b.handle();
  });
  hidden->getComponent<pv::AutoDestroy>()->hide();
  EXPECT_TRUE(hidden);
  EXPECT_FALSE(hidden->activeSelf());
  // 25 frames are about 0.42 s, short of the 0.5 s; the next 10 bring it to about 0.58 s, past it.
  // The last 100 make 135 frames, or 2.25 s, past the notice's 2 s.
  frames(25);
  EXPECT_TRUE(burst);
  frames(10);
  EXPECT_FALSE(burst);
  EXPECT_TRUE(hidden);
  frames(100);
  EXPECT_FALSE(hidden);  // the removal stays scheduled while hidden
}

TEST_F(PopupTest, WebsiteButtonTakesPressesOnItsColliderOnly) {
  std::vector<std::string> opened;
  pv::WebsiteLink::reset();
  // Records the address instead of opening a browser. The lambda refers to the local list, so the
  // reset at the end must come before the list goes away.
  pv::WebsiteLink::opener = [&](const std::string& url) { opened.push_back(url); };
  loadScene("map", [](pv::Scene& s) {
    auto& cam = s.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.addComponent<pv::Camera>().orthographicSize = 9.6f;
    auto& sign = s.createObject("WebsiteSign");
    sign.setPosition({2.f, 3.f});
    // Centred on (2, 3), the collider spans x 1 to 3 and y 2.5 to 3.5. The press at (2.5, 3.2) is
    // inside, the one at (-2, 3) outside.
    sign.addComponent<pv::BoxCollider2D>().size = {2.f, 1.f};
    sign.addComponent<pv::WebsiteButton>().onClick.push_back([] { pv::WebsiteLink::open(); });
  });
  engine->frame();
  pv::Camera* cam = pv::Camera::main(scene());
  pvtest::LogCapture logs;
  for (pv::Vec2 world : {pv::Vec2{2.5f, 3.2f}, pv::Vec2{-2.f, 3.f}}) {
    engine->input().pointerDown(cam->worldToScreenPoint(world));
    // Press and release each get a frame of their own, so the input is seen as two steps.
    engine->frame();
    engine->input().pointerUp(cam->worldToScreenPoint(world));
    engine->frame();
  }
  EXPECT_EQ(opened, (std::vector<std::string>{pv::WebsiteLink::kDefaultAddress}));
  EXPECT_EQ(logs.count(pv::log::Level::Info, "Button Clicked"), 1);
  pv::WebsiteLink::reset();
}

TEST(WebsiteLink, OnlyPlainWebAddressesAreHandedOn) {
  struct Case {
    const char* url;
    bool ok;
  };
  for (Case c : {Case{"https://popvale.game/", true}, Case{"http://example.org/rate?x=1", true},
                 Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false}, Case{"https://", false},
                 Case{"https:///path", false}, Case{"https://a.b/ x", false}, Case{"https://a.b/\"; rm -rf ~", false},
                 Case{"https://a.b/\n", false}, Case{"", false}})
    EXPECT_EQ(pv::WebsiteLink::isOpenable(c.url), c.ok) << c.url;

  int calls = 0;
  pv::WebsiteLink::opener = [&](const std::string&) { ++calls; };
  pv::WebsiteLink::address = "ftp://popvale.game";
  pvtest::LogCapture logs;
  // A refused address never reaches the opener and is named in one error line.
  EXPECT_FALSE(pv::WebsiteLink::open());
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(logs.count(pv::log::Level::Error, "ftp://popvale.game"), 1);
  // Brings back the default address and drops the counting opener, which is why calls stays 0
  // below although open() succeeds.
  pv::WebsiteLink::reset();
  EXPECT_TRUE(pv::WebsiteLink::open());  // no browser service: logged only
  EXPECT_EQ(calls, 0);
}

TEST_F(PopupTest, EnvironmentButtonPlaysItsOwnAnimationWhenItsButtonIsClicked) {
  pv::Animator* anim = nullptr;
  loadScene("map", [&](pv::Scene& s) {
    auto& tree = s.createObject("Tree");
    anim = &tree.addComponent<pv::Animator>();
    anim->addState("Idle", pv::AnimClip("idle", 1.f, true));
    anim->addState("Shake", pv::AnimClip("shake", 0.5f, false));
    tree.addComponent<pv::EnvironmentButtons>().animationState = "Shake";
    // The collider sits on a child while the component is on the tree, and no click handler is
    // wired here: the component has to pick up its child's click by itself.
    auto& button = s.createObject("Button", &tree);
    button.addComponent<pv::CircleCollider2D>().radius = 1.f;
  });
  engine->frame();
  EXPECT_EQ(anim->currentStateName(), "Idle");
  std::string why;
  ASSERT_TRUE(pv::clickObject(*scene().find("Tree/Button"), why)) << why;
  EXPECT_EQ(anim->currentStateName(), "Shake");
}

}  // namespace

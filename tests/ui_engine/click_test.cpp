/*
 * Checks three ways to act on a scene object from code: a direct click, a lookup by name or path,
 * and a tap that must land where a finger could reach. The direct click goes by the object's
 * state, so it works even on a marker without a collider, while the tap also needs a point on
 * screen with nothing on top. Refusals carry a reason text, compared word for word in the tables.
 * Counters raised by the click callbacks show whether a handler ran.
 */
#include "engine/components/camera.h"
#include "engine/components/collider.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_inspect.h"
#include "engine/ui/ui_toggle.h"
#include "engine/ui/world_clickable.h"
#include "ui_fixture.h"

using namespace pv;
using pvtest::UIFixture;

TEST_F(UIFixture, ClickObjectDoesWhatATapWouldOrSaysWhyNot) {
  auto& cv = canvas();
  int clicks = 0, world = 0;
  auto& ok = button("Play", cv.object(), {0, 0}, {200, 100}, &clicks);
  auto& off = button("Shop", cv.object(), {0, 300}, {200, 100}, &clicks);
  off.interactable = false;
  auto& hidden = button("Hidden", cv.object(), {0, 600}, {200, 100}, &clicks);
  hidden.object().setActive(false);
  auto& grouped = rect("Locked", cv.object(), {0, -300}, {400, 400});
  // Only the group is switched off; the "Next" button below keeps its own interactable flag, so
  // its refusal has to come from looking at its ancestors.
  grouped.object().addComponent<CanvasGroup>().interactable = false;
  auto& inGroup = button("Next", grouped.object(), {0, 0}, {200, 100}, &clicks);
  auto& plain = image("Banner", cv.object(), {0, -700}, {600, 100});
  auto& marker = scene().createObject("Marker1");
  // No collider is added here, which a direct click does not need; a tap on such an object is
  // refused, as "Bare" shows in the last test.
  marker.addComponent<WorldClickable>().onClick.push_back([&] { ++world; });
  auto& sleeping = scene().createObject("Marker2");
  sleeping.addComponent<WorldClickable>().setEnabled(false);

  struct Case {
    SceneObject* o;
    bool ok;
    const char* why;
  } cases[] = {
      {&ok.object(), true, ""},
      {&off.object(), false, "not interactable"},
      {&hidden.object(), false, "inactive"},
      {&inGroup.object(), false, "not interactable"},
      {&plain.object(), false, "not clickable"},
      {&cv.object(), false, "not clickable"},
      {&marker, true, ""},
      {&sleeping, false, "not interactable"},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_EQ(clickObject(*c.o, why), c.ok) << c.o->name();
    if (!c.ok) {
      EXPECT_EQ(why, c.why) << c.o->name();
    }
  }
  // Three buttons that share this counter were refused, so a total of 1 proves that a refusal
  // leaves the callback alone as well as returning false.
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(world, 1);
}

TEST_F(UIFixture, FindForClickFollowsPathsAndFindsNestedNames) {
  auto& cv = canvas();
  auto& menu = rect("MenuPlay", cv.object(), {0, 0}, {800, 800});
  auto& panel = rect("Panel", menu.object(), {0, 0}, {700, 700});
  auto& deepPlay = button("Play", panel.object(), {0, 0}, {200, 100});
  auto& close = button("CloseMenu", menu.object(), {300, 300}, {80, 80});
  auto& other = rect("MenuComplete", cv.object(), {0, 0}, {800, 800});
  auto& next = button("Next", other.object(), {0, 0}, {200, 100});
  other.object().setActive(false);
  // Made after the nested "Play", so finding it first below can't be explained by creation order.
  auto& rootPlay = scene().createObject("Play");  // a root namesake, made later

  EXPECT_EQ(findForClick(scene(), "Canvas/MenuPlay/CloseMenu"), &close.object());
  EXPECT_EQ(findForClick(scene(), "MenuPlay/CloseMenu"), &close.object()) << "first name not a root";
  EXPECT_EQ(findForClick(scene(), "CloseMenu"), &close.object());
  EXPECT_EQ(findForClick(scene(), "Play"), &rootPlay) << "roots first";
  // The path leaves out "Panel", so the second name is searched for through all levels below the
  // first, not just among its direct children.
  EXPECT_EQ(findForClick(scene(), "MenuPlay/Play"), &deepPlay.object()) << "below the first name, any depth";
  EXPECT_EQ(findForClick(scene(), "Panel/Play"), &deepPlay.object());
  EXPECT_EQ(findForClick(scene(), "Next"), nullptr) << "inactive";
  EXPECT_EQ(findForClick(scene(), "MenuComplete/Next"), nullptr);
  // The same path that gave nullptr a moment ago now resolves, so the inactive parent was the only
  // obstacle.
  other.object().setActive(true);
  EXPECT_EQ(findForClick(scene(), "MenuComplete/Next"), &next.object());
  // Empty names at the start, middle or end make the whole path fail; they are not skipped, so
  // "MenuPlay//Play" does not fall back to "MenuPlay/Play".
  for (const char* bad : {"", "/", "MenuPlay/", "/Play", "MenuPlay//Play", "Nope", "MenuPlay/Nope"})
    EXPECT_EQ(findForClick(scene(), bad), nullptr) << '"' << bad << '"';

  // Namesakes: an inactive one is passed over for the next active one, in creation order.
  rootPlay.setActive(false);
  EXPECT_EQ(findForClick(scene(), "Play"), &deepPlay.object());
  // The button itself stays active here; being under an inactive panel is enough to hide it from
  // the lookup.
  panel.object().setActive(false);
  EXPECT_EQ(findForClick(scene(), "Play"), nullptr);
}

namespace click_fx {
// A 1080×1920 screen, a camera showing 100 px per world unit, and a marker with a collider.
struct TapFixture : UIFixture {
  int clicks = 0, world = 0;
  SceneObject* marker = nullptr;
  void SetUp() override {
    UIFixture::SetUp();
    auto& cam = scene().createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.addComponent<Camera>();
    marker = &scene().createObject("Marker1");
    // At 100 px per unit from the screen centre (540, 960), with world y up, this is screen point
    // (740, 660).
    marker->setPosition({2, 3});
    marker->addComponent<CircleCollider2D>().radius = 1.f;
    marker->addComponent<WorldClickable>().onClick.push_back([this] { ++world; });
    // Lets the new camera and collider go through engine frames before a test taps; later moves
    // and additions of world objects are followed by frames(1) for the same purpose.
    frames(2);
  }
  /// tapObject's answer, with what covers the object ("" when nothing does).
  struct Tap {
    bool ok;
    std::string why, cover;
  };
  Tap tapOn(SceneObject& o) {
    Tap t;
    SceneObject* cover = nullptr;
    // The cover pointer starts null and is turned into a path at once, so the tables can compare
    // plain strings.
    t.ok = tapObject(o, t.why, &cover);
    if (cover) t.cover = objectPath(*cover);
    return t;
  }
};
}  // namespace click_fx
using click_fx::TapFixture;

TEST_F(TapFixture, ATapReachesOnlyWhatAFingerCould) {
  auto& cv = canvas();
  auto& free = button("Free", cv.object(), {0, 600}, {200, 100}, &clicks);
  // Lies over the button's middle, yet must not count as a cover, since it belongs to the button.
  rect("Label", free.object(), {0, 0}, {180, 80}).object().addComponent<UIImage>();  // its own child
  auto& under = button("Under", cv.object(), {0, 300}, {200, 100}, &clicks);
  image("Cover", cv.object(), {0, 300}, {400, 300});  // a later sibling draws over it
  // Centred at x 540 + 560 = 1100, it spans 1000 to 1200, so the screen's right edge at 1080 cuts
  // it. "Gone" spans 1340 to 1540 and has no part on screen.
  auto& edge = button("Edge", cv.object(), {560, -300}, {200, 100}, &clicks);  // 80 px on screen
  auto& gone = button("Gone", cv.object(), {900, -300}, {200, 100}, &clicks);
  auto& flat = button("Flat", cv.object(), {0, -600}, {200, 100}, &clicks);
  // A zero scale leaves the widget active and interactable but without any area to tap, which has
  // its own reason text.
  flat.object().setLocalScale({0.f, 0.f});
  auto& off = button("Off", cv.object(), {-300, 0}, {200, 100}, &clicks);
  off.interactable = false;
  auto& shaded = button("Shaded", cv.object(), {300, 0}, {200, 100}, &clicks);
  auto& top = canvas("Top", 5);
  // Half transparent, yet it still blocks: what counts is being on top, here through the higher
  // canvas order, not hiding the button from view.
  auto& dim = image("Dim", top.object(), {300, 0}, {300, 300}, Color{0, 0, 0, 0.5f});

  struct Case {
    SceneObject* o;
    bool ok;
    const char* why;
    const char* cover;
  } cases[] = {
      {&free.object(), true, "", ""},
      {&under.object(), false, "covered by 'Canvas/Cover'", "Canvas/Cover"},
      {&edge.object(), true, "", ""},
      {&gone.object(), false, "off screen", ""},
      {&flat.object(), false, "it has no size on screen", ""},
      {&off.object(), false, "not interactable", ""},
      {&shaded.object(), false, "covered by 'Top/Dim'", "Top/Dim"},
  };
  for (const Case& c : cases) {
    Tap t = tapOn(*c.o);
    EXPECT_EQ(t.ok, c.ok) << c.o->name() << ": " << t.why;
    EXPECT_EQ(t.why, c.why) << c.o->name();
    EXPECT_EQ(t.cover, c.cover) << c.o->name();
  }
  EXPECT_EQ(clicks, 2) << "only the free button and the one at the screen's edge were clicked";

  // Where the edge button is tapped: the middle of its part on screen, which a real tap there hits.
  Vec2 at;
  std::string why;
  ASSERT_TRUE(tapPointOf(edge.object(), at, why)) << why;
  // The visible part runs from 1000 to 1080, so its middle is 1040; the button's own centre, 1100,
  // would miss the screen.
  EXPECT_NEAR(at.x, 1040.f, 0.5f);
  tap(at);
  EXPECT_EQ(clicks, 3);
  // The dim gone, the button under it is reachable again.
  dim.object().setActive(false);
  EXPECT_TRUE(tapOn(shaded.object()).ok);
}

TEST_F(TapFixture, AWorldObjectIsTappedAtItsColliderUnlessAWidgetOrAnotherClickableIsOnTop) {
  EXPECT_TRUE(tapOn(*marker).ok);
  EXPECT_EQ(world, 1);

  auto& cv = canvas();
  // Covers x 590 to 890 and y 450 to 750, which takes in the marker's screen point (740, 660).
  auto& over = image("Over", cv.object(), {200, 360}, {300, 300});  // over the marker's screen point
  Tap t = tapOn(*marker);
  EXPECT_FALSE(t.ok);
  EXPECT_EQ(t.cover, "Canvas/Over");
  over.object().setActive(false);

  auto& rival = scene().createObject("Rival");
  rival.setPosition({2, 3});
  rival.addComponent<CircleCollider2D>().radius = 1.f;
  // Same place and same radius as the marker, so priority alone decides which of the two a tap
  // reaches.
  rival.addComponent<WorldClickable>().priority = 1;
  frames(1);
  t = tapOn(*marker);
  EXPECT_FALSE(t.ok);
  EXPECT_EQ(t.cover, "Rival") << "the clickable a tap there would reach";
  rival.setActive(false);

  // 40 units is 4000 px to the right of the centre, far past the screen's edge at 540.
  marker->setPosition({40, 3});
  frames(1);
  EXPECT_EQ(tapOn(*marker).why, "off screen");
  auto& bare = scene().createObject("Bare");
  bare.addComponent<WorldClickable>();
  EXPECT_EQ(tapOn(bare).why, "it has no collider a tap could hit");
  // Still 1 from the first tap: the covered, outranked and off-screen attempts never ran the
  // marker's callback.
  EXPECT_EQ(world, 1);
}

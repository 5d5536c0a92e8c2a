/*
 * Queues pointer events into a headless engine and counts callbacks to see which widget or world
 * object received each click. A press, move or release normally runs one frame of its own, while a
 * tap queues press and release together for a single frame. Widgets are laid out on a 1080×1920
 * canvas at one screen pixel per reference pixel, so hit points follow directly from positions and
 * sizes. The later tests add a camera and colliders, where world objects get the press only if no
 * widget took it.
 */
#include "engine/components/camera.h"
#include "engine/components/collider.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/world_clickable.h"
#include "ui_fixture.h"

using namespace pv;
using pvtest::UIFixture;

TEST_F(UIFixture, AButtonClicksOnReleaseOverItselfOnly) {
  auto& cv = canvas();
  int clicks = 0;
  auto& b = button("Play", cv.object(), {0, 0}, {300, 120}, &clicks);
  // The button spans x 390 to 690 around its centre at 540, so 400 px to the right, at x 940, is
  // well clear of it.
  Vec2 in = centre(b), out{in.x + 400, in.y};

  press(in);
  EXPECT_EQ(clicks, 0) << "a press alone is no click";
  release(in);
  EXPECT_EQ(clicks, 1);

  press(in);
  move(out);
  release(out);
  EXPECT_EQ(clicks, 1) << "released outside";

  // The press decides which button can click, so sliding onto it afterwards does not arm it.
  press(out);
  move(in);
  release(in);
  EXPECT_EQ(clicks, 1) << "pressed outside";

  // Leaving the button does not cancel the press. Only the position at the release counts.
  press(in);
  move(out);
  move(in);
  release(in);
  EXPECT_EQ(clicks, 2) << "back over the button before the release";

  tap(in);
  EXPECT_EQ(clicks, 3) << "press and release queued for one frame";
}

TEST_F(UIFixture, PressingOneButtonAndReleasingOnAnotherClicksNeither) {
  auto& cv = canvas();
  int a = 0, b = 0;
  auto& ba = button("A", cv.object(), {-300, 0}, {200, 100}, &a);
  auto& bb = button("B", cv.object(), {300, 0}, {200, 100}, &b);
  // A covers x 140 to 340 and B x 740 to 940, so the release lands on a real button, just not the
  // pressed one.
  press(centre(ba));
  release(centre(bb));
  EXPECT_EQ(a + b, 0);
}

TEST_F(UIFixture, NonInteractableButtonsAndGroupsTakeNoClicks) {
  auto& cv = canvas();
  int clicks = 0;
  auto& panel = rect("Panel", cv.object(), {0, 0}, {800, 800});
  auto& b = button("Play", panel.object(), {0, 0}, {300, 120}, &clicks);
  Vec2 p = centre(b);

  b.interactable = false;
  tap(p);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(b.stateColor(), b.disabledColor);
  // Switched back on so that the next refusal can only come from the group.
  b.interactable = true;

  // The group sits on the parent panel and the button's own flag stays true, so isInteractable()
  // has to take the ancestors into account.
  auto& group = panel.object().addComponent<CanvasGroup>();
  group.interactable = false;
  tap(p);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(b.isInteractable());
  group.setEnabled(false);  // a disabled group has no say
  tap(p);
  EXPECT_EQ(clicks, 1);

  b.setEnabled(false);
  tap(p);
  EXPECT_EQ(clicks, 1) << "disabled component";
  b.setEnabled(true);

  // Held, then made non-interactable before the release.
  press(p);
  // The flag is checked again at the release, so a press that began while it was allowed still
  // gives no click.
  b.interactable = false;
  release(p);
  EXPECT_EQ(clicks, 1);
}

TEST_F(UIFixture, AGroupThatDoesNotBlockRaycastsLetsPressesThroughToWhatIsBelow) {
  auto& cv = canvas();
  int below = 0, above = 0;
  auto& under = button("Under", cv.object(), {0, 0}, {300, 120}, &below);
  // The fader fills the canvas and its image catches presses, so the group must let through the
  // fader's own image as well as the button inside it.
  auto& fader = rect("Fader", cv.object(), {0, 0}, {1080, 1920});
  fader.object().addComponent<UIImage>();
  auto& over = button("Over", fader.object(), {0, 0}, {300, 120}, &above);
  Vec2 p = centre(under);

  tap(p);
  EXPECT_EQ(above, 1);
  EXPECT_EQ(below, 0);

  auto& group = fader.object().addComponent<CanvasGroup>();
  group.blocksRaycasts = false;
  tap(p);
  EXPECT_EQ(above, 1) << "a group that does not block raycasts is not hit, nor anything in it";
  EXPECT_EQ(below, 1);
  // A scripted click obeys the same group even though the button's own interactable flag was never
  // touched, and it reports the reason through `why`.
  std::string why;
  EXPECT_FALSE(clickObject(over.object(), why));
  EXPECT_EQ(why, "not interactable");
}

TEST_F(UIFixture, TheTopmostWidgetTakesThePress) {
  // Later siblings draw over earlier ones; children over their parents.
  auto& cv = canvas();
  int first = 0, second = 0, parent = 0;
  auto& a = button("First", cv.object(), {0, 0}, {300, 300}, &first);
  auto& b = button("Second", cv.object(), {50, 0}, {300, 300}, &second);
  // First spans x 390 to 690 and Second 440 to 740. The centre of First, x 540, lies in both, so
  // the later sibling wins.
  tap(centre(a));
  EXPECT_EQ(second, 1);
  EXPECT_EQ(first, 0);
  // x 400 is left of Second's edge at 440.
  tap({centre(a).x - 140, centre(a).y});  // only the first covers this point
  EXPECT_EQ(first, 1);

  // A label without raycastTarget over the button passes the press on; a child icon with an image
  // sends it to the button it belongs to.
  auto& p = button("Parent", cv.object(), {0, 600}, {300, 120}, &parent);
  auto& label = rect("Label", p.object(), {0, 0}, {300, 120}).object().addComponent<UIText>();
  label.text = "Go";
  tap(centre(p));
  EXPECT_EQ(parent, 1);
  image("Icon", p.object(), {0, 0}, {60, 60});
  tap(centre(p));
  EXPECT_EQ(parent, 2);
  // The lookup returns the button that owns the icon, not the icon that was hit.
  EXPECT_EQ(uiSelectableAt(scene(), centre(p)), &p);
  (void)b;
}

TEST_F(UIFixture, CanvasSortingOrderDecidesBeforeHierarchyOrder) {
  // Created first, so hierarchy order alone would put this canvas underneath. Its order of 5
  // against 0 lifts it, and -1 later drops it below again.
  auto& top = canvas("Top", 5);
  auto& bottom = canvas("Bottom", 0);
  int onTop = 0, onBottom = 0;
  auto& x = button("X", top.object(), {0, 0}, {300, 300}, &onTop);
  button("Y", bottom.object(), {0, 0}, {300, 300}, &onBottom);
  tap(centre(x));
  EXPECT_EQ(onTop, 1);
  EXPECT_EQ(onBottom, 0);
  top.sortingOrder = -1;
  tap(centre(x));
  EXPECT_EQ(onBottom, 1);
  top.setEnabled(false);
  EXPECT_TRUE(uiCanvasesInDrawOrder(scene()).size() == 1u);
}

TEST_F(UIFixture, APanelWithoutAHandlerBlocksWhatIsUnderIt) {
  auto& cv = canvas();
  int clicks = 0;
  auto& b = button("Play", cv.object(), {0, 0}, {300, 120}, &clicks);
  // Added after the button and larger than it, so its image lies on top and swallows the press
  // although nothing handles it.
  auto& panel = image("Popup", cv.object(), {0, 0}, {800, 800});
  tap(centre(b));
  EXPECT_EQ(clicks, 0);
  panel.raycastTarget = false;
  tap(centre(b));
  EXPECT_EQ(clicks, 1);
}

TEST_F(UIFixture, PointerOverUIAnswersForActiveRaycastTargetsOnly) {
  auto& cv = canvas();
  auto& img = image("Bar", cv.object(), {0, 800}, {1000, 150});
  auto& text = rect("Title", cv.object(), {0, 0}, {600, 100}).object().addComponent<UIText>();
  // The text gets content so that its missing hit comes from raycastTarget being off, not from
  // having nothing to show.
  text.text = "Level 3";
  Vec2 onImage = centre(img), onText = centre(text), nowhere{540, 1800};
  Input& in = engine->input();
  EXPECT_TRUE(pointerOverUI(scene(), onImage));
  EXPECT_TRUE(in.pointerOverUIAt(onImage)) << "installUI answers Input's question";
  EXPECT_FALSE(pointerOverUI(scene(), onText)) << "texts catch nothing by default";
  EXPECT_FALSE(pointerOverUI(scene(), nowhere));
  text.raycastTarget = true;
  EXPECT_TRUE(pointerOverUI(scene(), onText));

  img.setEnabled(false);
  EXPECT_FALSE(pointerOverUI(scene(), onImage));
  img.setEnabled(true);
  img.object().setActive(false);
  EXPECT_FALSE(pointerOverUI(scene(), onImage));
  img.object().setActive(true);
  // Deactivating the canvas takes its children out of the hit test although their own active flags
  // stay set.
  cv.object().setActive(false);
  EXPECT_FALSE(pointerOverUI(scene(), onImage));
  cv.object().setActive(true);
  EXPECT_TRUE(pointerOverUI(scene(), onImage));
}

TEST_F(UIFixture, AButtonDestroyedOrHiddenWhileHeldNeverClicks) {
  auto& cv = canvas();
  int clicks = 0;
  auto& b = button("Play", cv.object(), {0, 0}, {300, 120}, &clicks);
  Vec2 p = centre(b);
  press(p);
  b.object().setActive(false);
  release(p);
  EXPECT_EQ(clicks, 0);
  b.object().setActive(true);

  press(p);
  // The press is still held when its target goes away, so the release must cope with a button that
  // no longer exists.
  scene().destroy(&b.object());
  release(p);
  EXPECT_EQ(clicks, 0);

  // A click that destroys its own button and hides the canvas, then a second event in the frame.
  auto& c = button("Close", cv.object(), {0, 0}, {300, 120});
  c.onClick.push_back([&] {
    ++clicks;
    scene().destroy(&c.object());
    cv.object().setActive(false);
  });
  c.onClick.push_back([&] { ++clicks; });
  // All three events wait for the same frame, so the move is handled after the click has already
  // destroyed the button and hidden the canvas.
  engine->input().pointerDown(p);
  engine->input().pointerUp(p);
  engine->input().pointerMove({1, 1});
  engine->frame();
  EXPECT_EQ(clicks, 2) << "every callback of the list ran once";
}

TEST_F(UIFixture, HeldButtonsSquashWithoutMovingTheirHitArea) {
  auto& cv = canvas();
  int clicks = 0;
  auto& b = button("Play", cv.object(), {0, 0}, {300, 120}, &clicks);
  Rect before = b.object().getComponent<UIRect>()->screenRect();
  // The rect starts at (390, 900), so this point is (393, 903). Squashed to 0.92 the button is
  // drawn 276 px wide from x 402, which leaves the point outside the picture but inside the hit
  // area.
  Vec2 nearEdge{before.x + 3, before.y + 3};
  press(nearEdge);
  frames(10);
  EXPECT_TRUE(b.isPressed());
  EXPECT_FLOAT_EQ(b.visualScale(), 0.92f);
  EXPECT_EQ(b.stateColor(), b.pressedColor);
  EXPECT_TRUE(pvtest::rectNear(b.object().getComponent<UIRect>()->screenRect(), before));
  release(nearEdge);
  EXPECT_EQ(clicks, 1) << "the squash does not shrink the hit area";
  frames(10);
  EXPECT_FLOAT_EQ(b.visualScale(), 1.f);
}

namespace events_fx {
// Adds a main camera and a clickable circle at world (2, 3) with a radius of 2 units, or 200 px.
// The base SetUp must run first because it provides the engine and the scene.
struct WorldFixture : UIFixture {
  WorldClickable* marker = nullptr;
  int clicks = 0;
  void SetUp() override {
    UIFixture::SetUp();
    auto& cam = scene().createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.addComponent<Camera>();  // 9.6 half-height: 100 px per unit at 1080×1920
    auto& m = scene().createObject("Marker3");
    m.setPosition({2, 3});
    m.addComponent<CircleCollider2D>().radius = 2.f;
    marker = &m.addComponent<WorldClickable>();
    marker->onClick.push_back([this] { ++clicks; });
    frames(2);
  }
  // World y points up and screen y down: 540 + 2 × 100 = 740 and 960 - 3 × 100 = 660.
  Vec2 screenOfMarker() { return Camera::main(scene())->worldToScreenPoint({2, 3}); }
};
}  // namespace events_fx
using namespace events_fx;

TEST_F(WorldFixture, WorldObjectsClickWhenNoWidgetTookThePress) {
  Vec2 p = screenOfMarker();
  EXPECT_NEAR(p.x, 740.f, 0.5f);
  EXPECT_NEAR(p.y, 660.f, 0.5f);
  tap(p);
  EXPECT_EQ(clicks, 1);
  tap({p.x + 400, p.y});
  EXPECT_EQ(clicks, 1) << "off the collider";

  // A small wobble still clicks; dragging the map does not.
  press(p);
  // Both releases, 20 px and 100 px away, still lie on the 200 px collider, so it is the distance
  // dragged that rejects the second one.
  move({p.x + 20, p.y});
  release({p.x + 20, p.y});
  EXPECT_EQ(clicks, 2);
  press(p);
  move({p.x + 100, p.y});
  release({p.x + 100, p.y});
  EXPECT_EQ(clicks, 2);

  auto& cv = canvas();
  image("Blocker", cv.object(), {0, 0}, {1080, 1920});
  tap(p);
  EXPECT_EQ(clicks, 2) << "a widget over the marker takes the press";
  // The blocker is hidden first, so only the disabled marker can explain the missing click.
  cv.object().setActive(false);
  marker->setEnabled(false);
  tap(p);
  EXPECT_EQ(clicks, 2);
}

TEST_F(WorldFixture, OverlappingClickablesPreferPriorityThenTheNewest) {
  int other = 0;
  auto& o = scene().createObject("Building");
  o.setPosition({2, 3});
  o.addComponent<BoxCollider2D>().size = {1, 1};
  // Same place as the marker and the same priority, but created later, so it wins until the
  // marker's priority is raised to 1.
  auto& w = o.addComponent<WorldClickable>();
  w.onClick.push_back([&] { ++other; });
  frames(2);
  tap(screenOfMarker());
  EXPECT_EQ(other, 1);
  EXPECT_EQ(clicks, 0);
  marker->priority = 1;
  tap(screenOfMarker());
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(other, 1);
}

TEST_F(UIFixture, ACanvasThatSurvivesASceneLoadKeepsWorking) {
  auto& cv = canvas("Overlay", 10);
  int clicks = 0;
  auto& b = button("Skip", cv.object(), {0, 0}, {300, 120}, &clicks);
  // Keeps the canvas and its children alive through the load, which is why `b` may still be used
  // afterwards.
  scene().dontDestroyOnLoad(&cv.object());
  loadScene("next", [](Scene& s) { s.createObject("Something"); });
  ASSERT_EQ(scene().name(), "next");
  ASSERT_EQ(uiCanvasesInDrawOrder(scene()).size(), 1u);
  tap(centre(b));
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(pointerOverUI(scene(), centre(b)));
}

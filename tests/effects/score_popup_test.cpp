// The score text, used exactly as the bubble's `popupScore` uses it: created at a world point, text
// and colour set on its first UIText, moved under "CanvasScore" keeping its world position, local
// scale 1, destroyed after 1 s. It must then show the text where the camera shows that point.
#include <cmath>
#include <string>

#include "bubbles/effects/score_popup.h"
#include "effects_fixture.h"
#include "engine/render/offscreen_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_draw.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"

using namespace pv;
using fxtest::EffectsFixture;

namespace {

// Depth-first search: an object's own text wins over its children's, and children are tried in
// order, so the result is the first UIText in the tree. Null means the whole subtree has none.
UIText* firstTextOf(SceneObject& o) {
  if (auto* t = o.getComponent<UIText>()) return t;
  for (SceneObject* ch : o.children())
    if (UIText* t = firstTextOf(*ch)) return t;
  return nullptr;
}

Vec2 centreOf(const Rect& r) { return {r.x + r.w * 0.5f, r.y + r.h * 0.5f}; }

}  // namespace

struct ScorePopupTest : EffectsFixture {
  // The gameplay code's steps.
  SceneObject& popScore(int value, Vec2 pos, Color colour) {
    // The template's components exist as soon as instantiate returns, so the text can be set
    // before the popup's first frame.
    SceneObject& popup = scene().instantiate(effects::scorePopupTemplate(), pos);
    UIText* t = firstTextOf(popup);
    EXPECT_NE(t, nullptr);
    if (t) {
      t->text = std::to_string(value);
      t->color = colour;
    }
    // Passing true keeps the world position across the move. Without a score canvas in the scene
    // the popup simply stays unparented.
    if (SceneObject* canvas = scene().find("CanvasScore")) popup.setParent(canvas, true);
    // This has to follow setParent: a reparent that keeps the world transform rewrites the local
    // scale to make up for the canvas's own scale.
    popup.setLocalScale({1.f, 1.f});
    scene().destroy(&popup, 1.f);
    return popup;
  }
  // The popup must still be alive and hold a UIText whose object also has a UIRect, as neither
  // lookup is checked.
  UIRect& textRect(SceneObject& popup) { return *firstTextOf(popup)->object().getComponent<UIRect>(); }
};

TEST_F(ScorePopupTest, TextStaysOnItsWorldPointAtEveryScreenSizeAndGoesAfterASecond) {
  SceneObject& canvas = effects::addScoreCanvas(scene());
  EXPECT_EQ(&effects::addScoreCanvas(scene()), &canvas) << "one score canvas per scene";
  auto* c = canvas.getComponent<Canvas>();
  ASSERT_NE(c, nullptr);
  EXPECT_LT(c->sortingOrder, 10);
  EXPECT_GT(c->sortingOrder, 5);

  const Color pink = Color::rgba8(255, 61, 130);
  // All three sizes are 9:16, so the same world area is visible and only the pixels per world unit
  // change.
  for (Vec2 screen : {Vec2{1080, 1920}, Vec2{540, 960}, Vec2{720, 1280}}) {
    SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
    engine->setScreenSize(screen);
    // The previous round left the camera at y = 1.
    camera().object().setPosition({0.f, 0.f});
    const Vec2 world{1.5f, 2.f};
    SceneObject& popup = popScore(120, world, pink);
    // The handle is what can be tested after the popup has gone; the reference cannot.
    ObjectHandle h = popup.handle();
    EXPECT_EQ(popup.parent(), &canvas);
    frames(1);
    // The screen height covers twice the camera size in world units. A size of 9.6 on 1920 pixels
    // would give 100 pixels per unit.
    const float ppu = screen.y / (2.f * popvale::gamelayout::kCameraSize);
    Vec2 at = camera().worldToScreenPoint(world);
    Vec2 shown = centreOf(textRect(popup).screenRect());
    EXPECT_NEAR(shown.x, at.x, 1.f);
    // Screen y grows downwards, so a risen text has a smaller y than its world point.
    EXPECT_LE(shown.y, at.y + 1.f);
    EXPECT_GT(shown.y, at.y - 0.5f * ppu) << "it rises a little, not away";

    seconds(0.3);
    UIText* text = firstTextOf(popup);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "120");
    EXPECT_EQ(text->color, pink);
    EXPECT_TRUE(text->bold);
    EXPECT_FLOAT_EQ(popup.getComponent<CanvasGroup>()->alpha, 1.f);
    Vec2 before = centreOf(textRect(popup).screenRect());
    // The field scrolls (the camera moves): the text follows its world point.
    camera().object().setPosition({0.f, 1.f});
    frames(1);
    Vec2 after = centreOf(textRect(popup).screenRect());
    EXPECT_NEAR(after.x, before.x, 1.f);
    // Moving the camera up one unit pushes the point down the screen by one unit's pixels. The 20%
    // tolerance leaves room for the text's own motion.
    EXPECT_NEAR(after.y - before.y, ppu, 0.2f * ppu);

    // Drawn for real, the text lands there too.
    auto off = OffscreenRenderer::create({int(screen.x), int(screen.y)});
    ASSERT_TRUE(off);
    drawUI(scene(), *off, off->outputSize());
    off->endFrame();
    Rect drawn = text->lastDrawnRect();
    EXPECT_GT(drawn.w, 20.f);
    // Worked out again because the camera has moved since `at` was taken.
    Vec2 now = camera().worldToScreenPoint(world);
    EXPECT_NEAR(drawn.x + drawn.w * 0.5f, now.x, 2.f);
    EXPECT_GT(drawn.y + drawn.h, now.y - 1.2f * ppu);
    EXPECT_LT(drawn.y, now.y + 0.5f * ppu);

    // At 60 frames a second about 0.95 s have now passed (0.3 + 0.62 and two single frames), just
    // short of the one-second destroy. The next 0.1 s crosses it.
    seconds(0.62);
    ASSERT_TRUE(h);
    EXPECT_LT(popup.getComponent<CanvasGroup>()->alpha, 0.5f) << "fading out by the end of its second";
    seconds(0.1);
    EXPECT_FALSE(h);
  }
}

TEST_F(ScorePopupTest, APopupLeftOffTheCanvasFindsItAndOneNobodyDestroysGoesByItself) {
  effects::addScoreCanvas(scene());
  // Instantiated directly rather than through popScore, so nothing here sets its parent or
  // schedules its end.
  SceneObject& popup = scene().instantiate(effects::scorePopupTemplate(), {-2.f, 0.f});
  ObjectHandle h = popup.handle();
  firstTextOf(popup)->text = "30";
  frames(2);
  ASSERT_NE(popup.parent(), nullptr);
  EXPECT_EQ(popup.parent()->name(), "CanvasScore");
  Vec2 at = camera().worldToScreenPoint({-2.f, 0.f});
  EXPECT_NEAR(centreOf(textRect(popup).screenRect()).x, at.x, 1.f);
  ASSERT_TRUE(runUntil([&] { return !h; }, 2.0));
}

// The counters at the top of the map: lives, coins and stars, and the time to the next life.
#include "map/map_fixture.h"

#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "ui/level/status_label.h"

namespace maptest {
namespace {

using MapHud = MapFixture;

std::string textOf(pv::Scene& s, const char* name) {
  pv::SceneObject* o = s.find(name);
  pv::UIText* t = o ? o->getComponent<pv::UIText>() : nullptr;
  return t ? t->text : "<no label " + std::string(name) + ">";
}

TEST_F(MapHud, CountersShowTheBelongingsAndFollowThem) {
  openMap();
  engine->frame();
  ASSERT_GT(pv::Economy::lives, 0);  // a first launch fills the lives
  EXPECT_EQ(textOf(scene(), "Lifes"), std::to_string(pv::Economy::lives));
  EXPECT_EQ(textOf(scene(), "Gems"), pv::formatN0(pv::Economy::gems));
  EXPECT_EQ(textOf(scene(), "Stars"), std::to_string(pv::Economy::stars));
  EXPECT_EQ(textOf(scene(), "LifeTimer"), "   FULL");

  pv::Economy::Instance->setGems(12345);
  pv::Economy::Instance->addStars(2);
  pv::Economy::Instance->spendLife(1);
  engine->frame();
  EXPECT_EQ(textOf(scene(), "Gems"), pv::formatN0(12345));
  EXPECT_EQ(textOf(scene(), "Stars"), std::to_string(pv::Economy::stars));
  EXPECT_EQ(textOf(scene(), "Lifes"), std::to_string(pv::Economy::lives));
  EXPECT_NE(textOf(scene(), "LifeTimer"), "   FULL");  // the timer now counts towards the next life
}

TEST_F(MapHud, ATapOnACounterNeverReachesTheMapBelow) {
  openMap();
  // Presses on a counter neither drag the map nor reach what lies under it.
  pv::SceneObject* pill = scene().find("GemsPanel");
  ASSERT_NE(pill, nullptr);
  pv::Vec2 at = pill->getComponent<pv::UIRect>()->screenRect().center();
  EXPECT_TRUE(engine->input().pointerOverUIAt(at));
  const float y0 = camera().Y();
  press(at);
  move(at + pv::Vec2{0.f, 200.f});
  release(at + pv::Vec2{0.f, 200.f});
  EXPECT_EQ(camera().Y(), y0);
}

}  // namespace
}  // namespace maptest

// The triple shot: the launcher bubble with the TRIPLE powerup takes two more bubbles along with it,
// along aim rays 1 and 2, and only one move is spent.
#include <gtest/gtest.h>

#include <algorithm>

#include "flight/flight_fixture.h"

namespace {
using ctrltest::LevelSpec;
using flighttest::flightRowOf;
using pv::Vec2;

// Four full rows of code 8, the stone bubbles, which never match, so the landed shots are not
// removed before their cells are compared.
LevelSpec tripleStoneField() {
  LevelSpec l;
  for (int r = 0; r < 4; ++r) l.rows.push_back(flightRowOf(8));
  return l;
}

struct TripleShot : flighttest::FlightFixture {
  int threw = 0;
  pv::BallThrewSubscription threwSub;
  void TearDown() override {
    // The callback captures this fixture, so it is released before the base class tears the engine
    // down.
    threwSub.reset();
    FlightFixture::TearDown();
  }
  // Picks out the bubbles with a non-zero num and sorts them by it, so index 0 is the extra for
  // ray 1 and index 1 the one for ray 2.
  std::vector<pv::Ball*> extras() {
    std::vector<pv::Ball*> out;
    for (pv::Ball* b : allBubbles())
      if (b->num != 0) out.push_back(b);
    std::sort(out.begin(), out.end(), [](pv::Ball* a, pv::Ball* b) { return a->num < b->num; });
    return out;
  }
};

TEST_F(TripleShot, TheLauncherTakesTwoExtrasAlongRaysOneAndTwoForOneMove) {
  ASSERT_TRUE(playLevel(tripleStoneField()));
  pv::Ball* launcher = ctrl().catapultBubble();
  launcher->powerUp(pv::Powerups::TRIPLE);
  threwSub = pv::BallThrewSubscription(pv::BallEvents::thrown, [this] { ++threw; });
  const float moves = pv::LevelRecord::limitAmount();
  Vec2 aim = fieldAt(3, 5)->object().position();
  // Aimed by hand instead of through shoot(), because the three traced targets must be read
  // between the aim and the release.
  aimAt(aim);
  aimAt(aim + Vec2{0.f, 0.001f});
  // Copied before the release, so the later comparison uses the targets as they were at launch.
  std::array<pv::Ball*, 3> onLine{ctrl().ballOnLine[0].get(), ctrl().ballOnLine[1].get(), ctrl().ballOnLine[2].get()};
  ASSERT_NE(onLine[1], nullptr);
  ASSERT_NE(onLine[2], nullptr);
  release();

  ASSERT_TRUE(launcher->launched);
  EXPECT_FLOAT_EQ(pv::LevelRecord::limitAmount(), moves - 1.f) << "the extras spend no move";
  // One throw for the launcher and one for each extra, although the limit drops by just 1.
  EXPECT_EQ(threw, 3);
  std::vector<pv::Ball*> ex = extras();
  // Must stop the test on failure, since the loop below indexes both entries.
  ASSERT_EQ(ex.size(), 2u) << "the extras launch no extras of their own";
  for (int k = 1; k <= 2; ++k) {
    pv::Ball* e = ex[size_t(k - 1)];
    SCOPED_TRACE(k);
    EXPECT_EQ(e->num, k);
    EXPECT_TRUE(e->launched);
    EXPECT_TRUE(e->setTarget);
    // Extra k follows ray k: ex[0] is compared with onLine[1] and ex[1] with onLine[2].
    EXPECT_EQ(e->targetBall.get(), onLine[size_t(k)]);
    // The extras carry the powerup as well, so the count of two above shows that having it is not
    // enough to bring more bubbles along.
    EXPECT_EQ(e->powerUp(), pv::Powerups::TRIPLE);
    EXPECT_EQ(e->object().layer(), 17);
  }
  EXPECT_EQ(ctrl().newBall2, launcher->objectHandle()) << "the launcher is the shot the level waits for";

  // Three bubbles fly at once, and each must hold a cell of its own before the cells are compared.
  ASSERT_TRUE(runUntil([&] { return attached(launcher) && attached(ex[0]) && attached(ex[1]); }, 5.0));
  EXPECT_NE(ex[0]->square.get(), ex[1]->square.get());
  EXPECT_NE(ex[0]->square.get(), launcher->square.get());
}

TEST_F(TripleShot, ATripleBubbleThatIsNotTheLauncherFliesAlone) {
  ASSERT_TRUE(playLevel(tripleStoneField()));
  pv::Ball* next = ctrl().secondBubble();
  ASSERT_NE(next, nullptr);
  // The case only means something if this bubble is not the one recorded as the launcher.
  ASSERT_NE(next, ctrl().launchingBall.get());
  next->powerUp(pv::Powerups::TRIPLE);
  size_t before = allBubbles().size();
  // Started directly, without pointer input, because a release would fire the catapult bubble
  // instead.
  next->startBall(fieldAt(3, 5)->object().position(), nullptr, false, false);
  EXPECT_TRUE(next->launched);
  // An unchanged total shows that no bubble was created, whatever its num.
  EXPECT_EQ(allBubbles().size(), before);
  EXPECT_TRUE(extras().empty());
}

}  // namespace

// The wobble after an attachment: it spreads through touching bubbles, stops at 50, leaves the
// centre bubble alone and puts every bubble back exactly where it sat. The fields are stone bubbles
// (code 8), which never match, so nothing but the wobble moves them.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "flight/flight_fixture.h"

namespace {
using ctrltest::LevelSpec;
using flighttest::flightRowOf;
using pv::Vec2;

constexpr int kWobbleStone = 8;
constexpr int kWobbleCentre = 9;

LevelSpec wobbleStoneRows(int rows) {
  LevelSpec l;
  for (int r = 0; r < rows; ++r) l.rows.push_back(flightRowOf(kWobbleStone));
  return l;
}

struct Wobble : flighttest::FlightFixture {
  std::map<pv::Ball*, Vec2> startLocal;
  std::set<pv::Ball*> everMoved;

  void recordStarts() {
    startLocal.clear();
    for (pv::Ball* b : fieldBubbles()) startLocal[b] = b->object().localPosition();
  }
  /// Runs `s` seconds, noting every recorded bubble that leaves its start at some end of frame.
  void watch(double s) {
    double end = now() + s;
    while (now() < end) {
      engine->frame();
      for (auto& [b, p] : startLocal)
        if (b->alive() && !(b->object().localPosition() == p)) everMoved.insert(b);
    }
  }
  void startWobbleAt(pv::Ball& hit) {
    ctrl().animTable.clear();
    hit.playHitWobble(hit.object().position(), ctrl().animTable);
  }
  void expectAllBackAndIdle() {
    for (auto& [b, p] : startLocal) {
      ASSERT_TRUE(b->alive());
      EXPECT_EQ(b->object().localPosition(), p) << b->object().name();
      EXPECT_FALSE(b->animStarted) << b->object().name();
    }
  }
};

TEST_F(Wobble, SpreadsThroughTouchingBubblesUpToFiftyAndPutsEachBack) {
  struct Case {
    int rows;
    size_t reached;  // bubbles in the table after the hit
  };
  for (Case c : {Case{2, 22}, Case{10, 50}}) {
    SCOPED_TRACE(c.rows);
    ASSERT_TRUE(playLevel(wobbleStoneRows(c.rows)));
    recordStarts();
    everMoved.clear();
    pv::Ball* hit = fieldAt(c.rows - 1, 5);
    ASSERT_NE(hit, nullptr);
    startWobbleAt(*hit);
    EXPECT_EQ(ctrl().animTable.size(), c.reached);
    for (const auto& [key, value] : ctrl().animTable) EXPECT_EQ(key, value);
    watch(2.0);
    EXPECT_GT(everMoved.size(), c.reached / 2) << "the neighbours really swing";
    EXPECT_LE(everMoved.size(), 50u);
    for (pv::Ball* b : everMoved) EXPECT_TRUE(ctrl().animTable.contains(b->objectHandle()));
    expectAllBackAndIdle();
  }
}

TEST_F(Wobble, TheCentreBubbleIsReachedButNeverMoves) {
  LevelSpec l = wobbleStoneRows(3);
  l.rows[1][5] = kWobbleCentre;
  ASSERT_TRUE(playLevel(l));
  pv::Ball* centre = fieldAt(1, 5);
  ASSERT_NE(centre, nullptr);
  ASSERT_EQ(centre->object().tag(), "centerball");
  recordStarts();
  startWobbleAt(*fieldAt(2, 5));
  EXPECT_TRUE(ctrl().animTable.contains(centre->objectHandle()));
  watch(1.5);
  EXPECT_FALSE(everMoved.contains(centre));
  EXPECT_FALSE(everMoved.empty());
  // The bubbles beyond the centre still got the push through it.
  EXPECT_EQ(ctrl().animTable.size(), 33u);
}

TEST_F(Wobble, AFallingBubbleIsLeftWhereTheSwingHadTakenIt) {
  ASSERT_TRUE(playLevel(wobbleStoneRows(2)));
  recordStarts();
  pv::Ball* hit = fieldAt(1, 5);
  pv::Ball* neighbour = fieldAt(1, 6);
  startWobbleAt(*hit);
  ASSERT_TRUE(runUntil([&] { return !(neighbour->object().localPosition() == startLocal[neighbour]); }, 0.5));
  frames(2);
  neighbour->falling = true;
  Vec2 leftAt = neighbour->object().localPosition();
  seconds(1.0);
  EXPECT_EQ(neighbour->object().localPosition(), leftAt);
  EXPECT_FALSE(neighbour->object().localPosition() == startLocal[neighbour]);
  startLocal.erase(neighbour);
  expectAllBackAndIdle();
}

TEST_F(Wobble, ALandingShotRipplesFromItsCellAndEverythingSettles) {
  ASSERT_TRUE(playLevel(wobbleStoneRows(6)));
  recordStarts();
  // A shot at (5,4) settles in (6,5), the cell beside it nearest to where it touched; (5,4) is the
  // first bubble that cell's ripple meets.
  pv::Ball* aimed = fieldAt(5, 4);
  pv::Ball* b = shoot(aimed->object().position());
  ASSERT_TRUE(runUntil([&] { return attached(b); }, 5.0));
  const Vec2 cell = b->square->object().position();
  frames(1);
  EXPECT_TRUE(ctrl().animTable.contains(aimed->objectHandle()));
  // The ripple filled its 50 places before coming back to the shot bubble, which then stays out.
  EXPECT_EQ(ctrl().animTable.size(), 50u);
  watch(2.0);
  EXPECT_FALSE(everMoved.empty());
  expectAllBackAndIdle();
  EXPECT_EQ(b->object().position(), cell) << "the shot bubble sits on its cell again";
  EXPECT_FALSE(b->animStarted);
}

}  // namespace

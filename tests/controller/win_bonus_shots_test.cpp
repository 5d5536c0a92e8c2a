// The win sequence in the real "game" scene: every move left becomes a bonus shot that is heard.
#include "controller_fixture.h"

using namespace pv;
using ctrltest::LevelSpec;

namespace {

using WinBonusShots = ctrltest::ControllerFixture;

TEST_F(WinBonusShots, EveryBonusShotPlaysTheCannon) {
  LevelSpec l{{{1, 2, 3, 1, 2, 11, 12, 3, 1, 2, 3}}};
  l.star1 = 1000000, l.star2 = 2000000, l.star3 = 3000000;  // the test decides when it is won
  ASSERT_TRUE(playLevel(l));
  LevelRecord::limitAmount(4);
  setStatus(LevelState::WinProcess);
  int shots = 0, heard = 0;
  for (int frame = 0; frame < 60 * 20 && status() != LevelState::WinMenu; ++frame) {
    const float moves = LevelRecord::limitAmount();
    const int sounds = plays("bubble_cannon");
    frames(1);
    if (LevelRecord::limitAmount() < moves) {
      ++shots;
      if (plays("bubble_cannon") > sounds) ++heard;
    }
  }
  ASSERT_EQ(status(), LevelState::WinMenu);
  EXPECT_EQ(shots, 4);
  EXPECT_EQ(heard, 4) << "each bonus shot plays bubble_cannon as it goes";
}

}  // namespace

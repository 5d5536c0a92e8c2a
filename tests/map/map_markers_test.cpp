// The map's markers: one per shipped level, locked until the level before has stars, each showing its
// best stars, and the look that tells the player where to go next.
#include "map/map_fixture.h"

#include "art/bubble_art.h"
#include "engine/components/sprite_renderer.h"
#include "map/art/map_sprites.h"
#include "map/map_progress.h"

#include <fstream>

namespace maptest {
namespace {
using pv::mapart::MarkerLook;

int litStars(pv::MapLevel& m) {
  int lit = 0;
  for (auto& s : m.stars)
    if (s.get() && s->object().activeInHierarchy() && s->sprite == pv::mapart::MapSprites::starIcon()) ++lit;
  return lit;
}
bool starsShown(pv::MapLevel& m) { return m.stars[0]->object().activeInHierarchy(); }

using MapMarkers = MapFixture;

TEST_F(MapMarkers, FreshInstallOpensOnlyTheFirstLevel) {
  openMap();
  ASSERT_TRUE(pv::LevelMap::Instance);
  EXPECT_EQ(map().count(), levels());
  EXPECT_EQ(status(), pv::LevelState::Map);
  // The state machine learns how many levels the map has (for the congratulations after the last).
  EXPECT_EQ(pv::levelLinks().mapLevelCount(), levels());

  EXPECT_FALSE(marker(1).isLocked);
  EXPECT_EQ(marker(1).look(), MarkerLook::Current);
  EXPECT_TRUE(marker(1).pointer->activeInHierarchy());
  for (int n = 2; n <= levels(); ++n) {
    SCOPED_TRACE(n);
    EXPECT_TRUE(marker(n).isLocked);
    EXPECT_EQ(marker(n).look(), MarkerLook::Locked);
    EXPECT_TRUE(marker(n).padlock->object().activeInHierarchy());
    EXPECT_FALSE(marker(n).pointer->activeInHierarchy());
    EXPECT_FALSE(starsShown(marker(n)));
  }
  // Each marker is the object "Marker" + N with its number, in level order.
  for (int n = 1; n <= levels(); ++n) {
    EXPECT_EQ(marker(n).levelNumber, n);
    EXPECT_EQ(marker(n).object().name(), "Marker" + std::to_string(n));
    EXPECT_EQ(pv::findForClick(scene(), "Marker" + std::to_string(n)), &marker(n).object());
  }
}

TEST_F(MapMarkers, StarsOfALevelOpenTheNextAndShowOnItsMarker) {
  setStars(1, 2);
  openMap();
  EXPECT_EQ(marker(1).look(), MarkerLook::Done);
  EXPECT_EQ(marker(1).starsCount, 2);
  EXPECT_TRUE(starsShown(marker(1)));
  EXPECT_EQ(litStars(marker(1)), 2);
  EXPECT_FALSE(marker(1).pointer->activeInHierarchy());

  EXPECT_FALSE(marker(2).isLocked);
  EXPECT_EQ(marker(2).look(), MarkerLook::Current);
  EXPECT_FALSE(starsShown(marker(2)));
  EXPECT_TRUE(marker(2).pointer->activeInHierarchy());
  EXPECT_TRUE(marker(3).isLocked);
  EXPECT_EQ(map().newestOpenLevel(), 2);
}

TEST_F(MapMarkers, StoredStarsAreReadSafely) {
  // What the store may hold for level 1 → stars shown, and whether level 2 opens.
  struct Case {
    int stored;
    int shown;
    bool nextOpen;
  } cases[] = {{0, 0, false}, {1, 1, true}, {3, 3, true}, {7, 3, true}, {-4, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    setStars(1, c.stored);
    openMap();
    EXPECT_EQ(marker(1).starsCount, c.shown);
    EXPECT_EQ(litStars(marker(1)), c.shown);
    EXPECT_EQ(!marker(2).isLocked, c.nextOpen);
  }
}

TEST_F(MapMarkers, AGapInTheStarsKeepsTheMarkerAfterItLocked) {
  // Level 2 was never won (a store from an older version, or edited): 3 stays locked, but the
  // levels after a won one open, and the newest open level is the highest.
  setStars(1, 3);
  setStars(3, 1);
  setStars(4, 2);
  openMap();
  EXPECT_FALSE(marker(2).isLocked);
  EXPECT_TRUE(marker(3).isLocked);
  EXPECT_FALSE(marker(4).isLocked);
  EXPECT_FALSE(marker(5).isLocked);
  EXPECT_EQ(map().newestOpenLevel(), 5);
  EXPECT_EQ(marker(5).look(), MarkerLook::Current);
  EXPECT_EQ(marker(2).look(), MarkerLook::Open);
  // A locked marker shows no stars even when the store holds some for it.
  EXPECT_EQ(marker(3).look(), MarkerLook::Locked);
  EXPECT_FALSE(starsShown(marker(3)));
}

TEST_F(MapMarkers, AfterTheLastLevelItsMarkerShowsItsStarsAndThePet) {
  complete(levels(), 2);
  openMap();
  pv::MapLevel& last = marker(levels());
  EXPECT_EQ(map().newestOpenLevel(), levels());
  EXPECT_EQ(last.look(), MarkerLook::Done);
  EXPECT_EQ(litStars(last), 2);
  EXPECT_TRUE(last.pointer->activeInHierarchy());
  // The pet floats clear of the stars.
  EXPECT_GT(last.pointer->localPosition().y, last.stars[1]->object().localPosition().y + 0.5f);
}

TEST_F(MapMarkers, BackFromAWinTheOpenedMarkerPopsIn) {
  setStars(1, 3);
  prefs().setInt("Won", 1);
  openMap();
  EXPECT_EQ(prefs().getInt("Won"), 0);  // the map took note of the win
  EXPECT_LT(marker(2).object().localScale().x, 0.5f);
  seconds(1.5);
  EXPECT_FLOAT_EQ(marker(2).object().localScale().x, 1.f);
  // Without a win nothing pops.
  openMap();
  EXPECT_FLOAT_EQ(marker(2).object().localScale().x, 1.f);
}

struct EmptyMap : MapFixture {
  int levels() const override { return 0; }
};

TEST_F(EmptyMap, AMapWithoutLevelFilesStillOpens) {
  openMap();
  ASSERT_TRUE(pv::LevelMap::Instance);
  EXPECT_EQ(map().count(), 0);
  EXPECT_EQ(map().newestOpenLevel(), 0);
  EXPECT_EQ(status(), pv::LevelState::Map);
  map().goToLevel(1);  // nothing to pick
  seconds(1.0);
  EXPECT_EQ(sceneName(), "map");
  EXPECT_EQ(prefs().getInt("OpenLevel"), 0);
}

TEST(MapProgress, ShippedLevelsAreCountedUpToTheFirstMissingFile) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("popvale-map-count-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  EXPECT_EQ(pv::shippedLevelCount(dir.string()), 0);  // no folder
  fs::create_directories(dir / "Levels");
  EXPECT_EQ(pv::shippedLevelCount(dir.string()), 0);
  for (int n : {1, 2, 3, 5}) std::ofstream(dir / "Levels" / (std::to_string(n) + ".txt")) << "MODE 2\n";
  fs::create_directories(dir / "Levels" / "4.txt.d");
  EXPECT_EQ(pv::shippedLevelCount(dir.string()), 3);
  fs::create_directories(dir / "Levels" / "4.txt");  // a folder is not a level file
  EXPECT_EQ(pv::shippedLevelCount(dir.string()), 3);
  fs::remove_all(dir);
  EXPECT_EQ(pv::shippedLevelCount(shippedAssets()), 100);
}

}  // namespace
}  // namespace maptest

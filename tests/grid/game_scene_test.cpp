// The "game" scene data: the objects other parts find by name, and what happens when the level
// cannot be opened.
#include "engine/components/camera.h"
#include "engine/components/collider.h"
#include "engine/ui/ui_text.h"
#include "grid_fixture.h"
#include "scenes/map_scene.h"

using namespace pv;
using gridtest::levelText;

namespace {
// Each text ends in a newline, so a search cannot match across the end of one text and the start
// of the next.
std::string allTexts(Scene& s) {
  std::string out;
  for (UIText* t : s.findObjectsOfType<UIText>()) out += t->text + "\n";
  return out;
}
}  // namespace

struct GameScene : gridtest::GridFixture {
  // Puts the real map builder behind the name "map". The registration belongs to the current
  // engine, so it has to be repeated after each SetUp and made before the level error sends the
  // player back.
  void useRealMap() { engine->registerScene("map", popvale::kSceneMap, popvale::buildMapScene); }
};

// Other code looks these objects up by name, tag or reference, so renaming or moving one in the
// scene data breaks it without a compile error. One level with three bubbles is enough to have the
// scene built.
TEST_F(GameScene, TheSceneHoldsTheObjectsThatTheBubbleCodeFindsByName) {
  writeLevel(1, levelText({{1, 2, 3}}));
  openLevel(1);
  SceneObject* cam = scene().findWithTag("MainCamera");
  ASSERT_NE(cam, nullptr);
  ASSERT_EQ(Camera::main(scene()), cam->getComponent<Camera>());
  EXPECT_NE(scene().find("Background"), nullptr);
  ASSERT_NE(scene().find("Creator"), nullptr);
  EXPECT_NE(scene().find("Creator")->getComponent<GridBuilder>(), nullptr);
  SceneObject& meshes = obj("-Meshes");
  EXPECT_EQ(obj("-Ball").parent(), &meshes);
  EXPECT_EQ(obj("TopBorder").parent(), &meshes);
  EXPECT_EQ(grid().topBorder.get(), &obj("TopBorder"));
  for (const char* wall : {"LeftBorder", "RightBorder", "TopBorder", "GameOverBorder"}) {
    SCOPED_TRACE(wall);
    EXPECT_EQ(obj(wall).layer(), 8);
    EXPECT_NE(obj(wall).getComponent<BoxCollider2D>(), nullptr);
  }
  GridCell* catapult = obj("boxCatapult").getComponent<GridCell>();
  GridCell* second = obj("boxSecond").getComponent<GridCell>();
  GridCell* first = obj("boxFirst").getComponent<GridCell>();
  ASSERT_TRUE(catapult && second && first);
  EXPECT_EQ(catapult->thisName, "boxCatapult");
  EXPECT_EQ(catapult->boxSecond.get(), &obj("boxSecond"));
  EXPECT_EQ(second->boxFirst.get(), &obj("boxFirst"));
  EXPECT_NE(catapult->aim_boost_effect.get(), nullptr);
  EXPECT_FALSE(catapult->boxCollider) << "queue slots catch no flying bubble";
  EXPECT_NE(scene().find("Canvas"), nullptr);

  // The whole field and the catapult fit the portrait view, inside the walls.
  OrthoCamera view = Camera::main(scene())->view({1080, 1920});
  Rect seen = view.visibleWorldRect();
  for (auto& ref : grid().squares) {
    Vec2 p = ref->object().position();
    // A cell reaches 0.335 to each side of its centre, and a wall's inner face lies 0.15 in from
    // its own centre. The left limit is the right wall mirrored about x = 0. The 1e-4 slack lets
    // an outer cell touch the wall despite rounding.
    ASSERT_GT(p.x - 0.335f, -obj("RightBorder").position().x + 0.15f - 1e-4f);
    ASSERT_LT(p.x + 0.335f, obj("RightBorder").position().x - 0.15f + 1e-4f);
    ASSERT_GT(p.x - 0.335f, seen.x);
    ASSERT_LT(p.x + 0.335f, seen.x + seen.w);
  }
  EXPECT_TRUE(seen.contains(obj("boxCatapult").position()));
  EXPECT_TRUE(seen.contains(obj("boxFirst").position()));
}

TEST_F(GameScene, AnUnreadableLevelSaysSoAndReturnsToTheMap) {
  struct Case {
    const char* what;
    int level;
    std::string text;  // empty: no file at all
    const char* mention;
  } cases[] = {
      {"malformed", 5, "MODE 2\nSIZE 11/70\nLIMIT 0/x\n", "Levels/5"},
      {"unknown code", 6, levelText({{1, 2, 99}}), "99"},
      {"missing", 404, "", "Levels/404"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // The fixture is rebuilt for each row, so no level file, builder or half-finished return to
    // the map carries over from the row before.
    TearDown();
    SetUp();
    useRealMap();
    if (!k.text.empty()) writeLevel(k.level, k.text);
    openLevel(k.level);
    ASSERT_EQ(scene().name(), "game");
    SceneObject* panel = scene().find("LevelError");
    ASSERT_NE(panel, nullptr) << "the message is shown";
    std::string texts = allTexts(scene());
    EXPECT_NE(texts.find("This level could not be opened"), std::string::npos);
    // The message has to name what went wrong: the level's path for a malformed or missing file,
    // the code itself for an unknown item.
    EXPECT_NE(texts.find(k.mention), std::string::npos) << texts;
    EXPECT_TRUE(balls().empty());
    // All 71 × 11 = 781 cells exist even though no bubble was placed.
    EXPECT_EQ(grid().squares.size(), 71u * 11u) << "cell queries keep answering";
    // Sixty frames are about one second, half of the wait before the map, so the state is sampled
    // while the message is still up.
    frames(60);
    EXPECT_EQ(link->state, gridstate::WaitForPopup) << "an unreadable level never moves on towards play";
    EXPECT_FALSE(grid().levelMoving);
    frames(70);  // two seconds have passed
    ASSERT_NE(engine->activeScene(), nullptr);
    EXPECT_EQ(engine->activeScene()->name(), "map");
    // The reference turns false once its object is destroyed, which shows that the builder did not
    // outlive the level's scene.
    EXPECT_FALSE(GridBuilder::Instance) << "the old builder is gone with its scene";
  }
}

TEST_F(GameScene, AMissingItemTableIsReportedLikeAnUnreadableLevel) {
  gridtest::fs::remove(assets / "data" / "items.json");
  // The reset has to follow the removal: an item table already loaded by LevelRecord would
  // otherwise hide the missing file.
  LevelRecord::resetForTests();
  useRealMap();
  writeLevel(1, levelText({{1, 2, 3}}));
  openLevel(1);
  ASSERT_NE(scene().find("LevelError"), nullptr);
  EXPECT_NE(allTexts(scene()).find("item table"), std::string::npos) << allTexts(scene());
  // At 60 frames a second this is just over the two seconds the message stays up.
  frames(130);
  EXPECT_EQ(engine->activeScene()->name(), "map");
}

// Level 1 runs first to leave its own values behind in the static LevelRecord. Level 2 must then
// get 40 moves, neither the 30 of level 1 nor the 0 left after it, and a third star limit of 0
// instead of 300.
TEST_F(GameScene, ALevelWithoutMovesOrStarsPlaysWithTheDefaultsWhateverCameBefore) {
  writeLevel(1, levelText({{1, 2, 3}}));
  std::string bare = levelText({{1, 2, 3}});
  // Both lines must appear in levelText exactly as written here: if one is not found, erase is
  // given npos and throws.
  for (const char* line : {"LIMIT 0/30\n", "STARS 100/200/300\n"}) bare.erase(bare.find(line), std::string(line).size());
  writeLevel(2, bare);
  openLevel(1);
  settle();
  ASSERT_EQ(LevelRecord::limitAmount(), 30);
  LevelRecord::limitAmount(0);  // every move spent, as the win's bonus shots leave it
  openLevel(2);
  settle();
  EXPECT_FALSE(LevelRecord::lastError);
  EXPECT_EQ(LevelRecord::limitAmount(), 40);
  EXPECT_EQ(LevelRecord::star3, 0);
  EXPECT_EQ(balls().size(), 3u);
}

TEST_F(GameScene, ReopeningTheLevelBuildsAFreshGrid) {
  writeLevel(1, levelText({{1, 2, 3}}));
  openLevel(1);
  settle();
  // This reference does not keep the builder alive, so it can tell below whether the reload
  // destroyed the old one.
  Ref<GridBuilder> first = GridBuilder::Instance;
  engine->loadScene("game");
  // The load is carried out during the next frame, so the checks have to wait for it.
  engine->frame();
  EXPECT_FALSE(first);
  ASSERT_TRUE(GridBuilder::Instance);
  // Three bubbles, not six: none of the first grid's are left beside the new ones.
  EXPECT_EQ(balls().size(), 3u);
  EXPECT_EQ(grid().squares.size(), 71u * 11u);
}

// Building a level's bubbles: the right kinds in the right cells, tags, layers and colours; bubbles
// for the player; the occupancy scan; the full 770-bubble field and the shipped level 1.
#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/components/camera.h"
#include "engine/components/collider.h"
#include "engine/components/rigidbody.h"
#include "engine/components/sprite_renderer.h"
#include "grid_fixture.h"

using namespace pv;
using gridtest::levelText;

namespace {
bool inPalette(ItemColor c, const std::map<int, ItemColor>& p) {
  return std::any_of(p.begin(), p.end(), [c](auto& kv) { return kv.second == c; });
}
std::map<int, ItemColor> paletteOf(std::initializer_list<ItemColor> cs) {
  std::map<int, ItemColor> m;
  for (ItemColor c : cs) m[int(m.size())] = c;
  return m;
}
}  // namespace

using GridBuild = gridtest::GridFixture;

TEST_F(GridBuild, EachCodeBecomesTheRightBubbleInItsCell) {
  std::vector<std::vector<int>> g = {
      {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 11},
      {21, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5},
      {0, 0, 0, 31, 0, 0, 0, 0, 0, 0, 0},
  };
  writeLevel(1, levelText(g));
  openLevel(1);
  const ItemKindTable& items = LevelRecord::itemKinds();

  struct Case {
    int r, c, code;         // code: the kind the bubble must end up with (0: a palette colour, Simple)
    const char* tag;
    ItemTypes type;
    Powerups power;
    bool target;
    Vec2 boxOffset, boxSize;
  } cases[] = {
      {0, 0, 1, "Ball", ItemTypes::Simple, Powerups::NONE, false, {0, 0}, {0.65f, 0.65f}},
      {0, 3, 4, "Ball", ItemTypes::Simple, Powerups::NONE, false, {0, 0}, {0.65f, 0.65f}},
      {0, 6, 0, "Ball", ItemTypes::Simple, Powerups::NONE, false, {0, 0}, {0.65f, 0.65f}},  // random
      {0, 7, 8, "Ball", ItemTypes::Simple, Powerups::NONE, false, {0, 0}, {0.65f, 0.65f}},  // stone
      {0, 8, 9, "centerball", ItemTypes::Rotation, Powerups::NONE, false, {0, 0}, {0.65f, 0.65f}},
      // Last column of an unshifted row: the box reaches towards the wall.
      {0, 10, 11, "Ball", ItemTypes::Cub, Powerups::NONE, true, {0.2f, 0}, {1.f, 0.65f}},
      // Column 0 of a shifted row: the same towards the left wall; a powerup kind keeps its entry.
      {1, 0, 21, "Ball", ItemTypes::Extra, Powerups::FIRE, false, {-0.2f, 0}, {1.f, 0.65f}},
      {1, 10, 5, "Ball", ItemTypes::Simple, Powerups::NONE, false, {0, 0}, {0.65f, 0.65f}},
      {2, 3, 31, "Ball", ItemTypes::Breakable, Powerups::NONE, false, {0, 0}, {0.65f, 0.65f}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "cell " << k.r << "," << k.c);
    GridCell* cell = grid().cellAt(k.r, k.c);
    Ball* b = cell->ball();
    ASSERT_NE(b, nullptr);
    SceneObject& o = b->object();
    EXPECT_EQ(o.position(), cell->object().position());
    EXPECT_EQ(b->square.get(), cell);
    EXPECT_EQ(o.parent(), &obj("-Ball"));
    EXPECT_EQ(o.tag(), k.tag);
    EXPECT_EQ(o.layer(), 9);
    EXPECT_EQ(o.name().rfind("ball", 0), 0u);
    EXPECT_FALSE(b->enabled()) << "grid bubbles do no per-frame work";
    ASSERT_NE(b->itemKind(), nullptr);
    if (k.code) {
      EXPECT_EQ(b->itemKind()->code, k.code);
    } else {
      EXPECT_TRUE(inPalette(b->itemKind()->color, LevelRecord::colorsDict));
      EXPECT_EQ(b->itemKind()->code, items.firstWith(b->itemKind()->color)->code);
    }
    EXPECT_EQ(b->itemKind()->itemType, k.type);
    EXPECT_EQ(b->powerUp(), k.power);
    EXPECT_EQ(b->isTarget, k.target);
    auto* box = o.getComponent<BoxCollider2D>();
    EXPECT_EQ(box->offset, k.boxOffset);
    EXPECT_EQ(box->size, k.boxSize);
    EXPECT_TRUE(bool(o.getComponent<SpriteRenderer>()->sprite));
  }
  // Exactly one bubble per non-zero code, and nothing in the empty cells.
  EXPECT_EQ(balls().size(), 13u);
  EXPECT_FALSE(grid().cellAt(0, 9)->busy);
  EXPECT_FALSE(grid().cellAt(1, 1)->busy);
}

TEST_F(GridBuild, BubbleNamesCountTheBallTaggedObjects) {
  writeLevel(1, levelText({{1, 2, 9, 3}}));  // 9 is tagged "centerball", not "Ball"
  openLevel(1);
  std::vector<std::string> names;
  for (Ball* b : balls()) names.push_back(b->object().name());
  EXPECT_EQ(names, (std::vector<std::string>{"ball1", "ball2", "ball2", "ball3"}));
  // A bubble made later counts the field as it is then.
  Ball& extra = grid().createBall({0, 0}, ItemColor::BLUE, false, 3, nullptr);
  EXPECT_EQ(extra.object().name(), "ball4");
}

TEST_F(GridBuild, RandomBubblesTakeColoursOfTheLevelPaletteOnly) {
  std::vector<std::vector<int>> g(7, std::vector<int>(11, 7));
  g[0] = {1, 3};  // the palette: blue and red
  writeLevel(1, levelText(g));
  openLevel(1);
  ASSERT_EQ(LevelRecord::colorsDict, paletteOf({ItemColor::BLUE, ItemColor::RED}));
  std::set<ItemColor> seen;
  int randoms = 0;
  for (Ball* b : balls()) {
    ASSERT_NE(b->itemKind(), nullptr);
    ItemColor c = b->itemKind()->color;
    EXPECT_TRUE(c == ItemColor::BLUE || c == ItemColor::RED) << colorName(c);
    EXPECT_EQ(b->itemKind()->itemType, ItemTypes::Simple);
    if (b->square->row > 0) {
      ++randoms;
      seen.insert(c);
    }
  }
  EXPECT_EQ(randoms, 66);
  EXPECT_EQ(seen.size(), 2u) << "66 draws from two colours show both";
  for (int i = 0; i < 50; ++i) EXPECT_TRUE(inPalette(grid().getRandomColor(), LevelRecord::colorsDict));
  EXPECT_EQ(grid().getItemKindByColor(ItemColor::RED)->code, 3);
  EXPECT_EQ(grid().getItemKindByColor(ItemColor::RED)->itemType, ItemTypes::Simple);
}

TEST_F(GridBuild, PlayerBubblesPreferTheLivePalette) {
  writeLevel(1, levelText({{1, 3, 1, 3}}));
  openLevel(1);
  ASSERT_TRUE(link);
  link->palette = paletteOf({ItemColor::GREEN});
  for (int i = 0; i < 10; ++i) {
    Ball& b = grid().createBall(popvale::gamelayout::kCatapult, ItemColor::random, true, 1, nullptr);
    EXPECT_EQ(b.itemKind()->color, ItemColor::GREEN);
    EXPECT_EQ(b.itemKind()->code, 2);
  }
  // With an empty live palette the level's colours are used.
  link->palette.clear();
  std::set<ItemColor> seen;
  for (int i = 0; i < 40; ++i) seen.insert(grid().createBall({0, -5}, ItemColor::random, true, 1, nullptr).itemKind()->color);
  EXPECT_EQ(seen, (std::set<ItemColor>{ItemColor::BLUE, ItemColor::RED}));
}

TEST_F(GridBuild, APlayerBubbleIsSetUpForTheQueue) {
  writeLevel(1, levelText({{1, 3}}));
  openLevel(1);
  Ball& b = grid().createBall({0, -5.6f}, ItemColor::random, true, 1, nullptr);
  SceneObject& o = b.object();
  EXPECT_EQ(o.layer(), 17);
  EXPECT_TRUE(b.enabled());
  EXPECT_EQ(o.parent(), &Camera::main(scene())->object());
  EXPECT_NEAR(o.position().y, -5.6f, 1e-5f);
  auto* body = o.getComponent<Rigidbody2D>();
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(b.rb.get(), body);
  EXPECT_EQ(body->gravityScale, 0.f);
  EXPECT_FALSE(o.getComponent<CircleCollider2D>()->enabled());
  // No gravity: it stays where the queue put it.
  frames(30);
  EXPECT_NEAR(o.position().y, -5.6f, 1e-4f);

  // Put into the catapult slot, it becomes the launching bubble.
  GridCell* catapult = obj("boxCatapult").getComponent<GridCell>();
  catapult->setBall(&b);
  EXPECT_EQ(link->launching.get(), &b);
  EXPECT_EQ(catapult->ball(), &b);
  EXPECT_EQ(b.square.get(), catapult);
  // A bubble marked `notSorting` is held without being re-sorted or given the cell.
  Ball& next = grid().createBall({-1.6f, -6.1f}, ItemColor::random, true, 1, nullptr);
  next.notSorting = true;
  GridCell* second = obj("boxSecond").getComponent<GridCell>();
  second->setBall(&next);
  EXPECT_EQ(second->ball(), &next);
  EXPECT_FALSE(next.square);
  EXPECT_EQ(link->launching.get(), &b) << "only the catapult slot names the launching bubble";
}

TEST_F(GridBuild, WithoutALevelControllerTheLevelPaletteServes) {
  withLink = false;
  writeLevel(1, levelText({{4, 4, 6}}));
  openLevel(1);
  for (int i = 0; i < 20; ++i) {
    ItemColor c = grid().createBall({0, -5}, ItemColor::random, true, 1, nullptr).itemKind()->color;
    EXPECT_TRUE(c == ItemColor::VIOLET || c == ItemColor::ORANGE);
  }
}

TEST_F(GridBuild, TheOccupancyScanFillsExactlyTheCellsThatHoldBubbles) {
  std::vector<std::vector<int>> g(9);
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 11; ++c) g[size_t(r)].push_back((r + c) % 3 == 0 ? 0 : 1 + (r * 11 + c) % 3);
  writeLevel(1, levelText(g));
  openLevel(1);
  int busy = 0;
  for (auto& ref : grid().squares) {
    GridCell* s = ref.get();
    bool expected = s->row < 9 && (s->row + s->col) % 3 != 0;
    ASSERT_EQ(bool(s->busy), expected) << s->row << "," << s->col;
    if (s->busy) {
      ++busy;
      EXPECT_EQ(s->ball()->object().position(), s->object().position());
      EXPECT_EQ(s->ball()->square.get(), s);
    }
  }
  EXPECT_EQ(size_t(busy), balls().size());

  // A destroyed bubble leaves its cell empty at once, and stays gone.
  GridCell* cell = grid().cellAt(0, 1);
  ASSERT_TRUE(cell->busy);
  scene().destroy(&cell->ball()->object());
  EXPECT_FALSE(cell->busy);
  EXPECT_EQ(cell->ball(), nullptr);
  frames(3);
  EXPECT_FALSE(cell->busy);
}

TEST_F(GridBuild, TheFullFieldOf770BubblesIsBuiltAndScrolledIntoView) {
  std::vector<std::vector<int>> g(70, std::vector<int>(11));
  for (int r = 0; r < 70; ++r)
    for (int c = 0; c < 11; ++c) g[size_t(r)][size_t(c)] = (r * 7 + c) % 9 == 0 ? 7 : 1 + (r + 2 * c) % 6;
  writeLevel(1, levelText(g, 6));
  openLevel(1);
  auto all = balls();
  ASSERT_EQ(all.size(), 770u);
  std::set<std::string> names;
  for (Ball* b : all) names.insert(b->object().name());
  EXPECT_EQ(names.size(), 770u);
  for (int r = 0; r < 70; ++r)
    for (int c = 0; c < 11; ++c) ASSERT_TRUE(grid().squares[size_t(11 * r + c)]->busy) << r << "," << c;
  for (int c = 0; c < 11; ++c) EXPECT_FALSE(grid().squares[size_t(11 * 70 + c)]->busy);

  // The field reaches far below the screen: the first scroll lifts it until its lowest bubble
  // stands at y = 0.2, and the grid grows by one row.
  settle();
  float lowest = 1e9f;
  for (Ball* b : all) lowest = std::min(lowest, b->object().position().y);
  EXPECT_NEAR(lowest, 0.2f, 1e-3f);
  EXPECT_EQ(grid().squares.size(), 72u * 11u);
  EXPECT_EQ(grid().lastRow, 71);
  EXPECT_FALSE(grid().levelMoving);
}

TEST_F(GridBuild, ShippedLevelOneFillsItsCellsInsideTheView) {
  std::ifstream in(gridtest::fs::path(gridtest::shippedAssets()) / "Levels" / "1.txt");
  std::stringstream text;
  text << in.rdbuf();
  ASSERT_FALSE(text.str().empty());
  writeLevel(1, text.str());
  openLevel(1);
  ASSERT_TRUE(LevelRecord::lastError == std::nullopt);
  int codes = 0;
  for (int i = 0; i < LevelRecord::kMapSize; ++i) codes += LevelRecord::map[size_t(i)] != 0;
  EXPECT_EQ(balls().size(), size_t(codes));
  settle();
  // Seen through the camera at the portrait reference size, every bubble is on screen.
  Camera* cam = Camera::main(scene());
  ASSERT_NE(cam, nullptr);
  OrthoCamera view = cam->view({1080, 1920});
  for (Ball* b : balls()) {
    Vec2 s = view.worldToScreen(b->object().position());
    EXPECT_GT(s.x, 40.f);
    EXPECT_LT(s.x, 1040.f);
    EXPECT_GT(s.y, 150.f);   // below the top bar
    EXPECT_LT(s.y, 1000.f);  // the upper half: room to aim
  }
  EXPECT_EQ(link->state, gridstate::PrePlayBanner);
}

// Names to textures: everything the item table names is drawn, unknown names show the missing
// texture with one warning each, and the cache hands out the same texture until reset.
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <vector>

#include "art/art_catalogue.h"
#include "art/background_art.h"
#include "art/bubble_art.h"
#include "art/level_theme.h"
#include "art_test_util.h"
#include "engine/core/log.h"
#include "level/item_kind.h"

namespace pv {
namespace {

// Collects the warnings logged while it lives.
class WarningCapture {
 public:
  WarningCapture() {
    log::setSink([this](log::Level l, std::string_view m) {
      if (l == log::Level::Warn) warnings.emplace_back(m);
    });
  }
  ~WarningCapture() { log::setSink(nullptr); }
  std::vector<std::string> warnings;
};

TEST(SpriteNames, EveryNameInTheShippedItemTableHasArt) {
  BubbleArt::reset();
  ItemKindsResult items = loadItemKinds(arttest::assetsDir() + "/data/items.json");
  ASSERT_TRUE(items.ok()) << items.error->describe();
  std::set<std::string> names;
  for (const ItemKind* k : items.table.kinds()) {
    for (const std::string* n : {&k->sprite, &k->prefab, &k->onDestroyEffect})
      if (!n->empty()) names.insert(*n);
    // Pets blink while idle and cheer when freed.
    if (k->itemType == ItemTypes::Cub) {
      names.insert(k->sprite + "_blink");
      names.insert(k->sprite + "_cheer");
    }
  }
  ASSERT_GT(names.size(), 40u);  // the table really was read
  WarningCapture capture;
  for (const std::string& n : names) {
    const Texture& t = BubbleArt::sprite(n);
    EXPECT_FALSE(BubbleArt::isMissing(t)) << n;
    EXPECT_FALSE(t.image().empty()) << n;
    EXPECT_EQ(t.name(), n);
  }
  EXPECT_TRUE(capture.warnings.empty()) << capture.warnings.front();
}

TEST(SpriteNames, TheCatalogueNamesAllPaintAndNoTwoAreTheSamePicture) {
  BubbleArt::reset();
  std::vector<std::string> names = art::spriteNames();
  std::set<std::string> unique(names.begin(), names.end());
  EXPECT_EQ(unique.size(), names.size()) << "a name is listed twice";
  std::vector<const Image*> pictures;
  for (const std::string& n : names) {
    const Texture& t = BubbleArt::sprite(n);
    ASSERT_FALSE(BubbleArt::isMissing(t)) << n;
    pictures.push_back(&t.image());
  }
  for (size_t i = 0; i < names.size(); ++i)
    for (size_t j = i + 1; j < names.size(); ++j) {
      // The mystery bubble is shown both on its own and as the picture of a shell of unknown content.
      if (names[i] == "bubble_mystery" && names[j] == "shell_mystery") continue;
      EXPECT_FALSE(*pictures[i] == *pictures[j]) << names[i] << " and " << names[j] << " are identical";
    }
}

TEST(SpriteNames, UnknownNamesGiveTheMissingTextureAndOneWarningEach) {
  BubbleArt::reset();
  WarningCapture capture;
  const std::vector<std::string> unknown = {
      "",  "bubble_purple", "BUBBLE_BLUE", "bubble_", "bubble_blue ", "pet_", "pet_kitten", "pet_kitten_",
      "pet_kitten_blue_", "pet_dragon_red", "pet_kitten_blue_blink_blink", "pet_kitten_random", "pop_", "pop_purple",
      "power_", "power_laser", "background_", "background_moon", "wall_", "top_bar_desert", std::string(5000, 'x'),
      std::string("bubble_blue\0x", 13), "../bubble_blue", "bubble_blue.png"};
  for (const std::string& n : unknown) {
    const Texture& t = BubbleArt::sprite(n);
    EXPECT_TRUE(BubbleArt::isMissing(t)) << n;
    EXPECT_EQ(&t, &BubbleArt::missing());
  }
  // Asking again warns no more.
  for (const std::string& n : unknown) BubbleArt::sprite(n);
  EXPECT_EQ(capture.warnings.size(), unknown.size());
  EXPECT_NE(capture.warnings[1].find("bubble_purple"), std::string::npos) << capture.warnings[1];
  // Nothing unknown was cached as a texture of its own.
  EXPECT_EQ(BubbleArt::cachedCount(), 0u);

  // The stand-in is loud: magenta and white only, both present.
  const Image& m = BubbleArt::missing().image();
  ASSERT_FALSE(m.empty());
  std::set<uint32_t> colours;
  for (int y = 0; y < m.height(); ++y)
    for (int x = 0; x < m.width(); ++x) {
      Rgba8 px = m.at(x, y);
      colours.insert(uint32_t(px.r) << 24 | uint32_t(px.g) << 16 | uint32_t(px.b) << 8 | px.a);
    }
  EXPECT_EQ(colours, (std::set<uint32_t>{0xFF00FFFFu, 0xFFFFFFFFu}));
  EXPECT_EQ(BubbleArt::missing().name(), "missing");

  // After a reset the warnings come once more.
  BubbleArt::reset();
  BubbleArt::sprite("bubble_purple");
  EXPECT_EQ(capture.warnings.size(), unknown.size() + 1);
}

TEST(SpriteNames, TexturesArePaintedOnceAndKeptUntilReset) {
  BubbleArt::reset();
  const Texture& first = BubbleArt::sprite("pet_fox_red");
  EXPECT_EQ(BubbleArt::cachedCount(), 1u);
  Texture kept = first;
  // Many more textures later the first reference still stands and is the same texture.
  for (const std::string& n : art::spriteNames())
    if (n.rfind("bubble_", 0) == 0) BubbleArt::sprite(n);
  const Texture& again = BubbleArt::sprite("pet_fox_red");
  EXPECT_EQ(&first, &again);
  EXPECT_TRUE(again == kept);
  BubbleArt::reset();
  EXPECT_EQ(BubbleArt::cachedCount(), 0u);
  const Texture& fresh = BubbleArt::sprite("pet_fox_red");
  EXPECT_FALSE(fresh == kept);                  // painted anew...
  EXPECT_TRUE(fresh.image() == kept.image());   // ...to the same pixels
  EXPECT_FALSE(kept.image().empty());           // and the old copy still holds its own
}

TEST(SpriteNames, ThemesChangeEveryTwentyLevels) {
  using art::LevelTheme;
  const struct {
    int level;
    LevelTheme theme;
  } cases[] = {{1, LevelTheme::Meadow},     {20, LevelTheme::Meadow},     {21, LevelTheme::Beach},
               {40, LevelTheme::Beach},      {41, LevelTheme::Forest},     {60, LevelTheme::Forest},
               {61, LevelTheme::Snow},       {80, LevelTheme::Snow},       {81, LevelTheme::NightTown},
               {100, LevelTheme::NightTown}, {101, LevelTheme::Meadow},    {121, LevelTheme::Beach},
               {200, LevelTheme::NightTown}, {0, LevelTheme::Meadow},      {-15, LevelTheme::Meadow},
               {INT_MIN, LevelTheme::Meadow}};
  for (const auto& c : cases) EXPECT_EQ(art::levelTheme(c.level), c.theme) << "level " << c.level;
  // The largest level number still lands on a theme.
  LevelTheme last = art::levelTheme(INT_MAX);
  EXPECT_NE(std::string(art::themeName(last)), "");
}

TEST(SpriteNames, BackgroundsDifferPerThemeAndRepeatWithinOne) {
  BubbleArt::reset();
  const int firsts[] = {1, 21, 41, 61, 81};
  std::vector<const Image*> bgs;
  for (int level : firsts) {
    const Texture& t = BubbleArt::levelBackground(level);
    ASSERT_FALSE(BubbleArt::isMissing(t));
    EXPECT_EQ(t.width(), art::kBackgroundWidth);
    EXPECT_EQ(t.height(), art::kBackgroundHeight);
    // The whole screen is covered.
    EXPECT_EQ(t.image().at(0, 0).a, 255);
    EXPECT_EQ(t.image().at(art::kBackgroundWidth - 1, art::kBackgroundHeight - 1).a, 255);
    bgs.push_back(&t.image());
    EXPECT_EQ(&BubbleArt::levelBackground(level + 19), &t) << "level " << level + 19;
    EXPECT_EQ(&BubbleArt::levelBackground(level + 100), &t) << "level " << level + 100;
  }
  for (size_t i = 0; i < bgs.size(); ++i)
    for (size_t j = i + 1; j < bgs.size(); ++j)
      EXPECT_GT(arttest::pictureDifference(*bgs[i], *bgs[j]), 0.05) << "levels " << firsts[i] << " and " << firsts[j];
  // Walls and top bars follow the same themes.
  EXPECT_NE(&BubbleArt::sideWall(1), &BubbleArt::sideWall(21));
  EXPECT_EQ(&BubbleArt::topBar(81), &BubbleArt::topBar(100));
  EXPECT_FALSE(BubbleArt::isMissing(BubbleArt::topBar(-3)));
}

TEST(SpriteNames, BackgroundPainterAcceptsOddSizes) {
  for (auto [w, h] : {std::pair{1, 1}, std::pair{0, 0}, std::pair{-5, 40}, std::pair{30, 2}}) {
    Image img = art::paintLevelBackground(art::LevelTheme::NightTown, w, h);
    EXPECT_FALSE(img.empty()) << w << "x" << h;
  }
}

}  // namespace
}  // namespace pv

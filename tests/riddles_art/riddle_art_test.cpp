// Checks on the riddle's painted pictures, painted small because the sanitizer build runs these too.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "riddles/art/cave_art.h"
#include "riddles/art/hero_art.h"
#include "riddles/art/piece_art.h"
#include "riddles/art/riddle_sprites.h"
#include "riddles/art/story_art.h"

namespace pv {
namespace {
using namespace riddleart;

// u and v are fractions of the width and height, so one sample point serves every sprite size. The
// product is cut down to a whole pixel: u = 0.5 and v = 0.55 on a 32 by 32 picture read pixel (16,
// 17). The clamp matters at 1.0, which would otherwise land one pixel past the edge; negative
// fractions are not clamped.
uint8_t riddleAlphaAt(const Image& img, float u, float v) {
  return img.at(std::min(int(u * float(img.width())), img.width() - 1), std::min(int(v * float(img.height())), img.height() - 1)).a;
}

// Each comparison adds 0 or 1, so this counts the pixels with alpha above 200. Soft edges and
// glows at 200 or below don't count.
int riddleOpaqueCount(const Image& img) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += img.at(x, y).a > 200;
  return n;
}

// Sums the absolute differences of all four channels over every pixel, so identical pictures give
// 0. The loops follow a's size, so b must be at least as large.
long riddlePixelDifference(const Image& a, const Image& b) {
  long d = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const Rgba8 &p = a.at(x, y), &q = b.at(x, y);
      d += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) + std::abs(p.a - q.a);
    }
  return d;
}

struct RiddleSprite {
  std::string name;
  // Painting is put off until the test calls this, so each picture is painted under its own trace
  // name.
  std::function<Image()> paint;
  int w, h;
};

// Every transparent sprite: its size, clear corners and a solid middle.
std::vector<RiddleSprite> riddleSpriteTable() {
  std::vector<RiddleSprite> t = {
      {"lava0", [] { return paintLavaPiece(0, 32); }, 32, 32},
      {"lava2", [] { return paintLavaPiece(2, 32); }, 32, 32},
      {"coin", [] { return paintTreasure(TreasureKind::Coin, 32); }, 32, 32},
      {"ruby", [] { return paintTreasure(TreasureKind::Ruby, 32); }, 32, 32},
      {"emerald", [] { return paintTreasure(TreasureKind::Emerald, 32); }, 32, 32},
      {"sapphire", [] { return paintTreasure(TreasureKind::Sapphire, 32); }, 32, 32},
      {"win", [] { return paintResultWin(80); }, 80, 80},
      {"lost", [] { return paintResultLost(80); }, 80, 80},
      {"introTreasure", [] { return paintIntroTreasure(90, 120); }, 90, 120},
      {"introLava", [] { return paintIntroLava(90, 120); }, 90, 120},
  };
  // i is captured by value because the painters run after this loop has ended.
  for (int i = 0; i < kHeroPoses; ++i)
    t.push_back({"hero" + std::to_string(i), [i] { return paintHero(HeroPose(i), 64); }, 64, 64});
  return t;
}

TEST(RiddleArt, SpritesHaveTheirSizeClearCornersAndSolidMiddles) {
  for (const RiddleSprite& s : riddleSpriteTable()) {
    SCOPED_TRACE(s.name);
    Image img = s.paint();
    // The sizes are asserted, not just expected, because the corner reads below use them as
    // coordinates and would fall outside a smaller picture.
    ASSERT_EQ(img.width(), s.w);
    ASSERT_EQ(img.height(), s.h);
    EXPECT_EQ(img.at(0, 0).a, 0);
    EXPECT_EQ(img.at(s.w - 1, 0).a, 0);
    EXPECT_EQ(img.at(0, s.h - 1).a, 0);
    EXPECT_EQ(img.at(s.w - 1, s.h - 1).a, 0);
    EXPECT_GT(riddleAlphaAt(img, 0.5f, 0.55f), 200);
    // At least a sixth of the picture must be solid: a 32 by 32 sprite needs more than 1024 / 6 =
    // 170 such pixels.
    EXPECT_GT(riddleOpaqueCount(img), s.w * s.h / 6);
  }
}

TEST(RiddleArt, LavaGlowsWarmAndTheCoinIsGold) {
  // The loop runs one step past both ends, -1 and kLavaShapes, so the painter has to give proper
  // lava for an index out of range too.
  for (int shape = -1; shape <= kLavaShapes; ++shape) {
    Image lava = paintLavaPiece(shape, 32);
    Rgba8 c = lava.at(16, 16);
    EXPECT_GT(c.r, c.b + 100) << shape;
    EXPECT_GT(c.g, c.b) << shape;  // orange to yellow at the core, not pink
  }
  Image glow = paintLavaGlow(32);
  EXPECT_EQ(glow.at(0, 0).a, 0);
  EXPECT_GT(glow.at(16, 16).a, 100);
  EXPECT_LT(glow.at(16, 16).a, 255);  // a glow is never solid
  Rgba8 gold = paintTreasure(TreasureKind::Coin, 32).at(20, 10);
  EXPECT_GT(gold.r, 200);
  EXPECT_GT(gold.g, 150);
  // Blue must trail green by more than 60, which keeps the bright colour yellow: with green at
  // 200, blue has to be below 140.
  EXPECT_LT(gold.b, gold.g - 60);
  // Each gem reads as its own colour at the middle.
  Rgba8 ruby = paintTreasure(TreasureKind::Ruby, 32).at(16, 16);
  Rgba8 emerald = paintTreasure(TreasureKind::Emerald, 32).at(16, 18);
  Rgba8 sapphire = paintTreasure(TreasureKind::Sapphire, 32).at(16, 20);
  EXPECT_GT(ruby.r, ruby.g + 60);
  EXPECT_GT(emerald.g, emerald.r + 60);
  EXPECT_GT(sapphire.b, sapphire.r + 60);
}

TEST(RiddleArt, HeroFramesDifferFromEachOther) {
  std::vector<Image> frames;
  for (int i = 0; i < kHeroPoses; ++i) frames.push_back(paintHero(HeroPose(i), 48));
  // j starts after i, so each pair is compared once and no frame with itself. The threshold is an
  // average of 4 per pixel, summed over the channels: 48 * 48 * 4 = 9216.
  for (int i = 0; i < kHeroPoses; ++i)
    for (int j = i + 1; j < kHeroPoses; ++j)
      EXPECT_GT(riddlePixelDifference(frames[size_t(i)], frames[size_t(j)]), 48L * 48L * 4L) << i << " vs " << j;
  EXPECT_EQ(paintHero(HeroPose::Win, 48), frames[size_t(HeroPose::Win)]);  // the same pose paints the same
}

TEST(RiddleArt, CaveIsOpaqueAndDarkAtAnySize) {
  // The last pair asks for an empty and a negative side; both must come out as 1, giving a 1 by 1
  // picture in which all three sample points are the same pixel.
  for (auto [w, h] : {std::pair{54, 96}, std::pair{96, 54}, std::pair{1, 1}, std::pair{0, -5}}) {
    Image cave = paintCave(w, h);
    ASSERT_EQ(cave.width(), std::max(w, 1));
    ASSERT_EQ(cave.height(), std::max(h, 1));
    for (auto [x, y] : {std::pair{0, 0}, std::pair{cave.width() - 1, cave.height() - 1}, std::pair{cave.width() / 2, cave.height() / 2}}) {
      Rgba8 c = cave.at(x, y);
      EXPECT_EQ(c.a, 255);
      // The three channels together stay below 510, an average below 170 each.
      EXPECT_LT(int(c.r) + c.g + c.b, 3 * 170);  // a cave, not a sky: the puzzle's pieces stand out
      EXPECT_GE(c.r, c.b);                        // warm rock
    }
  }
}

TEST(RiddleArt, SlabsAndPinsFillTheSizeAskedFor) {
  for (auto [w, h] : {std::pair{120, 16}, std::pair{16, 90}, std::pair{40, 40}, std::pair{3, 2}}) {
    Image slab = paintRockSlab(w, h);
    ASSERT_EQ(slab.width(), w);
    ASSERT_EQ(slab.height(), h);
    EXPECT_EQ(slab.at(w / 2, h / 2).a, 255) << w << "x" << h;
    // Small slabs such as 3 by 2 are left out of the corner check; they only need their size and a
    // solid middle.
    if (w >= 16 && h >= 16) {
      EXPECT_LT(slab.at(0, 0).a, 128) << "rounded corner";
    }
  }
  Image pin = paintPin(160, 12);
  ASSERT_EQ(pin.width(), 160);
  // The second argument is the peg's thickness, not the picture's height: the picture is taller to
  // make room for the ring.
  ASSERT_EQ(pin.height(), pinImageHeight(12));
  EXPECT_GT(pin.height(), 12);
  int mid = pin.height() / 2;
  EXPECT_EQ(pin.at(100, mid).a, 255);                  // the peg runs along the middle
  EXPECT_EQ(pin.at(100, 0).a, 0);                      // and is thinner than the picture
  // The ring's centre is as far from the left edge as from the top, so half the picture's height
  // serves as x as well.
  EXPECT_EQ(pin.at(pinImageHeight(12) / 2, mid).a, 0);  // the ring is hollow
  EXPECT_LT(pinHandleWidth(12), 160 / 3);
  Rgba8 wood = pin.at(100, mid);
  EXPECT_GT(wood.r, wood.b + 60);
  // A pin too short for its handle still paints, at least as long as the handle.
  Image stub = paintPin(2, 10);
  EXPECT_GE(stub.width(), pinImageHeight(10));
  // Negative sizes must still give a picture with pixels in it.
  EXPECT_FALSE(paintPin(-4, -4).empty());
}

TEST(RiddleArt, SpritesAreCachedPerSizeAndPose) {
  // Starts from an empty cache, so sprites made earlier in the same run can't affect the
  // comparisons.
  RiddleSprites::reset();
  const Texture& a = RiddleSprites::rockSlab(30, 10);
  EXPECT_EQ(a, RiddleSprites::rockSlab(30, 10));
  EXPECT_FALSE(a == RiddleSprites::rockSlab(10, 30));
  EXPECT_EQ(RiddleSprites::heroFor("Die"), RiddleSprites::hero(HeroPose::Die));
  EXPECT_EQ(RiddleSprites::heroFor("Win"), RiddleSprites::hero(HeroPose::Win));
  EXPECT_EQ(RiddleSprites::heroFor("GameOver"), RiddleSprites::hero(HeroPose::GameOver));
  // An unknown name and a null one both fall back to the idle pose.
  EXPECT_EQ(RiddleSprites::heroFor("dance"), RiddleSprites::hero(HeroPose::Idle));
  EXPECT_EQ(RiddleSprites::heroFor(nullptr), RiddleSprites::hero(HeroPose::Idle));
  // An index below zero wraps round to the last shape, so -1 shares its cached sprite.
  EXPECT_EQ(RiddleSprites::lava(-1), RiddleSprites::lava(kLavaShapes - 1));
  EXPECT_EQ(RiddleSprites::hero(HeroPose::Idle).width(), kHeroPx);
  const Texture& cave = RiddleSprites::cave(20, 30);
  // Read before the next call, since asking for another size repaints the cave.
  EXPECT_EQ(cave.height(), 30);
  EXPECT_EQ(RiddleSprites::cave(30, 20).width(), 30);  // a new screen size repaints
  RiddleSprites::reset();
}

}  // namespace
}  // namespace pv

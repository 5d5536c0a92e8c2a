// Checks on the village's painted pictures, painted small because the sanitizer build runs these too.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "village/art/backdrop_art.h"
#include "village/art/building_art.h"
#include "village/art/effect_art.h"
#include "village/art/plate_art.h"
#include "village/art/profile_art.h"
#include "village/art/raid_art.h"
#include "village/art/village_sprites.h"

namespace pv::villagetest {
using namespace villageart;

// Share of the picture, 0 to 1, whose alpha is at least 128, so soft edges count as in or out
// instead of by degrees. The image needs at least one pixel, because the count is divided by its
// area.
double coverage(const Image& img) {
  long n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += img.at(x, y).a > 127;
  return double(n) / (double(img.width()) * img.height());
}

// Mean luminance of the pixels at least half covered, 0..255.
double meanLuminance(const Image& img) {
  // The weights are the Rec. 709 ones, applied to the stored channel values without undoing any
  // gamma. That is enough here because the results are only compared with each other.
  double sum = 0;
  long n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const Rgba8& p = img.at(x, y);
      // Clear pixels are left out of both the sum and the count, so a small sprite on a large
      // empty canvas is not judged dark.
      if (p.a < 128) continue;
      sum += 0.2126 * p.r + 0.7152 * p.g + 0.0722 * p.b;
      ++n;
    }
  // A picture with no covered pixel yields 0 rather than a division by zero.
  return n ? sum / double(n) : 0.0;
}

// The predicate sees clear pixels too, so one that is about visible colour has to test alpha
// itself, as gold does.
long countPixels(const Image& img, const std::function<bool(const Rgba8&)>& pred) {
  long n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += pred(img.at(x, y));
  return n;
}

// The lower limit on green keeps reds out and the limit on blue keeps out whites and creams. The
// ruby test for the full chest wants green below 100, so no pixel can count as both gold and ruby.
bool gold(const Rgba8& p) { return p.a > 200 && p.r > 200 && p.g > 130 && p.g < 235 && p.b < 110; }

// Pixels that are cool by day and warm and bright at dusk: panes that reflect the sky by day and
// shine with lamplight in the evening.
long litAtDusk(const Image& day, const Image& dusk) {
  // Same weights as meanLuminance, for a single pixel.
  auto lum = [](const Rgba8& p) { return 0.2126 * p.r + 0.7152 * p.g + 0.0722 * p.b; };
  long n = 0;
  for (int y = 0; y < day.height(); ++y)
    for (int x = 0; x < day.width(); ++x) {
      // The dusk picture is read at the day picture's coordinates, so both must have the same
      // size.
      const Rgba8 &d = day.at(x, y), &e = dusk.at(x, y);
      // A pixel must pass on both pictures. Day (120, 160, 200) has blue 80 above red, and dusk
      // (255, 200, 100) has luminance of about 204 and red 155 above blue, so it counts. A wall
      // that is warm by day fails the last condition however bright it is at dusk.
      n += e.a > 127 && lum(e) > 160.0 && e.r > e.b + 60 && d.b > d.r + 10;
    }
  return n;
}

// Intersection over union of the two pictures' silhouettes.
double silhouetteOverlap(const Image& a, const Image& b) {
  // Pixels covered in both pictures against pixels covered in at least one: 100 shared out of 120
  // gives 0.83. The loop runs over the first picture's size, so the second must match it.
  long both = 0, either = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      bool p = a.at(x, y).a > 127, q = b.at(x, y).a > 127;
      both += p && q;
      either += p || q;
    }
  // Two empty pictures have the same silhouette, hence 1 instead of 0 / 0.
  return either ? double(both) / double(either) : 1.0;
}

// Mean absolute difference of premultiplied RGBA, 0 (same) .. 1.
double pictureDifference(const Image& a, const Image& b) {
  // Pictures of unequal size count as wholly different, which also keeps the loop below from
  // reading outside the second one.
  if (a.width() != b.width() || a.height() != b.height()) return 1.0;
  double sum = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const Rgba8 p = a.at(x, y), q = b.at(x, y);
      // Scaling colour by alpha makes the hidden colour of a clear pixel irrelevant: two pixels
      // with alpha 0 differ by nothing, whatever their RGB.
      auto pm = [](uint8_t c, uint8_t al) { return double(c) * al / 255.0; };
      sum += std::abs(pm(p.r, p.a) - pm(q.r, q.a)) + std::abs(pm(p.g, p.a) - pm(q.g, q.a)) +
             std::abs(pm(p.b, p.a) - pm(q.b, q.a)) + std::abs(double(p.a) - double(q.a));
    }
  // Four channels of at most 255 each bring the mean into 0..1. Opaque white against a clear pixel
  // is 1, while opaque white against opaque black is 0.75 because their alphas agree.
  return sum / (double(a.width()) * a.height() * 4.0 * 255.0);
}

// Rows count downwards, so a smaller result means a taller picture. An empty picture gives its
// height, one past the last row, and so ranks below any picture with something in it.
int topmostRow(const Image& img) {
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (img.at(x, y).a > 127) return y;
  return img.height();
}

// One row of the sprite table: a label for failure messages, a painter that takes only the pixel
// size, and the range its coverage must fall in.
struct Sprite {
  std::string name;
  std::function<Image(int)> paint;
  // Both limits are exclusive and have to hold at each size the test paints, not just one.
  double minCover, maxCover;
};

// Wraps painters with differing parameters into one signature, so a single test can put them all
// through the same checks. A new square sprite joins those checks by getting a row here.
std::vector<Sprite> spriteTable() {
  std::vector<Sprite> t = {
      {"dust", [](int px) { return paintDustPuff(px, 1); }, 0.15, 0.75},
      {"hammer", [](int px) { return paintHammer(px); }, 0.06, 0.5},
      {"coin", [](int px) { return paintCoin(px); }, 0.45, 0.8},
      {"spark", [](int px) { return paintSpark(px); }, 0.05, 0.6},
      {"firework", [](int px) { return paintFireworkBurst(2, px); }, 0.05, 0.7},
      {"bomb", [](int px) { return paintBomb(px); }, 0.3, 0.7},
      {"fuse spark", [](int px) { return paintFuseSpark(px); }, 0.05, 0.6},
      {"explosion", [](int px) { return paintExplosion(px); }, 0.35, 0.85},
      {"smoke", [](int px) { return paintSmokePuff(px); }, 0.2, 0.75},
      {"mark", [](int px) { return paintSelectionMark(px); }, 0.4, 0.8},
      {"ring", [](int px) { return paintSelectionRing(px); }, 0.03, 0.4},
      {"gift", [](int px) { return paintGiftBox(false, px); }, 0.3, 0.8},
      {"gift open", [](int px) { return paintGiftBox(true, px); }, 0.3, 0.9},
      {"watch", [](int px) { return paintWatchVideoIcon(px); }, 0.35, 0.85},
      {"badge", [](int px) { return paintLevelBadge(Village::Forest, 3, px); }, 0.35, 0.85},
  };
  // Every fifth variant is enough of a sample. The index is captured by value because the painter
  // runs long after this loop has ended.
  for (int i = 0; i < kConfettiVariants; i += 5)
    t.push_back({"confetti " + std::to_string(i), [i](int px) { return paintConfetti(i, px); }, 0.08, 0.7});
  for (int i = 0; i < kAvatarCount; ++i)
    t.push_back({"avatar " + std::to_string(i), [i](int px) { return paintAvatar(i, px); }, 0.6, 0.85});
  for (int s = 0; s < kCoinPileSizes; ++s)
    t.push_back({"coin pile " + std::to_string(s), [s](int px) { return paintCoinPile(s, px); }, 0.1, 0.8});
  for (ChestState c : {ChestState::Closed, ChestState::OpenEmpty, ChestState::OpenHalf, ChestState::OpenFull})
    t.push_back({"chest " + std::to_string(int(c)), [c](int px) { return paintChest(c, px); }, 0.3, 0.85});
  // Only the stages 1 and 5 are listed, so the one coverage range has to be wide enough for the
  // barest and the fullest building.
  for (Village v : kAllVillages)
    for (int s : {1, 5})
      t.push_back({std::string("building ") + villageWord(v) + " " + std::to_string(s),
                   [v, s](int px) { return paintBuilding(v, s, px); }, 0.05, 0.8});
  return t;
}

TEST(VillageArt, SpritesHaveTheirSizeClearCornersAndSubstance) {
  for (const Sprite& s : spriteTable())
    for (int px : {40, 96}) {
      SCOPED_TRACE(s.name + " at " + std::to_string(px));
      Image img = s.paint(px);
      // These assertions end the test on a wrong size, since the corner reads below rely on px
      // being the true width and height.
      ASSERT_EQ(img.width(), px);
      ASSERT_EQ(img.height(), px);
      EXPECT_EQ(img.at(0, 0).a, 0);
      EXPECT_EQ(img.at(px - 1, 0).a, 0);
      EXPECT_EQ(img.at(0, px - 1).a, 0);
      EXPECT_EQ(img.at(px - 1, px - 1).a, 0);
      // The lower limit catches a blank or nearly blank picture, the upper one a picture that
      // floods its canvas.
      double c = coverage(img);
      EXPECT_GT(c, s.minCover);
      EXPECT_LT(c, s.maxCover);
    }
}

TEST(VillageArt, ShieldAndShadowLetTheSceneShowThrough) {
  for (int px : {60, 120}) {
    Image dome = paintShieldDome(px);
    ASSERT_EQ(dome.width(), px);
    // Over the house the glass is see-through, at its rim it glows, and the sky above its top is clear.
    uint8_t middle = dome.at(px / 2, int(float(px) * 0.6f)).a;
    EXPECT_GT(middle, 10);
    EXPECT_LT(middle, 160);
    // The rim is sampled in the same column as the middle: for 60 pixels that is row 5 against row
    // 36.
    EXPECT_GT(dome.at(px / 2, int(float(px) * 0.09f)).a, middle);
    EXPECT_EQ(dome.at(px / 2, 0).a, 0);
    EXPECT_EQ(dome.at(0, 0).a, 0);
    // The shadow is a flat picture, a third as high as it is wide, so its middle row is px / 6:
    // row 10 of 20 for a width of 60.
    Image shadow = paintBombShadow(px);
    EXPECT_EQ(shadow.width(), px);
    EXPECT_EQ(shadow.height(), px / 3);
    uint8_t core = shadow.at(px / 2, px / 6).a;
    EXPECT_GT(core, 40);
    EXPECT_LT(core, 200);
    EXPECT_EQ(shadow.at(0, 0).a, 0);
  }
}

TEST(VillageArt, BackdropsFillEveryPortraitShapeAroundTheBuildingSpot) {
  // Proportions of 9:16, 9:20 and 3:4, with 9:16 once more at twice the size.
  const std::pair<int, int> shapes[] = {{54, 96}, {54, 120}, {72, 96}, {108, 192}};
  for (Village v : kAllVillages)
    for (Light light : {Light::Day, Light::Dusk})
      for (auto [w, h] : shapes) {
        SCOPED_TRACE(std::string(villageWord(v)) + " " + std::to_string(w) + "x" + std::to_string(h));
        Image img = paintBackdrop(v, w, h, light);
        ASSERT_EQ(img.width(), w);
        ASSERT_EQ(img.height(), h);
        // A backdrop is the bottom layer, so even one pixel that is not fully opaque fails. The
        // next check compares the first eight rows with the last eight straight from the bytes,
        // four per pixel: for 54x96 the last ones start at byte 54 * 4 * 88 = 19008.
        EXPECT_EQ(countPixels(img, [](const Rgba8& p) { return p.a != 255; }), 0);
        // Not a flat fill: the top (sky) and the bottom (ground) differ.
        EXPECT_GT(pictureDifference(Image::fromPixels(w, 8, img.bytes()),
                                    Image::fromPixels(w, 8, img.bytes() + size_t(w) * 4 * size_t(h - 8))),
                  0.05);
        Rect spot = buildingSpot(w, h);
        // Equal margins left and right mean that twice x plus the width is the full width. The
        // spot must also be square, because buildings are painted on square canvases and would be
        // stretched otherwise.
        EXPECT_NEAR(spot.x * 2.f + spot.w, float(w), 0.01f);
        EXPECT_FLOAT_EQ(spot.w, spot.h);
        EXPECT_GT(spot.w, float(w) * 0.6f);
        // Room for the name plate above the building and for the build button below its ground line.
        EXPECT_GT(spot.y, float(h) * 0.1f);
        // The building stands on a line inside its spot, given as a fraction of the spot's height,
        // so the free room is measured from that line and not from the spot's lower edge.
        EXPECT_GT(float(h) - (spot.y + spot.h * kBuildingGroundLine), float(h) * 0.3f);
      }
}

TEST(VillageArt, EachStageGrowsTheBuildingAndChangesItsShape) {
  for (Village v : kAllVillages)
    for (int px : {90, 150}) {
      SCOPED_TRACE(std::string(villageWord(v)) + " at " + std::to_string(px));
      std::vector<Image> stages;
      // Index 0 holds stage 1, which is why the trace below adds one and why stages[3] is stage 4.
      for (int s = kFirstStage; s <= kLastStage; ++s) stages.push_back(paintBuilding(v, s, px));
      for (size_t s = 1; s < stages.size(); ++s) {
        SCOPED_TRACE("stage " + std::to_string(s + 1));
        // Growth must be more than half a percent of the canvas: at 90 pixels, over 40 of the
        // 8100. Coverage alone could rise without a visible change, so outline and colours are
        // tested as well.
        EXPECT_GT(coverage(stages[s]), coverage(stages[s - 1]) + 0.005);
        EXPECT_LT(silhouetteOverlap(stages[s], stages[s - 1]), 0.97);
        EXPECT_GT(pictureDifference(stages[s], stages[s - 1]), 0.015);
      }
      // The finished house stands well above its scaffold.
      EXPECT_LT(topmostRow(stages[3]), topmostRow(stages[0]) - px / 10);
    }
}

TEST(VillageArt, EveryVillageHasItsOwnHouse) {
  std::vector<Image> finished;
  // Kept in the order of kAllVillages, so that an index into this list also names the village in
  // the trace.
  for (Village v : kAllVillages) finished.push_back(paintBuilding(v, kLastStage, 120));
  // Starting at a + 1 compares each pair once and no house with itself.
  for (size_t a = 0; a < finished.size(); ++a)
    for (size_t b = a + 1; b < finished.size(); ++b) {
      SCOPED_TRACE(std::string(villageWord(kAllVillages[a])) + " vs " + villageWord(kAllVillages[b]));
      // Recolouring one house for several villages would pass the difference check but not this
      // one, which looks at outlines only.
      EXPECT_LT(silhouetteOverlap(finished[a], finished[b]), 0.88);
      EXPECT_GT(pictureDifference(finished[a], finished[b]), 0.05);
    }
}

TEST(VillageArt, DuskIsDarkerAndItsWindowsAreLit) {
  for (Village v : kAllVillages) {
    SCOPED_TRACE(villageWord(v));
    Image dayBack = paintBackdrop(v, 54, 96, Light::Day), duskBack = paintBackdrop(v, 54, 96, Light::Dusk);
    EXPECT_LT(meanLuminance(duskBack), meanLuminance(dayBack) * 0.8);
    Image day = paintBuilding(v, 4, 140, Light::Day), dusk = paintBuilding(v, 4, 140, Light::Dusk);
    EXPECT_LT(meanLuminance(dusk), meanLuminance(day) * 0.85);
    // Integer division makes the limit 78, so at least 79 pixels must turn from cool to lit.
    EXPECT_GT(litAtDusk(day, dusk), 140 * 140 / 250);
    // The same house: dusk changes the light, not the silhouette.
    EXPECT_GT(silhouetteOverlap(day, dusk), 0.9);
  }
}

TEST(VillageArt, ChestsOpenToEmptyHalfAndFull) {
  const int px = 100;
  Image closed = paintChest(ChestState::Closed, px), empty = paintChest(ChestState::OpenEmpty, px);
  Image half = paintChest(ChestState::OpenHalf, px), full = paintChest(ChestState::OpenFull, px);
  // The sprung lid rises above the closed chest's top.
  EXPECT_LT(topmostRow(empty), topmostRow(closed) - px / 10);
  EXPECT_LT(silhouetteOverlap(empty, closed), 0.9);
  // The same predicate counts all three open chests, so gold-coloured fittings are in each number
  // and the comparisons below show the added coins.
  long g0 = countPixels(empty, gold), g1 = countPixels(half, gold), g2 = countPixels(full, gold);
  EXPECT_GT(g1, g0 + 20);
  // Full has to be plainly richer than half: 30 gold pixels in the half chest would call for more
  // than 60 here.
  EXPECT_GT(g2, g1 * 2);
  EXPECT_GT(countPixels(full, [](const Rgba8& p) { return p.a > 200 && p.r > 200 && p.g < 100 && p.b < 120; }), 20);  // the ruby
}

TEST(VillageArt, PicturesThatMustTellApartDoSo) {
  // Any two avatars can appear side by side, so all pairs are compared, not just neighbours.
  for (int a = 0; a < kAvatarCount; ++a)
    for (int b = a + 1; b < kAvatarCount; ++b) {
      SCOPED_TRACE("avatars " + std::to_string(a) + " " + std::to_string(b));
      EXPECT_GT(pictureDifference(paintAvatar(a, 64), paintAvatar(b, 64)), 0.03);
    }
  // Each level is compared with the one below it. The limit of 0.002 on 64x64 pixels equals about
  // eight pixels going from clear to opaque white, so a small change is enough.
  for (int level = 2; level <= kLastStage; ++level)
    EXPECT_GT(pictureDifference(paintLevelBadge(Village::Meadow, level, 64), paintLevelBadge(Village::Meadow, level - 1, 64)), 0.002);
  for (int v = 1; v < kVillageCount; ++v)
    EXPECT_GT(pictureDifference(paintNamePlate(kAllVillages[v], 260, 60), paintNamePlate(kAllVillages[v - 1], 260, 60)), 0.002);
  for (int i = 1; i < kCoinPileSizes; ++i) {
    SCOPED_TRACE("coin pile " + std::to_string(i));
    // Strict growth from one size to the next also implies that no two piles look the same. The
    // gold count starts at size 1, so the smallest pile has no such demand.
    EXPECT_GT(coverage(paintCoinPile(i, 80)), coverage(paintCoinPile(i - 1, 80)));
    EXPECT_GT(countPixels(paintCoinPile(i, 80), gold), 400);
  }
}

TEST(VillageArt, PlatesLeaveACreamPanelForTheirText) {
  // Text needs an even, light ground, so the sampled pixels must be fully opaque as well as pale.
  auto cream = [](const Rgba8& p) { return p.a == 255 && p.r > 235 && p.g > 220 && p.b > 180; };
  for (Light light : {Light::Day, Light::Dusk})
    for (auto [w, h] : {std::pair{320, 75}, std::pair{640, 150}, std::pair{200, 90}}) {
      SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
      Image plate = paintNamePlate(Village::Seaside, w, h, light);
      ASSERT_EQ(plate.width(), w);
      ASSERT_EQ(plate.height(), h);
      Rect box = namePlateTextBox(w, h);
      EXPECT_GE(box.x, 0.f);
      EXPECT_GE(box.y, 0.f);
      EXPECT_LE(box.x + box.w, float(w));
      EXPECT_LE(box.y + box.h, float(h));
      EXPECT_GT(box.w, float(w) * 0.4f);
      // Samples near both ends and in the centre, along the middle row, so that a frame or
      // ornament reaching into the text box is noticed.
      for (float fx : {0.1f, 0.5f, 0.9f}) EXPECT_TRUE(cream(plate.at(int(box.x + box.w * fx), int(box.y + box.h * 0.5f))));
      EXPECT_EQ(plate.at(0, 0).a, 0);
    }
  for (int px : {60, 150}) {
    Image badge = paintLevelBadge(Village::Snow, 2, px);
    // The second sample lies off centre, at a fifth of the width, so the panel must be cream
    // across more than its middle.
    Rect box = levelBadgeTextBox(px);
    EXPECT_TRUE(cream(badge.at(int(box.x + box.w * 0.5f), int(box.y + box.h * 0.5f))));
    EXPECT_TRUE(cream(badge.at(int(box.x + box.w * 0.2f), int(box.y + box.h * 0.5f))));
  }
}

TEST(VillageArt, SameArgumentsSamePixelsAndOutOfRangeArgumentsStillPaint) {
  // Each pair is painted twice from scratch and compared pixel by pixel, so a painter that drew on
  // unseeded randomness or leftover state would fail.
  EXPECT_EQ(paintBuilding(Village::Seaside, 3, 80), paintBuilding(Village::Seaside, 3, 80));
  EXPECT_EQ(paintBackdrop(Village::Snow, 40, 70, Light::Dusk), paintBackdrop(Village::Snow, 40, 70, Light::Dusk));
  EXPECT_EQ(paintChest(ChestState::OpenFull, 60), paintChest(ChestState::OpenFull, 60));
  EXPECT_EQ(paintAvatar(3, 60), paintAvatar(3, 60));
  // Stages, levels, indices and variants beyond their range fall back to a real picture.
  EXPECT_EQ(paintBuilding(Village::Forest, 0, 60), paintBuilding(Village::Forest, 1, 60));
  EXPECT_EQ(paintBuilding(Village::Forest, 9, 60), paintBuilding(Village::Forest, 5, 60));
  EXPECT_EQ(paintLevelBadge(Village::Forest, -2, 60), paintLevelBadge(Village::Forest, 1, 60));
  // Indices wrap here: -1 is the last avatar, and two past the number of confetti variants is
  // variant 2. Stages and levels go to the nearest valid one instead.
  EXPECT_EQ(paintAvatar(-1, 40), paintAvatar(kAvatarCount - 1, 40));
  EXPECT_EQ(paintConfetti(kConfettiVariants + 2, 40), paintConfetti(2, 40));
  EXPECT_EQ(paintCoinPile(99, 40), paintCoinPile(kCoinPileSizes - 1, 40));
  EXPECT_EQ(villageAt(0), Village::Meadow);
  EXPECT_EQ(villageAt(7), Village::Forest);
  EXPECT_EQ(villageAt(-1), Village::Snow);
  // Sizes below one pixel give a one-pixel picture rather than nothing.
  for (Image img : {paintBuilding(Village::Meadow, 3, 0), paintBackdrop(Village::Meadow, -4, 0), paintChest(ChestState::Closed, -1),
                    paintNamePlate(Village::Meadow, 0, 0), paintBombShadow(1)}) {
    // The shadow shows why the height needs its own lower limit: a width of 1 divided by 3 is 0
    // rows.
    EXPECT_EQ(img.width(), 1);
    EXPECT_EQ(img.height(), 1);
  }
  // Callers turn the spot's width into a pixel size, so it has to stay finite and positive even
  // for a screen without area.
  Rect spot = buildingSpot(0, -3);
  EXPECT_TRUE(std::isfinite(spot.x) && std::isfinite(spot.y) && spot.w > 0.f);
}

TEST(VillageSprites, KeepsOnePicturePerRequestAndSizeForItsOwner) {
  VillageSprites sprites;
  // This reference is used across many later requests, so the owner must not move its stored
  // textures as it grows.
  const Texture& a = sprites.building(Village::Mountain, 2, 64);
  EXPECT_EQ(a.width(), 64);
  // Texture equality means the same stored texture, not equal pixels: further down, a second
  // owner's texture has the same image and still compares unequal.
  EXPECT_EQ(sprites.building(Village::Mountain, 2, 64), a);
  EXPECT_EQ(sprites.size(), 1u);
  // Size, light and stage are varied one at a time, and each must lead to a separate entry, making
  // four with the first.
  EXPECT_FALSE(sprites.building(Village::Mountain, 2, 65) == a);
  EXPECT_FALSE(sprites.building(Village::Mountain, 2, 64, Light::Dusk) == a);
  EXPECT_FALSE(sprites.building(Village::Mountain, 3, 64) == a);
  EXPECT_EQ(sprites.size(), 4u);
  // Requests that mean the same picture share it.
  EXPECT_EQ(sprites.building(Village::Mountain, 9, 64), sprites.building(Village::Mountain, 5, 64));
  EXPECT_EQ(sprites.avatar(-1, 48), sprites.avatar(kAvatarCount - 1, 48));
  EXPECT_EQ(sprites.confetti(kConfettiVariants, 30), sprites.confetti(0, 30));
  EXPECT_EQ(sprites.chest(ChestState::OpenHalf, 50).image(), paintChest(ChestState::OpenHalf, 50));
  const Texture& back = sprites.backdrop(Village::Seaside, 30, 50);
  EXPECT_EQ(back.height(), 50);
  EXPECT_EQ(back.image(), paintBackdrop(Village::Seaside, 30, 50));
  size_t bytes = 0;
  // One number per square picture stored so far: five buildings, with stage 9 and stage 5 sharing
  // one, then the avatar, the confetti and the chest. With the backdrop's 6000 bytes the total is
  // 111252, so a duplicate entry would show up here.
  for (int px : {64, 65, 64, 64, 64, 48, 30, 50}) bytes += size_t(px) * size_t(px) * 4;
  bytes += 30 * 50 * 4;
  EXPECT_EQ(sprites.byteSize(), bytes);
  // A second owner paints its own.
  VillageSprites other;
  EXPECT_FALSE(other.building(Village::Mountain, 2, 64) == a);
  EXPECT_EQ(other.building(Village::Mountain, 2, 64).image(), a.image());
  Texture kept = a;  // a copy outlives the owner's forgetting
  // From here on the reference a must not be touched, because its owner has dropped the texture.
  // Only the copy is used.
  sprites.clear();
  EXPECT_EQ(sprites.size(), 0u);
  EXPECT_EQ(kept.width(), 64);
  // After clearing, the same request paints anew, so the result is a different texture from the
  // copy still held.
  EXPECT_FALSE(sprites.building(Village::Mountain, 2, 64) == kept);
}

}  // namespace pv::villagetest

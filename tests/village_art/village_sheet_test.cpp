// Contact sheets of the village art for review, and paint times. Only when asked for:
//   POPVALE_ART_SHEETS=/some/folder test_village_art --gtest_filter='VillageSheets.*'
// writes PNG sheets there and prints how long each picture takes to paint.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/painter.h"
#include "village/art/backdrop_art.h"
#include "village/art/building_art.h"
#include "village/art/effect_art.h"
#include "village/art/plate_art.h"
#include "village/art/profile_art.h"
#include "village/art/raid_art.h"

namespace pv::villagesheet {
using namespace villageart;

// Unset and empty both come back as an empty string, which each test takes as its cue to skip. The
// skip itself sits in the test bodies because GTEST_SKIP returns only from the function it is
// written in.
std::string sheetFolder() {
  const char* env = std::getenv("POPVALE_ART_SHEETS");
  return env && *env ? env : "";
}

// Draws a picture centred in a cell with its proportions kept. The limit of 1 on the scale means
// small pictures are never enlarged: 1080x2400 in a 432x960 cell shrinks by 0.4, while a 48 pixel
// coin in a cell of 100 stays at 48 with 26 around it.
void fitted(Painter& p, const Image& img, Rect cell) {
  float s = std::min({cell.w / float(img.width()), cell.h / float(img.height()), 1.f});
  float w = float(img.width()) * s, h = float(img.height()) * s;
  p.drawImage(img, {cell.x + (cell.w - w) * 0.5f, cell.y + (cell.h - h) * 0.5f, w, h});
}

// A failed write is reported with its path but does not end the test, so the remaining sheets are
// still attempted.
void save(const Image& sheet, const std::string& name) {
  std::string path = (std::filesystem::path(sheetFolder()) / name).string();
  EXPECT_TRUE(sheet.savePng(path)) << path;
}

TEST(VillageSheets, Buildings) {
  if (sheetFolder().empty()) GTEST_SKIP() << "POPVALE_ART_SHEETS names no folder";
  // Villages run down and stages run across, and the canvas has room for five of each. Each
  // building is painted at exactly the cell size, so it is shown unscaled.
  const int cell = 400;
  for (Light light : {Light::Day, Light::Dusk}) {
    Image sheet(cell * 5, cell * 5, light == Light::Day ? Color::hex("#BFE6FF") : Color::hex("#5A4A8A"));
    Painter p(sheet);
    for (int v = 0; v < kVillageCount; ++v)
      for (int s = 1; s <= 5; ++s)
        fitted(p, paintBuilding(kAllVillages[v], s, cell, light), {float((s - 1) * cell), float(v * cell), float(cell), float(cell)});
    save(sheet, light == Light::Day ? "buildings_day.png" : "buildings_dusk.png");
  }
}

// The village screen as the scene will put it together: backdrop, building on its spot, and where the
// name plate, the coin counter and the build button will sit.
Image composite(Village v, int w, int h, int stage, Light light) {
  Image screen = paintBackdrop(v, w, h, light);
  Painter p(screen);
  // The picture is painted at the whole-pixel width but drawn into the exact spot, so a fractional
  // width costs a slight stretch instead of a gap.
  Rect spot = buildingSpot(w, h);
  p.drawImage(paintBuilding(v, stage, int(spot.w), light), spot);
  const float W = float(w), H = float(h);
  p.drawImage(paintNamePlate(v, kNamePlateW, kNamePlateH, light), {(W - kNamePlateW) * 0.5f, 50, float(kNamePlateW), float(kNamePlateH)});
  // The badge hangs from the plate's left edge, 110 of its 150 pixels outside, and is drawn after
  // the plate so that it lies on top.
  p.drawImage(paintLevelBadge(v, stage, 150, light), {(W - kNamePlateW) * 0.5f - 110, 36, 150, 150});
  p.fillRoundedRect({W * 0.6f, 220, W * 0.34f, 80}, 40, Paint::solid(Color::hex("#FFF4DC80")));
  // Measured up from the bottom edge, so it follows the screen's height: at 1920 it spans 1590 to
  // 1760 and leaves 40 pixels above the bar that begins at 1800.
  p.fillRoundedRect({W * 0.2f, H - 330, W * 0.6f, 170}, 60, Paint::solid(Color::hex("#4CC35AA0")));
  p.fillRoundedRect({0, H - 120, W, 120}, 0, Paint::solid(Color::hex("#5A50C860")));
  return screen;
}

TEST(VillageSheets, Screens) {
  if (sheetFolder().empty()) GTEST_SKIP() << "POPVALE_ART_SHEETS names no folder";
  // With a width of 1080 these are 9:16, 9:20 and 3:4. The stage arrays below are read with the
  // same index, so all three must keep the same length.
  const int heights[] = {1920, 2400, 1440};
  const int dayStage[] = {5, 2, 4}, duskStage[] = {5, 3, 1};
  for (Village v : kAllVillages) {
    // Wide enough for cells of 540, 432 and 720 with their gaps, 1712 in all, and high enough for
    // two rows of 960 with 15 between them.
    Image sheet(1760, 1940, Color::hex("#303030"));
    Painter p(sheet);
    float x = 0;
    for (int i = 0; i < 3; ++i) {
      // The width that gives a cell 960 high the screen's own proportions: 960 * 1080 / 2400 = 432
      // for the tallest. The picture therefore fills its cell with no border.
      float cellW = 960.f * 1080.f / float(heights[i]);
      fitted(p, composite(v, 1080, heights[i], dayStage[i], Light::Day), {x, 0, cellW, 960});
      fitted(p, composite(v, 1080, heights[i], duskStage[i], Light::Dusk), {x, 975, cellW, 960});
      x += cellW + 10.f;
    }
    save(sheet, std::string("screen_") + villageWord(v) + ".png");
  }
}

TEST(VillageSheets, Pieces) {
  if (sheetFolder().empty()) GTEST_SKIP() << "POPVALE_ART_SHEETS names no folder";
  Image sheet(2000, 1500, Color::hex("#CFE6F5"));
  Painter p(sheet);
  p.fillRoundedRect({0, 1000, 1800, 500}, 0, Paint::solid(Color::hex("#FFF4DC")));
  for (int v = 0; v < kVillageCount; ++v) {
    // Two columns, filled row by row: the remainder picks the column and the integer quotient the
    // row, so v = 3 lands at x 680, y 170.
    fitted(p, paintNamePlate(kAllVillages[v], kNamePlateW, kNamePlateH), {20.f + float(v % 2) * 660.f, 10.f + float(v / 2) * 160.f, 640, 150});
    fitted(p, paintLevelBadge(kAllVillages[v], v + 1, 160), {1340.f + float(v % 2) * 170.f, 10.f + float(v / 2) * 170.f, 160, 160});
  }
  // A plate in much squatter proportions than the usual one, to show how the frame and lettering
  // cope.
  fitted(p, paintNamePlate(Village::Snow, 300, 120), {680, 340, 300, 120});
  float x = 10;
  // Lays out any number of pictures from left to right. The fold over the comma operator runs in
  // the order given, drawing each picture and then moving x on by the cell plus 10. All the
  // arguments are painted before the first one is drawn.
  auto row = [&](float y, float cell, auto&&... imgs) {
    x = 10;
    ((fitted(p, imgs, {x, y, cell, cell}), x += cell + 10), ...);
  };
  row(520, 150, paintDustPuff(150, 0), paintDustPuff(150, 1), paintDustPuff(150, 2), paintHammer(150), paintCoin(150), paintSpark(150),
      paintFireworkBurst(0, 150), paintFireworkBurst(1, 150), paintFireworkBurst(2, 150), paintFireworkBurst(3, 150));
  x = 10;
  for (int i = 0; i < kConfettiVariants; ++i) fitted(p, paintConfetti(i, 80), {10.f + float(i) * 90.f, 690, 80, 80});
  row(790, 190, paintBomb(190), paintFuseSpark(190), paintBombShadow(190), paintExplosion(190), paintSmokePuff(190), paintShieldDome(190),
      paintChest(ChestState::Closed, 190), paintChest(ChestState::OpenEmpty, 190), paintChest(ChestState::OpenHalf, 190));
  // The tenth place of the row above, at x = 1810, which ends exactly at the sheet's right edge of
  // 2000.
  fitted(p, paintChest(ChestState::OpenFull, 190), {10.f + 9.f * 200.f, 790, 190, 190});
  for (int i = 0; i < kAvatarCount; ++i) fitted(p, paintAvatar(i, 170), {10.f + float(i) * 180.f, 1010, 170, 170});
  // Laid over the upper right corner of the first avatar, so it must come after the avatars are
  // drawn.
  fitted(p, paintSelectionMark(70), {130, 1010, 70, 70});
  // Uses the same rectangle as the first avatar, to show how the ring frames it.
  fitted(p, paintSelectionRing(170), {10, 1010, 170, 170});
  row(1200, 170, paintSelectionMark(170), paintGiftBox(false, 170), paintGiftBox(true, 170), paintWatchVideoIcon(170),
      paintCoinPile(0, 170), paintCoinPile(1, 170), paintCoinPile(2, 170), paintCoinPile(3, 170), paintCoinPile(4, 170));
  // Small sizes, for judging whether the pictures stay readable. The coin is painted at 48 and
  // stays that small in its cell.
  row(1380, 100, paintAvatar(2, 100), paintChest(ChestState::OpenFull, 100), paintBomb(100), paintGiftBox(true, 100), paintCoinPile(3, 100),
      paintLevelBadge(Village::Forest, 3, 100), paintHammer(100), paintCoin(48));
  save(sheet, "pieces.png");
  Image large(1840, 760, Color::hex("#8FB8D8"));
  Painter q(large);
  int n = 0;
  // All ten pictures are painted into the list before the first is drawn, and they live until the
  // loop ends.
  for (const Image& img : {paintChest(ChestState::Closed, 360), paintChest(ChestState::OpenEmpty, 360), paintChest(ChestState::OpenHalf, 360),
                           paintChest(ChestState::OpenFull, 360), paintGiftBox(true, 360), paintLevelBadge(Village::Mountain, 3, 360),
                           paintBomb(360), paintAvatar(4, 360), paintWatchVideoIcon(360), paintCoinPile(3, 360)}) {
    // Five to a row: n = 7 gives column 2 of row 1, at x 742, y 380. Two rows end at 740, inside
    // the sheet's 760.
    fitted(q, img, {10.f + float(n % 5) * 366.f, 10.f + float(n / 5) * 370.f, 360, 360});
    ++n;
  }
  save(large, "pieces_large.png");
}

// The two raid scenes over a rival's village at dusk: the attack (bomb falling, then the hit or the
// shield) and the steal (the chests).
TEST(VillageSheets, Raids) {
  if (sheetFolder().empty()) GTEST_SKIP() << "POPVALE_ART_SHEETS names no folder";
  // Three cells of 540 with gaps of 10 make 1640.
  Image sheet(1640, 960, Color::hex("#303030"));
  Painter sp(sheet);
  for (int k = 0; k < 3; ++k) {
    // Steps through every second village, starting from the second, and the remainder keeps the
    // index within the list.
    Village v = kAllVillages[(k * 2 + 1) % kVillageCount];
    Image screen = paintBackdrop(v, 1080, 1920, Light::Dusk);
    Painter p(screen);
    Rect spot = buildingSpot(1080, 1920);
    // The three scenes show stages 4, 3 and 2, so the raid pictures are seen over buildings of
    // different heights.
    p.drawImage(paintBuilding(v, 4 - k, int(spot.w), Light::Dusk), spot);
    p.drawImage(paintNamePlate(v, kNamePlateW, kNamePlateH, Light::Dusk), {220, 50, float(kNamePlateW), float(kNamePlateH)});
    if (k == 0) {
      // The 300x100 target matches the shadow's own shape, a third as high as wide, and x = 390
      // centres it on the 1080 wide screen.
      p.drawImage(paintBombShadow(300), {390, spot.y + spot.h * 0.86f, 300, 100});
      p.drawImage(paintBomb(260), {410, 420, 260, 260});
      // The fuse tip is a fraction of the bomb's picture, so it is scaled by the bomb's 260 pixels
      // and added to the bomb's corner. Taking off 45, half the spark's size, puts the spark's
      // centre on the tip. Moving the bomb means changing its numbers here too.
      p.drawImage(paintFuseSpark(90), {410 + 260 * kBombFuseTip.x - 45, 420 + 260 * kBombFuseTip.y - 45, 90, 90});
    } else if (k == 1) {
      // The dome shares the building's square, which is what lines it up with the house. The
      // explosion comes after it and so appears in front of the glass.
      p.drawImage(paintShieldDome(int(spot.w)), spot);
      p.drawImage(paintExplosion(300), {390, 520, 300, 300});
    } else {
      p.drawImage(paintSmokePuff(360), {200, 600, 360, 360});
      // Three chests at x 60, 390 and 720, leaving 60 pixels free on either side, with only the
      // middle one open.
      for (int i = 0; i < 3; ++i)
        p.drawImage(paintChest(i == 1 ? ChestState::OpenFull : ChestState::Closed, 300), {60.f + float(i) * 330.f, 1380, 300, 300});
    }
    // The finished screen is copied at half size, so everything has to be drawn on it before this
    // point.
    fitted(sp, screen, {float(k) * 550.f, 0, 540, 960});
  }
  save(sheet, "raids.png");
}

TEST(VillageSheets, BuildingCloseups) {
  if (sheetFolder().empty()) GTEST_SKIP() << "POPVALE_ART_SHEETS names no folder";
  const int cell = 800;
  for (Village v : kAllVillages) {
    Image sheet(cell * 2, cell * 2, Color::hex("#BFE6FF"));
    Painter p(sheet);
    // Darkens the lower half before any building is drawn, so that the dusk pictures below stand
    // on a dusk colour and the day ones above keep the light ground.
    p.fillRoundedRect({0, float(cell), float(cell * 2), float(cell)}, 0.f, Paint::solid(Color::hex("#5A4A8A")));
    fitted(p, paintBuilding(v, 2, cell), {0, 0, float(cell), float(cell)});
    fitted(p, paintBuilding(v, 5, cell), {float(cell), 0, float(cell), float(cell)});
    fitted(p, paintBuilding(v, 3, cell, Light::Dusk), {0, float(cell), float(cell), float(cell)});
    fitted(p, paintBuilding(v, 5, cell, Light::Dusk), {float(cell), float(cell), float(cell), float(cell)});
    save(sheet, std::string("closeup_") + villageWord(v) + ".png");
  }
}

TEST(VillageSheets, PaintTimes) {
  if (sheetFolder().empty()) GTEST_SKIP() << "POPVALE_ART_SHEETS names no folder";
  // Times a single call, with no warm-up and no averaging, so the numbers vary from run to run.
  // Nothing is asserted about them, and a slow painter does not fail the test. In this test the
  // folder setting serves only as the switch, as no file is written.
  auto time = [](const std::string& what, auto&& paint) {
    auto t0 = std::chrono::steady_clock::now();
    Image img = paint();
    // The clock is read again before printing, so console output is not part of the time. A steady
    // clock is unaffected by changes to the system time.
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    std::printf("%-28s %5dx%-5d %7.2f ms\n", what.c_str(), img.width(), img.height(), ms);
  };
  for (Village v : kAllVillages)
    for (Light light : {Light::Day, Light::Dusk})
      time(std::string("backdrop ") + villageWord(v) + (light == Light::Day ? " day" : " dusk"),
           [&] { return paintBackdrop(v, 1080, 1920, light); });
  for (Village v : kAllVillages)
    for (int s = 1; s <= 5; ++s)
      time(std::string("building ") + villageWord(v) + " " + std::to_string(s), [&] { return paintBuilding(v, s, 600); });
  // The finished building again, at kBuildingPx instead of 600, to show how the cost changes with
  // size.
  for (Village v : kAllVillages) time(std::string("building 5 at reference ") + villageWord(v), [&] { return paintBuilding(v, 5, kBuildingPx); });
  time("backdrop meadow 9:20", [] { return paintBackdrop(Village::Meadow, 1080, 2400); });
  time("backdrop meadow 3:4", [] { return paintBackdrop(Village::Meadow, 1080, 1440); });
  time("name plate", [] { return paintNamePlate(Village::Forest, kNamePlateW, kNamePlateH); });
  time("level badge", [] { return paintLevelBadge(Village::Forest, 3, kLevelBadgePx); });
  time("shield dome", [] { return paintShieldDome(kBuildingPx); });
  time("chest full", [] { return paintChest(ChestState::OpenFull, 300); });
  time("avatar", [] { return paintAvatar(0, 200); });
  time("explosion", [] { return paintExplosion(400); });
}

}  // namespace pv::villagesheet

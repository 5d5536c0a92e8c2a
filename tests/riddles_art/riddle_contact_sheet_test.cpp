// Contact sheet of every riddle picture at its game size, for looking at the art as a whole. Painting
// at full size is slow under the sanitizers, so it only runs when asked for:
//   test_riddles_art --gtest_also_run_disabled_tests --gtest_filter='*ContactSheet*'
// and writes <temp>/popvale_riddle_sheet.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "engine/render/painter.h"
#include "riddles/art/cave_art.h"
#include "riddles/art/hero_art.h"
#include "riddles/art/piece_art.h"
#include "riddles/art/story_art.h"

namespace pv {
namespace {

void sheetFitted(Painter& p, const Image& img, Rect cell) {
  float s = std::min({cell.w / float(img.width()), cell.h / float(img.height()), 1.f});
  float w = float(img.width()) * s, h = float(img.height()) * s;
  p.drawImage(img, {cell.x + (cell.w - w) * 0.5f, cell.y + (cell.h - h) * 0.5f, w, h});
}

// Paint times at game size (a debug build's are an upper bound on the release build's).
TEST(RiddleArtSheet, DISABLED_PaintTimes) {
  using namespace riddleart;
  auto time = [](const char* what, auto&& paint) {
    auto t0 = std::chrono::steady_clock::now();
    Image img = paint();
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    std::printf("%-16s %5dx%-5d %7.2f ms\n", what, img.width(), img.height(), ms);
  };
  time("cave", [] { return paintCave(kCaveW, kCaveH); });
  time("slab", [] { return paintRockSlab(1000, 60); });
  time("pin", [] { return paintPin(700, 36); });
  time("hero win", [] { return paintHero(HeroPose::Win); });
  time("hero gameover", [] { return paintHero(HeroPose::GameOver); });
  time("lava", [] { return paintLavaPiece(1); });
  time("glow", [] { return paintLavaGlow(); });
  time("ruby", [] { return paintTreasure(TreasureKind::Ruby); });
  time("result win", [] { return paintResultWin(); });
  time("result lost", [] { return paintResultLost(); });
  time("intro treasure", [] { return paintIntroTreasure(); });
  time("intro lava", [] { return paintIntroLava(); });
}

TEST(RiddleArtSheet, DISABLED_ContactSheet) {
  using namespace riddleart;
  Image sheet(1800, 1640, Color::hex("#E9F3FA"));
  Painter p(sheet);
  // Row 1: the cave with a few slabs, pins and lava laid over it, then the hero's frames.
  Image cave = paintCave(540, 960);
  {
    Painter c(cave);
    c.drawImage(paintRockSlab(500, 40), {20, 700, 500, 40});
    c.drawImage(paintRockSlab(40, 300), {20, 400, 40, 300});
    c.drawImage(paintRockSlab(40, 300), {480, 400, 40, 300});
    c.drawImage(paintPin(420, 18), {60, 500, 420, float(pinImageHeight(18))});
    for (int i = 0; i < 14; ++i) {
      float x = 80.f + float(i % 7) * 52.f, y = 420.f + float(i / 7) * 40.f;
      c.drawImage(paintLavaGlow(), {x - 30, y - 30, 96, 96});
    }
    for (int i = 0; i < 14; ++i) {
      float x = 80.f + float(i % 7) * 52.f, y = 420.f + float(i / 7) * 40.f;
      c.drawImage(paintLavaPiece(i), {x, y, 40, 40});
    }
    c.drawImage(paintHero(HeroPose::Idle), {200, 540, 160, 160});
  }
  sheetFitted(p, cave, {0, 0, 540, 960});
  const HeroPose poses[] = {HeroPose::Idle, HeroPose::IdleBlink, HeroPose::Win, HeroPose::Die, HeroPose::GameOver};
  for (int i = 0; i < 5; ++i) {
    Rect cell{560.f + float(i % 4) * 300.f, float(i / 4) * 280.f, 280.f, 270.f};
    p.fillRoundedRect(cell, 12, Paint::solid(Color::hex(i % 2 ? "#5A3A2A" : "#C8D8E8")));
    sheetFitted(p, paintHero(poses[i]), cell);
  }
  // Pieces at their size and at 2x.
  float x = 860.f;
  for (int k = 0; k < kTreasureKinds; ++k, x += 140.f) sheetFitted(p, paintTreasure(TreasureKind(k), 128), {x, 290, 128, 128});
  for (int k = 0; k < kLavaShapes; ++k, x += 140.f) sheetFitted(p, paintLavaPiece(k, 128), {x - 560.f, 430, 128, 128});
  sheetFitted(p, paintLavaGlow(), {1300, 430, 128, 128});
  for (int k = 0; k < kTreasureKinds; ++k) sheetFitted(p, paintTreasure(TreasureKind(k)), {1440.f + float(k) * 70.f, 440, 64, 64});
  sheetFitted(p, paintPin(600, 34), {560, 580, 600, float(pinImageHeight(34))});
  sheetFitted(p, paintPin(300, 24), {1180, 580, 300, float(pinImageHeight(24))});
  sheetFitted(p, paintRockSlab(600, 60), {560, 680, 600, 60});
  sheetFitted(p, paintRockSlab(120, 120), {1180, 640, 120, 120});
  sheetFitted(p, paintRockSlab(60, 200), {1320, 560, 60, 200});
  // Result pictures and the two intro pages.
  p.fillRoundedRect({560, 770, 820, 420}, 20, Paint::solid(Color::hex("#FFF4DC")));
  sheetFitted(p, paintResultWin(), {560, 780, 400, 400});
  sheetFitted(p, paintResultLost(), {970, 780, 400, 400});
  sheetFitted(p, paintIntroTreasure(), {0, 980, 480, 640});
  sheetFitted(p, paintIntroLava(), {1300, 980, 480, 640});
  EXPECT_TRUE(sheet.savePng((std::filesystem::temp_directory_path() / "popvale_riddle_sheet.png").string()));
}

}  // namespace
}  // namespace pv

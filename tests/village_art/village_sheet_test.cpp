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

namespace pv::villagesheet {
using namespace villageart;

std::string sheetFolder() {
  const char* env = std::getenv("POPVALE_ART_SHEETS");
  return env && *env ? env : "";
}

void fitted(Painter& p, const Image& img, Rect cell) {
  float s = std::min({cell.w / float(img.width()), cell.h / float(img.height()), 1.f});
  float w = float(img.width()) * s, h = float(img.height()) * s;
  p.drawImage(img, {cell.x + (cell.w - w) * 0.5f, cell.y + (cell.h - h) * 0.5f, w, h});
}

void save(const Image& sheet, const std::string& name) {
  std::string path = (std::filesystem::path(sheetFolder()) / name).string();
  EXPECT_TRUE(sheet.savePng(path)) << path;
}

TEST(VillageSheets, Buildings) {
  if (sheetFolder().empty()) GTEST_SKIP() << "POPVALE_ART_SHEETS names no folder";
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
  Rect spot = buildingSpot(w, h);
  p.drawImage(paintBuilding(v, stage, int(spot.w), light), spot);
  const float W = float(w), H = float(h);
  p.fillRoundedRect({W * 0.25f, 40, W * 0.5f, 120}, 30, Paint::solid(Color::hex("#FFF4DC80")));
  p.fillRoundedRect({W * 0.6f, 180, W * 0.34f, 80}, 40, Paint::solid(Color::hex("#FFF4DC80")));
  p.fillRoundedRect({W * 0.2f, H - 330, W * 0.6f, 170}, 60, Paint::solid(Color::hex("#4CC35AA0")));
  p.fillRoundedRect({0, H - 120, W, 120}, 0, Paint::solid(Color::hex("#5A50C860")));
  return screen;
}

TEST(VillageSheets, Screens) {
  if (sheetFolder().empty()) GTEST_SKIP() << "POPVALE_ART_SHEETS names no folder";
  const int heights[] = {1920, 2400, 1440};
  const int dayStage[] = {5, 2, 4}, duskStage[] = {5, 3, 1};
  for (Village v : kAllVillages) {
    Image sheet(1760, 1940, Color::hex("#303030"));
    Painter p(sheet);
    float x = 0;
    for (int i = 0; i < 3; ++i) {
      float cellW = 960.f * 1080.f / float(heights[i]);
      fitted(p, composite(v, 1080, heights[i], dayStage[i], Light::Day), {x, 0, cellW, 960});
      fitted(p, composite(v, 1080, heights[i], duskStage[i], Light::Dusk), {x, 975, cellW, 960});
      x += cellW + 10.f;
    }
    save(sheet, std::string("screen_") + villageWord(v) + ".png");
  }
}

TEST(VillageSheets, BuildingCloseups) {
  if (sheetFolder().empty()) GTEST_SKIP() << "POPVALE_ART_SHEETS names no folder";
  const int cell = 800;
  for (Village v : kAllVillages) {
    Image sheet(cell * 2, cell * 2, Color::hex("#BFE6FF"));
    Painter p(sheet);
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
  auto time = [](const std::string& what, auto&& paint) {
    auto t0 = std::chrono::steady_clock::now();
    Image img = paint();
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
}

}  // namespace pv::villagesheet

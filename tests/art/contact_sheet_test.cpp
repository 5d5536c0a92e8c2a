// Writes the contact sheet of all the level art (/tmp/popvale_art_sheet.png) and a mock-up of a
// level screen at 540×960 (/tmp/popvale_art_scene.png), for looking at the art as a whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

#include "art/art_catalogue.h"
#include "art/art_kit.h"
#include "art/bubble_art.h"
#include "art/catapult_art.h"
#include "art/hud_art.h"
#include "art/level_theme.h"
#include "engine/render/painter.h"

namespace pv {
namespace {

// Paints the game's sprites, level backgrounds, walls and bars onto canvases and saves them as PNG
// files in the system's temporary folder, for judging by eye. Each test resets `BubbleArt`,
// fetches pictures by name or level number, draws them through a `Painter` onto an `Image` and
// expects the save to succeed. The picture content itself is not compared with anything. Paint
// order is the layering: whatever is drawn later covers what is already there, and a transform or
// clip set on the painter stays in force until it is reset.
std::string sheetPath(const char* name) { return (std::filesystem::temp_directory_path() / name).string(); }

// Fits `img` into the cell, aspect kept.
void drawFitted(Painter& p, const Image& img, Rect cell) {
  // The smaller ratio wins, so the image touches the cell in one direction and is centred in the
  // other. A 512×64 image in a 124×124 cell gets s = 0.242 and becomes 124×15.5, 54.25 px below
  // the cell's top. Width and height are divisors, so `img` must not be empty.
  float s = std::min(cell.w / float(img.width()), cell.h / float(img.height()));
  float w = float(img.width()) * s, h = float(img.height()) * s;
  p.drawImage(img, {cell.x + (cell.w - w) * 0.5f, cell.y + (cell.h - h) * 0.5f, w, h});
}

TEST(ContactSheet, EveryPieceOnOneSheet) {
  BubbleArt::reset();
  std::vector<std::string> names = art::spriteNames();
  constexpr int kCols = 10, kCell = 136;
  // Rounds up so that a part-filled last row still gets its space: 40 names give 4 rows, 41 give
  // 5.
  int rows = int((names.size() + kCols - 1) / kCols);
  const int thumbW = 270, thumbH = 480;
  // The extra 16 px leave 8 above and 8 below the background thumbnails. Five of them at a step of
  // 272 take exactly the 1360 px of the ten columns.
  Image sheet(kCols * kCell, rows * kCell + thumbH + 16, Color::hex("#CDE3F2"));
  Painter p(sheet);
  for (size_t i = 0; i < names.size(); ++i) {
    const Texture& t = BubbleArt::sprite(names[i]);
    // Stops the test at the first missing sprite, so no sheet is saved in that case.
    ASSERT_FALSE(BubbleArt::isMissing(t)) << names[i];
    // Row-major order with a 4 px margin: sprite 23 lands in column 3, row 2, at (412, 276), on a
    // tile 128 px square.
    Rect cell{float(int(i) % kCols * kCell) + 4.f, float(int(i) / kCols * kCell) + 4.f, kCell - 8.f, kCell - 8.f};
    // Alternate light and dark tiles so both white and dark art show their edges.
    bool dark = (int(i) / kCols + int(i) % kCols) % 2 == 1;
    // Row plus column gives a checkerboard. The parity of `i` alone would give vertical stripes,
    // because the column count is even.
    p.fillRoundedRect(cell, 10.f, Paint::solid(Color::hex(dark ? "#8FA9C4" : "#E9F3FA")));
    drawFitted(p, t.image(), {cell.x + 2, cell.y + 2, cell.w - 4, cell.h - 4});
  }
  for (int k = 0; k < 5; ++k) {
    // Samples levels 1, 21, 41, 61 and 81, the same ones the mock-up screens use.
    const Texture& bg = BubbleArt::levelBackground(1 + 20 * k);
    drawFitted(p, bg.image(), {float(k * (thumbW + 2)), float(rows * kCell + 8), float(thumbW), float(thumbH)});
  }
  EXPECT_TRUE(sheet.savePng(sheetPath("popvale_art_sheet.png")));
}

// A level screen put together from the pieces, as the game would lay it out at 540×960.
Image mockLevel(int level) {
  const int W = 540, H = 960;
  Image screen(W, H);
  Painter p(screen);
  p.drawImage(BubbleArt::levelBackground(level).image(), {0, 0, float(W), float(H)});
  const Image& wall = BubbleArt::sideWall(level).image();
  p.drawImage(wall, {0, 60, float(wall.width()), float(H - 60)});
  // Maps x to 540 - x, so the wall drawn at the left edge comes out mirrored against the right
  // one. The scale has to come first; moving first and then flipping would put the wall off the
  // screen.
  p.setTransform(Affine::scale(-1.f, 1.f).then(Affine::translate({float(W), 0})));
  p.drawImage(wall, {0, 60, float(wall.width()), float(H - 60)});
  // Back to plain coordinates, or everything below would be mirrored too.
  p.setTransform({});
  // Hex grid of 11 columns between the walls.
  const float left = 26.f, right = W - 26.f;
  // The half on top of 11 bubbles is the sideways shift of the odd rows: 488 / 11.5 gives a
  // diameter of about 42.4 px, and a full odd row ends exactly at `right`.
  const float d = (right - left) / 11.5f;
  const char* grid[] = {
      "bbggrrvvyyo", "bbgpRrvvyy", "ssgg*rrvvyo", "bcgLrrKvyy", "oo!^rr~vvyy", "bqgg3rrfyy", "ooiiCCvvyye",
      "uuddGGrrhh", "ooyyrrvvbbg",
  };
  // Every letter used in the grid needs an entry here, since `sprites[k]` would otherwise insert
  // an empty name and ask for that sprite.
  std::map<char, std::string> sprites = {
      {'b', "bubble_blue"},          {'g', "bubble_green"},      {'r', "bubble_red"},        {'v', "bubble_violet"},
      {'y', "bubble_yellow"},        {'o', "bubble_orange"},     {'s', "bubble_stone"},      {'c', "bubble_center"},
      {'*', "bubble_random"},        {'!', "bubble_fire"},       {'^', "bubble_grow"},       {'~', "bubble_water"},
      {'3', "bubble_triple"},        {'q', "shell_mystery"},     {'e', "shell_empty"},       {'p', "pet_kitten_violet"},
      {'R', "pet_fox_red"},          {'K', "pet_puppy_blue"},    {'L', "pet_bunny_green"},   {'f', "pet_duckling_yellow"},
      {'h', "pet_hamster_orange"},   {'i', "bubble_blue"},       {'C', "bubble_green"},      {'u', "bubble_red"},
      {'d', "bubble_yellow"},        {'G', "bubble_violet"},
  };
  // Letters listed here as well get a second picture over their bubble: 'i' is a blue bubble under
  // ice.
  std::map<char, std::string> overlays = {{'i', "shell_ice"}, {'C', "cloud_puff"}, {'u', "light_spark"},
                                          {'d', "shell_egg"}, {'G', "power_fire"}};
  for (int row = 0; row < int(std::size(grid)); ++row) {
    std::string line = grid[row];
    for (int col = 0; col < int(line.size()); ++col) {
      float x = left + d * 0.5f + d * float(col) + (row % 2 ? d * 0.5f : 0.f);
      // Rows sit closer than one diameter, 0.866 × 42.4 = 36.7 px, so that bubbles shifted by half
      // a step touch those in the row above.
      float y = 78.f + d * 0.5f + float(row) * d * 0.866f;
      char k = line[size_t(col)];
      // The bubble is taken to fill 0.94 of its texture, so the picture is drawn about 45.1 px
      // wide to make the visible ball 42.4. Neighbouring pictures therefore overlap slightly at
      // their margins.
      Rect r{x - d * 0.5f / 0.94f, y - d * 0.5f / 0.94f, d / 0.94f, d / 0.94f};
      auto ov = overlays.find(k);
      // A cloud is drawn instead of its bubble, not over it, so the green one behind 'C' stays
      // hidden.
      if (!(ov != overlays.end() && ov->second == "cloud_puff"))
        p.drawImage(BubbleArt::sprite(sprites[k]).image(), r);
      if (ov != overlays.end()) p.drawImage(BubbleArt::sprite(ov->second).image(), r);
    }
  }
  const Image& top = BubbleArt::topBar(level).image();
  p.drawImage(top, {0, 0, float(W), float(top.height())});
  // Score bar with stars and two pet goals in the top bar.
  p.drawImage(BubbleArt::sprite("score_bar_frame").image(), {130, 12, 256, 32});
  const Image& fill = BubbleArt::sprite("score_bar_fill").image();
  // Shows 60% of the bar by clipping rather than by drawing it narrower, which would squeeze the
  // artwork. The trough is measured on the 512×64 frame; the frame is drawn at half that size
  // here, hence the halving.
  p.setClip(Path::rect({130 + art::kScoreTrough.x / 2, 0, art::kScoreTrough.w / 2 * 0.6f, 80}));
  p.drawImage(fill, {130 + art::kScoreTrough.x / 2, 12 + art::kScoreTrough.y / 2, art::kScoreTrough.w / 2,
                     art::kScoreTrough.h / 2});
  // Must come before the stars and goals, which would otherwise be cut to the filled part of the
  // bar.
  p.clearClip();
  p.drawImage(BubbleArt::sprite("star_icon").image(), {200, 6, 26, 26});
  p.drawImage(BubbleArt::sprite("star_icon").image(), {270, 6, 26, 26});
  p.drawImage(BubbleArt::sprite("star_slot").image(), {340, 6, 26, 26});
  p.drawImage(BubbleArt::sprite("pet_goal_frame").image(), {14, 6, 48, 48});
  p.drawImage(BubbleArt::sprite("pet_kitten_violet_cheer").image(), {21, 12, 34, 34});
  p.drawImage(BubbleArt::sprite("pet_goal_frame").image(), {66, 6, 48, 48});
  p.drawImage(BubbleArt::sprite("pet_fox_red_blink").image(), {73, 12, 34, 34});
  // Catapult with a loaded bubble and the aim dots.
  Rect sling{W * 0.5f - 70.f, H - 170.f, 140.f, 140.f};
  p.drawImage(BubbleArt::sprite("catapult").image(), sling);
  // The cradle's v runs upwards from the bottom while screen y runs down, hence the 1 - v: a v of
  // 0.75 would lie 35 px below the top of the 140 px square.
  Vec2 load{sling.x + art::kCatapultCradleUv.x * sling.w, sling.y + (1 - art::kCatapultCradleUv.y) * sling.h};
  float lr = art::kCatapultBubbleWidth * sling.w * 0.5f / 0.94f;
  const Texture& loaded = BubbleArt::sprite("bubble_red");
  p.drawImage(loaded.image(), {load.x - lr, load.y - lr, lr * 2, lr * 2});
  // Painted after the bubble so that the cradle overlaps it. Sharing `sling` with the catapult
  // keeps the two pictures aligned.
  p.drawImage(BubbleArt::sprite("catapult_cradle").image(), sling);
  // Taken from the loaded bubble's texture, so the dots follow if another bubble is loaded.
  Color aim = loaded.sample(0.6f, 0.6f);
  const Image& dot = BubbleArt::sprite("aim_dot").image();
  for (int i = 1; i < 14; ++i) {
    // Thirteen dots run up and to the left, from 46 px to 358 px away from the load point.
    // Normalizing keeps the spacing at 26 px whatever the slope.
    Vec2 at = load + Vec2{-0.42f, -1.f}.normalized() * (float(i) * 26.f + 20.f);
    // Tints a copy, because `dot` refers to the sprite's own picture.
    Image tinted = dot;
    for (int y = 0; y < tinted.height(); ++y)
      for (int x = 0; x < tinted.width(); ++x) {
        Rgba8& px = tinted.at(x, y);
        // Replaces the colour but keeps each pixel's alpha, so the dot's soft edge survives.
        px = Rgba8::from(Color{aim.r, aim.g, aim.b, px.a / 255.f});
      }
    p.drawImage(tinted, {at.x - 7, at.y - 7, 14, 14});
  }
  return screen;
}

TEST(ContactSheet, MockLevelScreens) {
  BubbleArt::reset();
  // Five screens of 540 px and four gaps of 10 make 2740.
  Image sheet(540 * 5 + 40, 960);
  Painter p(sheet);
  for (int k = 0; k < 5; ++k) {
    Image screen = mockLevel(1 + 20 * k);
    p.drawImage(screen, {float(k * 550), 0, 540, 960});
    // The theme name is the only part that varies, so two levels sharing a theme would write to
    // the same file.
    std::string file = std::string("popvale_art_scene_") + art::themeName(art::levelTheme(1 + 20 * k)) + ".png";
    EXPECT_TRUE(screen.savePng(sheetPath(file.c_str())));
  }
  EXPECT_TRUE(sheet.savePng(sheetPath("popvale_art_scene.png")));
}

}  // namespace
}  // namespace pv

namespace pv {
namespace {

// The pets large (every mood) and at the 60 px they are seen at on a 540×960 screen.
TEST(ContactSheet, PetCloseUps) {
  BubbleArt::reset();
  const char* pets[] = {"pet_kitten_violet", "pet_puppy_blue", "pet_bunny_green",
                        "pet_duckling_yellow", "pet_fox_red", "pet_hamster_orange"};
  // The empty suffix selects the pet's idle picture; moods become rows and pets columns.
  const char* moods[] = {"", "_blink", "_cheer"};
  const int big = 200;
  Image sheet(6 * big, 3 * big + 140, Color::hex("#CDE3F2"));
  Painter p(sheet);
  for (int m = 0; m < 3; ++m)
    for (int i = 0; i < 6; ++i)
      p.drawImage(BubbleArt::sprite(std::string(pets[i]) + moods[m]).image(),
                  {float(i * big), float(m * big), float(big), float(big)});
  // The background is squashed into a 1200×140 strip, only to give the small pictures a level's
  // colours behind them.
  p.drawImage(BubbleArt::levelBackground(1).image(), {0, float(3 * big), float(6 * big), 140}, 1.f);
  for (int i = 0; i < 6; ++i) {
    p.drawImage(BubbleArt::sprite(pets[i]).image(), {20.f + float(i) * 64.f, float(3 * big) + 10.f, 60, 60});
    p.drawImage(BubbleArt::sprite(std::string(pets[i]) + "_cheer").image(),
                {20.f + float(i) * 64.f, float(3 * big) + 72.f, 60, 60});
  }
  const char* plain[] = {"bubble_blue", "bubble_green", "bubble_red", "bubble_violet", "bubble_yellow", "bubble_orange",
                         "bubble_stone", "bubble_center", "bubble_random", "bubble_fire", "bubble_water"};
  // Starts right of the pets, which end at x = 400, and wraps after six: bubble 7 goes to column 1
  // of the second row, at (484, 672).
  for (int i = 0; i < 11; ++i)
    p.drawImage(BubbleArt::sprite(plain[i]).image(), {420.f + float(i % 6) * 64.f, float(3 * big) + 10.f + float(i / 6) * 62.f, 60, 60});
  EXPECT_TRUE(sheet.savePng(sheetPath("popvale_art_closeup.png")));
}

// Bubbles, specials and overlays (laid over the bubble they go on) at 160 px.
TEST(ContactSheet, SpecialCloseUps) {
  BubbleArt::reset();
  // An empty string in either field means that layer is skipped, as for the cloud, which has no
  // base.
  struct Tile {
    const char* base;
    const char* overlay;
  };
  const Tile tiles[] = {{"bubble_blue", ""},   {"bubble_green", ""},    {"bubble_red", ""},        {"bubble_violet", ""},
                        {"bubble_yellow", ""}, {"bubble_orange", ""},   {"bubble_random", ""},     {"bubble_stone", ""},
                        {"bubble_center", ""}, {"shell_mystery", "shell_ice"}, {"bubble_fire", ""}, {"bubble_grow", ""},
                        {"bubble_water", ""},  {"bubble_triple", ""},   {"bubble_blue", "shell_ice"}, {"bubble_red", "shell_egg"},
                        {"bubble_green", "light_spark"}, {"", "cloud_puff"}, {"shell_empty", ""}, {"bubble_violet", "power_fire"},
                        {"bubble_yellow", "power_grow"}, {"bubble_orange", "power_water"}, {"bubble_blue", "power_triple"},
                        {"bubble_mystery", ""}};
  const int big = 160, cols = 8;
  // Room for exactly 24 tiles; a 25th would fall below the edge unless the sheet gets another row.
  Image sheet(cols * big, 3 * big, Color::hex("#CDE3F2"));
  Painter p(sheet);
  for (int i = 0; i < int(std::size(tiles)); ++i) {
    Rect r{float(i % cols * big), float(i / cols * big), float(big), float(big)};
    if (*tiles[i].base) p.drawImage(BubbleArt::sprite(tiles[i].base).image(), r);
    if (*tiles[i].overlay) p.drawImage(BubbleArt::sprite(tiles[i].overlay).image(), r);
  }
  EXPECT_TRUE(sheet.savePng(sheetPath("popvale_art_closeup2.png")));
}

// The scene pieces at their own size: the loaded catapult, the score bar, stars and goal frame.
TEST(ContactSheet, ScenePieceCloseUps) {
  BubbleArt::reset();
  Image sheet(1100, 560, Color::hex("#9FCFEA"));
  Painter p(sheet);
  Rect sling{10, 10, 256, 256};
  p.drawImage(BubbleArt::sprite("catapult").image(), sling);
  // Same placement as in `mockLevel`, scaled by the 256 px square, so both follow the catapult
  // constants.
  Vec2 load{sling.x + art::kCatapultCradleUv.x * sling.w, sling.y + (1 - art::kCatapultCradleUv.y) * sling.h};
  float lr = art::kCatapultBubbleWidth * sling.w * 0.5f / 0.94f;
  p.drawImage(BubbleArt::sprite("pet_hamster_orange").image(), {load.x - lr, load.y - lr, lr * 2, lr * 2});
  p.drawImage(BubbleArt::sprite("catapult_cradle").image(), sling);
  p.drawImage(BubbleArt::sprite("catapult").image(), {280, 10, 256, 256});
  p.drawImage(BubbleArt::sprite("score_bar_frame").image(), {550, 20, 512, 64});
  // The frame is at full size here, so the trough is used without halving, filled to 65%.
  p.setClip(Path::rect({550 + art::kScoreTrough.x, 0, art::kScoreTrough.w * 0.65f, 200}));
  p.drawImage(BubbleArt::sprite("score_bar_fill").image(),
              {550 + art::kScoreTrough.x, 20 + art::kScoreTrough.y, art::kScoreTrough.w, art::kScoreTrough.h});
  p.clearClip();
  p.drawImage(BubbleArt::sprite("star_icon").image(), {560, 100, 96, 96});
  p.drawImage(BubbleArt::sprite("star_slot").image(), {660, 100, 96, 96});
  p.drawImage(BubbleArt::sprite("pet_goal_frame").image(), {770, 90, 128, 128});
  p.drawImage(BubbleArt::sprite("pet_bunny_green").image(), {789, 107, 90, 90});
  p.drawImage(BubbleArt::sprite("pet_goal_frame").image(), {910, 90, 128, 128});
  const char* fx[] = {"pop_red", "pop_white", "pop_stone", "pop_fire", "pop_grow", "pop_water", "pop_triple", "shell_crack"};
  for (int i = 0; i < 8; ++i) p.drawImage(BubbleArt::sprite(fx[i]).image(), {10.f + float(i) * 130.f, 290, 120, 120});
  for (int i = 0; i < 5; ++i) {
    p.drawImage(BubbleArt::sideWall(1 + 20 * i).image(), {560.f + float(i) * 50.f, 230, 40, 320});
    // The bars share one x and stack downwards, 26 px high at a step of 28.
    p.drawImage(BubbleArt::topBar(1 + 20 * i).image(), {10.f + float(i) * 0.f, 420.f + float(i) * 28.f, 540, 26});
  }
  p.drawImage(BubbleArt::sprite("spark").image(), {820, 240, 64, 64});
  p.drawImage(BubbleArt::sprite("aim_dot").image(), {900, 260, 32, 32});
  EXPECT_TRUE(sheet.savePng(sheetPath("popvale_art_closeup3.png")));
}

}  // namespace
}  // namespace pv

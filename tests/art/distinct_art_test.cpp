// Pictures that players must tell apart really differ: the six pets, each pet's moods, the symbols
// that stand in for the colours, and the special bubbles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/art_kit.h"
#include "art/bubble_art.h"
#include "art/bubble_symbol.h"
#include "art/pet_art.h"
#include "art_test_util.h"

namespace pv {
namespace {

// Pixels whose colour moved by more than `tol` in any channel.
int changedPixels(const Image& a, const Image& b, int tol = 24) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += arttest::channelDistance(a.pixel(x, y), b.pixel(x, y)) > tol;
  return n;
}

TEST(DistinctArt, TheSixPetsDifferEvenInTheSameBubble) {
  BubbleArt::reset();
  std::vector<std::string> names;
  for (art::PetKind k : art::kAllPets) names.push_back(std::string("pet_") + art::petKindName(k) + "_blue");
  for (size_t i = 0; i < names.size(); ++i)
    for (size_t j = i + 1; j < names.size(); ++j) {
      const Image& a = BubbleArt::sprite(names[i]).image();
      const Image& b = BubbleArt::sprite(names[j]).image();
      // Most of the face area: different animals, not a recoloured copy.
      EXPECT_GT(changedPixels(a, b), 1500) << names[i] << " vs " << names[j];
      EXPECT_GT(arttest::pictureDifference(a, b), 0.02) << names[i] << " vs " << names[j];
    }
}

TEST(DistinctArt, BlinkAndCheerChangeTheFaceButNotThePet) {
  BubbleArt::reset();
  for (art::PetKind k : art::kAllPets) {
    const char* words[] = {"", "blue", "green", "red", "violet", "yellow", "orange"};
    std::string base = std::string("pet_") + art::petKindName(k) + "_" + words[int(art::petHomeColor(k))];
    const Image& idle = BubbleArt::sprite(base).image();
    const Image& blink = BubbleArt::sprite(base + "_blink").image();
    const Image& cheer = BubbleArt::sprite(base + "_cheer").image();
    int blinkChange = changedPixels(idle, blink), cheerChange = changedPixels(idle, cheer);
    EXPECT_GT(blinkChange, 100) << base << ": the eyes close";
    EXPECT_GT(cheerChange, 150) << base << ": the face lights up";
    EXPECT_GT(changedPixels(blink, cheer), 100) << base;
    // Only the face changes: far less than the gap between two different pets.
    EXPECT_LT(blinkChange, 1200) << base;
    EXPECT_LT(cheerChange, 1500) << base;
  }
}

TEST(DistinctArt, SymbolsDifferInShape) {
  using art::BubbleSymbol;
  const BubbleSymbol all[] = {BubbleSymbol::Drop, BubbleSymbol::Leaf, BubbleSymbol::Heart,
                              BubbleSymbol::Star, BubbleSymbol::Sun,  BubbleSymbol::Diamond};
  std::vector<Image> masks;
  for (BubbleSymbol s : all) {
    masks.push_back(art::symbolMask(s, 96));
    // A solid shape of its own, neither a speck nor a filled square.
    int inside = 0;
    for (int y = 0; y < 96; ++y)
      for (int x = 0; x < 96; ++x) inside += masks.back().at(x, y).a > 127;
    double fill = double(inside) / (96 * 96);
    EXPECT_GT(fill, 0.15) << int(s);
    EXPECT_LT(fill, 0.7) << int(s);
  }
  for (size_t i = 0; i < masks.size(); ++i)
    for (size_t j = i + 1; j < masks.size(); ++j)
      EXPECT_LT(arttest::maskOverlap(masks[i], masks[j]), 0.8) << int(all[i]) << " vs " << int(all[j]);
}

// The white marks on the painted bubbles themselves, inside the symbol's square.
Image whiteMarks(const Image& bubble) {
  Image marks(bubble.width(), bubble.height());
  const Vec2 c = art::kSymbolCentre;
  const float h = art::kSymbolHalfSize + 3.f;
  for (int y = int(c.y - h); y <= int(c.y + h); ++y)
    for (int x = int(c.x - h); x <= int(c.x + h); ++x) {
      Rgba8 px = bubble.at(x, y);
      if (std::min({px.r, px.g, px.b}) > 225) marks.at(x, y) = {255, 255, 255, 255};
    }
  return marks;
}

TEST(DistinctArt, EachColourBubbleCarriesItsOwnSymbol) {
  BubbleArt::reset();
  const char* colours[] = {"blue", "green", "red", "violet", "yellow", "orange"};
  std::vector<Image> marks;
  for (const char* c : colours) {
    marks.push_back(whiteMarks(BubbleArt::sprite(std::string("bubble_") + c).image()));
    int white = 0;
    for (int y = 0; y < marks.back().height(); ++y)
      for (int x = 0; x < marks.back().width(); ++x) white += marks.back().at(x, y).a > 0;
    EXPECT_GT(white, 300) << c << ": the symbol is there and white";
  }
  for (size_t i = 0; i < marks.size(); ++i)
    for (size_t j = i + 1; j < marks.size(); ++j)
      EXPECT_LT(arttest::maskOverlap(marks[i], marks[j]), 0.8) << colours[i] << " vs " << colours[j];
}

TEST(DistinctArt, SpecialBubblesAndPowerupsStandApart) {
  BubbleArt::reset();
  const char* names[] = {"bubble_random", "bubble_stone", "bubble_center", "bubble_fire", "bubble_grow",
                         "bubble_water",  "bubble_triple", "shell_empty",  "shell_mystery", "bubble_blue"};
  for (size_t i = 0; i < std::size(names); ++i)
    for (size_t j = i + 1; j < std::size(names); ++j)
      EXPECT_GT(changedPixels(BubbleArt::sprite(names[i]).image(), BubbleArt::sprite(names[j]).image()), 1200)
          << names[i] << " vs " << names[j];
  // Overlays leave the corners clear and let the bubble under them show somewhere.
  for (const char* overlay : {"shell_ice", "light_spark", "power_fire", "power_triple"}) {
    const Image& img = BubbleArt::sprite(overlay).image();
    int seeThrough = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) seeThrough += img.at(x, y).a < 200;
    EXPECT_GT(seeThrough, img.width() * img.height() / 3) << overlay;
    EXPECT_EQ(img.at(0, 0).a, 0) << overlay;
  }
}

}  // namespace
}  // namespace pv

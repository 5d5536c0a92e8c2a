// The aim dots take their colour from a bubble texture at (0.6, 0.6): every colour bubble and every
// pet bubble must show its palette colour there, whatever the symbol, face or mood.
#include <gtest/gtest.h>

#include "art/art_catalogue.h"
#include "art/art_kit.h"
#include "art/bubble_art.h"
#include "art/bubble_symbol.h"
#include "art/pet_art.h"
#include "art_test_util.h"

namespace pv {
namespace {

struct PaletteCase {
  const char* word;
  ItemColor colour;
  const char* hex;
};
const PaletteCase kPalette[] = {{"blue", ItemColor::BLUE, "#2E86FF"},     {"green", ItemColor::GREEN, "#33C24A"},
                                {"red", ItemColor::RED, "#FF3B55"},       {"violet", ItemColor::VIOLET, "#A64DFF"},
                                {"yellow", ItemColor::YELLOW, "#FFD21F"}, {"orange", ItemColor::ORANGE, "#FF7A1A"}};

constexpr int kSampleTolerance = 6;  // of 255, per channel

// The sample point itself, and a ring of points around it: a renderer that scales the texture, or a
// sampler that rounds differently, must still find the bubble colour.
void expectBubbleColourAround(const Image& img, Color want, const std::string& what) {
  EXPECT_TRUE(arttest::colourNear(img.sample(0.6f, 0.6f), want, kSampleTolerance)) << what << " at (0.6, 0.6)";
  const Vec2 s = art::kSamplePoint;
  for (int dy = -3; dy <= 3; dy += 3)
    for (int dx = -3; dx <= 3; dx += 3) {
      Color got = img.pixel(int(s.x) + dx, int(s.y) + dy);
      EXPECT_TRUE(arttest::colourNear(got, want, 10)) << what << " near the sample point, offset " << dx << "," << dy;
    }
}

TEST(SampleColour, ColourBubblesShowTheirPaletteColour) {
  BubbleArt::reset();
  for (const auto& c : kPalette) {
    const Texture& t = BubbleArt::sprite(std::string("bubble_") + c.word);
    ASSERT_EQ(t.width(), art::kBubblePx) << c.word;
    ASSERT_EQ(t.height(), art::kBubblePx) << c.word;
    EXPECT_TRUE(arttest::colourNear(art::paletteColor(c.colour), Color::hex(c.hex), 0)) << c.word;
    expectBubbleColourAround(t.image(), Color::hex(c.hex), std::string("bubble_") + c.word);
  }
}

TEST(SampleColour, PetsInEveryMoodShowTheirBubbleColour) {
  BubbleArt::reset();
  for (art::PetKind k : art::kAllPets) {
    // Each pet in its own colour through the sprite names, and in every other colour as painted.
    ItemColor home = art::petHomeColor(k);
    for (const auto& c : kPalette) {
      std::string name = std::string("pet_") + art::petKindName(k) + "_" + c.word;
      for (const char* mood : {"", "_blink", "_cheer"}) {
        if (c.colour != home && *mood) continue;  // moods in the home colour are enough
        const Texture& t = BubbleArt::sprite(name + mood);
        ASSERT_FALSE(BubbleArt::isMissing(t)) << name << mood;
        ASSERT_EQ(t.width(), art::kBubblePx);
        expectBubbleColourAround(t.image(), Color::hex(c.hex), name + mood);
      }
    }
  }
}

TEST(SampleColour, BubblesFillTheirTextureWithRoomForTheShadow) {
  BubbleArt::reset();
  for (const std::string name : {"bubble_blue", "bubble_yellow", "pet_bunny_green", "bubble_stone", "bubble_center",
                                 "bubble_random", "bubble_fire", "shell_empty", "cloud_puff"}) {
    const Image& img = BubbleArt::sprite(name).image();
    int row = int(art::kBubbleCentre.y);
    int first = -1, last = -1;
    for (int x = 0; x < img.width(); ++x)
      if (img.at(x, row).a > 128) {
        if (first < 0) first = x;
        last = x;
      }
    double width = double(last - first + 1) / img.width();
    EXPECT_GT(width, 0.9) << name;
    EXPECT_LT(width, 0.98) << name;
    EXPECT_EQ(img.at(0, 0).a, 0) << name << ": corners stay clear";
    EXPECT_EQ(img.at(127, 0).a, 0) << name;
  }
}

TEST(SampleColour, HighlightSitsAtTheUpperLeft) {
  BubbleArt::reset();
  for (const auto& c : kPalette) {
    const Image& img = BubbleArt::sprite(std::string("bubble_") + c.word).image();
    // Brightest pixel of the bubble, symbols aside: the highlight.
    int bestX = 0, bestY = 0, best = -1;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) {
        if (Vec2::distance({float(x), float(y)}, art::kSymbolCentre) < 30.f) continue;
        const Rgba8 px = img.at(x, y);
        int v = px.r + px.g + px.b;
        if (px.a == 255 && v > best) best = v, bestX = x, bestY = y;
      }
    EXPECT_LT(bestX, 64) << c.word;
    EXPECT_LT(bestY, 64) << c.word;
    Rgba8 base = Rgba8::from(Color::hex(c.hex));
    EXPECT_GT(best, base.r + base.g + base.b + 60) << c.word;
  }
}

}  // namespace
}  // namespace pv

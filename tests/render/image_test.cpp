#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/render/image.h"
#include "render_test_util.h"

namespace pv {
namespace {

using test::rgba;
using test::rgbaNear;

// 2×2 image: top row red, green; bottom row blue, white.
Image quad() {
  Image img(2, 2);
  img.at(0, 0) = rgba(255, 0, 0);
  img.at(1, 0) = rgba(0, 255, 0);
  img.at(0, 1) = rgba(0, 0, 255);
  img.at(1, 1) = rgba(255, 255, 255);
  return img;
}

TEST(ImageSample, CornersCentreAndClamping) {
  Image img = quad();
  struct Case {
    float u, v;
    Rgba8 want;
  } cases[] = {
      {0.f, 0.f, rgba(0, 0, 255)},         // bottom-left
      {1.f, 0.f, rgba(255, 255, 255)},     // bottom-right
      {0.f, 1.f, rgba(255, 0, 0)},         // top-left
      {1.f, 1.f, rgba(0, 255, 0)},         // top-right
      {0.25f, 0.75f, rgba(255, 0, 0)},     // a pixel centre returns that pixel exactly
      {0.5f, 0.5f, rgba(128, 128, 128)},   // even mix of all four
      {-3.f, 7.f, rgba(255, 0, 0)},        // clamped to the top-left
      {NAN, NAN, rgba(0, 0, 255)},         // garbage reads the origin rather than crashing
  };
  for (const auto& c : cases) EXPECT_TRUE(rgbaNear(Rgba8::from(img.sample(c.u, c.v)), c.want, 1)) << c.u << "," << c.v;
}

TEST(ImageSample, TransparentNeighbourDoesNotDarkenColour) {
  Image img(2, 1);
  img.at(0, 0) = rgba(255, 0, 0, 255);
  img.at(1, 0) = rgba(0, 0, 0, 0);
  Color mid = img.sample(0.5f, 0.5f);
  EXPECT_TRUE(rgbaNear(Rgba8::from(mid), rgba(255, 0, 0, 128), 1));
  EXPECT_EQ(Image().sample(0.5f, 0.5f), Color::clear());
}

TEST(ImageBasics, ConstructionAndPixelAccess) {
  Image filled(3, 2, Color::hex("#336699"));
  EXPECT_EQ(filled.at(2, 1), rgba(0x33, 0x66, 0x99));
  EXPECT_EQ(filled.pixel(5, 5), Color::clear());
  EXPECT_TRUE(Image(0, 10).empty());
  EXPECT_TRUE(Image(-4, 10).empty());
  EXPECT_TRUE(Image(Image::kMaxSide + 1, 1).empty());

  // Rows with padding (stride) copy only the pixels.
  uint8_t padded[2 * 12] = {};
  padded[0] = 10, padded[3] = 255, padded[12] = 20, padded[15] = 255;
  Image img = Image::fromPixels(2, 2, padded, 12);
  EXPECT_EQ(img.at(0, 0), rgba(10, 0, 0, 255));
  EXPECT_EQ(img.at(0, 1), rgba(20, 0, 0, 255));
  EXPECT_TRUE(Image::fromPixels(2, 2, nullptr).empty());
}

TEST(ImagePng, SaveAndLoadRoundTripReplacesAtomically) {
  test::TempDir dir;
  std::string path = dir.file("shot.png");
  Image img = quad();
  img.at(1, 1) = rgba(10, 20, 30, 40);  // straight alpha survives the trip
  std::string err;
  ASSERT_TRUE(img.savePng(path, &err)) << err;
  auto back = Image::load(path, &err);
  ASSERT_TRUE(back) << err;
  EXPECT_EQ(*back, img);

  // Overwriting leaves the new image and no temporary files behind.
  Image other(5, 4, Color::hex("#FF00FF"));
  ASSERT_TRUE(other.savePng(path, &err)) << err;
  EXPECT_EQ(*Image::load(path), other);
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir.path())) files += e.is_regular_file();
  EXPECT_EQ(files, 1);
}

TEST(ImagePng, FailuresAreReportedAndKeepOldFile) {
  test::TempDir dir;
  std::string err;
  EXPECT_FALSE(quad().savePng(dir.file("no/such/folder/x.png"), &err));
  EXPECT_FALSE(err.empty());
  EXPECT_FALSE(Image().savePng(dir.file("empty.png"), &err));
  EXPECT_FALSE(std::filesystem::exists(dir.file("empty.png")));

  err.clear();
  EXPECT_FALSE(Image::load(dir.file("missing.png"), &err));
  EXPECT_NE(err.find("missing.png"), std::string::npos) << err;

  const uint8_t junk[] = {0x89, 'P', 'N', 'G', 1, 2, 3, 4, 5};
  err.clear();
  EXPECT_FALSE(Image::loadMemory(junk, &err));
  EXPECT_FALSE(err.empty());
  EXPECT_FALSE(Image::loadMemory({}, &err));
}

// 100×50 document with a radial gradient in percentages: red centre, blue rim.
constexpr const char* kGradientSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='50' viewBox='0 0 100 50'>"
    "<defs><radialGradient id='g' cx='50%' cy='50%' r='50%'>"
    "<stop offset='0%' stop-color='#ff0000'/><stop offset='100%' stop-color='#0000ff'/>"
    "</radialGradient></defs><rect width='100' height='50' fill='url(#g)'/></svg>";

std::span<const uint8_t> bytesOf(const char* s) { return {reinterpret_cast<const uint8_t*>(s), std::strlen(s)}; }

TEST(ImageSvg, SizesKeepAspectAndAreExact) {
  struct Case {
    int w, h, wantW, wantH;
  } cases[] = {
      {64, 0, 64, 32},    // height from the aspect
      {0, 30, 60, 30},    // width from the aspect; SDL alone gives 61×31 here
      {33, 0, 33, 17},    // odd sizes round to the nearest pixel
      {64, 64, 64, 64},   // fitted inside, centred
      {0, 0, 100, 50},    // the document's own size
  };
  for (const auto& c : cases) {
    std::string err;
    auto img = Image::loadSvgMemory(bytesOf(kGradientSvg), c.w, c.h, &err);
    ASSERT_TRUE(img) << err;
    EXPECT_EQ(img->width(), c.wantW) << c.w << "x" << c.h;
    EXPECT_EQ(img->height(), c.wantH) << c.w << "x" << c.h;
  }
  // Fitted 64×64: the drawing fills the middle 32 rows; the bands above and below are transparent.
  auto fitted = Image::loadSvgMemory(bytesOf(kGradientSvg), 64, 64);
  EXPECT_EQ(fitted->at(32, 2).a, 0);
  EXPECT_EQ(fitted->at(32, 61).a, 0);
  EXPECT_EQ(fitted->at(32, 32).a, 255);
}

TEST(ImageSvg, PercentageGradientRenders) {
  auto img = Image::loadSvgMemory(bytesOf(kGradientSvg), 128, 0);
  ASSERT_TRUE(img);
  Rgba8 centre = img->at(64, 32), rim = img->at(1, 32), between = img->at(32, 32);
  EXPECT_GT(centre.r, 240);
  EXPECT_LT(centre.b, 15);
  EXPECT_GT(rim.b, 200);
  EXPECT_LT(rim.r, 60);
  EXPECT_GT(between.r, 60);  // a real ramp, not two flat halves
  EXPECT_GT(between.b, 60);
}

TEST(ImageSvg, FileLoadAndBadInput) {
  test::TempDir dir;
  std::string path = dir.file("art.svg");
  std::ofstream(path) << kGradientSvg;
  auto natural = Image::load(path);
  ASSERT_TRUE(natural);
  EXPECT_EQ(natural->width(), 100);
  auto sized = Image::loadSvg(path, 40);
  ASSERT_TRUE(sized);
  EXPECT_EQ(sized->height(), 20);

  std::string err;
  EXPECT_FALSE(Image::loadSvgMemory(bytesOf("this is not svg"), 32, 0, &err));
  EXPECT_FALSE(err.empty());
  EXPECT_FALSE(Image::loadSvg(dir.file("nope.svg"), 32, 0, &err));
  EXPECT_NE(err.find("nope.svg"), std::string::npos);
}

}  // namespace
}  // namespace pv

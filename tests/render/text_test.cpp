/*
 * Checks text from font loading down to pixels: measuring, wrapping, cached textures and drawing
 * into a frame. The fixture provides two faces, and the tests build their own caches, so entries,
 * hits and evictions start from nothing each time. Many checks compare two routes to one answer,
 * such as a measured size with the texture's size, or a layout's height with the font's metrics;
 * others scan pixels by alpha or colour. Limits that depend on glyph shapes are loose bounds or
 * plain orderings rather than exact values.
 */
#include <gtest/gtest.h>

#include "engine/render/font.h"
#include "engine/render/offscreen_renderer.h"
#include "engine/render/text_cache.h"
#include "render_test_util.h"

namespace pv {
namespace {

class TextTest : public ::testing::Test {
 protected:
  // A failed ASSERT in SetUp keeps gtest from running the test body, so the tests use both fonts
  // without checking them again.
  void SetUp() override {
    std::string err;
    sans_ = Font::dejaVuSans(&err);
    ASSERT_TRUE(sans_) << err;
    bold_ = Font::dejaVuSansBold(&err);
    ASSERT_TRUE(bold_) << err;
  }
  // Sets font and size only. The other fields keep the defaults of TextStyle, so a change to those
  // defaults reaches nearly every test here.
  TextStyle style(float size = 32.f) {
    TextStyle s;
    s.font = sans_;
    s.size = size;
    return s;
  }
  std::shared_ptr<Font> sans_, bold_;
};

// The bounds start inside out (minimum 1 << 30, maximum -1), so the first inked pixel replaces all
// four. An image without ink leaves count at 0 and x1 below x0.
struct Ink {
  int count = 0, partial = 0, x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
};
Ink inkOf(const Image& img) {
  Ink k;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      uint8_t a = img.at(x, y).a;
      if (a == 0) continue;
      ++k.count;
      // The comparison adds 0 or 1: alpha 1 to 254 is a soft edge, 255 is solid.
      k.partial += a < 255;
      k.x0 = std::min(k.x0, x), k.y0 = std::min(k.y0, y), k.x1 = std::max(k.x1, x), k.y1 = std::max(k.y1, y);
    }
  return k;
}

TEST_F(TextTest, MeasureMatchesRenderAndInkIsAntiAliased) {
  TextCache cache;
  for (float size : {12.f, 32.f, 71.f}) {
    TextStyle s = style(size);
    Texture t = cache.get("Level 12 ★", s);
    ASSERT_TRUE(t) << size;
    Vec2 m = cache.measure("Level 12 ★", s);
    // Exact float comparison is sound here, as pixel sizes are small whole numbers that a float
    // holds exactly.
    EXPECT_EQ(m.x, float(t.width()));
    EXPECT_EQ(m.y, float(t.height()));
    // One line of text must stay near its nominal size: at 32 the height lies between 28.8 and 48.
    EXPECT_GT(m.y, size * 0.9f);
    EXPECT_LT(m.y, size * 1.5f);
    Ink ink = inkOf(t.image());
    // Ink is an area, so the bound grows with the square of the size: 43 pixels at 12, 307 at 32,
    // 1512 at 71.
    EXPECT_GT(ink.count, int(size * size * 0.3f));
    EXPECT_GT(ink.partial, 0);            // blended: soft edges
    EXPECT_LT(ink.partial, ink.count);    // and solid stems
  }
  // Empty text yields a texture that tests false, so a caller has to check before using its image.
  EXPECT_FALSE(cache.get("", style()));
  EXPECT_EQ(cache.measure("", style()), (Vec2{0, 0}));
}

TEST_F(TextTest, BoldIsWiderAndOutlineGrowsTheBlock) {
  TextCache cache;
  TextStyle s = style(40);
  Vec2 plain = cache.measure("Play", s);
  s.font = bold_;
  EXPECT_GT(cache.measure("Play", s).x, plain.x);
  s.font = sans_;
  s.outlineWidth = 3;
  s.outlineColor = Color::black();
  Vec2 outlined = cache.measure("Play", s);
  // The rim adds its width on both sides of the block: 2 * 3 = 6 pixels across and 6 down.
  EXPECT_EQ(outlined.x, plain.x + 6);
  EXPECT_EQ(outlined.y, plain.y + 6);
  Texture t = cache.get("Play", s);
  // The glyphs are white and their rim is black.
  int white = 0, black = 0;
  for (int y = 0; y < t.height(); ++y)
    for (int x = 0; x < t.width(); ++x) {
      Rgba8 p = t.image().at(x, y);
      // Skips the soft outer edge. Opaque greys where fill meets rim get past this but match
      // neither count below.
      if (p.a < 250) continue;
      white += p.r > 250 && p.g > 250;
      black += p.r < 5 && p.g < 5;
    }
  EXPECT_GT(white, 100);
  EXPECT_GT(black, 100);
}

TEST_F(TextTest, WrappingBreaksLinesWithinWidth) {
  TextCache cache;
  TextStyle s = style(24);
  s.wrapWidth = 200;
  const char* text = "Free every pet from its bubble before the moves run out";
  TextLayout lay = cache.layout(text, s);
  ASSERT_GE(lay.lines.size(), 3u);
  for (const auto& l : lay.lines) {
    EXPECT_LE(l.width, 200);
    EXPECT_FALSE(l.text.empty());
    // The space at a break is used up by it and must not open the next line, where it would shift
    // the text.
    EXPECT_NE(l.text.front(), ' ');
  }
  EXPECT_LE(lay.width, 200);
  // The first line takes the full font height and each further one adds a lineStep, so three lines
  // give height + 2 * lineStep.
  EXPECT_EQ(lay.height, sans_->metrics(24).height + int(lay.lines.size() - 1) * lay.lineStep);

  // Forced breaks, empty lines, and a word longer than the width (broken between characters,
  // never inside a UTF-8 sequence).
  s.wrapWidth = 120;
  TextLayout forced = cache.layout("one\n\nüüüüüüüüüüüüüüüüüüüü", s);
  // "one" and the empty line take two entries, and the long word must split into at least two
  // more.
  ASSERT_GE(forced.lines.size(), 4u);
  EXPECT_EQ(forced.lines[0].text, "one");
  EXPECT_EQ(forced.lines[1].text, "");
  std::string joined;
  for (size_t i = 2; i < forced.lines.size(); ++i) {
    EXPECT_LE(forced.lines[i].width, 120);
    joined += forced.lines[i].text;
  }
  // Gluing the pieces together again proves that splitting neither drops, repeats nor adds a byte,
  // such as a hyphen.
  EXPECT_EQ(joined, "üüüüüüüüüüüüüüüüüüüü");

  // Line spacing stretches the block.
  s.wrapWidth = 0;
  s.lineSpacing = 2.f;
  EXPECT_EQ(cache.layout("a\nb", s).lineStep, 2 * sans_->metrics(24).lineSkip);
}

TEST_F(TextTest, AlignmentPlacesShorterLines) {
  TextCache cache;
  TextStyle s = style(30);
  // Renders with the given alignment and returns the leftmost inked column below the first line.
  // It changes the captured style, and it returns the image width if no ink is found there. "ii"
  // is far narrower than the row of W, so its left edge shows the alignment.
  auto firstInkOfLastLine = [&](HAlign a) {
    s.align = a;
    Texture t = cache.get("WWWWWWWW\nii", s);
    TextLayout lay = cache.layout("WWWWWWWW\nii", s);
    Image img = t.image();
    int y0 = lay.lineStep, minX = img.width();
    for (int y = y0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (img.at(x, y).a > 0) minX = std::min(minX, x);
    return minX;
  };
  int left = firstInkOfLastLine(HAlign::Left), centre = firstInkOfLastLine(HAlign::Center),
      right = firstInkOfLastLine(HAlign::Right);
  EXPECT_LT(left, centre);
  EXPECT_LT(centre, right);
}

TEST_F(TextTest, FitSizeShrinksToTheBox) {
  TextCache cache;
  TextStyle s = style(64);
  Vec2 box{150, 40};
  float fit = cache.fitSize("Congratulations", s, box, 8);
  EXPECT_LT(fit, 64.f);
  EXPECT_GE(fit, 8.f);
  Vec2 at = cache.measure("Congratulations", style(fit));
  EXPECT_LE(at.x, box.x);
  EXPECT_LE(at.y, box.y);
  // Probing one size up means the result may fall short of the true limit by less than one.
  Vec2 above = cache.measure("Congratulations", style(fit + 1));
  EXPECT_TRUE(above.x > box.x || above.y > box.y);  // the largest that fits
  EXPECT_EQ(cache.fitSize("Hi", s, {500, 500}), 64.f);  // fits already: unchanged
  // The floor wins over the box: at size 10 the text still overflows 2 by 2, which callers must
  // expect.
  EXPECT_EQ(cache.fitSize("Congratulations", s, {2, 2}, 10), 10.f);  // never below the floor
}

TEST_F(TextTest, CacheIsBoundedAndLeastRecentlyUsedGoesFirst) {
  TextCache::Limits lim;
  lim.maxEntries = 3;
  TextCache cache(sans_, lim);
  TextStyle s = style(20);
  Texture a = cache.get("a", s);
  cache.get("b", s);
  cache.get("c", s);
  EXPECT_EQ(cache.get("a", s), a);  // hit, same texture; "a" is now the most recent
  cache.get("d", s);                // evicts "b"
  EXPECT_EQ(cache.size(), 3u);
  EXPECT_EQ(cache.stats().evictions, 1u);
  // Four misses so far (a, b, c, d). "a" and "c" are looked up before "b", because loading "b"
  // again pushes out another entry.
  uint64_t misses = cache.stats().misses;
  cache.get("a", s);
  cache.get("c", s);
  EXPECT_EQ(cache.stats().misses, misses);
  cache.get("b", s);
  EXPECT_EQ(cache.stats().misses, misses + 1);
  EXPECT_TRUE(a);  // an evicted texture held by a caller stays valid

  // Every part of the key makes a separate entry.
  TextCache keys(sans_);
  // Changes pile up one field at a time under the same text, so each lookup differs from the one
  // before in a single field: the base plus five changes make six entries.
  TextStyle k = style(20);
  keys.get("x", k);
  k.color = Color::hex("#FF0000");
  keys.get("x", k);
  k.outlineWidth = 2;
  keys.get("x", k);
  k.size = 21;
  keys.get("x", k);
  k.wrapWidth = 50;
  keys.get("x", k);
  k.font = bold_;
  keys.get("x", k);
  EXPECT_EQ(keys.size(), 6u);

  // The byte limit holds too.
  TextCache::Limits small;
  small.maxBytes = 20000;
  TextCache bytes(sans_, small);
  for (int i = 0; i < 50; ++i) bytes.get("line " + std::to_string(i), style(20));
  EXPECT_LE(bytes.bytes(), small.maxBytes);
  // Rules out a cache that meets the byte limit by keeping no more than one entry.
  EXPECT_GT(bytes.size(), 1u);
}

TEST_F(TextTest, DrawTextLandsInsideItsBoxOnWholePixels) {
  auto r = OffscreenRenderer::create({400, 200});
  ASSERT_TRUE(r);
  r->setTextCache(std::make_shared<TextCache>(bold_));
  // The fractional origin matters: with whole numbers, the rounding checked below would prove
  // nothing.
  Rect box{50.3f, 40.6f, 300, 120};
  TextStyle s;
  s.size = 48;
  s.color = Color::hex("#FFD21F");
  s.align = HAlign::Center;
  r->beginFrame(Color::black());
  Rect got = r->drawText("1,250", s, box);
  r->endFrame();
  EXPECT_EQ(got.x, std::round(got.x));
  EXPECT_EQ(got.y, std::round(got.y));
  EXPECT_GE(got.x, box.x);
  EXPECT_LE(got.x + got.w, box.x + box.w);
  // Snapping to whole pixels may move the block off the exact centre (200.3, 100.6), hence the
  // tolerance of one pixel.
  EXPECT_NEAR(got.x + got.w / 2, box.x + box.w / 2, 1.f);
  EXPECT_NEAR(got.y + got.h / 2, box.y + box.h / 2, 1.f);
  Image f = r->readPixels();
  // A box of width w covers columns x to x + w - 1, hence the one taken off width and height
  // below. The text colour has both red and green, so a pixel with neither is background.
  int inside = 0, outside = 0;
  for (int y = 0; y < f.height(); ++y)
    for (int x = 0; x < f.width(); ++x) {
      if (f.at(x, y).r == 0 && f.at(x, y).g == 0) continue;
      (Rect{got.x, got.y, got.w - 1, got.h - 1}.contains({float(x), float(y)}) ? inside : outside)++;
    }
  EXPECT_GT(inside, 400);
  EXPECT_EQ(outside, 0);

  // Shrink-to-fit with wrapping keeps a long text inside a small box.
  TextPlacement place;
  place.wrap = true;
  place.shrinkToFit = true;
  r->beginFrame(Color::black());
  Rect small = r->drawText("Out of moves! Watch an advert for five more?", s, {20, 20, 160, 60}, place);
  r->endFrame();
  EXPECT_GE(small.x, 20.f);
  EXPECT_GE(small.y, 20.f);
  EXPECT_LE(small.x + small.w, 180.f);
  EXPECT_LE(small.y + small.h, 80.f);
  // An empty rectangle at the corner would pass the four limits above.
  EXPECT_GT(small.w, 0.f);
}

TEST(Font, MissingOrBrokenFontsAreClearErrors) {
  std::string err;
  EXPECT_FALSE(Font::load("/no/such/font.ttf", &err));
  EXPECT_NE(err.find("/no/such/font.ttf"), std::string::npos) << err;
  // Emptied so that the next check cannot be met by the earlier message.
  err.clear();
  EXPECT_FALSE(Font::fromMemory({1, 2, 3, 4, 5, 6, 7, 8}, "junk", &err));
  EXPECT_NE(err.find("junk"), std::string::npos) << err;
  EXPECT_FALSE(Font::fromMemory({}, "empty", &err));

}

}  // namespace
}  // namespace pv

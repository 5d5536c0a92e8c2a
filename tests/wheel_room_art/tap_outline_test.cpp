// Tap outlines traced from picture alpha: on small fixtures with known shapes, and on every design
// piece (a tap on its visible middle hits it, one in a clear corner or on its faint shadow misses).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/painter.h"
#include "village/art/design_outline.h"
#include "village/art/room_layout.h"
#include "village/art/room_piece_art.h"

namespace pv::tapoutlinetest {
using namespace villageart;

double outlinePolyArea(const std::vector<Vec2>& poly) {
  double s = 0;
  for (size_t i = 0, n = poly.size(); i < n; ++i)
    s += double(poly[i].x) * poly[(i + 1) % n].y - double(poly[(i + 1) % n].x) * poly[i].y;
  return s * 0.5;
}

bool outlineIsConvex(const std::vector<Vec2>& poly) {
  for (size_t i = 0, n = poly.size(); i < n; ++i) {
    Vec2 a = poly[(i + n - 1) % n], b = poly[i], c = poly[(i + 1) % n];
    if (Vec2::cross(b - a, c - b) < -1e-3f) return false;
  }
  return true;
}

// Two separate parts: an L on the left and a ring with a hole on the right, with a faint halo
// (alpha 0.3) round the L that must not count, on a 200×120 picture.
Image outlineFixture() {
  Image img(200, 120);
  Painter p(img);
  p.fill(Path::rect({5, 5, 90, 110}), Paint::solid(Color{0, 0, 0, 0.3f}));
  Vec2 l[6] = {{10, 10}, {40, 10}, {40, 80}, {90, 80}, {90, 110}, {10, 110}};
  p.fillPolygon(l, Paint::solid(Color::hex("#CC6633")));
  Path ring;
  ring.addCircle({150, 60}, 40);
  ring.addCircle({150, 60}, 18, true);
  p.fill(ring, Paint::solid(Color::hex("#3366CC")));
  return img;
}

TEST(TapOutline, TracesSeparatePartsWithoutHalosOrHoles) {
  TapOutline o = traceTapOutline(outlineFixture());
  ASSERT_EQ(o.contours.size(), 2u);
  EXPECT_EQ(o.width, 200);
  EXPECT_NEAR(o.bounds.x, 10.f, 1.5f);
  EXPECT_NEAR(o.bounds.y, 10.f, 1.5f);
  EXPECT_NEAR(o.bounds.x + o.bounds.w, 190.f, 1.5f);
  EXPECT_NEAR(o.bounds.y + o.bounds.h, 110.f, 1.5f);
  EXPECT_NEAR(o.centre().x, 100.f, 1.5f);
  EXPECT_NEAR(o.centre().y, 60.f, 1.5f);
  struct Tap {
    Vec2 at;
    bool hits;
  };
  const Tap taps[] = {
      {{25, 50}, true},    {{80, 95}, true},  {{60, 50}, false},   // the L's arm and foot; the notch
      {{7, 7}, false},     {{93, 60}, false},                      // the faint halo
      {{150, 30}, true},   {{150, 60}, true},                      // the ring, and its hole (counted in)
      {{195, 115}, false}, {{1, 118}, false}, {{120, 15}, false},  // clear corners and the gap
  };
  for (const Tap& t : taps) EXPECT_EQ(o.contains(t.at), t.hits) << t.at.x << "," << t.at.y;
  for (const auto& c : o.contours) EXPECT_GT(outlinePolyArea(c), 0.0) << "clockwise on screen";
}

TEST(TapOutline, ConvexPartsCoverTheOutlineExactly) {
  TapOutline o = traceTapOutline(outlineFixture());
  for (int maxPoints : {3, 8}) {
    auto parts = o.convexParts(maxPoints);
    double partsArea = 0, outlineArea = 0;
    for (const auto& part : parts) {
      EXPECT_GE(part.size(), 3u);
      EXPECT_LE(part.size(), size_t(maxPoints));
      EXPECT_TRUE(outlineIsConvex(part));
      partsArea += outlinePolyArea(part);
    }
    for (const auto& c : o.contours) outlineArea += outlinePolyArea(c);
    EXPECT_NEAR(partsArea, outlineArea, outlineArea * 0.001) << maxPoints;
    if (maxPoints == 8) {
      EXPECT_LT(parts.size(), 20u) << "pieces merge into few polygons";
    }
  }
  EXPECT_EQ(o.toLocal({100, 60}, 100.f), (Vec2{0, 0}));
  EXPECT_EQ(o.toLocal({200, 0}, 100.f), (Vec2{1.f, 0.6f}));
}

TEST(TapOutline, EmptyAndTinyPicturesGiveEmptyOutlines) {
  EXPECT_TRUE(traceTapOutline(Image()).empty());
  EXPECT_TRUE(traceTapOutline(Image(50, 50)).empty());
  Image speck(50, 50);
  speck.at(20, 20) = {255, 0, 0, 255};
  EXPECT_TRUE(traceTapOutline(speck).empty()) << "a stray pixel is not a piece";
  Image full(30, 20, Color::white());
  TapOutline o = traceTapOutline(full);
  ASSERT_EQ(o.contours.size(), 1u);
  EXPECT_TRUE(o.contains({15, 10}));
  EXPECT_FLOAT_EQ(o.bounds.w, 30.f);
}

TEST(TapOutline, BigPicturesTraceOnACoarseGridWithinACell) {
  Image big(1500, 900);
  Painter p(big);
  p.fillCircle({750, 450}, 400, Paint::solid(Color::white()));
  TapOutline o = traceTapOutline(big);
  ASSERT_EQ(o.contours.size(), 1u);
  const float cell = std::ceil(1500.f / float(kTapOutlineGrid));
  EXPECT_NEAR(o.bounds.x, 350.f, cell * 1.5f);
  EXPECT_NEAR(o.bounds.w, 800.f, cell * 3.f);
  EXPECT_TRUE(o.contains({750, 450}));
  EXPECT_FALSE(o.contains({750 + 290, 450 + 290}));
  EXPECT_LT(o.contours[0].size(), 120u) << "simplified";
}

// Clear pixels (alpha below one half) that connect to the picture's border: the outside of the
// piece, as opposed to holes enclosed by it.
std::vector<uint8_t> outlineOutside(const Image& img) {
  const int w = img.width(), h = img.height();
  std::vector<uint8_t> out(size_t(w) * size_t(h), 0);
  std::vector<int> stack;
  auto push = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    size_t i = size_t(y) * size_t(w) + size_t(x);
    if (out[i] || img.at(x, y).a >= 128) return;
    out[i] = 1;
    stack.push_back(int(i));
  };
  for (int x = 0; x < w; ++x) push(x, 0), push(x, h - 1);
  for (int y = 0; y < h; ++y) push(0, y), push(w - 1, y);
  while (!stack.empty()) {
    int i = stack.back();
    stack.pop_back();
    int x = i % w, y = i / w;
    push(x + 1, y), push(x - 1, y), push(x, y + 1), push(x, y - 1);
  }
  return out;
}

// Every piece: clearly visible pixels hit, clearly clear ones outside the piece miss, at least one
// corner is clear and misses, and the trace is repeatable.
TEST(TapOutline, EveryPieceIsHitWhereItIsDrawn) {
  for (int r = 0; r < kRoomStyles; ++r) {
    RoomStyle st = RoomStyle(r);
    for (int i = 0; i < int(roomPlan(st).pieces.size()); ++i) {
      PixelSize px = roomPiecePixels(st, i, 0.25f);
      Image img = paintRoomPiece(st, i, -1, px.w, px.h);
      TapOutline o = traceTapOutline(img);
      std::vector<uint8_t> outside = outlineOutside(img);
      std::string what = std::string(roomStyleName(st)) + " " + std::string(roomPiece(st, i).name);
      ASSERT_FALSE(o.empty()) << what;
      // Whether the 7×7 pixels round (x, y) are all opaque, or all outside the piece.
      auto near = [&](int x, int y, bool wantOpaque) {
        for (int dy = -3; dy <= 3; ++dy)
          for (int dx = -3; dx <= 3; ++dx) {
            int qx = std::clamp(x + dx, 0, px.w - 1), qy = std::clamp(y + dy, 0, px.h - 1);
            if (wantOpaque ? img.at(qx, qy).a < 250 : !outside[size_t(qy) * size_t(px.w) + size_t(qx)]) return false;
          }
        return true;
      };
      int solid = 0, solidHit = 0, clear = 0, clearMiss = 0;
      for (int y = 0; y < px.h; y += 3)
        for (int x = 0; x < px.w; x += 3) {
          Vec2 q{float(x) + 0.5f, float(y) + 0.5f};
          if (near(x, y, true)) {
            ++solid;
            solidHit += o.contains(q);
          } else if (near(x, y, false)) {
            ++clear;
            clearMiss += !o.contains(q);
          }
        }
      ASSERT_GT(solid, 10) << what;
      EXPECT_GE(double(solidHit) / solid, 0.98) << what;
      EXPECT_GE(double(clearMiss) / clear, 0.98) << what;
      bool cornerChecked = false;
      for (Vec2 c :
           {Vec2{1, 1}, Vec2{float(px.w) - 2, 1}, Vec2{1, float(px.h) - 2}, Vec2{float(px.w) - 2, float(px.h) - 2}})
        if (img.pixel(int(c.x), int(c.y)).a8() == 0) {
          EXPECT_FALSE(o.contains(c)) << what;
          cornerChecked = true;
        }
      EXPECT_TRUE(cornerChecked) << what << " has a clear corner";
      EXPECT_TRUE(o.bounds.contains(o.centre()));
      TapOutline again = traceTapOutline(img);
      EXPECT_EQ(again.contours, o.contours) << what;
    }
  }
}

}  // namespace pv::tapoutlinetest

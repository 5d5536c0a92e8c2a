// The wheel of fortune's pictures: every one paints at two sizes with sensible coverage, the sector
// table and the angle mapping match the prizes the spin pays out, and the painted face agrees with
// the mapping when it is turned the way the engine turns sprites.
#include "village/art/wheel_art.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/render/painter.h"
#include "village/art/wheel_backdrop.h"
#include "village/art/wheel_geometry.h"
#include "village/art/wheel_panel_art.h"
#include "village/art/wheel_prize_art.h"
#include "village/art/wheel_sprites.h"
#include "wheel_room_art/wheel_room_test_util.h"

namespace pv::wheelarttest {
using namespace villageart;
using namespace wheelroomtest;

TEST(WheelSectors, TableMatchesThePrizes) {
  struct Want {
    WheelPrizeKind kind;
    int coins;
  };
  const Want want[kWheelSectors] = {{WheelPrizeKind::Attack, 0},     {WheelPrizeKind::Coins, 640000},
                                    {WheelPrizeKind::Coins, 80000},  {WheelPrizeKind::Steal, 0},
                                    {WheelPrizeKind::Coins, 160000}, {WheelPrizeKind::Shield, 0},
                                    {WheelPrizeKind::Coins, 40000},  {WheelPrizeKind::Coins, 20000}};
  for (int k = 0; k < kWheelSectors; ++k) {
    EXPECT_EQ(wheelSector(k).kind, want[k].kind) << k;
    EXPECT_EQ(wheelSector(k).coins, want[k].coins) << k;
    EXPECT_EQ(wheelSector(k).label.empty(), want[k].coins == 0) << k;
    EXPECT_FLOAT_EQ(wheelSectorAngle(k), 45.f * float(k));
  }
  EXPECT_EQ(&wheelSector(9), &wheelSector(1));
  EXPECT_EQ(&wheelSector(-1), &wheelSector(7));
}

TEST(WheelSectors, AngleMapsToTheSectorUnderThePointer) {
  struct Case {
    float deg;
    int sector;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  const Case cases[] = {
      {0.f, 0},   {22.f, 0},  {22.4f, 0}, {22.5f, 1}, {23.f, 1},  {45.f, 1},      {67.4f, 1},  {67.6f, 2},  {90.f, 2},
      {135.f, 3}, {180.f, 4}, {225.f, 5}, {270.f, 6}, {315.f, 7}, {337.4f, 7},    {337.6f, 0}, {359.4f, 0}, {359.6f, 0},
      {360.f, 0}, {-22.f, 0}, {-23.f, 7}, {-45.f, 7}, {405.f, 1}, {3600045.f, 1}, {nan, 0},    {inf, 0},    {-inf, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(wheelSectorAt(c.deg), c.sector) << c.deg;
  // The spin stops after b half-sector steps of 22.5 degrees; each draw lands on its prize.
  struct Draw {
    int steps;
    WheelPrizeKind kind;
    int coins;
  };
  const Draw draws[] = {{12, WheelPrizeKind::Coins, 40000}, {14, WheelPrizeKind::Coins, 20000},
                        {4, WheelPrizeKind::Coins, 80000},  {8, WheelPrizeKind::Coins, 160000},
                        {10, WheelPrizeKind::Shield, 0},    {6, WheelPrizeKind::Steal, 0},
                        {2, WheelPrizeKind::Coins, 640000}, {16, WheelPrizeKind::Attack, 0}};
  for (const Draw& d : draws) {
    float deg = std::fmod(float(d.steps + 16 * 3) * 22.5f, 360.f);
    const WheelSector& s = wheelSector(wheelSectorAt(deg));
    EXPECT_EQ(s.kind, d.kind) << d.steps;
    EXPECT_EQ(s.coins, d.coins) << d.steps;
  }
}

// A sector's look: colours sampled on a polar grid over its wedge, the wedge taken `turn` degrees
// clockwise from the top of `img` (a face picture, turned or not).
std::vector<Color> wheelWedgeSignature(const Image& img, float turnDeg) {
  std::vector<Color> sig;
  const float R = float(img.width()) * 0.5f;
  for (float r = 0.28f; r < 0.78f; r += 0.05f)
    for (float a = -18.f; a <= 18.f; a += 6.f) {
      float t = (turnDeg + a) * kDeg2Rad;
      sig.push_back(img.pixel(int(R + std::sin(t) * r * R), int(R - std::cos(t) * r * R)));
    }
  return sig;
}

double wheelSignatureDistance(const std::vector<Color>& a, const std::vector<Color>& b) {
  double d = 0;
  for (size_t i = 0; i < a.size(); ++i)
    d += std::abs(a[i].r - b[i].r) + std::abs(a[i].g - b[i].g) + std::abs(a[i].b - b[i].b);
  return d / double(a.size() * 3);
}

// The face turned as the engine turns a sprite by `deg` (counter-clockwise on screen).
Image wheelTurned(const Image& face, float deg) {
  Image out(face.width(), face.height());
  Painter p(out);
  Vec2 c{float(face.width()) * 0.5f, float(face.height()) * 0.5f};
  // Painter angles grow clockwise on screen, so a counter-clockwise turn is a negative one.
  p.setTransform(Affine::translate(-c).then(Affine::rotate(-deg * kDeg2Rad)).then(Affine::translate(c)));
  p.drawImage(face, {0, 0, float(face.width()), float(face.height())});
  return out;
}

TEST(WheelFace, SectorsAreDistinctAndTheTurnedFaceShowsTheMappedSector) {
  Image face = paintWheelFace(240);
  std::vector<std::vector<Color>> sig;
  for (int k = 0; k < kWheelSectors; ++k) sig.push_back(wheelWedgeSignature(face, 45.f * float(k)));
  for (int a = 0; a < kWheelSectors; ++a)
    for (int b = a + 1; b < kWheelSectors; ++b)
      EXPECT_GT(wheelSignatureDistance(sig[a], sig[b]), 0.04) << a << " vs " << b;
  // Neighbours alternate in colour: the rim of each sector differs from the next one's.
  for (int k = 0; k < kWheelSectors; ++k) {
    Color here = face.pixel(120 + int(std::sin(float(k) * 45.f * kDeg2Rad) * 0.76f * 120.f),
                            120 - int(std::cos(float(k) * 45.f * kDeg2Rad) * 0.76f * 120.f));
    Color next = face.pixel(120 + int(std::sin(float(k + 1) * 45.f * kDeg2Rad) * 0.76f * 120.f),
                            120 - int(std::cos(float(k + 1) * 45.f * kDeg2Rad) * 0.76f * 120.f));
    EXPECT_GT(channelDistance(here, next), 40) << k;
  }
  // Turned by a stopping angle, the wedge under the pointer is the sector the mapping names.
  for (float deg : {0.f, 45.f, 90.f, 135.f, 180.f, 225.f, 270.f, 315.f}) {
    Image turned = wheelTurned(face, deg);
    std::vector<Color> top = wheelWedgeSignature(turned, 0.f);
    int best = -1;
    double bestD = 1e9;
    for (int k = 0; k < kWheelSectors; ++k)
      if (double d = wheelSignatureDistance(top, sig[k]); d < bestD) bestD = d, best = k;
    EXPECT_EQ(best, wheelSectorAt(deg)) << deg;
  }
  // Between stops, the colour under the pointer is that of the sector the angle maps to.
  for (float deg : {20.f, 25.f, 44.f, 66.f, 69.f, 200.f, 205.f, 340.f, 355.f}) {
    Image turned = wheelTurned(face, deg);
    Color top = turned.pixel(120, 120 - int(0.76f * 120.f));
    int k = wheelSectorAt(deg);
    EXPECT_LT(channelDistance(top, wheelSectorColor(k)), channelDistance(top, wheelSectorColor(k + 1))) << deg;
  }
}

struct WheelPicture {
  std::string name;
  std::function<Image(int)> paint;  // at a size (the wheel diameter, or the picture's side)
  double minCover, maxCover;        // share of pixels with any alpha
};

std::vector<WheelPicture> wheelPictures() {
  std::vector<WheelPicture> t = {
      {"face", [](int s) { return paintWheelFace(s); }, 0.5, 0.6},
      {"ring", [](int s) { return paintWheelRing(s); }, 0.25, 0.5},
      {"bulb lit", [](int s) { return paintWheelBulb(s, true); }, 0.3, 0.95},
      {"bulb off", [](int s) { return paintWheelBulb(s, false); }, 0.1, 0.4},
      {"hub", [](int s) { return paintWheelHub(s); }, 0.5, 0.95},
      {"gloss", [](int s) { return paintWheelGloss(s); }, 0.05, 0.5},
      {"pointer", [](int s) { return paintWheelPointer(s); }, 0.4, 0.9},
      {"stand", [](int s) { return paintWheelStand(s); }, 0.2, 0.7},
      {"panel", [](int s) { return paintWheelPrizePanel(s, s * 3 / 4); }, 0.85, 1.0},
      {"rays", [](int s) { return paintWheelPrizeRays(s); }, 0.3, 0.8},
      {"glow", [](int s) { return paintWheelPrizeGlow(s); }, 0.6, 0.9},
      {"button go", [](int s) { return paintWheelButton(s, s / 3, WheelButtonTone::Go); }, 0.7, 1.0},
      {"button buy", [](int s) { return paintWheelButton(s, s / 3, WheelButtonTone::Buy); }, 0.7, 1.0},
      {"button off", [](int s) { return paintWheelButton(s, s / 3, WheelButtonTone::Off); }, 0.7, 1.0},
  };
  for (int k = 0; k < kWheelSectors; ++k)
    t.push_back({"prize " + std::to_string(k), [k](int s) { return paintWheelPrizePicture(k, s); }, 0.2, 0.8});
  return t;
}

TEST(WheelPictures, PaintAtTwoSizesWithSensibleCoverage) {
  for (const WheelPicture& pic : wheelPictures()) {
    Image small = pic.paint(160), large = pic.paint(320);
    ASSERT_FALSE(small.empty()) << pic.name;
    double cs = coverage(small), cl = coverage(large);
    EXPECT_GE(cs, pic.minCover) << pic.name;
    EXPECT_LE(cs, pic.maxCover) << pic.name;
    EXPECT_NEAR(cs, cl, 0.06) << pic.name << ": the picture should keep its shape when painted larger";
    EXPECT_EQ(small, pic.paint(160)) << pic.name << " paints the same every time";
  }
  // The parts come at the sizes the layout gives them.
  for (WheelPart part : {WheelPart::Hub, WheelPart::Pointer, WheelPart::Stand, WheelPart::Bulb}) {
    PixelSize want = wheelPartPixels(part, 500);
    Image img = part == WheelPart::Hub       ? paintWheelHub(500)
                : part == WheelPart::Pointer ? paintWheelPointer(500)
                : part == WheelPart::Stand   ? paintWheelStand(500)
                                             : paintWheelBulb(500, true);
    EXPECT_EQ(img.width(), want.w);
    EXPECT_EQ(img.height(), want.h);
  }
  // Bad sizes still give a picture.
  EXPECT_EQ(paintWheelFace(0).width(), 1);
  EXPECT_EQ(paintWheelPrizePanel(-5, 40).width(), 1);
}

TEST(WheelPictures, PartsLineUpWithTheWheel) {
  const float d = 300.f;
  // The pointer's tip reaches the pegs; its pivot lies inside it, above the ring.
  Rect pr = wheelPartRect(WheelPart::Pointer, d);
  Image pointer = paintWheelPointer(int(d));
  EXPECT_NEAR(pr.y + pr.h, -kWheelPegRadius * d * 0.5f, d * 0.03f);
  Vec2 pivot = wheelPointerPivot(d) - Vec2{pr.x, pr.y};
  EXPECT_GT(pointer.pixel(int(pivot.x), int(pivot.y)).a, 0.9f);
  // A lit bulb centred on each bulb place covers a bulb of the ring.
  Image ring = paintWheelRing(int(d));
  for (int i = 0; i < kWheelBulbs; ++i) {
    Vec2 b = wheelBulbCentre(i, d) + Vec2{d * 0.5f, d * 0.5f};
    EXPECT_GT(ring.pixel(int(b.x), int(b.y)).a, 0.9f) << i;
  }
  // The face is clear outside its own radius and the ring clear in the middle.
  Image face = paintWheelFace(int(d));
  EXPECT_LT(face.pixel(int(d * 0.5f), int(d * 0.04f)).a, 0.05f);
  EXPECT_LT(ring.pixel(int(d * 0.5f), int(d * 0.5f)).a, 0.05f);
}

TEST(WheelBackdrop, FillsEveryPortraitShape) {
  for (PixelSize s : {PixelSize{90, 160}, PixelSize{90, 200}, PixelSize{120, 160}}) {
    Image img = paintWheelBackdrop(s.w, s.h);
    ASSERT_EQ(img.width(), s.w);
    ASSERT_EQ(img.height(), s.h);
    EXPECT_DOUBLE_EQ(opaqueShare(img), 1.0) << s.w << "x" << s.h;
    WheelSceneLayout l = wheelSceneLayout(s.w, s.h);
    EXPECT_GT(l.centre.y - l.diameter * 0.5f, 0.f);
    EXPECT_LT(l.floorY, float(s.h) * 0.85f);
    EXPECT_LE(l.diameter, float(s.w));
  }
}

TEST(WheelSprites, KeepsOnePicturePerSizeInItsOwnInstance) {
  WheelSprites a, b;
  const Texture& f1 = a.face(64);
  EXPECT_EQ(a.face(64), f1);
  EXPECT_FALSE(a.face(80) == f1);
  EXPECT_EQ(a.prizePicture(9, 40), a.prizePicture(1, 40));
  EXPECT_EQ(b.size(), 0u) << "instances share nothing";
  const Texture& bd = a.backdrop(40, 70);
  EXPECT_EQ(bd.width(), 40);
  a.backdrop(50, 70);
  EXPECT_EQ(a.backdrop(50, 70).width(), 50);
  size_t n = a.size();
  EXPECT_EQ(n, 4u);
  a.clear();
  EXPECT_EQ(a.size(), 0u);
}

}  // namespace pv::wheelarttest

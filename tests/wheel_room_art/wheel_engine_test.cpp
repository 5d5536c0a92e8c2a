// The wheel's angle mapping checked through the real engine: a scene turns the face sprite as the
// wheel's spin does (a rotation about the view axis, degrees counter-clockwise), the scene renderer
// draws it offscreen, and the sector under the pointer at the top is the one the mapping names.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/components/camera.h"
#include "engine/components/scene_renderer.h"
#include "engine/components/sprite_renderer.h"
#include "engine/render/offscreen_renderer.h"
#include "support/scene_test.h"
#include "village/art/wheel_art.h"
#include "village/art/wheel_geometry.h"
#include "village/art/wheel_sprites.h"

namespace pv::wheelenginetest {
using namespace villageart;

constexpr int kProbeFace = 400;  // face pixels, drawn 1:1 on a 400×400 screen

struct WheelEngine : testenv::SceneTest {
  WheelSprites sprites;
  float turn = 0.f;

  void SetUp() override {
    startEngine("wheel_engine");
    engine->setScreenSize({float(kProbeFace), float(kProbeFace)});
    engine->registerScene("wheel-probe", -1, [this](Scene& s) {
      auto& cam = s.createObject("Main Camera");
      cam.setTag("MainCamera");
      cam.addComponent<Camera>().orthographicSize = 2.f;  // 4 units high: 100 pixels a unit
      auto& face = s.createObject("Face");
      auto& sprite = face.addComponent<SpriteRenderer>();
      sprite.sprite = sprites.face(kProbeFace);
      sprite.size = {4.f, 4.f};
      face.setLocalRotation(turn);
    });
  }

  Image render(float deg) {
    turn = deg;
    load("wheel-probe");
    auto off = OffscreenRenderer::create({kProbeFace, kProbeFace});
    if (!off) return {};
    SceneRenderer sr;
    sr.draw(*engine->activeScene(), *off);
    off->endFrame();
    return off->readPixels();
  }
};

// Colours on a small polar grid over the wedge `deg` clockwise from the top of a face picture.
std::vector<Color> wheelProbeWedge(const Image& img, float deg) {
  std::vector<Color> sig;
  const float R = float(img.width()) * 0.5f;
  for (float r = 0.3f; r < 0.78f; r += 0.06f)
    for (float a = -16.f; a <= 16.f; a += 8.f) {
      float t = (deg + a) * kDeg2Rad;
      sig.push_back(img.pixel(int(R + std::sin(t) * r * R), int(R - std::cos(t) * r * R)));
    }
  return sig;
}

double wheelProbeDistance(const std::vector<Color>& a, const std::vector<Color>& b) {
  double d = 0;
  for (size_t i = 0; i < a.size(); ++i)
    d += std::abs(a[i].r - b[i].r) + std::abs(a[i].g - b[i].g) + std::abs(a[i].b - b[i].b);
  return d;
}

TEST_F(WheelEngine, TheSpriteTurnedByTheStopAngleShowsTheMappedSectorAtTheTop) {
  const Image& face = sprites.face(kProbeFace).image();
  std::vector<std::vector<Color>> sectors;
  for (int k = 0; k < kWheelSectors; ++k) sectors.push_back(wheelProbeWedge(face, 45.f * float(k)));
  for (float deg : {0.f, 45.f, 90.f, 135.f, 180.f, 225.f, 270.f, 315.f}) {
    Image shot = render(deg);
    ASSERT_EQ(shot.width(), kProbeFace);
    std::vector<Color> top = wheelProbeWedge(shot, 0.f);
    int best = -1;
    double bestD = 1e30;
    for (int k = 0; k < kWheelSectors; ++k)
      if (double d = wheelProbeDistance(top, sectors[size_t(k)]); d < bestD) bestD = d, best = k;
    EXPECT_EQ(best, wheelSectorAt(deg)) << "turned " << deg << " degrees";
  }
}

}  // namespace pv::wheelenginetest

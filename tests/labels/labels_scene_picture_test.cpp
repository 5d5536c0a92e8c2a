// A picture of the level screen as a player sees it with five moves left and a freed pet on its way
// to the goal icon (/tmp/popvale_labels_scene.png), rendered through the engine's own sprite,
// particle and widget passes, offscreen at 1080×1920.
#include <filesystem>

#include "bubbles/match/goal_icon.h"
#include "engine/components/camera.h"
#include "engine/components/scene_renderer.h"
#include "engine/render/offscreen_renderer.h"
#include "engine/ui/ui_draw.h"
#include "labels_fixture.h"
#include "ui/level/smooth_move.h"

using namespace pv;

namespace {

Image renderLabelsScene(Scene& s, PixelSize size) {
  auto off = OffscreenRenderer::create(size);
  if (!off) return Image(size.w, size.h);
  SceneRenderer sr;
  sr.addPass([](Scene& sc, Renderer& r, const OrthoCamera& cam) { SceneRenderer::drawParticles(sc, r, cam); });
  sr.addPass([](Scene& sc, Renderer& r, const OrthoCamera&) { drawUI(sc, r, r.outputSize()); });
  sr.draw(s, *off);
  off->endFrame();
  return off->readPixels();
}

/// Pixels in the box that are clearly red (the warning colour of the moves).
int redPixels(const Image& img, int x0, int y0, int w, int h) {
  int n = 0;
  for (int y = y0; y < y0 + h && y < img.height(); ++y)
    for (int x = x0; x < x0 + w && x < img.width(); ++x) {
      const Rgba8& p = img.at(x, y);
      if (p.r > 200 && p.g < 90 && p.b < 100) ++n;
    }
  return n;
}

}  // namespace

using LabelsPicture = labeltest::LabelsFixture;

TEST_F(LabelsPicture, FiveMovesLeftAndAPetOnItsWay) {
  engine->setScreenSize({1080.f, 1920.f});
  ctrltest::LevelSpec five = labeltest::kSevenPets;
  five.moves = 5;
  ASSERT_TRUE(playLevel(five));
  frames(2);
  if (SceneObject* tip = scene().findAny("Tutorial")) tip->setActive(false);  // level 1's hint card, tapped away
  const Image before = renderLabelsScene(scene(), {1080, 1920});

  SceneObject& effect = scene().instantiate(petReleaseEffectTemplate(art::PetKind::Bunny), {1.5f, 3.2f});
  ObjectHandle pet = effect.findChild("Pet")->handle();
  ASSERT_TRUE(runUntil([&] { return !pet || pet.get()->getComponent<SmoothMove>()->progress() >= 0.3f; }, 3.0));
  ASSERT_TRUE(pet);
  const Image img = renderLabelsScene(scene(), {1080, 1920});
  img.savePng((std::filesystem::temp_directory_path() / "popvale_labels_scene.png").string());

  // The moves (top left) are red.
  EXPECT_GT(redPixels(img, 0, 40, 260, 120), 300);
  // The winged pet shows where the camera sees it.
  const Vec2 at = Camera::main(scene())->view({1080.f, 1920.f}).worldToScreen(pet.get()->position());
  int changed = 0;
  for (int y = int(at.y) - 40; y < int(at.y) + 40; ++y)
    for (int x = int(at.x) - 60; x < int(at.x) + 60; ++x) {
      if (x < 0 || y < 0 || x >= 1080 || y >= 1920) continue;
      const Rgba8 &p = img.at(x, y), &q = before.at(x, y);
      if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60) ++changed;
    }
  EXPECT_GT(changed, 1500) << "at " << at.x << ", " << at.y;
}

// Pictures of the effects for looking at them as a player would: a contact sheet of every effect at
// four moments of its life (/tmp/popvale_effects_sheet.png) and a level moment with pops, score
// texts, a fire explosion, a vine, a wave and the praise banner (/tmp/popvale_effects_scene.png).
// Both are rendered through the engine's own sprite, particle and widget passes, offscreen.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "art/bubble_art.h"
#include "bubbles/effects/effect_templates.h"
#include "bubbles/effects/praise_banner.h"
#include "bubbles/effects/score_popup.h"
#include "bubbles/grid/grid_geometry.h"
#include "effects_fixture.h"
#include "engine/components/scene_renderer.h"
#include "engine/components/sprite_renderer.h"
#include "engine/render/offscreen_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_build.h"
#include "engine/ui/ui_draw.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "scenes/game_effects_objects.h"

using namespace pv;
using fxtest::EffectsFixture;

namespace {

std::string fxSheetPath(const char* name) { return (std::filesystem::temp_directory_path() / name).string(); }

Image renderScene(Scene& s, PixelSize size) {
  auto off = OffscreenRenderer::create(size);
  if (!off) return Image(size.w, size.h);
  SceneRenderer sr;
  sr.addPass([](Scene& sc, Renderer& r, const OrthoCamera&) { drawUI(sc, r, r.outputSize()); });
  sr.draw(s, *off);
  off->endFrame();
  return off->readPixels();
}

struct FxBox {
  int x, y, w, h;
};

// Pixels inside `box` that differ clearly between two pictures of the same size.
int changedPixels(const Image& a, const Image& b, FxBox box) {
  int n = 0;
  for (int y = std::max(0, box.y); y < std::min(a.height(), box.y + box.h); ++y)
    for (int x = std::max(0, box.x); x < std::min(a.width(), box.x + box.w); ++x) {
      const Rgba8 &p = a.at(x, y), &q = b.at(x, y);
      if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60) ++n;
    }
  return n;
}

SpriteRenderer& backdrop(Scene& s, Vec2 at, Vec2 size) {
  SceneObject& bg = s.createObject("Background");
  bg.setPosition(at);
  auto& sprite = bg.addComponent<SpriteRenderer>();
  sprite.sprite = BubbleArt::levelBackground(1);
  sprite.size = size;
  sprite.sortingOrder = -100;
  return sprite;
}

UIText& label(Scene& s, SceneObject& canvas, const std::string& text, Vec2 topLeft, Vec2 size, float px) {
  UIRect& r = placeUI(createUIObject(s, "Label", &canvas), {0.f, 1.f}, {topLeft.x, -topLeft.y}, size);
  r.pivot = {0.f, 1.f};
  auto& t = r.object().addComponent<UIText>();
  t.text = text;
  t.fontSize = px;
  t.bold = true;
  t.color = Color::hex("#3A2A1A");
  t.outlineColor = Color::white();
  t.outlineWidth = 3.f;
  t.align = HAlign::Left;
  t.shrinkToFit = true;
  return t;
}

// A cell as the grid builder makes it (its scale is the cell's size), for effects that sit on cells.
SceneObject& sheetCell(Scene& s, Vec2 at) {
  SceneObject& cell = s.createObject("Mesh");
  cell.setPosition(at);
  cell.setLocalScale({grid::kCellWidth, grid::kCellHeight});
  return cell;
}

}  // namespace

TEST_F(EffectsFixture, ContactSheetOfEveryEffectAtFourMomentsOfItsLife) {
  struct Row {
    std::string label;
    ObjectTemplate t;
    bool onCell;
  };
  std::vector<Row> rows;
  for (std::string_view n : effects::effectNames()) rows.push_back({std::string(n), effects::effectTemplate(n), false});
  rows.push_back({"fire (powerup cell)", effects::fireEffectTemplate(), true});
  rows.push_back({"leaf (vine cell)", effects::leafEffectTemplate(), true});
  rows.push_back({"wave (row cell)", effects::waveEffectTemplate(), true});

  constexpr float kPpu = 100.f, kRowH = 1.6f, kColW = 2.f, kLabelW = 2.8f;
  const int ageFrames[] = {3, 8, 15, 27};
  const int cols = int(std::size(ageFrames));
  const float worldW = kLabelW + kColW * float(cols), worldH = kRowH * float(rows.size() + 1);
  const PixelSize out{int(worldW * kPpu), int(worldH * kPpu)};
  engine->setScreenSize({float(out.w), float(out.h)});
  camera().orthographicSize = worldH * 0.5f;
  camera().object().setPosition({0.f, 0.f});
  const float left = -worldW * 0.5f, top = worldH * 0.5f;
  backdrop(scene(), {0.f, 0.f}, {worldW, worldH});
  SceneObject& canvasObj = scene().createObject("SheetLabels");
  auto& canvas = canvasObj.addComponent<Canvas>();
  canvas.referenceResolution = {float(out.w), float(out.h)};
  for (int c = 0; c < cols; ++c)
    label(scene(), canvasObj, std::to_string(ageFrames[c] * 1000 / 60) + " ms",
          {(kLabelW + kColW * float(c) + 0.4f) * kPpu, 0.5f * kPpu}, {1.5f * kPpu, 0.7f * kPpu}, 44.f);
  auto cellCentre = [&](size_t r, int c) {
    return Vec2{left + kLabelW + kColW * (float(c) + 0.5f), top - kRowH * (float(r) + 1.5f)};
  };
  for (size_t r = 0; r < rows.size(); ++r)
    label(scene(), canvasObj, rows[r].label, {0.15f * kPpu, (kRowH * float(r + 1) + 0.55f) * kPpu},
          {(kLabelW - 0.2f) * kPpu, 0.6f * kPpu}, 38.f);
  frames(1);
  const Image before = renderScene(scene(), out);

  const int last = *std::max_element(std::begin(ageFrames), std::end(ageFrames));
  for (int f = 0; f <= last; ++f) {
    for (int c = 0; c < cols; ++c) {
      if (last - ageFrames[c] != f) continue;
      for (size_t r = 0; r < rows.size(); ++r) {
        Vec2 at = cellCentre(r, c);
        if (rows[r].onCell) {
          SceneObject& cell = sheetCell(scene(), at);
          SceneObject& o = scene().instantiate(rows[r].t, at);
          o.setParent(&cell, true);
        } else {
          scene().instantiate(rows[r].t, at);
        }
      }
    }
    if (f < last) engine->frame();
  }
  engine->frame();
  const Image sheet = renderScene(scene(), out);
  ASSERT_TRUE(sheet.savePng(fxSheetPath("popvale_effects_sheet.png")));
  std::printf("effects sheet: %s\n", fxSheetPath("popvale_effects_sheet.png").c_str());

  // Every effect shows clearly at the first two moments it is pictured at.
  for (size_t r = 0; r < rows.size(); ++r)
    for (int c = 0; c < 2; ++c) {
      Vec2 centre = cellCentre(r, c);
      FxBox box{int((centre.x - left - 0.8f) * kPpu), int((top - centre.y - 0.7f) * kPpu), int(1.6f * kPpu),
                   int(1.4f * kPpu)};
      EXPECT_GT(changedPixels(before, sheet, box), 700) << rows[r].label << " at column " << c;
    }
}

TEST_F(EffectsFixture, LevelMomentWithEveryKindOfEffect) {
  const PixelSize out{1080, 1920};
  engine->setScreenSize({1080.f, 1920.f});
  const float camH = 2.f * popvale::gamelayout::kCameraSize;
  backdrop(scene(), {0.f, 0.f}, {camH * 9.f / 16.f * 1.1f, camH * 1.1f});
  popvale::addEffectObjects(scene());
  const Vec2 origin = popvale::gamelayout::kCreator;
  const char* colours[] = {"blue", "green", "red", "violet", "yellow", "orange"};
  // Cells that the effects below have emptied; everything else holds a bubble.
  auto key = [](int r, int c) { return r * 100 + c; };
  std::vector<int> popped = {key(3, 4), key(3, 5), key(4, 4), key(4, 5), key(4, 6), key(5, 5)};
  std::vector<int> fire = {key(6, 1), key(5, 1), key(5, 2), key(6, 0), key(6, 2), key(7, 1), key(7, 2)};
  std::vector<int> vine = {key(8, 8), key(7, 8), key(6, 8), key(5, 8), key(4, 8)};
  const int waveRow = 10;
  auto in = [](const std::vector<int>& v, int k) { return std::find(v.begin(), v.end(), k) != v.end(); };
  for (int r = 0; r <= waveRow; ++r)
    for (int c = 0; c < (r % 2 ? 10 : 11); ++c) {
      int k = key(r, c);
      if (in(popped, k) || r == waveRow || in(fire, k)) continue;
      SceneObject& b = scene().createObject("ball");
      b.setPosition(grid::cellPosition(origin, r, c));
      auto& sprite = b.addComponent<SpriteRenderer>();
      sprite.sprite = BubbleArt::sprite(std::string("bubble_") + colours[(r * 7 + c * 3 + (r * c) % 5) % 6]);
      sprite.size = {0.72f, 0.72f};
      sprite.sortingOrder = 1;
      // Bubbles under a grown leaf are hidden by the vine routine; here the two top leaves still grow.
      if (in(vine, k) && (r >= 6)) sprite.setEnabled(false);
    }

  auto cellAt = [&](int k) { return grid::cellPosition(origin, k / 100, k % 100); };
  // What happens on which frame, so that at the picture every effect is in the middle of its life:
  // the vine grows one leaf after another, then a red group pops one bubble per physics step with its
  // score texts, a fire goes off in two waves and a wave runs along the bottom row.
  const int vineEvery = 16, popsAt = 56, fireAt = 58, waveAt = 62, bannerAt = 40, pictureAt = 68;
  for (int f = 0; f <= pictureAt; ++f) {
    if (f % vineEvery == 0 && size_t(f / vineEvery) < vine.size()) {
      SceneObject& cell = sheetCell(scene(), cellAt(vine[size_t(f / vineEvery)]));
      SceneObject& leaf = scene().instantiate(effects::leafEffectTemplate(), cell.position());
      leaf.setParent(&cell, true);
      effects::setEffectSortingOrder(leaf, 21);
    }
    if (f >= popsAt && size_t(f - popsAt) < popped.size()) {
      size_t i = size_t(f - popsAt);
      Vec2 at = cellAt(popped[i]);
      scene().instantiate(effects::effectTemplate("Particles/BubbleExplosion"), at);
      scene().instantiate(effects::effectTemplate("pop_red"), at);
      SceneObject& popup = scene().instantiate(effects::scorePopupTemplate(), at);
      auto* t = popup.getComponentInChildren<UIText>();
      t->text = std::to_string(10 * int(i + 2));
      t->color = Color::rgba8(255, 61, 130);
      popup.setParent(scene().find("CanvasScore"), true);
      popup.setLocalScale({1.f, 1.f});
    }
    if (f == fireAt || f == fireAt + 1)
      for (size_t i = (f == fireAt ? 0 : 1); i < (f == fireAt ? 1 : fire.size()); ++i) {
        SceneObject& cell = sheetCell(scene(), cellAt(fire[i]));
        SceneObject& fx = scene().instantiate(effects::fireEffectTemplate(), cell.position());
        effects::setEffectSortingOrder(fx, 51);
      }
    if (f >= waveAt && f < waveAt + 6)
      for (int c = 10 - 2 * (f - waveAt); c >= std::max(0, 9 - 2 * (f - waveAt)); --c) {
        SceneObject& cell = sheetCell(scene(), grid::cellPosition(origin, waveRow, c));
        SceneObject& w = scene().instantiate(effects::waveEffectTemplate(), cell.position());
        w.setParent(&cell, true);
      }
    if (f == bannerAt) effects::showPraise(*scene().find("perfect"));
    engine->frame();
  }
  const Image shot = renderScene(scene(), out);
  ASSERT_TRUE(shot.savePng(fxSheetPath("popvale_effects_scene.png")));
  std::printf("effects scene: %s\n", fxSheetPath("popvale_effects_scene.png").c_str());
}

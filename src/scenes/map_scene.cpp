#include "scenes/map_scene.h"
#include "scenes/scene_common.h"

#include "economy/economy.h"
#include "economy/game_settings.h"
#include "economy/life_refill.h"
#include "engine/app/engine.h"
#include "engine/components/audio_source.h"
#include "engine/core/log.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_build.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "level/level_record.h"
#include "map/art/map_sprites.h"
#include "map/map_builder.h"
#include "map/map_progress.h"
#include "play/level_state_machine.h"
#include "scenes/menus_map_objects.h"
#include "scenes/village_button.h"
#include "scenes/windows_map_objects.h"
#include "sound/audio_manager.h"
#include "sound/sound_bank.h"
#include "sound/sound_clips.h"
#include "ui/level/status_label.h"

namespace popvale {
using namespace pv;

namespace {
const Color kMapHudCream = Color::hex("#FFF4DC");
const Color kMapHudBrown = Color::hex("#8A5A2B");
constexpr float kMapHudTop = -44.f;  // reference pixels below the top edge
constexpr float kMapHudPillHeight = 86.f;
constexpr float kMapHudIcon = 118.f;

UIText& mapHudText(Scene& s, const char* name, SceneObject& parent, Vec2 anchor, Vec2 pos, Vec2 size, float fontSize,
                   Color outline) {
  UIRect& r = placeUI(createUIObject(s, name, &parent), anchor, pos, size);
  auto& t = r.object().addComponent<UIText>();
  t.fontSize = fontSize;
  t.bold = true;
  t.shrinkToFit = true;
  t.color = Color::white();
  t.outlineColor = outline;
  t.outlineWidth = 5.f;
  return t;
}

/// A cream pill with an icon at its left end; returns the pill. Pills catch presses, so a tap on
/// a counter never reaches a marker beneath it.
SceneObject& mapHudPill(Scene& s, const char* name, SceneObject& hud, Vec2 anchor, Vec2 pos, float width,
                        const Texture& icon) {
  UIRect& pill = placeUI(createUIObject(s, name, &hud), anchor, pos, {width, kMapHudPillHeight});
  auto& bg = pill.object().addComponent<UIImage>();
  bg.color = kMapHudCream;
  bg.cornerRadius = kMapHudPillHeight / 2.f;
  bg.borderWidth = 6.f;
  bg.borderColor = kMapHudBrown;
  bg.softness = 10.f;
  UIRect& iconRect = placeUI(createUIObject(s, "Icon", &pill.object()), {0.f, 0.5f}, {-34.f, 0.f}, {kMapHudIcon, kMapHudIcon});
  auto& img = iconRect.object().addComponent<UIImage>();
  img.texture = icon;
  img.raycastTarget = false;
  return pill.object();
}

void buildMapHud(Scene& s) {
  SceneObject& hud = s.createObject("HUD");
  hud.addComponent<UIRect>().stretchToParent();
  hud.addComponent<Canvas>().sortingOrder = 5;

  // Lives: the number sits on the heart, the time to the next life in the pill beside it.
  // The pill ends where the shop's "+" (at x = 310) begins, and the timer keeps clear of both ends.
  SceneObject& lives = mapHudPill(s, "LifesPanel", hud, {0.f, 1.f}, {84.f, kMapHudTop}, 226.f, mapart::MapSprites::heart());
  mapHudText(s, "Lifes", *lives.findChild("Icon"), {0.5f, 0.5f}, {0.f, 4.f}, {80.f, 64.f}, 52.f, Color::hex("#B0142E"))
      .object()
      .addComponent<StatusLabel>();
  UIText& timer = mapHudText(s, "LifeTimer", lives, {0.5f, 0.5f}, {39.f, 0.f}, {128.f, 60.f}, 40.f, kMapHudBrown);
  timer.color = kMapHudBrown;
  timer.outlineWidth = 0.f;
  timer.object().addComponent<LifeRefill>();

  SceneObject& coins = mapHudPill(s, "GemsPanel", hud, {0.5f, 1.f}, {10.f, kMapHudTop}, 270.f, mapart::MapSprites::coin());
  mapHudText(s, "Gems", coins, {0.5f, 0.5f}, {30.f, 0.f}, {190.f, 64.f}, 50.f, kMapHudBrown)
      .object()
      .addComponent<StatusLabel>();

  SceneObject& stars = mapHudPill(s, "StarsPanel", hud, {1.f, 1.f}, {-40.f, kMapHudTop}, 230.f, mapart::MapSprites::starIcon());
  mapHudText(s, "Stars", stars, {0.5f, 0.5f}, {30.f, 0.f}, {150.f, 64.f}, 50.f, kMapHudBrown)
      .object()
      .addComponent<StatusLabel>();

  // Opposite the settings gear, above the banner.
  addVillageButton(s, hud, {1.f, 0.f}, {-40.f, 200.f});
}
}  // namespace

void buildMapScene(Scene& s) {
  Engine& engine = s.engine();
  // A level picked here reads its header, which needs the item table and the levels' folder.
  if (LevelRecord::itemKinds().empty())
    if (auto err = LevelRecord::useAssets(engine.config().assetsDir)) log::error("map: item table: {}", err->describe());

  addRunServices(s);
  addSceneMusic(s, musicClips().mapTheme, 0.6f);

  int levels = shippedLevelCount(engine.config().assetsDir);
  if (levels == 0) log::warn("map: no level files under {}/Levels; the map is empty", engine.config().assetsDir);
  buildLevelMap(s, levels);
  buildMapHud(s);
  s.createObject("GameEvent").addComponent<LevelStateMachine>();
  addMapMenus(s);
  addMapWindows(s);
}

}  // namespace popvale

/*
 * Puts the pin-puzzle scene together in an order set by what each part needs from earlier ones.
 * The saved progress picks the riddle whose title the HUD shows, the HUD's house goes to the
 * camera's CameraSize, and the result windows exist before the variants that hold handles to them.
 * All layouts are built into the scene, not just the current one.
 */
#include "scenes/riddle_scene.h"

#include <string>

#include "engine/app/engine.h"
#include "engine/components/camera.h"
#include "engine/components/sprite_renderer.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "engine/store/pref_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_build.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "level/riddle_schedule.h"
#include "riddles/riddle_judge.h"
#include "riddles/riddle_layout.h"
#include "riddles/riddle_variant_level.h"
#include "scenes/riddle_look.h"
#include "scenes/riddle_variant_objects.h"
#include "scenes/riddle_windows.h"
#include "scenes/scene_common.h"
#include "scenes/windows_map_objects.h"
#include "sound/sound_clips.h"
#include "ui/screen/camera_size.h"
#include "ui/windows/window_widgets.h"

namespace popvale {
using namespace pv;

namespace {

constexpr float kRiddleCameraSize = 9.6f;  // half the visible height: the 1080 × 1920 frame at 100 px a unit

/// The HUD: a full-screen "House" (what CameraSize moves on unusual screens) with the title plaque.
UIRect& riddleHud(Scene& s, const std::string& title) {
  SceneObject& hud = s.createObject("HUD");
  hud.addComponent<UIRect>().stretchToParent();
  hud.addComponent<Canvas>().sortingOrder = 5;
  UIRect& house = createUIObject(s, "House", &hud);
  house.stretchToParent();
  UIRect& plaque = placeUI(createUIObject(s, "RiddleTitle", &house.object()), {0.5f, 1.f}, {0, -150}, {560, 130});
  auto& img = plaque.object().addComponent<UIImage>();
  img.color = windows::kCream;
  // Half of the plaque's height of 130, for fully round ends.
  img.cornerRadius = 65;
  img.borderWidth = 8;
  img.borderColor = Color::hex("#8A5A2B");
  img.softness = 12;
  // The plaque is decoration and should not take touches.
  img.raycastTarget = false;
  UIText& t = windows::windowText(s, "Title", plaque.object(), {0.5f, 0.5f}, {0, 0}, {500, 100}, title, 66,
                                  Color::hex("#8A5A2B"), true);
  t.shrinkToFit = true;
  UIText& hint = windows::windowText(s, "Hint", house.object(), {0.5f, 1.f}, {0, -268}, {960, 76},
                                     "Pull the pins in the right order!", 44, Color::white(), true);
  hint.outlineColor = Color::hex("#3B2A4F");
  hint.outlineWidth = 5;
  return house;
}

}  // namespace

void buildRiddleScene(Scene& s) {
  Engine& engine = s.engine();
  addRunServices(s);
  addSceneMusic(s, musicClips().levelTheme, 0.5f);

  // A zero-based index: it picks the title from layouts below and must be smaller than their
  // number. With no saved progress the default of 0 goes in.
  const int kept = riddles::RiddleVariantLevel::keptRiddleNumber(engine.prefs().getInt(riddles::kRiddlesPassedKey, 0));
  const std::vector<riddles::RiddleLayout> layouts = riddles::loadRiddleLayouts(engine.config().assetsDir);

  SceneObject& cam = s.createObject("Main Camera");
  cam.setTag("MainCamera");
  auto& camera = cam.addComponent<Camera>();
  camera.orthographicSize = kRiddleCameraSize;
  camera.backgroundColor = Color::hex("#1E1426");

  SceneObject& bg = s.createObject("Background");
  auto& bgSprite = bg.addComponent<SpriteRenderer>();
  // The picture measures 12.096 × 21.504 units, 12% more than the 10.8 × 19.2 reference view.
  bgSprite.sprite = riddlelook::cave();
  // Taller than the reference frame, so long phones see cave and not the clear colour.
  bgSprite.size = {2.f * kRiddleCameraSize * 9.f / 16.f * 1.12f, 2.f * kRiddleCameraSize * 1.12f};
  bgSprite.sortingOrder = kRiddleOrderBackground;

  s.createObject("GameManager").addComponent<riddles::RiddleJudge>();

  UIRect& house = riddleHud(s, layouts[size_t(kept)].title);
  // Added after the HUD is built because it needs the house, although the camera object itself
  // comes earlier.
  cam.addComponent<CameraSize>().house = &house;

  // One pair of windows serves all the variants, so it is made once, before the loop.
  RiddleWindows windows = addRiddleWindows(s);
  for (const riddles::RiddleLayout& l : layouts)
    buildRiddleVariant(s, l, windows.win->handle(), windows.gameOver->handle());

  // Index 0 is the first riddle. The overlay looks up the canvas by the name riddleHud gave it, so
  // renaming that object breaks this line.
  if (kept == 0) addIntroOverlay(s, s.find("HUD"));
  // The local variable called windows does not get in the way: a name before :: is looked up among
  // namespaces and types, not variables.
  windows::buildLoadingCanvas(s);
}

}  // namespace popvale

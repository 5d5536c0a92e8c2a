/*
 * Assembles the playfield of a level: camera, backdrop, walls, grid builder, three linked queue
 * slots and a screen for a level that fails to open. buildGameScene creates the objects in
 * dependency order and joins them by handles, because later steps look up what earlier ones made:
 * the controller gets its effects after its objects are added, and the menus come after the error
 * screen's canvas and the boost objects. The cell and bubble templates go to the GridBuilder,
 * which reports an unreadable level through onLevelUnreadable; LevelOpenFailedScreen then shows
 * the reason and loads the map.
 */
#include "scenes/game_scene.h"

#include <string>

#include "bubbles/ball.h"
#include "bubbles/grid/grid_builder.h"
#include "bubbles/grid/grid_cell.h"
#include "engine/app/engine.h"
#include "engine/components/camera.h"
#include "engine/components/collider.h"
#include "engine/components/sprite_renderer.h"
#include "engine/core/log.h"
#include "engine/loop/routine.h"
#include "engine/object/scene_object.h"
#include <algorithm>

#include "art/bubble_art.h"
#include "bubbles/aim/aim_scene.h"
#include "bubbles/effects/effect_templates.h"
#include "bubbles/effects/score_popup.h"
#include "engine/render/paint.h"
#include "engine/render/painter.h"
#include "engine/scene/scene.h"
#include "engine/store/pref_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_build.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "level/level_record.h"
#include "play/level_controller.h"
#include "scenes/game_boost_objects.h"
#include "scenes/game_catapult_objects.h"
#include "scenes/game_catcher_objects.h"
#include "scenes/game_controller_objects.h"
#include "scenes/game_effects_objects.h"
#include "scenes/game_lamp_objects.h"
#include "scenes/menus_game_objects.h"
#include "scenes/windows_game_objects.h"
#include "sound/audio_manager.h"
#include "ui/menus/menu_manager.h"
#include "ui/screen/camera_size.h"
#include "ui/screen/fit_backdrop_to_camera.h"

namespace popvale {
using namespace pv;

namespace {
constexpr int kGameLayerBorder = 8;
constexpr int kGameLayerBall = 9;
constexpr int kGameLayerMesh = 10;
constexpr float kLevelErrorSeconds = 2.f;
// Outer edge of the widest row's bubbles (cell centres at ±3.515, bubbles 0.72 across): the camera
// keeps this much visible on each side at every screen shape.
constexpr float kGameFieldHalfWidth = 3.875f;
// The backdrop is drawn a quarter larger than the view it covers, so its painted edges stay out of
// sight.
constexpr float kBackdropOverscan = 1.25f;

/// Shows why the level could not be opened, then goes back to the map the level was started from
/// after two seconds (real time, so a stopped game clock cannot keep the player here), behind the
/// loading overlay like every other way back to the map.
class LevelOpenFailedScreen : public Component {
 public:
  ObjectHandle panel;  // inactive until shown
  Ref<UIText> reason;

  // The first error wins: shown_ is never reset, so later calls neither change the text nor start
  // a second countdown. The component sits on the canvas object rather than on the panel, because
  // the panel starts inactive and the routine is started only while this object is active in the
  // hierarchy.
  void show(const LevelError& e) {
    if (shown_) return;
    shown_ = true;
    if (UIText* t = reason.get()) t->text = e.describe();
    if (SceneObject* p = panel.get()) p->setActive(true);
    if (object().activeInHierarchy()) startRoutine(leaveAfterPause(&scene().engine()));
  }

 private:
  // Static, with the engine passed in, so the coroutine reads no member of this component after
  // its pause. The overlay is optional: without a MenuManager the map is still loaded.
  static Routine leaveAfterPause(Engine* engine) {
    co_await RealSeconds{kLevelErrorSeconds};
    if (MenuManager* menus = MenuManager::Instance.get()) menus->showLoading();
    engine->loadScene("map");
  }
  bool shown_ = false;
};

// size is the full extent, not the half: side walls centred at ±4.0 and 0.3 wide have their inner
// faces at ±3.85. With a parent the wall moves along with it, which is how "TopBorder" stays above
// row 0 while "-Meshes" scrolls.
SceneObject& makeGameWall(Scene& s, const char* name, Vec2 pos, Vec2 size, SceneObject* parent = nullptr) {
  SceneObject& o = s.createObject(name, parent);
  o.setLayer(kGameLayerBorder);
  o.setPosition(pos);
  o.addComponent<BoxCollider2D>().size = size;
  return o;
}

// Radius and stroke scale with px: at 96 they are 43.2 and 4.8. The factors 0.45 and 0.05 add up
// to half the side, so even a stroke lying wholly outside the radius is not cut off at the image's
// edge.
Image paintSlotRing(int px, Color c) {
  Image img(px, px);
  Painter p(img);
  float r = float(px) * 0.45f;
  p.strokeCircle({float(px) * 0.5f, float(px) * 0.5f}, r, float(px) * 0.05f, Paint::solid(c));
  return img;
}

SceneObject& makeQueueSlot(Scene& s, const char* name, Vec2 pos) {
  // A queue slot is a GridCell without a collider: a flying bubble passing the catapult must not
  // be taken back by it.
  SceneObject& o = s.createObject(name);
  o.setPosition(pos);
  o.addComponent<GridCell>();
  return o;
}

void buildLevelErrorScreen(Scene& s, GridBuilder& grid) {
  SceneObject& canvasObj = s.createObject("Canvas");
  canvasObj.addComponent<UIRect>().stretchToParent();
  canvasObj.addComponent<Canvas>().sortingOrder = 10;
  auto& screen = canvasObj.addComponent<LevelOpenFailedScreen>();

  UIRect& panel = placeUI(createUIObject(s, "LevelError", &canvasObj), {0.5f, 0.5f}, {0, 0}, {940, 560});
  auto& bg = panel.object().addComponent<UIImage>();
  bg.color = Color::hex("#FFF4DC");
  bg.cornerRadius = 48;
  bg.borderWidth = 8;
  bg.borderColor = Color::hex("#8A5A2B");

  UIRect& title = placeUI(createUIObject(s, "Title", &panel.object()), {0.5f, 1.f}, {0, -60}, {840, 170});
  auto& titleText = title.object().addComponent<UIText>();
  titleText.text = "This level could not be opened";
  titleText.fontSize = 64;
  titleText.bold = true;
  titleText.wrap = true;
  titleText.shrinkToFit = true;
  titleText.color = Color::hex("#8A5A2B");

  UIRect& why = placeUI(createUIObject(s, "Reason", &panel.object()), {0.5f, 0.f}, {0, 60}, {840, 240});
  auto& whyText = why.object().addComponent<UIText>();
  whyText.fontSize = 40;
  whyText.wrap = true;
  whyText.shrinkToFit = true;
  whyText.color = Color::hex("#5A3A1B");

  panel.object().setActive(false);
  screen.panel = panel.object().handle();
  screen.reason = &whyText;

  // The callback holds a checked reference, so an error reported after the screen component is
  // gone does nothing instead of using a dangling pointer.
  Ref<LevelOpenFailedScreen> screenRef(&screen);
  grid.onLevelUnreadable = [screenRef](const LevelError& e) {
    if (LevelOpenFailedScreen* sc = screenRef.get()) sc->show(e);
  };
}
}  // namespace

ObjectTemplate makeCellTemplate() {
  return ObjectTemplate{"Mesh", [](SceneObject& root) {
                          root.setTag("Mesh");
                          root.setLayer(kGameLayerMesh);
                          auto& box = root.addComponent<BoxCollider2D>();
                          box.isTrigger = true;
                          root.addComponent<GridCell>();
                        }};
}

// The sprite is larger than both triggers. Cell centres in a row are 0.703 apart (7.03 over the
// ten steps between 11 columns), so neighbouring sprites of 0.72 overlap by 0.017, while the
// circles, 0.6 across, stay 0.103 apart and the 0.65 boxes 0.053. A trigger wider than 0.703 would
// overlap the one in the next cell.
ObjectTemplate makeBubbleTemplate() {
  return ObjectTemplate{"ball", [](SceneObject& root) {
                          root.setTag("Ball");
                          root.setLayer(kGameLayerBall);
                          auto& sprite = root.addComponent<SpriteRenderer>();
                          sprite.size = {0.72f, 0.72f};
                          sprite.sortingOrder = 1;
                          auto& circle = root.addComponent<CircleCollider2D>();
                          circle.radius = 0.3f;
                          circle.isTrigger = true;
                          auto& box = root.addComponent<BoxCollider2D>();
                          box.size = {0.65f, 0.65f};
                          box.isTrigger = true;
                          root.addComponent<Ball>();
                        }};
}

void buildGameScene(Scene& s) {
  Engine& engine = s.engine();
  // A failed load is only logged and the scene is still built.
  if (LevelRecord::itemKinds().empty())
    if (auto err = LevelRecord::useAssets(engine.config().assetsDir))
      log::error("game: item table: {}", err->describe());

  // Painted once per run.
  static Texture slotRing;
  if (!slotRing) slotRing = Texture(paintSlotRing(96, Color{1, 1, 1, 0.55f}), "slot-ring");

  auto& camObj = s.createObject("Main Camera");
  camObj.setTag("MainCamera");
  auto& cam = camObj.addComponent<Camera>();
  cam.orthographicSize = gamelayout::kCameraSize;
  cam.backgroundColor = Color::hex("#A8DEFF");
  // With a half height of 7.5 a 9:16 view shows about 4.22 units to each side, more than the 3.875
  // asked for here. The minimum matters for views narrower than 3.875 / 7.5, about 0.517 of their
  // height.
  camObj.addComponent<CameraSize>().minHalfWidth = kGameFieldHalfWidth;

  auto& bg = s.createObject("Background");
  auto& bgSprite = bg.addComponent<SpriteRenderer>();
  int level = std::max(1, engine.prefs().getInt("OpenLevel"));
  bgSprite.sprite = BubbleArt::levelBackground(level);
  // Size and scale multiply: with the scale set below, the picture starts at 1.25 × 8.44 = 10.55
  // wide and 18.75 high, against a 9:16 view of 8.44 by 15.
  bgSprite.size = {kBackdropOverscan, kBackdropOverscan};
  bgSprite.sortingOrder = -100;
  // The scale carries the picture's proportions; the fitter sizes it to the view (and follows resizes).
  bg.setLocalScale({gamelayout::kCameraSize * 2.f * 9.f / 16.f, gamelayout::kCameraSize * 2.f});
  auto& bgFit = bg.addComponent<FitBackdropToCamera>();
  bgFit.scalePerUnit = 1.f;
  bgFit.cover = true;
  s.createObject("AudioManager").addComponent<AudioManager>();

  // The grid: "-Meshes" carries the cells, the bubble container and the top marker, and is what
  // the scroll moves.
  auto& meshes = s.createObject("-Meshes");
  auto& balls = s.createObject("-Ball", &meshes);
  (void)balls;
  SceneObject& top = makeGameWall(s, "TopBorder", {0.f, gamelayout::kTopBorderY}, {2.f * gamelayout::kWallX, 0.3f}, &meshes);

  auto& creator = s.createObject("Creator");
  creator.setPosition(gamelayout::kCreator);
  auto& grid = creator.addComponent<GridBuilder>();
  grid.thePrefab = makeCellTemplate();
  grid.ball_hd = makeBubbleTemplate();
  grid.topBorder = top.handle();

  const float wallHeight = 4.f * gamelayout::kCameraSize;
  makeGameWall(s, "LeftBorder", {-gamelayout::kWallX, 0.f}, {0.3f, wallHeight});
  makeGameWall(s, "RightBorder", {gamelayout::kWallX, 0.f}, {0.3f, wallHeight});
  makeGameWall(s, "GameOverBorder", {0.f, gamelayout::kGameOverY}, {2.f * gamelayout::kWallX, 0.1f});

  // The queue: the catapult pulls from "boxSecond", which pulls from "boxFirst" while the
  // extra-switch boost is on.
  SceneObject& catapult = makeQueueSlot(s, "boxCatapult", gamelayout::kCatapult);
  SceneObject& second = makeQueueSlot(s, "boxSecond", gamelayout::kSecond);
  SceneObject& first = makeQueueSlot(s, "boxFirst", gamelayout::kFirst);
  // The links run one way, from the slot that pulls to the slot it pulls from; "boxFirst" gets
  // none here and ends the chain.
  catapult.getComponent<GridCell>()->boxSecond = second.handle();
  second.getComponent<GridCell>()->boxFirst = first.handle();

  auto& glow = s.createObject("AimBoostEffect", &catapult);
  glow.setLocalPosition({0, 0});
  auto& glowSprite = glow.addComponent<SpriteRenderer>();
  glowSprite.sprite = slotRing;
  glowSprite.size = {1.0f, 1.0f};
  glowSprite.color = Color::hex("#FFE58A");
  glow.setActive(false);
  catapult.getComponent<GridCell>()->aim_boost_effect = glow.handle();

  auto& third = s.createObject("ThirdPlace", &first);
  third.setLocalPosition({0, 0});
  auto& thirdSprite = third.addComponent<SpriteRenderer>();
  thirdSprite.sprite = slotRing;
  thirdSprite.size = {0.8f, 0.8f};
  third.setActive(false);

  // Creates the object "Canvas", which addGameMenus later finds by that name and hangs the popups
  // on. Called after the menus, it would add a second canvas of the same name.
  buildLevelErrorScreen(s, grid);
  addCatcherObjects(s);
  addCatapultObjects(s);
  addControllerObjects(s);
  addEffectObjects(s);
  // Has to follow the calls above, since the controller and the "perfect" banner are looked up
  // among objects that already exist. Whichever is not found is skipped without a message.
  if (auto* controller = s.findObjectOfType<LevelController>(true)) {
    controller->popupScore = effects::scorePopupTemplate();
    controller->fireEffect = effects::fireEffectTemplate();
    if (SceneObject* banner = s.findAny("perfect")) controller->perfect = banner->handle();
  }
  pv::addAimObjects(s);
  addLampObjects(s);
  addBoostObjects(s);
  // Must come after addBoostObjects: the menus look up "Boosts" for the pause screen and the
  // BoostShop for the pictures of the purchase confirmation, and go without them if they are not
  // there yet.
  addGameMenus(s);
  addGameWindows(s);
}

}  // namespace popvale

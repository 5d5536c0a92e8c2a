#include "scenes/scenes.h"

#include "engine/app/engine.h"
#include "engine/app/host.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_draw.h"
#include "map/level_map.h"
#include "scenes/game_scene.h"
#include "scenes/map_scene.h"
#include "scenes/menu_scene.h"
#include "scenes/placeholder_scenes.h"
#include "scenes/riddle_scene.h"
#include "scenes/script_hooks.h"

namespace popvale {

const char* defaultScene() { return "map"; }

void nameGameLayers(pv::PhysicsLayers& layers) {
  layers.setName(8, "Border");
  layers.setName(9, "Ball");
  layers.setName(10, "Mesh");
  layers.setName(13, "FallingBall");
  layers.setName(17, "NewBall");
  // Cut-off bubbles drop straight through the field, the walls, the queue and each other into the
  // catchers (layer 0) at the bottom.
  for (int other : {8, 9, 10, 13, 17}) layers.setCollision(13, other, false);
}

void registerScenes(pv::Engine& e, pv::Host& host) {
  nameGameLayers(e.physicsLayers());

  pv::installUI(e);
  host.sceneRenderer().addPass([](pv::Scene& s, pv::Renderer& r, const pv::OrthoCamera&) { pv::drawUI(s, r, r.outputSize()); });
  host.hooks().referenceToScreen = [&e](pv::Vec2 p) {
    pv::Scene* s = e.activeScene();
    return s ? pv::referenceToScreen(*s, p) : p;
  };
  installScriptHooks(e, host);

  e.registerScene("menu", kSceneMenu, buildMenuScene);
  e.registerScene("game", kSceneGame, buildGameScene);
  e.registerScene("map", kSceneMap, buildMapScene);
  e.registerScene("riddle", kSceneRiddle, buildRiddleScene);
  e.registerScene("Level_1", kSceneVillage, buildVillageScene);
  e.registerScene("Level_Design", kSceneDesign, buildDesignScene);
  e.registerScene("steal", kSceneSteal, buildStealScene);
  e.registerScene("attack", kSceneAttack, buildAttackScene);
  // The map is the one scene that can stand still: then the window waits for input instead of drawing.
  host.isIdle = [&e] { return pv::LevelMap::isIdle(e); };
}

}  // namespace popvale

// Scene data: registers every scene of the game with the engine, by name and build index.
#pragma once

namespace pv {
class Engine;
class Host;
class PhysicsLayers;
}

namespace popvale {

/// Build indices the game loads scenes by.
enum SceneIndex { kSceneMenu = 0, kSceneMap = 1, kSceneGame = 2, kSceneRiddle = 3, kSceneVillage = 4, kSceneDesign = 5,
                  kSceneSteal = 6, kSceneAttack = 7 };

/// Registers the scenes and the game's physics layer names. The host draws them; its hooks are
/// filled in where the game has something to say (level state, dumps, clicks).
void registerScenes(pv::Engine& e, pv::Host& host);

/// The physics layer names the bubble code finds its objects by: 8 "Border", 9 "Ball", 10 "Mesh",
/// 13 "FallingBall", 17 "NewBall".
void nameGameLayers(pv::PhysicsLayers& layers);

/// The scene a run starts in when --scene is not given.
const char* defaultScene();

}  // namespace popvale

// The popups of the "game" scene: the out-of-moves offer, the game-over menu, pause, settings, the
// coin and life shops and the bought-boost confirmation, with the menu manager on "Canvas"; and the
// shared popups the map has too. Call after the level's "Canvas" exists (end of buildGameScene).
#pragma once

namespace pv {
class Scene;
class SceneObject;
}  // namespace pv

namespace popvale {

void addGameMenus(pv::Scene& s);

/// The coin shop, the life shop and the settings popup under `canvas` (all left inactive).
/// `withQuit` adds the "Quit" button to the settings.
void addShopAndSettingsMenus(pv::Scene& s, pv::SceneObject& canvas, bool withQuit);

}  // namespace popvale

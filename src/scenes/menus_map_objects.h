// The popups of the "map" scene: the level-start popup "MenuPlay", the coin and life shops and the
// settings, with the menu manager on the map's "Canvas", and the settings button. Call at the end
// of buildMapScene.
#pragma once

namespace pv {
class Scene;
}

namespace popvale {

void addMapMenus(pv::Scene& s);

}  // namespace popvale

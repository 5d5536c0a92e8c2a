// The title scene "menu": the meadow, floating bubbles, the game's name and the Play button.
#pragma once

namespace pv {
class Scene;
}

namespace popvale {
void buildMenuScene(pv::Scene& s);
}

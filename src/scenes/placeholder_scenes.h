// Scene data of the village "Level_1", the interior design "Level_Design", the steal scene (build
// index 6) and the attack scene (build index 7) while their own features are still being built:
// each shows its painted place with a little motion, a title and a friendly line, the coin counter
// ("Gems"), and the button "GoToMap" that shows the loading overlay and loads "map". The run's
// services and the scene's music come along, so a run may also start in any of them.
#pragma once

namespace pv {
class Scene;
}

namespace popvale {

void buildVillageScene(pv::Scene& s);
void buildDesignScene(pv::Scene& s);
void buildStealScene(pv::Scene& s);
void buildAttackScene(pv::Scene& s);

}  // namespace popvale

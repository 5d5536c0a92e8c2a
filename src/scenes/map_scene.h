// The scene "map": the level map with its markers, the counters of lives, coins and stars at the
// top, the life timer, the economy and the map's music.
#pragma once

namespace pv {
class Scene;
}

namespace popvale {
/// Builds the "map" scene. One marker per level file shipped in the assets' Levels folder.
void buildMapScene(pv::Scene& s);
}  // namespace popvale

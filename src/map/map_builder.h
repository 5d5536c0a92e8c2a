// Builds the level map into a scene: the scrolling camera, the painted land and one marker per
// level, held together by the LevelMap. The map scene's data ("map", scenes/map_scene.cpp) calls
// it and adds the counters, the economy and the music around it.
//
// Layouts are worked out once per level count and shared by every map built in the run.
#pragma once
#include <memory>

namespace pv {

class LevelMap;
class MapLayout;
class Scene;

/// The layout for `levelCount` levels (made on first use, then kept).
std::shared_ptr<const MapLayout> sharedMapLayout(int levelCount);

/// Adds "Main Camera" (a Camera and a MapCamera), "Landscape" and "LevelMap" with "Marker1" …
/// "Marker<levelCount>" below its "Markers" object. Call while the scene's data is being built.
LevelMap& buildLevelMap(Scene& scene, int levelCount);

}  // namespace pv

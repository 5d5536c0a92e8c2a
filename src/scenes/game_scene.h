// The scene data of "game", a bubble level: the camera, the background, the grid builder "Creator"
// with its containers "-Meshes" and "-Ball" and the top marker "TopBorder", the walls, the three
// queue slots, and the screen shown when the level cannot be opened.
//
// Layout (world units): the camera shows 15 units of height around the origin (portrait: about 8.4
// wide), the 11 columns are centred on x = 0, row 0 starts at y = kGridTop and the catapult sits at
// the bottom. The templates are public so that tests and tools build exactly what the scene builds.
#pragma once
#include "engine/core/vec2.h"
#include "engine/scene/object_template.h"

namespace pv {
class Scene;
}

namespace popvale {

namespace gamelayout {
constexpr float kCameraSize = 7.5f;               // half the visible height
constexpr pv::Vec2 kCreator{-3.515f, 5.7f};       // centre of cell (0, 0): the field centred on x = 0
constexpr float kTopBorderY = 6.2f;               // just above row 0
constexpr float kWallX = 4.0f;                    // side walls' centres; their inner faces at ±3.85
constexpr float kGameOverY = -3.4f;
constexpr pv::Vec2 kCatapult{0.f, -5.6f};
constexpr pv::Vec2 kSecond{-1.6f, -6.1f};
constexpr pv::Vec2 kFirst{-2.4f, -6.3f};
}  // namespace gamelayout

/// Builds the "game" scene. Reads the item table once per run if none is loaded yet.
void buildGameScene(pv::Scene& s);

/// The grid cell: a GridCell and a trigger box on layer 10 ("Mesh"); the builder gives it its size.
pv::ObjectTemplate makeCellTemplate();
/// The bubble: a Ball, its sprite, a trigger circle and a trigger box, tagged "Ball", on layer 9.
pv::ObjectTemplate makeBubbleTemplate();

}  // namespace popvale

// What the widget layer shows, read back as data: the texts a player can see, and where a finger
// would press to reach a control. For the automation script's dumps and clicks, and for tests that
// check what is on screen without reading pixels.
//
// Screen points are output pixels (origin top-left, y down) for the engine's current screen size.
// Main thread only; every call walks the widget trees afresh.
#pragma once
#include <string>
#include <vector>

#include "engine/core/vec2.h"

namespace pv {

class Scene;
class SceneObject;

/// The names from the object's root down to it, joined by '/' ("Canvas/MenuPlay/Panel/Play").
std::string objectPath(const SceneObject& object);

/// A text on screen: the path of the object showing it and the text as drawn.
struct VisibleLabel {
  std::string path;
  std::string text;
};

/// Every non-empty text the canvases would draw this frame, in drawing order: the object is active,
/// the text's colour and every group above it let it show, its rect has a size and a scale, and some
/// of it lies on screen. An input field counts with the text typed into it (not its placeholder).
/// Namesakes along one path are told apart by "#2", "#3", … after the later ones.
std::vector<VisibleLabel> uiVisibleLabels(Scene& scene);

/// Where a tap on the object lands: the centre of the part of its rect that is on screen (widgets),
/// or its collider's centre through the main camera (world clickables). False when no part of it is
/// on screen, or when it has neither a widget rect nor a collider; `why` then says which.
bool tapPointOf(SceneObject& object, Vec2& screen, std::string& why);

}  // namespace pv

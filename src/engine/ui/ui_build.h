// Small helpers for scene data that builds widgets in code.
#pragma once
#include <string>

#include "engine/core/vec2.h"

namespace pv {

class Scene;
class SceneObject;
class UIRect;

/// A new object with a UIRect under `parent` (nullptr: a root).
UIRect& createUIObject(Scene& scene, std::string name, SceneObject* parent);
/// A rect anchored at `anchor` (its pivot there too), offset by `position`, `size` reference pixels.
UIRect& placeUI(UIRect& r, Vec2 anchor, Vec2 position, Vec2 size);
/// The object's UIRect, added if missing.
UIRect& uiRectOf(SceneObject& o);

}  // namespace pv

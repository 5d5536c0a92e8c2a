// Walking a canvas' widget tree with the geometry, alpha, tint and interactivity of every node.
// Shared by layout queries, drawing and hit tests; not for game code.
#pragma once
#include "engine/core/color.h"
#include "engine/ui/ui_rect.h"

namespace pv {

class Canvas;
class CanvasGroup;
class UIGraphic;
class UIInputField;
class UISelectable;

/// The widget components of one object, found in one pass over its components.
struct UIParts {
  static constexpr int kMaxGraphics = 4;
  UIRect* rect = nullptr;
  CanvasGroup* group = nullptr;  // enabled groups only
  UISelectable* selectable = nullptr;  // enabled selectables only
  UIInputField* input = nullptr;
  Canvas* canvas = nullptr;
  UIGraphic* graphics[kMaxGraphics] = {};
  int graphicCount = 0;
  bool raycastable = false;  // an enabled raycast-target graphic, or a selectable with no graphic
};
UIParts uiPartsOf(const SceneObject& o);

struct UINode {
  SceneObject* obj = nullptr;
  UIGeometry geo;
  float alpha = 1.f;
  bool interactable = true;    // no CanvasGroup above says otherwise
  bool blocksRaycasts = true;
  Color tint = Color::white();  // selectable state tints on the way down
  bool degenerate = false;      // zero scale: neither it nor its children can show
};

/// The node of a root canvas (nullptr: a default canvas covering the output).
UINode uiRootNode(Canvas* canvas, SceneObject* obj, const UIParts& parts, PixelSize out);
/// A child's node. `visual` applies the press squash and state tints (drawing), else not (hit tests).
UINode uiChildNode(const UINode& parent, SceneObject& child, const UIParts& parts, bool visual);
/// Whether a screen point lies in the node's rect.
bool uiNodeContains(const UINode& n, Vec2 screen);
/// The rect placed in its parent's layout rect: the rect and its pivot point (layout space, y down).
void uiPlace(const Rect& parent, const UIRect& r, Rect& out, Vec2& pivot);

/// The topmost raycast target at a screen point over every visible canvas, or nullptr.
SceneObject* uiRaycast(Scene& scene, Vec2 screen, PixelSize out);

}  // namespace pv

// UIRect: where a widget sits, relative to its parent's rectangle (a rect-transform).
//
// Conventions follow the usual rect-transform: anchors and pivot are fractions of the parent's rect
// with (0, 0) at the bottom-left and (1, 1) at the top-right; anchoredPosition and sizeDelta are in
// reference pixels with y pointing up. The rect's size is the anchors' span of the parent plus
// sizeDelta; anchoredPosition moves the pivot away from the anchors' reference point (the anchors
// box interpolated at the pivot). So anchors (0,0)-(1,1) with sizeDelta 0 fill the parent, and anchors
// (1,1) with pivot (1,1) and anchoredPosition (-40, -40) put the rect's top-right corner 40 px in from
// the parent's top-right corner.
//
// The object's localScale and localRotation (degrees, counter-clockwise) apply about the pivot, and
// through it to every child, so a scale tween on a popup's root pops the whole popup in. The object's
// localPosition is not used by the layout.
//
// Screen results are output pixels with the origin at the top-left and y down, as Input reports
// pointer positions. They use the engine's screen size unless an output size is given. An object
// without a UIRect inside a canvas fills its parent (as a stretched rect with sizeDelta 0 would).
// Allowed from the main thread at any time; the results are computed on each call.
#pragma once
#include <array>

#include "engine/core/vec2.h"
#include "engine/object/component.h"
#include "engine/object/transform.h"
#include "engine/render/renderer.h"

namespace pv {

class Canvas;

/// A widget's place on screen, as computed through its parents.
struct UIGeometry {
  Rect layout;         // reference pixels, y down, origin at the canvas' top-left; before any scale
  Vec2 pivot;          // the pivot point in the same space
  Affine toScreen;     // layout space → output pixels, with every scale and rotation on the way
  float canvasScale = 1.f;  // output pixels per reference pixel
  bool valid = false;  // false for a zero-size or degenerate (zero-scale) rect
};

class UIRect : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0.f, 0.f};  // reference pixels, y up
  Vec2 sizeDelta{100.f, 100.f};     // reference pixels

  void setAnchoredPosition(Vec2 p) { anchoredPosition = p; }
  void setAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
  }
  /// Makes the rect `size` reference pixels large whatever the anchors (sets sizeDelta from the
  /// parent's current size).
  void setSize(Vec2 size);
  /// Fills the parent: anchors (0,0)-(1,1), no offset, sizeDelta (0, 0).
  void stretchToParent();

  /// The rect before any scale, in reference pixels: x, y its top-left in the canvas (y down).
  Rect layoutRect() const;
  Vec2 size() const;
  UIGeometry geometry() const;
  UIGeometry geometry(PixelSize output) const;

  /// Bounding box of the rect on screen, output pixels.
  Rect screenRect() const;
  Rect screenRect(PixelSize output) const;
  /// The four corners on screen (output pixels): bottom-left, top-left, top-right, bottom-right.
  std::array<Vec2, 4> worldCorners() const;
  std::array<Vec2, 4> worldCorners(PixelSize output) const;
  /// True when the screen point lies inside the (scaled, rotated) rect.
  bool contains(Vec2 screenPoint) const;
  bool contains(Vec2 screenPoint, PixelSize output) const;
  /// Where a screen point falls in the rect: (0, 0) bottom-left, (1, 1) top-right; outside the rect
  /// the values leave 0..1. (0.5, 0.5) for a degenerate rect.
  Vec2 screenToNormalized(Vec2 screenPoint) const;
  /// Moves the rect (through anchoredPosition) so that its pivot lands on a screen point; for
  /// example a score popup at a world object's screen position.
  void setScreenPosition(Vec2 screenPoint);

  /// The root canvas this rect belongs to, or nullptr.
  Canvas* canvas() const;
};

/// Geometry of any object inside a canvas (objects without a UIRect fill their parent).
UIGeometry uiGeometryOf(const SceneObject& o, PixelSize output);

}  // namespace pv

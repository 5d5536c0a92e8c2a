// Canvas: the root of a tree of widgets drawn in screen space, above the world sprites.
//
// Widgets are laid out in reference pixels (1080×1920 by default) and the whole canvas is scaled to
// the output as a "match width or height" canvas scaler does: the scale is the geometric blend
// 2^lerp(log2(outW / refW), log2(outH / refH), match), so `match` 0 fits the width, 1 the height.
// The canvas then covers the whole output and measures output / scale reference pixels; a wide window
// gives a wider canvas, never a cropped one.
//
// Canvases draw in ascending `sortingOrder`, ties in creation order; a canvas is visible while the
// component is enabled and its object active. A Canvas below another Canvas is an ordinary container
// of its parent's tree (it takes no part in the ordering of canvases).
#pragma once
#include <vector>

#include "engine/core/vec2.h"
#include "engine/object/component.h"
#include "engine/render/renderer.h"

namespace pv {

class Canvas : public Component {
 public:
  static constexpr Vec2 kReferenceResolution{1080.f, 1920.f};
  static constexpr float kDefaultMatch = 0.5f;

  Vec2 referenceResolution = kReferenceResolution;
  float match = kDefaultMatch;  // 0 = match width, 1 = match height
  int sortingOrder = 0;

  /// Output pixels per reference pixel for an output of `out` pixels (1 for an empty output).
  float scaleFor(PixelSize out) const { return scaleFor(out, referenceResolution, match); }
  static float scaleFor(PixelSize out, Vec2 reference, float match);
  /// The canvas size in reference pixels for an output of `out` pixels.
  Vec2 sizeFor(PixelSize out) const;

  /// True when no enabled Canvas sits above this one: it draws as a canvas of its own.
  bool isRootCanvas() const;

 protected:
  void onEnable() override;
  void onDisable() override;
};

/// Enabled canvases of a scene, kept by the components themselves (see uiCanvasesInDrawOrder).
struct CanvasList {
  std::vector<Ref<Canvas>> items;
};

/// Root canvases that are visible, in drawing order (lowest sortingOrder first, then creation order).
std::vector<Canvas*> uiCanvasesInDrawOrder(Scene& s);
/// Registers canvases whose enable hook ran in another scene (objects that survived a scene load).
/// installUI calls it after every load.
void uiRescanCanvases(Scene& s);

/// The output size as a PixelSize (the engine's screen size is a Vec2).
PixelSize toPixelSize(Vec2 size);

}  // namespace pv

// Orthographic camera as a value: converts between world units (y up) and output pixels (origin
// top-left, y down).
//
// `orthoSize` is half the visible world height, as the engine's camera component gives it; the
// visible width follows from the output's aspect. Pixel coordinates are continuous: (0, 0) is the
// top-left corner of the top-left pixel and the output's centre maps to `center`.
#pragma once
#include "engine/core/vec2.h"
#include "engine/render/pixel_size.h"

namespace pv {

struct OrthoCamera {
  Vec2 center;               // world units
  float orthoSize = 5.f;     // world units from the centre to the top edge
  PixelSize output{1080, 1920};

  /// Pixels per world unit (0 for a degenerate camera).
  float pixelsPerUnit() const;
  Vec2 worldToScreen(Vec2 world) const;
  Vec2 screenToWorld(Vec2 screen) const;
  /// World rectangle the output shows (x, y: lower-left corner).
  Rect visibleWorldRect() const;
  /// Output rectangle (top-left origin) covering a world rectangle given by its lower-left corner.
  Rect worldRectToScreen(const Rect& world) const;
};

}  // namespace pv

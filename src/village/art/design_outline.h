// Tap outlines: the shape of a picture's visible part, traced from its alpha, so that a tap on a
// design piece hits it where it is drawn and misses on its transparent corners and its faint floor
// shadow; and the centre of the outline's bounds, where the hand pointer goes (plus the piece's
// offset).
//
// Coordinates are the picture's pixels, x right and y down, (0, 0) its top-left corner. A pixel
// counts as visible when its alpha is at least the threshold. The outline follows the visible
// pixels' edges on a grid of at most `kTapOutlineGrid` cells along the longer side (so a big
// picture traces as fast as a small one, within a cell of the true edge), simplified within the
// tolerance. Outer edges only: a hole inside a piece (between a chair's rungs) counts as the piece,
// which makes taps more forgiving; separate parts (two curtain panels) are separate contours, and
// specks smaller than a few cells are dropped. Plain values; tracing runs on any thread.
#pragma once
#include <vector>

#include "engine/core/vec2.h"
#include "engine/render/image.h"

namespace pv::villageart {

constexpr int kTapOutlineGrid = 256;

struct TapOutline {
  int width = 0, height = 0;                // the picture traced
  std::vector<std::vector<Vec2>> contours;  // closed polygons (the last point joins the first), clockwise on screen
  Rect bounds;                              // of every contour point; empty (0×0) when nothing is visible

  bool empty() const { return contours.empty(); }
  /// Middle of the bounds: x and y each halfway between their smallest and largest value.
  Vec2 centre() const { return bounds.center(); }
  /// Whether picture pixel point `p` is inside one of the contours.
  bool contains(Vec2 p) const;
  /// Convex polygons of at most `maxPoints` points (3 or more) that together cover exactly the
  /// contours: for polygon colliders, which take convex shapes of up to 8 points.
  std::vector<std::vector<Vec2>> convexParts(int maxPoints = 8) const;
  /// A picture point in the sprite's own frame: centred on the picture, `pixelsPerUnit` pixels to
  /// a unit, y up.
  Vec2 toLocal(Vec2 p, float pixelsPerUnit) const;
};

/// Traces the visible part of `img` (alpha ≥ `alphaThreshold` × 255, the threshold in 0..1), its
/// contours simplified to within `tolerance` pixels. An empty picture gives an empty outline.
TapOutline traceTapOutline(const Image& img, float alphaThreshold = 0.5f, float tolerance = 1.5f);

}  // namespace pv::villageart

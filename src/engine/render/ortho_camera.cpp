/*
 * Maps between world units and output pixels with one scale for both axes, taken from the output
 * height: 1920 pixels at orthoSize 5 give 192 pixels per unit. The y axis is flipped in each
 * direction.
 */
#include "engine/render/ortho_camera.h"

#include <cmath>

namespace pv {

float OrthoCamera::pixelsPerUnit() const {
  // The negated test also catches a NaN orthoSize.
  if (!(orthoSize > 0.f) || output.h <= 0) return 0.f;
  return float(output.h) / (2.f * orthoSize);
}

Vec2 OrthoCamera::worldToScreen(Vec2 w) const {
  float ppu = pixelsPerUnit();
  return {float(output.w) * 0.5f + (w.x - center.x) * ppu, float(output.h) * 0.5f - (w.y - center.y) * ppu};
}

Vec2 OrthoCamera::screenToWorld(Vec2 s) const {
  float ppu = pixelsPerUnit();
  if (ppu == 0.f) return center;
  return {center.x + (s.x - float(output.w) * 0.5f) / ppu, center.y - (s.y - float(output.h) * 0.5f) / ppu};
}

Rect OrthoCamera::visibleWorldRect() const {
  float ppu = pixelsPerUnit();
  if (ppu == 0.f) return {center.x, center.y, 0.f, 0.f};
  float hw = float(output.w) * 0.5f / ppu, hh = float(output.h) * 0.5f / ppu;
  return {center.x - hw, center.y - hh, 2.f * hw, 2.f * hh};
}

Rect OrthoCamera::worldRectToScreen(const Rect& world) const {
  // With y pointing up, the rectangle's top edge is at y + h.
  Vec2 topLeft = worldToScreen({world.x, world.y + world.h});
  float ppu = pixelsPerUnit();
  return {topLeft.x, topLeft.y, world.w * ppu, world.h * ppu};
}

}  // namespace pv

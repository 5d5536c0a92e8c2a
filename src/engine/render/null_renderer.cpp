/*
 * Starts each frame with zeroed counters and a new clear colour, and counts text without drawing.
 */
#include "engine/render/null_renderer.h"

namespace pv {

void NullRenderer::beginFrame(Color clear) {
  stats_ = {};
  clear_ = clear;
}

Rect NullRenderer::drawText(std::string_view, const TextStyle&, const Rect& box, const TextPlacement&) {
  ++stats_.texts;
  return {box.x, box.y, 0.f, 0.f};
}

}  // namespace pv

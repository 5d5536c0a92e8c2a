// Drawing the canvases, and converting between reference pixels and the output.
#pragma once
#include "engine/core/vec2.h"
#include "engine/render/renderer.h"

namespace pv {

class Scene;

/// Draws every visible canvas of the scene into the renderer, in order (call it after the world's
/// sprites, inside the renderer's frame). `output` is the size the frame is drawn at.
void drawUI(Scene& scene, Renderer& renderer, PixelSize output);

/// A point in reference pixels (1080×1920, origin top-left, y down) to output pixels, for scripts:
/// the reference frame is scaled as the first canvas scales (or as a default canvas would) and
/// centred on the output.
Vec2 referenceToScreen(Scene& scene, Vec2 refPx);
Vec2 screenToReference(Scene& scene, Vec2 screen);

}  // namespace pv

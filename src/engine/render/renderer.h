// The drawing interface the engine renders a frame through, with three backends: an SDL window
// (window_renderer.h), an offscreen software surface for headless frames and screenshots
// (offscreen_renderer.h) and a renderer that draws nothing (null_renderer.h).
//
// Coordinates are output pixels, origin at the top-left, y down. A frame is beginFrame(), any
// number of draws, endFrame(); draws outside a frame are allowed but may be cleared by the next
// beginFrame(). SDL draws lazily, so the cost of a frame shows up in endFrame() (or readPixels()).
// Main thread only.
#pragma once
#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/vec2.h"
#include "engine/render/image.h"
#include "engine/render/pixel_size.h"
#include "engine/render/text_style.h"
#include "engine/render/texture.h"

namespace pv {

class TextCache;

struct DrawParams {
  float angleDeg = 0.f;         // clockwise on screen, about the pivot
  std::optional<Vec2> pivot;    // pixels from the destination's top-left; default its centre
  Color tint = Color::white();  // multiplies the texture's colour and alpha
  bool flipX = false, flipY = false;
  std::optional<Rect> src;      // texture pixels from its top-left; default the whole texture
};

/// Where drawText puts a text inside its box. Horizontal placement follows the style's alignment.
struct TextPlacement {
  VAlign valign = VAlign::Middle;
  bool wrap = false;         // wrap lines to the box width (overrides the style's wrap width)
  bool shrinkToFit = false;  // lower the size until the text fits the box
  float minSize = 8.f;       // smallest size shrinking may reach
  Color tint = Color::white();
};

/// Draw calls since the last beginFrame().
struct FrameStats {
  int textures = 0, rects = 0, lines = 0, texts = 0;
};

class Renderer {
 public:
  enum class Kind { Window, Offscreen, Null };

  Renderer();
  virtual ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  virtual Kind kind() const = 0;

  /// Starts a frame: clears the whole output to `clear` and removes any clip.
  virtual void beginFrame(Color clear) = 0;
  /// Draws a texture stretched to `dst`; an empty texture draws nothing.
  virtual void drawTexture(const Texture& tex, const Rect& dst, const DrawParams& params = {}) = 0;
  /// Solid rectangle, alpha-blended.
  virtual void fillRect(const Rect& r, Color c) = 0;
  /// Line from `a` to `b`; widths over one pixel are drawn as a quad.
  virtual void drawLine(Vec2 a, Vec2 b, Color c, float width = 1.f) = 0;
  /// Limits later drawing to `r` (rounded to whole pixels) until clearClip() or the next frame.
  virtual void setClip(const Rect& r) = 0;
  virtual void clearClip() = 0;
  /// Draws `text` inside `box` and returns the rectangle it covers (pixels, top-left origin).
  /// Text textures come from this renderer's text cache and are drawn unscaled, at whole pixels.
  virtual Rect drawText(std::string_view text, const TextStyle& style, const Rect& box, const TextPlacement& place = {});
  /// Ends the frame: a window presents it; the offscreen surface holds it for readPixels().
  virtual void endFrame() = 0;

  virtual PixelSize outputSize() const = 0;
  /// What has been drawn so far (RGBA). Offscreen: any time. Window: call it before endFrame(),
  /// since after presenting the back buffer may be undefined on accelerated drivers.
  virtual Image readPixels() = 0;

  /// The cache drawText uses; created with the default font on first use. Renderers may share one.
  TextCache& textCache();
  void setTextCache(std::shared_ptr<TextCache> cache);

  const FrameStats& stats() const { return stats_; }

 protected:
  FrameStats stats_;

 private:
  std::shared_ptr<TextCache> text_;
};

}  // namespace pv

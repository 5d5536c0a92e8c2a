// Renderer that draws nothing, for headless runs that need no pixels. It still counts draw calls
// (stats()) and reports an output size, so cameras and layout work as in a real frame.
#pragma once
#include "engine/render/renderer.h"

namespace pv {

class NullRenderer : public Renderer {
 public:
  explicit NullRenderer(PixelSize size = {1080, 1920}) : size_(size) {}

  Kind kind() const override { return Kind::Null; }
  void beginFrame(Color clear) override;
  void drawTexture(const Texture&, const Rect&, const DrawParams& = {}) override { ++stats_.textures; }
  void fillRect(const Rect&, Color) override { ++stats_.rects; }
  void drawLine(Vec2, Vec2, Color, float = 1.f) override { ++stats_.lines; }
  void setClip(const Rect&) override {}
  void clearClip() override {}
  /// Renders nothing: returns an empty rectangle at the box's corner.
  Rect drawText(std::string_view text, const TextStyle& style, const Rect& box, const TextPlacement& place = {}) override;
  void endFrame() override {}
  PixelSize outputSize() const override { return size_; }
  void setOutputSize(PixelSize size) { size_ = size; }
  /// An image of the output size in the last clear colour.
  Image readPixels() override { return Image(size_.w, size_.h, clear_); }

 private:
  PixelSize size_;
  Color clear_ = Color::clear();
};

}  // namespace pv

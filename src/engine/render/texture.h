// Texture: a shared handle to an Image, plus the GPU copies that renderers make of it on demand.
//
// Copies of a Texture share one image. Each renderer that draws it creates its own GPU texture the
// first time (a window and an offscreen screenshot renderer may both draw it in one run); changing
// the image with `setImage` makes every renderer upload it again at its next draw. The pixels stay
// on the CPU for lookups such as `sample`. Main thread only, like all SDL rendering.
#pragma once
#include <memory>
#include <string>

#include "engine/render/image.h"

struct SDL_Texture;

namespace pv {

namespace detail {
struct GpuContext;
struct TextureState;
}  // namespace detail

class Texture {
 public:
  Texture() = default;  // empty: draws nothing, samples transparent
  explicit Texture(Image image, std::string name = {});

  /// Image file (PNG, or SVG at its own size). Empty texture on failure, with `error` set.
  static Texture load(const std::string& path, std::string* error = nullptr);
  /// SVG rasterised at a pixel size (see Image::loadSvg). Empty texture on failure.
  static Texture loadSvg(const std::string& path, int w, int h = 0, std::string* error = nullptr);

  explicit operator bool() const;
  int width() const;
  int height() const;
  const std::string& name() const;
  /// The CPU pixels; an empty image for an empty texture.
  const Image& image() const;
  Color sample(float u, float v) const { return image().sample(u, v); }

  /// Replaces the pixels seen through every copy of this handle.
  void setImage(Image image);
  /// Bilinear filtering when scaled or rotated (default) or nearest pixel.
  void setSmooth(bool smooth);

  /// Same underlying texture.
  bool operator==(const Texture& o) const { return s_ == o.s_; }

  /// The GPU texture for a renderer context, created or refreshed as needed; nullptr if the texture
  /// is empty or SDL refuses. For render backends only.
  SDL_Texture* gpuFor(const std::shared_ptr<detail::GpuContext>& ctx) const;

 private:
  std::shared_ptr<detail::TextureState> s_;
};

}  // namespace pv

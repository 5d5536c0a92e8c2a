// Renderer on an in-memory SDL surface with SDL's software renderer: needs no display, gives
// pixel-exact frames. Used headless and for screenshots (also beside a window).
#pragma once
#include <memory>
#include <string>

#include "engine/render/sdl_renderer.h"

namespace pv {

class OffscreenRenderer : public SdlRenderer {
 public:
  /// nullptr (with `error`) if SDL cannot make the surface or renderer.
  static std::unique_ptr<OffscreenRenderer> create(PixelSize size = {1080, 1920}, std::string* error = nullptr);
  ~OffscreenRenderer() override;

  Kind kind() const override { return Kind::Offscreen; }
  /// Finishes all queued drawing onto the surface.
  void endFrame() override;
  /// Replaces the surface; its content is lost. False if SDL refuses (the old surface stays).
  bool resize(PixelSize size, std::string* error = nullptr);

 private:
  OffscreenRenderer() = default;
  bool build(PixelSize size, std::string* error);

  SDL_Surface* surface_ = nullptr;
};

}  // namespace pv

// Drawing on an SDL_Renderer: the part shared by the window and offscreen backends.
//
// A backend creates its SDL_Renderer, hands it over with `attach`, and calls `detach` in its own
// destructor before freeing the window or surface the renderer draws on.
#pragma once
#include <SDL.h>

#include <memory>

#include "engine/render/gpu_context.h"
#include "engine/render/renderer.h"

namespace pv {

class SdlRenderer : public Renderer {
 public:
  ~SdlRenderer() override;

  void beginFrame(Color clear) override;
  void drawTexture(const Texture& tex, const Rect& dst, const DrawParams& params = {}) override;
  void fillRect(const Rect& r, Color c) override;
  void drawLine(Vec2 a, Vec2 b, Color c, float width = 1.f) override;
  void setClip(const Rect& r) override;
  void clearClip() override;
  PixelSize outputSize() const override;
  Image readPixels() override;

  /// The SDL renderer, for engine code that needs it (never game code); nullptr once detached.
  SDL_Renderer* sdlRenderer() const { return ctx_ ? ctx_->renderer : nullptr; }
  /// Context textures use to find their GPU copy for this renderer.
  const std::shared_ptr<detail::GpuContext>& gpuContext() const { return ctx_; }

 protected:
  SdlRenderer() = default;
  /// Takes ownership of `r`.
  void attach(SDL_Renderer* r);
  /// Destroys the SDL renderer (and with it every GPU texture made for it).
  void detach();

 private:
  std::shared_ptr<detail::GpuContext> ctx_;
};

}  // namespace pv

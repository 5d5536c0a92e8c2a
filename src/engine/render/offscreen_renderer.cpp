/*
 * Owns an in-memory surface and the software renderer that draws into it. create() and resize()
 * both go through build(), which hands the finished renderer to the base class with attach().
 * Drawing may be queued, so endFrame() has to run before the surface holds the whole frame.
 */
#include "engine/render/offscreen_renderer.h"

#include <algorithm>

namespace pv {

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::create(PixelSize size, std::string* error) {
  std::unique_ptr<OffscreenRenderer> r(new OffscreenRenderer());
  if (!r->build(size, error)) return nullptr;
  return r;
}

OffscreenRenderer::~OffscreenRenderer() {
  // Let go of the renderer before freeing the surface it draws into.
  detach();
  if (surface_) SDL_FreeSurface(surface_);
}

bool OffscreenRenderer::build(PixelSize size, std::string* error) {
  auto fail = [&](const char* what) {
    if (error) *error = std::string(what) + ": " + SDL_GetError();
    return false;
  };
  if (size.w <= 0 || size.h <= 0 || size.w > Image::kMaxSide || size.h > Image::kMaxSide) {
    if (error) *error = "bad offscreen size " + std::to_string(size.w) + "x" + std::to_string(size.h);
    return false;
  }
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size.w, size.h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return fail("cannot create the offscreen surface");
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
  if (!r) {
    SDL_FreeSurface(s);
    return fail("cannot create the software renderer");
  }
  // The old pair is released once both replacements exist, so a failure above leaves the current
  // surface usable.
  detach();
  if (surface_) SDL_FreeSurface(surface_);
  surface_ = s;
  attach(r);
  return true;
}

void OffscreenRenderer::endFrame() {
  if (SDL_Renderer* r = sdlRenderer()) SDL_RenderFlush(r);
}

bool OffscreenRenderer::resize(PixelSize size, std::string* error) {
  PixelSize cur = outputSize();
  if (cur == size) return true;
  return build(size, error);
}

}  // namespace pv

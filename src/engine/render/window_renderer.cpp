/*
 * Opens an SDL window with a renderer and closes both in the reverse order. Creation records each
 * step in the object as it succeeds, so a failure part way returns nullptr and the destructor
 * undoes just what was done. The remaining methods pass requests on to SDL and cope with a missing
 * window or renderer.
 */
#include "engine/render/window_renderer.h"

#include <cstring>

#include "engine/core/log.h"

namespace pv {
namespace {

// An unset hint counts as "not off", so acceleration is then tried.
bool acceleratedFramebufferOff() {
  const char* v = SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
  if (!v) return false;
  return std::strcmp(v, "0") == 0 || SDL_strcasecmp(v, "false") == 0 || SDL_strcasecmp(v, "software") == 0;
}

}  // namespace

std::unique_ptr<WindowRenderer> WindowRenderer::create(const WindowOptions& o, std::string* error) {
  auto fail = [&](const std::string& what) -> std::unique_ptr<WindowRenderer> {
    if (error) *error = what;
    return nullptr;
  };
  // Plain `new` because the constructor is private, out of make_unique's reach.
  std::unique_ptr<WindowRenderer> w(new WindowRenderer());
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail(std::string("cannot start video: ") + SDL_GetError());
  // SDL counts subsystem starts, so the destructor may quit video only if this start succeeded.
  w->videoStarted_ = true;

  // Each side falls back separately: 800 by 0 opens as 800 by 960.
  PixelSize size{o.size.w > 0 ? o.size.w : 540, o.size.h > 0 ? o.size.h : 960};
  Uint32 flags = SDL_WINDOW_SHOWN;
  if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  w->window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w, size.h, flags);
  if (!w->window_) return fail(std::string("cannot open the window: ") + SDL_GetError());

  bool wantSoftware = o.software || acceleratedFramebufferOff();
  Uint32 rflags = wantSoftware ? SDL_RENDERER_SOFTWARE : 0;
  if (o.vsync && !wantSoftware) rflags |= SDL_RENDERER_PRESENTVSYNC;
  SDL_Renderer* r = SDL_CreateRenderer(w->window_, -1, rflags);
  if (!r && !wantSoftware) {
    log::warn("no accelerated renderer ({}); using the software renderer", SDL_GetError());
    // The fallback asks for the software renderer alone, so a vsync request is dropped.
    r = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!r) return fail(std::string("cannot create a renderer for the window: ") + SDL_GetError());
  SDL_RendererInfo info;
  // SDL is asked what it chose, because without the software flag it may still pick that renderer.
  w->software_ = SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  w->attach(r);
  return w;
}

WindowRenderer::~WindowRenderer() {
  // The renderer must go while its window still exists; the base destructor runs only after this
  // body, which would be too late.
  detach();
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void WindowRenderer::endFrame() {
  if (SDL_Renderer* r = sdlRenderer()) SDL_RenderPresent(r);
}

void WindowRenderer::setTitle(const std::string& title) {
  if (window_) SDL_SetWindowTitle(window_, title.c_str());
}

bool WindowRenderer::setFullscreen(bool on) {
  if (!window_) return false;
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    log::warn("cannot {} fullscreen: {}", on ? "enter" : "leave", SDL_GetError());
    return false;
  }
  return true;
}

bool WindowRenderer::fullscreen() const {
  return window_ && (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP));
}

PixelSize WindowRenderer::windowSize() const {
  PixelSize s;
  if (window_) SDL_GetWindowSize(window_, &s.w, &s.h);
  return s;
}

std::string WindowRenderer::rendererName() const {
  SDL_RendererInfo info;
  if (sdlRenderer() && SDL_GetRendererInfo(sdlRenderer(), &info) == 0 && info.name) return info.name;
  return {};
}

}  // namespace pv

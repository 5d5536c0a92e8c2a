// Link between textures and the SDL renderer that draws them. Internal to the render backends.
//
// Each SDL-backed renderer owns one context through a shared_ptr; textures keep weak references to
// it beside their SDL_Texture. When a renderer goes away its SDL textures die with its SDL_Renderer,
// and the expired weak reference tells each texture not to free them a second time.
#pragma once
#include <SDL.h>

#include <cstdint>

namespace pv::detail {

struct GpuContext {
  SDL_Renderer* renderer = nullptr;
  uint32_t textureFormat = SDL_PIXELFORMAT_ARGB8888;  // the renderer's preferred format with alpha
  uint64_t id = 0;                                    // unique per context within the process
};

}  // namespace pv::detail

// Renderer for a desktop (later Android) SDL window.
//
// Uses SDL's default renderer, or the software one when SDL_FRAMEBUFFER_ACCELERATION is "0" (under
// Xvfb that avoids presenting through llvmpipe OpenGL). Window resizes are picked up by SDL while
// the engine pumps events: outputSize() always reports the current drawable size.
#pragma once
#include <memory>
#include <string>

#include "engine/render/sdl_renderer.h"

namespace pv {

struct WindowOptions {
  std::string title = "Popvale";
  PixelSize size{540, 960};
  bool resizable = true;
  bool fullscreen = false;  // desktop fullscreen
  bool vsync = false;
  bool software = false;  // force the software renderer
};

class WindowRenderer : public SdlRenderer {
 public:
  /// Opens the window. nullptr (with `error`) if there is no usable video driver or renderer.
  static std::unique_ptr<WindowRenderer> create(const WindowOptions& options = {}, std::string* error = nullptr);
  ~WindowRenderer() override;

  Kind kind() const override { return Kind::Window; }
  /// Presents the frame.
  void endFrame() override;

  void setTitle(const std::string& title);
  bool setFullscreen(bool on);
  bool fullscreen() const;
  /// Window size in screen coordinates (input events use these); may differ from outputSize().
  PixelSize windowSize() const;
  /// True when the renderer in use is SDL's software renderer.
  bool isSoftware() const { return software_; }
  /// Name SDL gives the renderer in use ("software", "opengl", ...).
  std::string rendererName() const;

  SDL_Window* sdlWindow() const { return window_; }
  uint32_t windowId() const { return window_ ? SDL_GetWindowID(window_) : 0; }

 private:
  WindowRenderer() = default;

  SDL_Window* window_ = nullptr;
  bool videoStarted_ = false;
  bool software_ = false;
};

}  // namespace pv

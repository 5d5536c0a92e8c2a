// Host: runs an Engine as a program: window or headless, audio device, the trace, the automation
// script, frame limits, screenshots, and the main loop with frame pacing.
//
// Ownership: the host owns the renderer(s), the trace and the script runner; the engine stays the
// caller's. Create it after the engine, call init() once, then run(). Main thread only.
#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/script.h"
#include "engine/app/trace.h"
#include "engine/components/scene_renderer.h"

namespace pv {

class Engine;
class Renderer;
class WindowRenderer;

struct HostOptions {
  bool headless = false;
  /// The window's size in window pixels; headless, its shape (see headlessScreenSize).
  int windowW = 540, windowH = 960;
  bool fullscreen = false;
  bool mute = false;
  std::string title = "Popvale";
  std::string tracePath;
  std::string scriptPath;
  std::string screenshotPath;
  std::optional<uint64_t> frames;
  std::optional<double> seconds;
  int targetFrameRate = 60;
};

/// The screen of a headless run: 1080 pixels wide at the window's aspect (1080×1920 for the default
/// 540×960), so that a headless run lays out and draws as that window would.
Vec2 headlessScreenSize(int windowW, int windowH);

class Host {
 public:
  Host(Engine& e, HostOptions o);
  ~Host();
  Host(const Host&) = delete;

  /// Opens the window (windowed runs), loads the script, wires the trace. False with `error` when the
  /// run cannot start (exit status in `exitCode`: 2 for a bad script, 1 otherwise).
  bool init(std::string& error, int& exitCode);
  /// The main loop; returns the exit status (0 normal end, 3 failed script step, 1 other failure).
  int run();

  Engine& engine() { return engine_; }
  Trace& trace() { return *trace_; }
  ScriptHooks& hooks() { return hooks_; }
  SceneRenderer& sceneRenderer() { return sceneRenderer_; }
  /// Renders the current scene offscreen at the screen's size (the window's output pixels, or the
  /// headless screen) and writes a PNG.
  bool screenshot(const std::string& path, std::string& why);
  /// Reference pixels (1080×1920) → output pixels of the current screen.
  Vec2 referenceToScreen(Vec2 ref) const;
  /// When set and true, nothing on screen is changing: the windowed loop sleeps until input arrives
  /// or the next timer is due instead of drawing.
  std::function<bool()> isIdle;

 private:
  void drawFrame();
  /// Frame work times (without the pacing sleep) as a `frame_stats` trace event.
  void writeFrameStats();
  std::vector<double> frameMs_;
  Engine& engine_;
  HostOptions opt_;
  std::unique_ptr<Trace> trace_;
  std::optional<ScriptRunner> script_;
  ScriptHooks hooks_;
  SceneRenderer sceneRenderer_;
  std::unique_ptr<WindowRenderer> window_;
  bool sdlVideo_ = false;
  bool dirty_ = true;
  bool skipDraw_ = false;  // this frame changes nothing on screen: keep the last picture
  bool firstFrameDrawn_ = false;
  std::chrono::steady_clock::time_point lastDraw_{};
};

}  // namespace pv

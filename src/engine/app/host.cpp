#include "engine/app/host.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

#include "engine/app/engine.h"
#include "engine/app/sdl_events.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_system.h"
#include "engine/components/camera.h"
#include "engine/core/log.h"
#include "engine/render/offscreen_renderer.h"
#include "engine/render/window_renderer.h"
#include "engine/store/pref_store.h"

namespace pv {

namespace {
// Taken while the program's statics initialise, which is as close to the launch as portable code
// gets: the first drawn frame is reported against it (the launch budget).
const std::chrono::steady_clock::time_point kHostProcessStart = std::chrono::steady_clock::now();
}  // namespace

Host::Host(Engine& e, HostOptions o) : engine_(e), opt_(std::move(o)) {
  trace_ = std::make_unique<Trace>(opt_.tracePath);
  trace_->attach(&engine_);
}

Host::~Host() {
  log::setSink(nullptr);
  engine_.prefs().setSaveObserver(nullptr);
  engine_.audio().setPlayObserver(nullptr);
  window_.reset();
  if (sdlVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 headlessScreenSize(int windowW, int windowH) {
  if (windowW <= 0 || windowH <= 0) return {1080.f, 1920.f};
  return {1080.f, std::max(1.f, std::round(1080.f * float(windowH) / float(windowW)))};
}

Vec2 Host::referenceToScreen(Vec2 ref) const {
  Vec2 s = engine_.screenSize();
  return {ref.x * s.x / 1080.f, ref.y * s.y / 1920.f};
}

bool Host::init(std::string& error, int& exitCode) {
  exitCode = 1;
  if (!opt_.scriptPath.empty()) {
    script_ = ScriptRunner::load(opt_.scriptPath, error);
    if (!script_) {
      exitCode = 2;
      return false;
    }
  }
  Trace* tr = trace_.get();
  if (tr->enabled()) {
    log::setSink([tr](log::Level l, std::string_view msg) {
      tr->write(l == log::Level::Error ? "error" : "log", {{"level", log::levelName(l)}, {"message", std::string(msg)}});
    });
    engine_.prefs().setSaveObserver([tr] { tr->write("prefs_save"); });
    engine_.audio().setPlayObserver([tr](const PlayEvent& p) {
      tr->write("sound", {{"clip", p.clip}, {"group", p.group}, {"loop", p.loop}, {"volume", p.volume},
                          {"group_volume", p.groupVolume}});
    });
    engine_.onSceneLoading([tr](Scene& s) { tr->write("scene", {{"name", s.name()}}); });
  }
  if (opt_.mute) engine_.audio().mixer().setFloat("masterVolume", AudioMixer::kSilentDb);

  if (opt_.headless) {
    engine_.setScreenSize(headlessScreenSize(opt_.windowW, opt_.windowH));
  } else {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      error = std::string("cannot start the video system: ") + SDL_GetError() +
              " (no display? run with --headless, or under xvfb-run)";
      return false;
    }
    sdlVideo_ = true;
    // Phones shoot on a touch's end; desktops on the mouse button's release.
    const std::string platform = SDL_GetPlatform();
    engine_.input().setTouchScreen(platform == "Android" || platform == "iOS");
    WindowOptions wo;
    wo.title = opt_.title;
    wo.size = {opt_.windowW, opt_.windowH};
    wo.fullscreen = opt_.fullscreen;
    const char* accel = SDL_getenv("SDL_FRAMEBUFFER_ACCELERATION");
    wo.software = accel && std::string(accel) == "0";
    std::string why;
    window_ = WindowRenderer::create(wo, &why);
    if (!window_) {
      error = "cannot open the game window: " + why + " (run with --headless, or under xvfb-run)";
      return false;
    }
    PixelSize out = window_->outputSize();
    engine_.setScreenSize({float(out.w), float(out.h)});
    engine_.phases().render = [this](Scene&) {
      if (!skipDraw_) drawFrame();
    };
  }

  hooks_.worldToScreen = [this](Vec2 w) {
    Scene* s = engine_.activeScene();
    Camera* c = s ? Camera::main(*s) : nullptr;
    return c ? c->worldToScreenPoint(w) : w;
  };
  hooks_.referenceToScreen = [this](Vec2 r) { return referenceToScreen(r); };
  hooks_.screenshot = [this](const std::string& p, std::string& why) { return screenshot(p, why); };
  return true;
}

void Host::drawFrame() {
  if (!window_) return;
  Scene* s = engine_.activeScene();
  if (!s) return;
  sceneRenderer_.draw(*s, *window_);
  window_->endFrame();
  if (!firstFrameDrawn_) {
    firstFrameDrawn_ = true;
    auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kHostProcessStart).count();
    log::info("window: first frame of \"{}\" drawn {:.0f} ms after launch", s->name(), ms);
  }
}

bool Host::screenshot(const std::string& path, std::string& why) {
  Scene* s = engine_.activeScene();
  if (!s) {
    why = "no scene to draw";
    return false;
  }
  // The picture is the frame as the screen shows it: the scene is laid out for this size already.
  Vec2 screen = engine_.screenSize();
  auto off = OffscreenRenderer::create({int(std::lround(screen.x)), int(std::lround(screen.y))}, &why);
  if (!off) return false;
  sceneRenderer_.draw(*s, *off);
  off->endFrame();
  Image img = off->readPixels();
  if (!img.savePng(path, &why)) return false;
  log::info("screenshot written to {}", path);
  return true;
}

int Host::run() {
  using clock = std::chrono::steady_clock;
  const auto frameTime = std::chrono::duration<double>(1.0 / std::max(1, opt_.targetFrameRate));
  auto next = clock::now();
  int status = 0;
  SdlEventSink sink;
  sink.invalidate = [this] { dirty_ = true; };
  if (window_)
    sink.toOutput = [this](Vec2 p) {
      PixelSize ws = window_->windowSize(), os = window_->outputSize();
      if (ws.w <= 0 || ws.h <= 0) return p;
      return Vec2{p.x * float(os.w) / float(ws.w), p.y * float(os.h) / float(ws.h)};
    };
  bool scriptDone = !script_;
  while (!engine_.quitRequested()) {
    if (window_) {
      bool idle = isIdle && isIdle() && !dirty_ && !script_;
      // Idle: wait for input (or a quarter second, for timers) instead of spinning. A quiet idle
      // frame is drawn only once a second: enough for a countdown's seconds, and nothing else moves.
      // Paused (minimised, in the background): nothing runs or draws, so wait for the event that
      // brings the window back; a running script still gets a turn every frame time.
      double wait = idle ? 0.25 : 0.0;
      if (engine_.paused()) wait = script_ && !scriptDone ? frameTime.count() : 1.0;
      const bool input = pumpSdlEvents(engine_, sink, wait);
      const auto now = clock::now();
      skipDraw_ = idle && !input && now - lastDraw_ < std::chrono::seconds(1);
      if (!skipDraw_) lastDraw_ = now;
      PixelSize out = window_->outputSize();
      engine_.setScreenSize({float(out.w), float(out.h)});
      if (engine_.quitRequested()) break;
    }
    if (script_ && !scriptDone) {
      auto st = script_->tick(engine_, *trace_, hooks_);
      if (st == ScriptRunner::Status::Failed) {
        std::fprintf(stderr, "popvale: %s\n", script_->failure().c_str());
        trace_->write("error", {{"message", script_->failure()}});
        status = 3;
        break;
      }
      if (st == ScriptRunner::Status::Done) {
        scriptDone = true;
        if (!opt_.frames && !opt_.seconds) break;
      }
      if (engine_.quitRequested()) break;
    }
    const bool paused = engine_.paused();
    auto workStart = clock::now();
    engine_.frame();  // paused: no game frame, only the clocks move on
    if (!paused) {
      frameMs_.push_back(std::chrono::duration<double, std::milli>(clock::now() - workStart).count());
      dirty_ = false;
    }
    // The limits count the run's frames and seconds, paused ones too, so a paused run still ends.
    const Time& t = engine_.time();
    if (opt_.frames && t.frameCount + t.pausedFrames >= *opt_.frames) break;
    if (opt_.seconds && t.time + t.pausedTime + 1e-9 >= *opt_.seconds) break;
    if (paused) {
      next = clock::now();  // the wait for events stood in for the frame pacing
      continue;
    }
    if (window_) {
      next += std::chrono::duration_cast<clock::duration>(frameTime);
      auto now = clock::now();
      if (next > now)
        std::this_thread::sleep_until(next);
      else if (now - next > std::chrono::milliseconds(100))
        next = now;  // fell far behind: do not try to catch up
    }
  }
  if (status == 0 && !engine_.quitRequested()) engine_.notifyQuit();
  if (status == 0 && !opt_.screenshotPath.empty()) {
    std::string why;
    if (!screenshot(opt_.screenshotPath, why)) {
      std::fprintf(stderr, "popvale: cannot write the screenshot: %s\n", why.c_str());
      status = 1;
    }
  }
  engine_.prefs().save();
  writeFrameStats();
  return status;
}

void Host::writeFrameStats() {
  if (frameMs_.empty() || !trace_->enabled()) return;
  std::vector<double> v = frameMs_;
  std::sort(v.begin(), v.end());
  auto at = [&](double q) { return v[std::min(v.size() - 1, size_t(q * double(v.size())))]; };
  trace_->write("frame_stats", {{"frames", v.size()}, {"p50_ms", at(0.5)}, {"p99_ms", at(0.99)}, {"max_ms", v.back()},
                                {"window", window_ != nullptr}});
}

}  // namespace pv

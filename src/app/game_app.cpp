#include "app/game_app.h"

#include "app/shot_trace.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "bot/autoplay.h"
#include "engine/app/engine.h"
#include "engine/app/host.h"
#include "engine/audio/clip_prerender.h"
#include "engine/components/physics_scene.h"
#include "engine/core/log.h"
#include "engine/store/files.h"
#include "engine/store/pref_store.h"
#include "level/level_state.h"
#include "platform/analytics_desktop.h"
#include "platform/services.h"
#include "play/level_state_machine.h"
#include "scenes/scenes.h"
#include "services/desktop_services.h"
#include "sound/sound_clips.h"

namespace popvale {
namespace fs = std::filesystem;

std::string findAssets(const std::string& overrideDir, const char* argv0) {
  auto ok = [](const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p / "Levels", ec) && fs::is_directory(p / "data", ec);
  };
  if (!overrideDir.empty()) return overrideDir;
  if (const char* env = std::getenv("POPVALE_ASSETS"); env && *env && ok(env)) return env;
  std::error_code ec;
  fs::path exe = fs::weakly_canonical(fs::path(argv0 ? argv0 : "."), ec).parent_path();
  for (fs::path p : {exe / "assets", exe / ".." / "assets", exe / ".." / "share" / "popvale" / "assets"})
    if (ok(p)) return fs::weakly_canonical(p, ec).string();
  return POPVALE_SOURCE_ASSETS;
}

int runGame(const Options& o, const char* argv0) {
  pv::EngineConfig cfg;
  cfg.virtualClock = o.headless;
  cfg.seed = o.seed.value_or(o.headless ? 1 : uint64_t(SDL_GetPerformanceCounter()));
  cfg.dataDir = pv::resolveDataDir(o.dataDir);
  cfg.assetsDir = findAssets(o.assetsDir, argv0);
  cfg.audioDevice = !o.headless && !o.mute;
  if (o.headless) {
    // No audio device headless: the engine's audio records plays and the trace shows them.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
  pv::Engine engine(cfg);
  pv::installPhysics(engine);

  pv::HostOptions ho;
  ho.headless = o.headless;
  ho.windowW = o.windowW;
  ho.windowH = o.windowH;
  ho.fullscreen = o.fullscreen;
  ho.mute = o.mute;
  ho.tracePath = o.trace;
  ho.scriptPath = o.script;
  ho.screenshotPath = o.screenshot;
  ho.frames = o.frames;
  ho.seconds = o.seconds;
  pv::Autoplay autoplay;  // the script's level bot; outlives the host's run
  pv::Host host(engine, ho);
  std::string err;
  int code = 1;
  if (!host.init(err, code)) {
    std::fprintf(stderr, "popvale: %s\n", err.c_str());
    return code;
  }
  // Analytics: appended to the data folder, dated by the device clock so headless runs repeat, and
  // written to the trace.
  pv::resetPlatform();
  pv::DeviceClock* device = &engine.deviceClock();
  auto analytics = std::make_unique<pv::DesktopAnalytics>(cfg.dataDir, [device] { return device->nowSeconds(); });
  pv::Trace* trace = &host.trace();
  analytics->setObserver([trace](std::string_view ev) { trace->write("analytics", {{"event", std::string(ev)}}); });
  pv::platform().analytics = std::move(analytics);
  // Adverts, notifications, the rate popup and the browser; `ad` and `notification` trace events.
  pv::installDesktopServices(engine, *trace, {cfg.dataDir, o.headless});

  registerScenes(engine, host);
  // Level states: every stored change is a `state` trace event; scripts wait on the names.
  pv::LevelStateMachine::stateObserver = [trace](pv::LevelState from, pv::LevelState to) {
    trace->write("state", {{"from", pv::levelStateName(from)}, {"to", pv::levelStateName(to)}});
  };
  // Shots: where each was aimed, predicted and settled.
  traceShots(*trace);
  host.hooks().startAutoplay = [&engine, &autoplay](std::string& why) { return autoplay.start(engine, why); };
  host.hooks().autoplayRunning = [&engine, &autoplay] { return autoplay.running(engine); };
  host.hooks().levelState = [] { return pv::LevelStateMachine::Instance ? std::string(pv::levelStateName(pv::LevelStateMachine::currentStatus())) : std::string(); };
  if (o.level) {
    engine.prefs().setInt("OpenLevel", *o.level);
    engine.prefs().save();
  }
  std::string first = o.scene.empty() ? defaultScene() : o.scene;
  if (!engine.hasScene(first)) {
    std::fprintf(stderr, "popvale: --scene: no scene named '%s'\nRun 'popvale --help' for the list of options.\n",
                 first.c_str());
    return 2;
  }
  // Synthesize the music and the sound effects in the background while the first scene builds, so
  // that no first play stalls a frame.
  std::vector<pv::ClipPtr> clips = pv::allClips(pv::musicClips());
  for (auto& c : pv::allClips(pv::soundClips())) clips.push_back(c);
  pv::ClipPrerenderer prerender(std::move(clips));
  engine.loadScene(first);
  pv::log::info("data folder {}, assets {}", cfg.dataDir, cfg.assetsDir);
  int status = host.run();
  pv::LevelStateMachine::stateObserver = nullptr;
  stopTracingShots();
  pv::resetPlatform();
  return status;
}

}  // namespace popvale

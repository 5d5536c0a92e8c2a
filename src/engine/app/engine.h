// Engine: the one runtime object of a run. It owns the clocks, the routine scheduler, input, the
// scene manager and the active scene, the renderer, the audio system and the preference store.
// Everything process-wide lives here so that a test can create a fresh engine (one at a time).
//
// Frame order (Engine::frame), fixed so that gameplay code can rely on it:
//   1. pending scene load (unload old scene, build and wake the new one, scene-loaded notification)
//   2. input: queued platform and scripted events are applied
//   3. start hooks of components that have not started
//   4. physics: while the accumulated game time holds a fixed step (0.02 s; at most
//      `maxPhysicsStepsPerFrame` per frame): physics-step hooks, transform sync, the Box2D step,
//      contact hooks, routines waiting for the physics step
//   5. start hooks again (components made during physics), then frame hooks
//   6. routines waiting for the next frame, for game or real seconds, or for a condition
//   7. late hooks, tweens, animators, particles
//   8. render
//   9. routines waiting for the end of the frame
//  10. queued destruction
// While the application is paused (setPaused(true): sent to the background, minimised, or a script's
// pause step) frame() runs none of this: no scene load, input, hook, routine, tween or drawing, and
// game time, real time and the frame count stand still. It only lets the clocks move on: the time
// goes to Time::pausedTime, and the device clock keeps its date (a virtual one follows the frame
// clock), so that timers catch up on the time away when the application comes back. The first game
// frame after the pause measures from the moment of the resume, as the first frame of a run does.
// Calls are allowed from the main thread only.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/loop/clock.h"
#include "engine/loop/routine.h"
#include "engine/loop/time.h"
#include "engine/physics/layers.h"
#include "engine/scene/scene.h"

namespace pv {

class PhysicsWorld;
class AudioSystem;
class TweenManager;
class PrefStore;
/// The one slot in which the layers above the engine keep the state of a run (the game's session).
/// The engine owns it and destroys it after the scene, the routines and the tweens, so components
/// may still reach it while they are destroyed. The engine never looks inside.
class EngineServices {
 public:
  virtual ~EngineServices() = default;
};

struct EngineConfig {
  bool virtualClock = false;        // headless runs: fixed 60 Hz frames as fast as the CPU allows
  uint64_t seed = 1;
  int maxPhysicsStepsPerFrame = 8;
  std::string dataDir;              // empty: memory-only preference store
  std::string assetsDir;
  bool audioDevice = false;         // open the sound card (falls back to headless audio when it can't)
};

using SceneBuilder = std::function<void(Scene&)>;

/// Extension points for the layers above the core loop (physics bridge, tweens, rendering). Each is
/// called at its documented point of the frame; all are optional.
struct FramePhases {
  /// Right after input is applied (phase 2): the widget event system dispatches clicks here.
  std::function<void(Scene&)> afterInput;
  /// One fixed step: transform → body sync, the Box2D step, body → transform sync, contact hooks.
  std::function<void(Scene&, float dt)> physicsStep;
  std::function<void(Scene&, float dt)> animate;  // tweens, animators, particles (phase 7)
  std::function<void(Scene&)> render;             // phase 8
  /// Instead of a frame while the application is paused, after the clocks moved on: outside
  /// services that keep running in the background (as a phone's own notification scheduler does).
  std::function<void()> whilePaused;
};

class Engine {
 public:
  explicit Engine(EngineConfig cfg);
  ~Engine();
  Engine(const Engine&) = delete;
  /// The live engine, or nullptr.
  static Engine* current();

  const EngineConfig& config() const { return cfg_; }
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  RoutineScheduler& routines() { return *routines_; }
  DeviceClock& deviceClock() { return device_; }
  Input& input() { return input_; }
  /// Size of the output the frame is drawn to (window pixels, or the headless screen: 1080 wide at
  /// the window's shape). The host sets it.
  Vec2 screenSize() const { return screen_; }
  void setScreenSize(Vec2 s) { screen_ = s; }
  PrefStore& prefs() { return *prefs_; }
  AudioSystem& audio() { return *audio_; }
  /// Tweens of the run, stepped in phase 7 (they die with their targets).
  TweenManager& tweens() { return *tweens_; }
  void setPrefs(std::unique_ptr<PrefStore> p);
  FramePhases& phases() { return phases_; }
  void setFrameClock(std::unique_ptr<FrameClock> c);
  FrameClock& frameClock() { return *clock_; }
  /// The run state of the layers above (nullptr until one is set). Replacing it destroys the old one.
  EngineServices* services() { return services_.get(); }
  void setServices(std::unique_ptr<EngineServices> s) { services_ = std::move(s); }

  // --- scenes
  /// Registers scene data under a name and a build index (index −1: by name only).
  void registerScene(const std::string& name, int buildIndex, SceneBuilder builder);
  bool hasScene(const std::string& name) const;
  /// Loads at the start of the next frame. Unknown names are logged and ignored.
  bool loadScene(const std::string& name);
  bool loadScene(int buildIndex);
  Scene* activeScene() { return scene_.get(); }
  const std::string& pendingScene() const { return pendingScene_; }
  /// Called after each load, with the new scene (after wake hooks, before start hooks).
  void onSceneLoaded(std::function<void(Scene&)> f) { sceneLoaded_.push_back(std::move(f)); }
  /// Called when a load begins, with the new, still empty scene (before its scene data runs).
  void onSceneLoading(std::function<void(Scene&)> f) { sceneLoading_.push_back(std::move(f)); }

  // --- frames
  /// Runs one frame in the documented order.
  void frame();
  void requestQuit() { quit_ = true; }
  bool quitRequested() const { return quit_; }
  /// Application pause/focus/quit notifications (platform or script); run the hooks at once.
  /// While paused, frame() runs no game frame (see the top of this file).
  void setPaused(bool paused);
  bool paused() const { return paused_; }
  void setFocused(bool focused);
  void notifyQuit();

  // --- physics bridge (engine/physics layer fills these in)
  std::shared_ptr<PhysicsWorld> makePhysicsWorld();
  /// Layer names and collision matrix given to every new scene's physics world.
  PhysicsLayers& physicsLayers() { return physicsLayers_; }
  void setPhysicsWorldFactory(std::function<std::shared_ptr<PhysicsWorld>()> f) { physicsFactory_ = std::move(f); }
  void notifyLayerChanged(SceneObject& o);
  void setLayerChangeHandler(std::function<void(SceneObject&)> f) { layerChanged_ = std::move(f); }

 private:
  void applySceneLoad();
  /// A frame while paused: only the clocks move on.
  void pausedFrame(double realDt);

  EngineConfig cfg_;
  Time time_;
  RoutineClock rclock_;
  std::unique_ptr<RoutineScheduler> routines_;
  std::unique_ptr<FrameClock> clock_;
  DeviceClock device_;
  Input input_;
  std::unique_ptr<PrefStore> prefs_;
  std::unique_ptr<AudioSystem> audio_;
  std::unique_ptr<TweenManager> tweens_;
  FramePhases phases_;
  std::unique_ptr<EngineServices> services_;

  struct SceneEntry {
    std::string name;
    int buildIndex;
    SceneBuilder builder;
  };
  std::vector<SceneEntry> scenes_;
  std::unique_ptr<Scene> scene_;
  std::string pendingScene_;
  std::vector<std::function<void(Scene&)>> sceneLoaded_;
  std::vector<std::function<void(Scene&)>> sceneLoading_;

  Vec2 screen_{1080, 1920};
  double lastClock_ = -1;
  double physicsAccum_ = 0;
  bool quit_ = false;
  bool paused_ = false;
  std::function<std::shared_ptr<PhysicsWorld>()> physicsFactory_;
  PhysicsLayers physicsLayers_;
  std::function<void(SceneObject&)> layerChanged_;
};

}  // namespace pv

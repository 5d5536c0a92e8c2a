/*
 * Builds the runtime, queues scene loads and steps the whole program one frame at a time. A load
 * request stores just a name; the next unpaused `frame` swaps the scenes before input, so no hook
 * sees its scene replaced midway. `frame` turns clock readings into capped, scaled game time and
 * copies it to the routine clock before a hook or routine runs. While paused it hands the elapsed
 * time to `pausedFrame` instead, which leaves game time untouched.
 */
#include "engine/app/engine.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/anim/tween_manager.h"
#include "engine/audio/audio_system.h"
#include "engine/components/camera.h"
#include "engine/store/pref_store.h"

namespace pv {
namespace {
Engine* g_current = nullptr;
}

Engine* Engine::current() { return g_current; }

Engine::Engine(EngineConfig cfg) : cfg_(std::move(cfg)) {
  if (g_current) log::warn("a second engine was created while one is live; the new one becomes current");
  g_current = this;
  rng().seed(cfg_.seed);
  routines_ = std::make_unique<RoutineScheduler>(rclock_);
  if (cfg_.virtualClock)
    clock_ = std::make_unique<VirtualFrameClock>();
  else
    clock_ = std::make_unique<RealFrameClock>();
  device_.useSystemTime(!cfg_.virtualClock);
  prefs_ = PrefStore::open(cfg_.dataDir.empty() ? std::string() : cfg_.dataDir + "/prefs.db");
  AudioSystem::Options ao;
  ao.backend = cfg_.audioDevice ? AudioSystem::Backend::Device : AudioSystem::Backend::Headless;
  audio_ = std::make_unique<AudioSystem>(ao);
  tweens_ = std::make_unique<TweenManager>();
  // World positions of the pointer come from the active scene's main camera.
  input_.setWorldMapper([this](Vec2 screen) {
    // Looked up on every call, so the mapping follows scene changes; with no main camera the
    // screen position passes through unchanged.
    Camera* c = scene_ ? Camera::main(*scene_) : nullptr;
    return c ? c->screenToWorldPoint(screen) : screen;
  });
}

Engine::~Engine() {
  // The scene goes first, while routines, tweens and audio still exist for its components to reach
  // as they are destroyed.
  if (scene_) {
    scene_->unload(/*keepSurvivors=*/false);
    scene_.reset();
  }
  routines_->stopAll();
  routines_.reset();
  tweens_->killAll();
  audio_->stopAll();
  // Last: the scene's components were allowed to reach the session while they were destroyed.
  services_.reset();
  // A newer engine may have taken the slot; it must stay current.
  if (g_current == this) g_current = nullptr;
}

void Engine::setPrefs(std::unique_ptr<PrefStore> p) { prefs_ = std::move(p); }

void Engine::setFrameClock(std::unique_ptr<FrameClock> c) {
  clock_ = std::move(c);
  // Readings of two clocks can't be compared, so the next frame counts as a first one, with zero
  // elapsed time.
  lastClock_ = -1;
}

void Engine::registerScene(const std::string& name, int buildIndex, SceneBuilder builder) {
  for (auto& e : scenes_)
    if (e.name == name) {
      e.buildIndex = buildIndex;
      e.builder = std::move(builder);
      return;
    }
  scenes_.push_back({name, buildIndex, std::move(builder)});
}

bool Engine::hasScene(const std::string& name) const {
  return std::any_of(scenes_.begin(), scenes_.end(), [&](auto& e) { return e.name == name; });
}

bool Engine::loadScene(const std::string& name) {
  if (!hasScene(name)) {
    log::error("scene '{}' is not known", name);
    return false;
  }
  // A second request before the next frame replaces this one.
  pendingScene_ = name;
  return true;
}

bool Engine::loadScene(int buildIndex) {
  for (auto& e : scenes_)
    if (e.buildIndex == buildIndex && buildIndex >= 0) {
      pendingScene_ = e.name;
      return true;
    }
  log::error("no scene has build index {}", buildIndex);
  return false;
}

void Engine::applySceneLoad() {
  std::string name;
  // Emptied before any callback runs, so a load requested by a builder or a scene callback stays
  // queued for the next frame.
  name.swap(pendingScene_);
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& e) { return e.name == name; });
  if (it == scenes_.end()) return;
  std::vector<std::unique_ptr<SceneObject>> survivors;
  // Survivors must be taken out before the old scene is destroyed; the new scene adopts them
  // before its builder runs.
  if (scene_) survivors = scene_->unload();
  scene_.reset();
  physicsAccum_ = 0;
  scene_ = std::make_unique<Scene>(*this, it->name, it->buildIndex);
  for (auto& f : sceneLoading_) f(*scene_);
  scene_->adopt(std::move(survivors));
  {
    Scene::BuildScope build(*scene_);
    it->builder(*scene_);
  }
  for (auto& f : sceneLoaded_) f(*scene_);
}

void Engine::frame() {
  // Time.
  double now = clock_->now();
  double realDt = lastClock_ < 0 ? 0.0 : now - lastClock_;
  lastClock_ = now;
  if (paused_) {
    pausedFrame(realDt);
    return;
  }
  // The cap applies before the scale: a 0.5 s stall with a 0.1 s maximum and scale 2 gives 0.2 s
  // of game time, while real time gains the full 0.5 s.
  double dt = std::min<double>(realDt, time_.maximumDeltaTime);
  time_.realDeltaTime = float(realDt);
  time_.realTime += realDt;
  time_.deltaTime = float(dt * time_.timeScale);
  time_.time += dt * double(time_.timeScale);
  ++time_.frameCount;
  if (clock_->isVirtual()) device_.follow(realDt);
  else device_.refresh();
  rclock_.gameTime = time_.time;
  rclock_.realTime = time_.realTime;
  rclock_.frame = time_.frameCount;

  // 1. Scene load.
  if (!pendingScene_.empty()) applySceneLoad();
  Scene* s = scene_.get();
  // 2. Input.
  input_.beginFrame();
  // Without a scene the frame ends here: routines, tweens and audio don't advance, though the
  // clock still needs its end-of-frame call.
  if (!s) {
    clock_->frameDone();
    return;
  }
  if (phases_.afterInput) phases_.afterInput(*s);
  // 3. Starts.
  s->runStarts();
  // 4. Physics.
  physicsAccum_ += time_.deltaTime;
  int steps = 0;
  float frameDelta = time_.deltaTime;
  // The tolerance keeps rounding from delaying a due step. With 0.05 s stored and 0.02 s steps,
  // two steps run and 0.01 s carries over.
  while (physicsAccum_ + 1e-9 >= time_.fixedDeltaTime && steps < cfg_.maxPhysicsStepsPerFrame) {
    physicsAccum_ -= time_.fixedDeltaTime;
    ++steps;
    time_.fixedTime += time_.fixedDeltaTime;
    // Step hooks read the fixed step as their delta; the frame's own value returns after the loop.
    time_.deltaTime = time_.fixedDeltaTime;
    s->runPhysicsStepHooks();
    if (phases_.physicsStep) phases_.physicsStep(*s, time_.fixedDeltaTime);
    routines_->runPhysicsWaits();
  }
  // Past the cap the backlog is dropped: a long stall must not replay as a burst of steps.
  if (steps == cfg_.maxPhysicsStepsPerFrame) physicsAccum_ = std::min<double>(physicsAccum_, time_.fixedDeltaTime);
  time_.deltaTime = frameDelta;
  // 5. Frame hooks.
  s->runStarts();
  s->runFrameHooks();
  // 6. Frame routines.
  routines_->runFrameWaits();
  // 7. Late hooks, animation.
  s->runLateHooks();
  // Unscaled tweens get the uncapped real time, so they move even at time scale 0.
  tweens_->update(time_.deltaTime, time_.realDeltaTime);
  if (phases_.animate) phases_.animate(*s, time_.deltaTime);
  // 8. Render.
  if (phases_.render) phases_.render(*s);
  // 9. End of frame.
  routines_->runEndOfFrameWaits();
  // 10. Destruction.
  s->applyDestruction();
  audio_->update(realDt);
  clock_->frameDone();
}

void Engine::pausedFrame(double realDt) {
  time_.pausedTime += realDt;
  ++time_.pausedFrames;
  if (clock_->isVirtual()) device_.follow(realDt);
  else device_.refresh();
  if (phases_.whilePaused) phases_.whilePaused();
  clock_->frameDone();
}

void Engine::setPaused(bool paused) {
  if (paused_ && !paused && lastClock_ >= 0) {
    // The time since the last paused frame belongs to the pause as well.
    double now = clock_->now();
    // If the last paused frame was at 10.0 s and the resume comes at 10.4 s, 0.4 s joins the
    // paused time and the next frame measures from 10.4.
    double gap = std::max(0.0, now - lastClock_);
    time_.pausedTime += gap;
    if (clock_->isVirtual()) device_.follow(gap);
    lastClock_ = now;
  }
  // Set before the broadcast, so pause hooks already read the new state.
  paused_ = paused;
  audio_->setPaused(paused);
  if (scene_) scene_->broadcastPause(paused);
}
void Engine::setFocused(bool focused) {
  if (scene_) scene_->broadcastFocus(focused);
}
void Engine::notifyQuit() {
  if (scene_) scene_->broadcastQuit();
  quit_ = true;
}

std::shared_ptr<PhysicsWorld> Engine::makePhysicsWorld() {
  if (physicsFactory_) return physicsFactory_();
  log::error("no physics world factory installed");
  return nullptr;
}

void Engine::notifyLayerChanged(SceneObject& o) {
  if (layerChanged_) layerChanged_(o);
}

}  // namespace pv

/*
 * Carries one autoplay request from `start` until the bot ends. `start` attaches the bot at once
 * or, with the level's scene still pending, merely records the request; `running`, polled
 * afterwards, attaches it later and drops the request when the bot finishes or its scene goes. In
 * riddle mode both calls are handed on and the bubble state stays untouched.
 */
#include "bot/autoplay.h"

#include "bot/level_bot.h"
#include "engine/app/engine.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"

namespace pv {

namespace {
constexpr const char* kAutoplayScene = "game";
}  // namespace

bool Autoplay::start(Engine& e, std::string& why) {
  riddleMode_ = RiddleAutoplay::applies(e);
  if (riddleMode_) return riddle_.start(e, why);
  Scene* s = e.activeScene();
  const std::string& pending = e.pendingScene();
  const bool levelNow = pending.empty() && s && s->name() == kAutoplayScene;
  if (!levelNow && pending != kAutoplayScene) {
    std::string where = !pending.empty() ? pending : s ? s->name() : std::string("none");
    why = "autoplay plays a bubble level, and none is running (scene '" + where + "')";
    return false;
  }
  requested_ = true;
  attached_ = false;
  bot_ = {};
  if (levelNow) attach(e);
  return true;
}

bool Autoplay::attach(Engine& e) {
  Scene* s = e.activeScene();
  if (!s || s->name() != kAutoplayScene || !e.pendingScene().empty()) return false;
  SceneObject& o = s->createObject(kObjectName);
  bot_ = &o.addComponent<LevelBot>();
  attached_ = true;
  return true;
}

bool Autoplay::running(Engine& e) {
  // The answer also clears the mode, so a finished riddle is not asked again.
  if (riddleMode_) return riddleMode_ = riddle_.running(e);
  if (!requested_) return false;
  if (!attached_) {
    const std::string& pending = e.pendingScene();
    if (pending == kAutoplayScene) return true;  // the level is still loading
    if (attach(e)) return true;
    requested_ = false;  // the level's scene went before the bot could join it
    return false;
  }
  LevelBot* b = bot_.get();
  if (!b) {
    requested_ = attached_ = false;  // its scene has gone
    return false;
  }
  if (b->finished()) {
    // Copied now because the bot dies with its scene, while `lastResult` must outlive it.
    last_ = b->result();
    requested_ = false;
    return false;
  }
  return true;
}

LevelBot* Autoplay::bot() const { return bot_.get(); }

}  // namespace pv

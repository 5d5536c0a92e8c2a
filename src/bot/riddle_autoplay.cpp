/*
 * Plays the riddle scene through a coroutine that pulls pins and waits for the outcome, while a
 * small controller is polled from outside. A start request may come while the scene is still
 * loading; the first poll after the load then attaches the bot. The coroutine reports back only
 * through the bot's fields, and the poll ends the request once the bot has finished or is gone.
 */
#include "bot/riddle_autoplay.h"

#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/loop/routine.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "riddles/pin.h"
#include "riddles/riddle_judge.h"
#include "riddles/riddle_plan.h"
#include "riddles/riddle_result_windows.h"
#include "ui/windows/flow_windows.h"

namespace pv {

// Lets the coroutine, a free function, write the bot's private result.
struct RiddleBotAccess {
  static void finish(RiddleBot& b, bool won) {
    b.finished_ = true;
    b.won_ = won;
  }
  static void pulled(RiddleBot& b) { ++b.pulls_; }
};

namespace {

bool riddleBotWindowUp(const ObjectHandle& h) {
  SceneObject* o = h.get();
  return o && o->activeInHierarchy();
}

riddles::Pin* riddleBotPin(SceneObject& root, const std::string& name) {
  SceneObject* o = root.findChild(name);
  return o ? o->getComponent<riddles::Pin>() : nullptr;
}

Routine riddleBotPlay(RiddleBot* bot, ObjectHandle self) {
  co_await NextFrame{};  // every object of the scene has started
  Scene& scene = bot->scene();
  Engine& engine = scene.engine();
  // Game time, counted from the first frame after the start: begun at 12 with 30 seconds, it ends
  // at 42. Step delays use up this time too, but the test comes only in the wait after the pulls.
  const double deadline = engine.time().time + bot->timeoutSeconds;

  if (auto* intro = scene.findObjectOfType<InitialSceneImage>()) intro->closeImage();

  riddles::RiddlePlan* plan = scene.findObjectOfType<riddles::RiddlePlan>();
  riddles::RiddleResultWindows* windows = scene.findObjectOfType<riddles::RiddleResultWindows>();
  if (!plan || !windows) {
    log::error("autoplay: the riddle scene has no variant to play");
    RiddleBotAccess::finish(*bot, false);
    co_return;
  }
  // Handles and a copied step list are kept because objects can be destroyed while the coroutine
  // is suspended.
  const ObjectHandle root = plan->object().handle();
  const ObjectHandle win = windows->winWindow, over = windows->gameOverWindow;
  const std::vector<riddles::PullStep> steps = bot->pullWrong ? plan->wrong : plan->solution;
  if (steps.empty()) log::warn("autoplay: riddle has no {} pull order", bot->pullWrong ? "wrong" : "solution");

  // The flag alone is not enough: the result is read from the windows, so one must be showing
  // first.
  auto decided = [win, over] {
    riddles::RiddleJudge* gm = riddles::RiddleJudge::Instance.get();
    return gm && gm->isGameOver && (riddleBotWindowUp(win) || riddleBotWindowUp(over));
  };
  for (const riddles::PullStep& step : steps) {
    if (step.delay > 0.f) co_await Seconds{step.delay};
    // The bot may have died during the delay, so this must come before any further use of it.
    if (!self) co_return;
    if (decided()) break;
    SceneObject* r = root.get();
    riddles::Pin* pin = r ? riddleBotPin(*r, step.pin) : nullptr;
    if (!pin) {
      log::warn("autoplay: pin \"{}\" is gone; step skipped", step.pin);
      continue;
    }
    pin->onPointerClick();
    RiddleBotAccess::pulled(*bot);
  }
  while (!decided()) {
    if (engine.time().time >= deadline) {
      log::error("autoplay: the riddle was not decided within {} s", bot->timeoutSeconds);
      RiddleBotAccess::finish(*bot, false);
      co_return;
    }
    co_await NextFrame{};
    if (!self) co_return;
  }
  RiddleBotAccess::finish(*bot, riddleBotWindowUp(win));
}

}  // namespace

void RiddleBot::onStart() { startRoutine(riddleBotPlay(this, objectHandle())); }

bool RiddleAutoplay::applies(Engine& e) {
  const std::string& pending = e.pendingScene();
  // A pending scene outranks the active one, so a riddle about to be replaced does not count.
  if (!pending.empty()) return pending == kScene;
  Scene* s = e.activeScene();
  return s && s->name() == kScene;
}

bool RiddleAutoplay::start(Engine& e, std::string& why) {
  if (!applies(e)) {
    why = "autoplay plays a riddle, and none is running";
    return false;
  }
  requested_ = true;
  attached_ = false;
  bot_ = {};
  if (e.pendingScene().empty()) attach(e);
  return true;
}

bool RiddleAutoplay::attach(Engine& e) {
  Scene* s = e.activeScene();
  // During a load the active scene is the outgoing one, and a bot created there would be lost with
  // it.
  if (!s || s->name() != kScene || !e.pendingScene().empty()) return false;
  bot_ = &s->createObject(kObjectName).addComponent<RiddleBot>();
  attached_ = true;
  return true;
}

bool RiddleAutoplay::running(Engine& e) {
  if (!requested_) return false;
  if (!attached_) {
    // Still loading counts as running. If the attach then fails, another scene has taken over and
    // the request is dropped.
    if (e.pendingScene() == kScene) return true;
    if (attach(e)) return true;
    requested_ = false;
    return false;
  }
  RiddleBot* b = bot_.get();
  if (!b || b->finished()) {
    // The bot's handle is kept, so its result stays readable until the next start or the scene's
    // end.
    requested_ = attached_ = false;
    return false;
  }
  return true;
}

}  // namespace pv

// The controller's destruction routines: the group destruction, the fire explosion, the vine, the
// row clearing, the removal of single bubbles, the fall of cut-off bubbles and the end of a shot.
//
// The bubble's own destruction and fall (its pop, score and pet rescue) arrive with the matching
// work, and these routines are built with it. Until then each entry point keeps the shot cycle
// safe: it logs that it ran in its short form, destroys nothing, and calls its completion so that
// callers never wait for ever. `FallBalls` and the end of a shot already do their bookkeeping.
#include <algorithm>

#include "bubbles/grid/creator_ball.h"
#include "engine/core/log.h"
#include "engine/object/scene_object.h"
#include "level/controller/mainscript.h"
#include "level/state/game_event.h"
#include "level/state/level_links.h"

namespace pv {

namespace {
constexpr float kShotSettleMin = 0.6f;
constexpr float kShotSettlePerBubble = 1.f / 50.f;

void destructionNotBuilt(const char* what) {
  log::info("destruction: {} runs in its short form until the destruction routines are built", what);
}

void destructionDone(const mainscript::Callback& callback) {
  if (callback) callback();
}
}  // namespace

void mainscript::destroyBallsArray(const std::vector<Ref<Ball>>& /*b*/, float /*speed*/, bool /*byPower*/,
                                   Callback callback) {
  destructionNotBuilt("destroyBallsArray");
  destructionDone(callback);
}

void mainscript::DestroyAround(Ball& /*thisBall*/, int /*radius*/, Callback callback) {
  destructionNotBuilt("DestroyAround");
  destructionDone(callback);
}

void mainscript::GrowEffectPub(Ball& /*thisBall*/, Callback callback) {
  destructionNotBuilt("GrowEffectPub");
  destructionDone(callback);
}

void mainscript::DestroyLine(Ball& /*ball*/, bool /*waterEffect*/, Callback callback) {
  destructionNotBuilt("DestroyLine");
  destructionDone(callback);
}

std::vector<Ref<Ball>> mainscript::GetLine(Ball& ball) {
  destructionNotBuilt("GetLine");
  return {Ref<Ball>(&ball)};
}

void mainscript::DestroySingle(SceneObject& /*obj*/, float /*speed*/) { destructionNotBuilt("DestroySingle"); }

void mainscript::FallBalls(const std::vector<Ref<Ball>>& b) {
  // Handles of the objects first: a fall may remove any bubble of the list.
  std::vector<Ref<Ball>> list = b;
  for (const Ref<Ball>& r : list) {
    Ball* ball = r.get();
    if (!ball) continue;
    if (std::find(destroyingBalls.begin(), destroyingBalls.end(), r) == destroyingBalls.end())
      destroyingBalls.push_back(r);
    if (!ball->Destroyed()) levelLinks().startFall(ball->object());
  }
}

void mainscript::SeekAndDestroyAloneBall() {
  if (!alive() || !object().activeInHierarchy()) return;
  startRoutine(endOfShot());
}

Routine mainscript::endOfShot() {
  // 1. Larger groups take longer to settle.
  newBall2 = {};
  co_await Seconds{std::max(float(countOfPreparedToDestroy) * kShotSettlePerBubble, kShotSettleMin)};
  // 2.–5. The lone-bubble search and the wait for effects still running come with the destruction
  //       routines; the field is re-linked and scrolled as after any shot.
  destructionNotBuilt("SeekAndDestroyAloneBall");
  connectNearBallsGlobal();
  if (pv::creatorBall* grid = creatorBall.get()) grid->MoveLevelDown();
  co_await EndOfFrame{};
  // 6. The shot is resolved: the player may shoot again.
  newBall = {};
  if (GameEvent::CurrentStatus() == GameState::BlockedGame) GameEvent::RequestStatus(GameState::Playing);
  SetColorsForNewBall();
}

}  // namespace pv

// The game blocker and the arrows hint: the controller's two routines that run beside play.
#include "bubbles/grid/grid_builder.h"
#include "engine/object/scene_object.h"
#include "play/level_controller.h"
#include "play/level_state_machine.h"

namespace pv {

// Named, not anonymous: it lives in a routine's frame, a type with linkage.
namespace controllerblock {
/// Marks the blocker routine as running for exactly as long as its frame lives, so a routine stopped
/// half-way (its object deactivated) cannot leave the controller believing one still runs, which
/// would keep shooting blocked for the rest of the level.
class BlockerRunning {
 public:
  explicit BlockerRunning(LevelController& c) : c_(&c) { c.blockCheckStarted = true; }
  BlockerRunning(const BlockerRunning&) = delete;
  ~BlockerRunning() { release(); }
  void release() {
    if (LevelController* c = c_.get()) c->blockCheckStarted = false;
    c_ = {};
  }

 private:
  Ref<LevelController> c_;
};
}  // namespace controllerblock

namespace {
/// States the blocker must not turn back into Playing: the level is over, ending or paused there,
/// and play resumes through their own way out.
bool blockerLeavesStateAlone(LevelState s) {
  switch (s) {
    case LevelState::OutOfMoves:
    case LevelState::GameOver:
    case LevelState::PreFailed:
    case LevelState::Pause:
    case LevelState::WinProcess:
    case LevelState::WinBanner:
    case LevelState::WinMenu:
      return true;
    default:
      return false;
  }
}

constexpr float kArrowsEvery = 30.f;
constexpr float kArrowsShown = 3.f;
}  // namespace

void LevelController::blockGame() {
  block = true;
  // One blocker at a time. It is started whenever none runs, also with nothing to wait for: it then
  // clears `block` at the next frame's end instead of leaving it set until some later destruction.
  if (blockCheckStarted) return;
  if (!alive() || object().destroyed() || !object().activeInHierarchy()) return;
  startRoutine(blockerRoutine());
}

Routine LevelController::blockerRoutine() {
  // 1.
  controllerblock::BlockerRunning running(*this);
  co_await EndOfFrame{};
  // 2. Wait while a bubble of the list is still alive and not yet on its way, the field scrolls, or
  //    a shot is resolving. A stone that a blast reached stays where it is and is not waited for;
  //    a falling stone is, like any falling bubble: it may carry the last pet down with it.
  for (;;) {
    bool pending = false;
    for (const Ref<Ball>& r : destroyingBalls)
      if (Ball* b = r.get()) {
        const ItemKind* k = b->itemKind();
        const bool stays = k && k->color == ItemColor::Unbreakable && !b->falling;
        if (!stays && !b->isDestroyed()) {
          pending = true;
          break;
        }
      }
    GridBuilder* grid = gridBuilder.get();
    if (!pending && !(grid && grid->levelMoving) && LevelStateMachine::currentStatus() != LevelState::BlockedGame) break;
    co_await EndOfFrame{};
  }
  // 3.
  running.release();
  if (!blockerLeavesStateAlone(LevelStateMachine::currentStatus())) LevelStateMachine::requestStatus(LevelState::Playing);
  destroyingBalls.clear();
  block = false;
}

Routine LevelController::arrowsHint() {
  for (;;) {
    co_await Seconds{kArrowsEvery};
    if (LevelStateMachine::currentStatus() == LevelState::Playing)
      if (SceneObject* a = arrows.get()) a->setActive(true);
    co_await Seconds{kArrowsShown};
    if (SceneObject* a = arrows.get()) a->setActive(false);
  }
}

}  // namespace pv

/*
 * Clears a riddle's lava once the riddle is decided: start records the child pieces and
 * subscribes, and either result launches a coroutine that works through its own copy of the
 * handles.
 */
#include "riddles/lava_manager.h"

#include "engine/loop/routine.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"

namespace pv::riddles {

namespace {
Routine lavaRemovalPass(std::vector<ObjectHandle> pieces, float delay) {
  for (const ObjectHandle& h : pieces) {
    SceneObject* piece = h.get();
    // Pieces can vanish during the waits, so each handle is resolved on its turn; a dead one adds
    // no delay.
    if (!piece) continue;
    piece->scene().destroy(piece);
    co_await Seconds{delay};
  }
}
}  // namespace

void LavaManager::onStart() {
  lavaPieces.clear();
  for (SceneObject* ch : object().children()) lavaPieces.push_back(ch->handle());
  if (!gameManager) gameManager = RiddleJudge::Instance;
  Ref<LavaManager> self(this);
  auto start = [self] {
    if (LavaManager* m = self.get()) m->startDestroyLavas();
  };
  listener_.listen(gameManager.get(), start, start);
}

void LavaManager::onDisable() { listener_.reset(); }

void LavaManager::startDestroyLavas() {
  if (!isActiveAndEnabled()) return;
  startRoutine(lavaRemovalPass(lavaPieces, destroyLavaDelay));
}

}  // namespace pv::riddles

/*
 * Lets a treasure piece decide the riddle: touching the player wins it, touching an enemy loses
 * it. Hiding starts a fade routine and a delayed destroy side by side, both lasting
 * hideObjectDelay.
 */
#include "riddles/treasure_piece.h"

#include <algorithm>
#include <vector>

#include "engine/app/engine.h"
#include "engine/components/sprite_renderer.h"
#include "engine/loop/routine.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "riddles/riddle_hero.h"

namespace pv::riddles {

namespace {
// Scales each sprite from its own starting alpha, so 0.8 is 0.4 at half time. A delay of 0 or less
// makes t 1 at once, which avoids the division and ends the fade in the first pass.
Routine collectFade(ObjectHandle self, float seconds) {
  SceneObject* o = self.get();
  if (!o) co_return;
  std::vector<Ref<SpriteRenderer>> sprites;
  std::vector<float> alphas;
  std::vector<SpriteRenderer*> found;
  o->getComponentsInChildren<SpriteRenderer>(found, true);
  for (SpriteRenderer* s : found) {
    sprites.emplace_back(s);
    alphas.push_back(s->color.a);
  }
  Engine& engine = o->scene().engine();
  const double start = engine.time().realTime;
  for (;;) {
    float t = seconds > 0.f ? float((engine.time().realTime - start) / seconds) : 1.f;
    t = std::clamp(t, 0.f, 1.f);
    for (size_t i = 0; i < sprites.size(); ++i)
      if (SpriteRenderer* s = sprites[i].get()) s->color.a = alphas[i] * (1.f - t);
    if (t >= 1.f) co_return;
    co_await NextFrame{};
    // The piece may have been destroyed while the routine was waiting.
    if (!self) co_return;
  }
}
}  // namespace

void TreasurePiece::onStart() {
  if (!gameManager) gameManager = RiddleJudge::Instance;
  Ref<TreasurePiece> self(this);
  // The win callback is left empty: a won riddle does not hide the treasure.
  listener_.listen(gameManager.get(), {}, [self] {
    if (TreasurePiece* c = self.get()) c->hideMe();
  });
}

void TreasurePiece::onDisable() { listener_.reset(); }

void TreasurePiece::hideMe() {
  if (hiding_ || !isActiveAndEnabled()) return;
  hiding_ = true;
  startRoutine(collectFade(objectHandle(), hideObjectDelay));
  scene().destroy(&object(), hideObjectDelay);
}

void TreasurePiece::onTriggerBegin(const Collision& c) {
  if (!c.other || !c.other->compareTag(kPlayerTag)) return;
  if (RiddleJudge* gm = gameManager.get()) gm->Win();
}

void TreasurePiece::onContactBegin(const Collision& c) {
  if (!c.other || !c.other->compareTag(kEnemyTag)) return;
  // The piece hides before the judge is told; if the loss notification calls hideMe again, hiding_
  // stops a second fade.
  hideMe();
  if (RiddleJudge* gm = gameManager.get()) gm->GameOver();
}

}  // namespace pv::riddles

// A bubble's powerup going off, the powerups set off by a landing, the breakable shells that a
// landing or a pop opens, and the lamp and cloud neighbours of a matched bubble.
#include <algorithm>

#include "bubbles/ball.h"
#include "bubbles/grid/grid_builder.h"
#include "bubbles/grid/grid_cell.h"
#include "bubbles/match/removal_marker.h"
#include "bubbles/powerups/color_manager.h"
#include "engine/app/engine.h"
#include "engine/components/collider.h"
#include "engine/components/physics_scene.h"
#include "engine/core/log.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "level/level_record.h"
#include "play/level_controller.h"
#include "play/level_state_machine.h"

namespace pv {

namespace {
constexpr int kFireRadius = 2;
constexpr int kTripleRadius = 1;
constexpr float kShellReach = 1.0f;
constexpr float kLightReach = 0.5f;
// Counts colliders, not bubbles: a bubble with two colliders on the layer uses up two of the ten.
constexpr size_t kLightExamined = 10;

// Lists the bubble behind each collider found, so one with two colliders can appear twice and
// callers that mind must filter. The circle is tested against colliders, not centres; a bubble
// whose centre lies beyond `r` can be included.
std::vector<Ball*> powerBallsNear(Scene& s, Vec2 c, float r, size_t limit = SIZE_MAX) {
  PhysicsScene& ps = PhysicsScene::of(s);
  const LayerMask mask = s.engine().physicsLayers().maskByNames({"Ball"});
  std::vector<Ball*> out;
  size_t examined = 0;
  for (ColliderId id : ps.overlapCircle(c, r, mask)) {
    if (examined++ >= limit) break;
    if (Collider2D* col = ps.component(id))
      if (Ball* b = col->object().getComponent<Ball>()) out.push_back(b);
  }
  return out;
}

/// The cell whose row a water shot clears.
GridCell* waterRowCell(Ball& b, LevelController* ms) {
  GridBuilder* grid = GridBuilder::Instance.get();
  GridCell* own = b.square.get();
  if (!grid || !own) return own;
  const int r = own->row, c = own->col;
  GridCell* cand = grid->cellAt(r - 1, c);
  // Each pass tests the previous candidate before moving on. From row 4, column 3 the order is
  // (3,3), (3,4), (3,5), (3,1), (4,4), (4,2). The last one is taken untested, so the result may be
  // an empty cell or null.
  const std::pair<int, int> tries[] = {{r - 1, c + 1}, {r - 1, c + 2}, {r - 1, c - 2}, {r, c + 1}, {r, c - 1}};
  for (auto [tr, tc] : tries) {
    if (cand && cand->busy) break;
    cand = grid->cellAt(tr, tc);
  }
  // A bubble that was not shot, or that sits in the top row, clears its own row.
  if (!b.newBall || r == 0) cand = own;
  const bool shotLast = ms && ms->latestLaunchedBall.get() == &b;
  // For the bubble launched last, the cell of the first bubble on the aiming line overrides the
  // search above.
  if (shotLast)
    if (Ball* aimed = ms->ballOnLine[0].get(); aimed && aimed->square) cand = aimed->square.get();
  // Falls back to the own cell only for the last shot; for other bubbles executePowerup handles an
  // empty cell.
  if ((!cand || !cand->busy) && shotLast) cand = own;
  return cand;
}
}  // namespace

// Sets off the powerup at most once per bubble. A spent powerup, a bubble without a cell or a
// missing level controller still runs the callback, so a caller waiting for it is not left
// hanging.
void Ball::executePowerup(Action callback) {
  LevelController* ms = LevelController::inst.get();
  if (executed || !square || !ms) {
    if (callback) callback();
    return;
  }
  executed = true;
  Ref<Ball> self(this);
  switch (powerUp()) {
    case Powerups::FIRE:
      destroyPrefabs();
      ms->destroyAround(*this, kFireRadius, std::move(callback));
      break;
    case Powerups::TRIPLE:
      ms->destroyAround(*this, kTripleRadius, std::move(callback));
      break;
    case Powerups::GROW:
      // The caller's callback comes first and may remove the bubble, hence the weak look-up
      // through `self`. When destroy() started this powerup, the destroy() here returns at once;
      // after a landing it is what removes the bubble.
      ms->startGrowEffect(*this, [self, cb = std::move(callback)] {
        if (cb) cb();
        if (Ball* b = self.get()) b->destroy(false, nullptr, nullptr);
      });
      break;
    case Powerups::WATER: {
      GridCell* cell = waterRowCell(*this, ms);
      Ball* lineBall = cell ? cell->busy.get() : nullptr;
      // Without a bubble in the chosen cell the line is cleared from this bubble instead.
      if (!lineBall) lineBall = this;
      ms->destroyLine(*lineBall, true, [self, cb = std::move(callback)] {
        if (cb) cb();
        if (Ball* b = self.get()) b->destroy(false, nullptr, nullptr);
      });
      break;
    }
    case Powerups::NONE:
    default:
      if (callback) callback();
      break;
  }
}

// The bubble's own powerup goes first, and its neighbours of type Extra follow from that callback.
// With such neighbours `callback` runs once for each one set off, so two of them call it twice;
// without them it runs once.
void Ball::executePowerupsAround(Action callback) {
  Ref<Ball> self(this);
  executePowerup([self, callback] {
    Ball* b = self.get();
    const ItemKind* k = b ? b->itemKind() : nullptr;
    if (!b || !k || k->itemType != ItemTypes::Simple) {
      if (callback) callback();
      return;
    }
    // Collected before any goes off, since a powerup could change `nearBalls` during the walk.
    std::vector<Ref<Ball>> extras;
    for (const Ref<Ball>& r : b->nearBalls)
      if (Ball* n = r.get(); n && n != b && !n->isDestroyed() && n->itemKind() && n->itemKind()->itemType == ItemTypes::Extra)
        extras.push_back(r);
    if (extras.empty()) {
      if (callback) callback();
      return;
    }
    for (const Ref<Ball>& r : extras) {
      Ball* n = r.get();
      if (!n) continue;
      // The marker holds the end of the shot until the neighbour's effect has removed it. One that
      // outlives its own powerup (a powerup already spent) must not hold the shot for ever.
      const bool ownMarker = !n->object().getComponent<RemovalMarker>();
      markWaitingForDestroy(n->object());
      n->executePowerup([r, ownMarker, callback] {
        if (Ball* survivor = r.get(); survivor && ownMarker && !survivor->destroyStarted)
          if (auto* marker = survivor->object().getComponent<RemovalMarker>())
            survivor->object().removeComponent(marker);
        if (callback) callback();
      });
    }
  });
}

// Opens each shell in reach once, however many colliders it has. The distance is checked again
// between centres, because the query also returns bubbles that only touch the circle with their
// edge.
void Ball::checkNearBreakable() {
  std::vector<Ball*> shells;
  const Vec2 here = object().position();
  for (Ball* n : powerBallsNear(scene(), here, kShellReach))
    if (n->itemKind() && n->itemKind()->itemType == ItemTypes::Breakable &&
        Vec2::distance(n->object().position(), here) <= kShellReach &&
        std::find(shells.begin(), shells.end(), n) == shells.end())
      shells.push_back(n);
  // Opening one shell may destroy another on the list, so each is looked up again through a Ref.
  std::vector<Ref<Ball>> refs(shells.begin(), shells.end());
  for (const Ref<Ball>& r : refs)
    if (Ball* n = r.get()) n->openBreakableBall();
  // A colour-boosted bubble is used up by its landing, after the shells have been opened.
  if (colorBoost && alive()) destroy(false, nullptr, nullptr);
}

// Turns a shell into its next kind in place, so the object and its cell stay. With nothing left to
// reveal it is destroyed instead.
void Ball::openBreakableBall() {
  if (!alive()) return;
  const ItemKind* k = itemKind();
  if (!k || k->appearBallAfterDestroyNum < 1) {
    destroy(false, nullptr, nullptr);
  } else if (const ItemKind* next = LevelRecord::itemKinds().nextAfterDestroy(*k)) {
    if (next->color == ItemColor::random) {
      // The shell's own prefabs go before the new colour is applied.
      destroyPrefabs();
      ColorManager::of(*this).changeRandomColor();
    } else {
      itemKind(*next);
    }
  } else {
    log::warn("bubble: shell {} names no kind to reveal; it opens empty", k->name);
    // Must be forced: destroy(false) would send a filled shell straight back here, without end.
    destroy(true, nullptr, nullptr);
  }
  if (!alive()) return;
  // The bubble stays in the field, and a marker left on it would hold up the end of the shot.
  if (auto* marker = object().getComponent<RemovalMarker>()) object().removeComponent(marker);
}

void Ball::findLight(SceneObject& activatedByBall) {
  LevelController* ms = LevelController::inst.get();
  if (!ms) return;
  std::vector<ObjectHandle> found;
  // Kept as handles, because destroying one object below may take others, or the activator, with
  // it.
  for (Ball* n : powerBallsNear(scene(), object().position(), kLightReach, kLightExamined)) found.push_back(n->objectHandle());
  ObjectHandle activator = activatedByBall.handle();
  // A shot holds the level in BlockedGame until it is resolved, and this runs while it resolves:
  // asking for Playing alone would leave lamps and clouds inert for ever.
  auto inPlay = [] {
    // Asked anew for each object, as handling the one before may have changed the level's state.
    const LevelState st = LevelStateMachine::currentStatus();
    return st == LevelState::Playing || st == LevelState::BlockedGame;
  };
  for (const ObjectHandle& h : found) {
    SceneObject* o = h.get();
    if (!o || !inPlay()) continue;
    // A lamp goes together with the bubble that touched it, while a cloud stays and only changes
    // colour.
    if (o->compareTag("light")) {
      ms->destroySingle(*o, 0.1f);
      if (SceneObject* a = activator.get()) ms->destroySingle(*a, 0.1f);
    } else if (o->compareTag("cloud")) {
      if (Ball* b = o->getComponent<Ball>()) ColorManager::of(*b).changeRandomColor();
    }
  }
}

}  // namespace pv

// What the flying bubble does on contact, how it stops, and how it finds and takes a free cell.
#include <algorithm>
#include <cmath>

#include "bubbles/aim/aim_landing.h"
#include "bubbles/ball.h"
#include "bubbles/grid/grid_builder.h"
#include "bubbles/grid/grid_cell.h"
#include "engine/app/engine.h"
#include "engine/components/collider.h"
#include "engine/components/physics_scene.h"
#include "engine/components/rigidbody.h"
#include "engine/core/random.h"
#include "engine/loop/routine.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "play/level_controller.h"
#include "play/level_state_machine.h"
#include "sound/sound_bank.h"

namespace pv {

namespace {
constexpr int kAttachCellLayer = 10;
constexpr float kRewindReach = 1.f;  // more than two steps of the fastest flight
// Every cell beside a bubble lies within this of the point where a shot touched it.
constexpr float kBesideReach = 1.2f;

std::vector<Collider2D*> attachCellsNear(Scene& s, Vec2 c, float r, bool sortByDistance) {
  PhysicsScene& ps = PhysicsScene::of(s);
  std::vector<Collider2D*> out;
  for (ColliderId id : ps.overlapCircle(c, r, layerBit(kAttachCellLayer)))
    if (Collider2D* col = ps.component(id)) out.push_back(col);
  if (sortByDistance)
    std::stable_sort(out.begin(), out.end(), [c](Collider2D* a, Collider2D* b) {
      return Vec2::distance(a->object().position(), c) < Vec2::distance(b->object().position(), c);
    });
  return out;
}
}  // namespace

void Ball::onTriggerBegin(const Collision& c) {
  if (c.other) handleContact(*c.other);
}
void Ball::onContactBegin(const Collision& c) {
  if (c.other) handleContact(*c.other);
}

void Ball::handleContact(SceneObject& other) {
  LevelController* ms = LevelController::inst.get();
  bool topFree = !ms || !ms->reverseCells[0];
  const std::string& me = object().name();
  if (other.name().find("ball") != std::string::npos && setTarget && me.find("bug") == std::string::npos && topFree) {
    Ball* ob = other.getComponent<Ball>();
    if (ob && ob->enabled()) return;
    if (other.compareTag("black_hole") && ms && LevelStateMachine::currentStatus() == LevelState::Playing) {
      ms->destroySingle(object(), 0.1f);
    }
    // The aim trace already chose the bubble to stop at: every other bubble on the way is passed.
    if (!targetBall || &targetBall->object() == &other) {
      rewindToTouch(other);
      stopBall(true, &other);
    }
    return;
  }
  if (other.name().rfind("ball", 0) == 0 && setTarget && me.rfind("bug", 0) == 0 && topFree) {
    Ball* ob = other.getComponent<Ball>();
    if (ob && itemKind() && ob->itemKind() && ob->itemKind()->color == itemKind()->color)
      scene().destroyImmediate(&other);
    return;
  }
  if (other.name() == "TopBorder" && setTarget && !findingCell) stopBall(true, nullptr);
}

void Ball::stopBall(bool snapToCell, SceneObject* otherBall) {
  LevelController* ms = LevelController::inst.get();
  launched = true;
  if (ms) ms->latestLaunchedBall = this;
  LevelController::lastBall = object().position();
  size_t n = size_t(std::clamp(num, 0, 2));
  besideCells_.clear();
  if (GridBuilder* grid = GridBuilder::Instance.get()) {
    GridCell* around = nullptr;
    if (Ball* on = ms ? ms->ballOnLine[n].get() : nullptr)
      around = on->square.get();
    else if (Ball* ob = otherBall ? otherBall->getComponent<Ball>() : nullptr)
      around = ob->square.get();
    grid->enableGridCollidersAroundCell(around);
    // Stopped by a bubble: the cell it takes is one beside that bubble (or in the top row), not one
    // that the look-ahead switched on around a bubble it flew past.
    if (otherBall && around)
      for (GridCell* sq : grid->cellsAround(around, 1)) besideCells_.emplace_back(sq);
  }
  target = {0.f, 0.f};
  setTarget = false;
  if (Rigidbody2D* body = rb.get()) body->setVelocity({0.f, 0.f});
  findingCell = true;
  if (auto* box = object().getComponent<BoxCollider2D>()) {
    box->setOffset({0.f, 0.f});
    box->setSize({0.6f, 0.6f});
  }
  // The aim line's cell at the top wall is the attachment's to take; the record itself is cleared.
  topCell_ = ms ? ms->reverseCells[n] : Ref<GridCell>{};
  if (snapToCell) startRoutine(pullToCell([] {}));
  if (ms) ms->reverseCells[n] = nullptr;
}

// The cell is searched from where the bubble met what it stopped at, not from wherever the physics
// step that noticed the contact left it (up to a third of a cell further on): the same aim then
// always gives the same cell, the one the aim line showed.
void Ball::rewindToTouch(const SceneObject& other) {
  Rigidbody2D* body = rb.get();
  const Ball* ob = other.getComponent<Ball>();
  if (!body || !ob) return;
  const Vec2 v = body->velocity();
  const float speed = v.length();
  if (speed < 1e-4f) return;
  const Vec2 u = v * (1.f / speed);
  Vec2 centre, extents;
  aimlanding::ballBox(*ob, centre, extents);
  Vec2 half{0.325f, 0.325f};
  if (const auto* box = object().getComponent<BoxCollider2D>()) {
    const Vec2 s = object().lossyScale();
    half = {std::fabs(box->size.x * s.x) * 0.5f, std::fabs(box->size.y * s.y) * 0.5f};
  }
  // Two steps back at most: far enough for any step of the flight, never behind the launch.
  const float back = speed * scene().engine().time().fixedDeltaTime * 2.f;
  const Vec2 from = object().position() - u * back;
  const std::optional<float> t = aimlanding::firstTouch(from, u, centre, extents, half);
  if (!t || *t <= 0.f || *t >= back) return;
  object().setPosition(from + u * *t);
}

void Ball::rewindToWall(float lineX) {
  // Up to the first wall the shot flies the straight line of its launch (the wall's own contact may
  // already have bent the body's velocity, so the line is taken from the launch, not the body).
  if (std::fabs(speed.x) < 1e-4f) return;
  const float t = (lineX - startPos.x) / speed.x;
  if (t <= 0.f) return;
  const Vec2 crossing = startPos + speed * t;
  // Only a step or two back: anything else is not the turn of this flight.
  if (Vec2::distance(crossing, object().position()) > kRewindReach) return;
  object().setPosition(crossing);
}

Routine Ball::pullToCell(std::function<void()> callback) {
  if (SceneObject* container = scene().find("-Ball")) object().setParent(container);
  if (Rigidbody2D* body = rb.get()) object().removeComponent(body);
  rb = nullptr;
  co_await NextPhysicsStep{};

  LevelController* ms = LevelController::inst.get();
  dropTarget = object().position();
  GridCell* best = nullptr;
  if (GridCell* top = topCell_.get()) {
    if (auto* col = top->object().getComponent<Collider2D>()) best = chooseCell(col, best);
    if (best) best->setBall(this);
  } else {
    float r = 0.2f;
    // While the circle is still near the bubble it stopped at, only the cells beside that bubble
    // count; should none of them be free, the search goes on over every cell switched on.
    // Far more than any field needs: a bubble that never meets a cell must not search forever.
    for (int step = 0; findingCell && step < 200; ++step) {
      for (Collider2D* c : attachCellsNear(scene(), object().position(), 0.1f, true)) {
        if (!countsForSearch(*c, r)) continue;
        best = chooseCell(c, best);
        if (!alive() || destroyed) co_return;
      }
      if (findingCell)
        for (Collider2D* c : attachCellsNear(scene(), object().position(), r, false)) {
          if (!countsForSearch(*c, r)) continue;
          best = chooseCell(c, best);
          if (!alive() || destroyed) co_return;
        }
      if (best) best->setBall(this);
      if (findingCell) {
        r += 0.2f;
        co_await NextPhysicsStep{};
      }
    }
  }
  // The snap onto the cell happens in the next physics step; the bubble must be fixed (layer 9,
  // component off) before matching looks at it.
  if (stoppedBall) co_await NextPhysicsStep{};
  if (!alive()) co_return;
  releaseCellsPassedThrough();
  reportShot(best ? square.get() : nullptr);
  ms = LevelController::inst.get();
  // Only the lists that can have changed: this bubble's, and those of the bubbles it now touches.
  // Nothing reads the others before the end of the shot links the whole field again.
  if (ms) {
    connectNearBalls();
    const std::vector<Ref<Ball>> touching = nearBalls;
    for (const Ref<Ball>& r : touching)
      if (Ball* n = r.get(); n && n->object().layer() == 9) n->connectNearBalls();
  }
  if (ms && best) {
    ms->animTable.clear();
    playHitWobble(object().position(), ms->animTable);
  }
  afterStopBall();
  co_await Seconds{0.5f};
  if (GridBuilder* grid = GridBuilder::Instance.get()) grid->offGridColliders();
  if (callback) callback();
}

void Ball::reportShot(const GridCell* landed) {
  if (!shotReport_) return;
  ShotReport r = *shotReport_;
  shotReport_.reset();
  if (landed) {
    r.landedRow = landed->row;
    r.landedCol = landed->col;
  }
  if (ShotReports::observer) ShotReports::observer(r);
}

// A shot gone before it settled (popped on the way, lost, or the level left) is reported so.
void Ball::onDestroy() { reportShot(nullptr); }

bool Ball::countsForSearch(const Collider2D& c, float radius) const {
  if (besideCells_.empty() || radius > kBesideReach) return true;
  const GridCell* q = c.object().getComponent<GridCell>();
  if (!q || q->row < 1) return true;
  return std::any_of(besideCells_.begin(), besideCells_.end(), [q](const Ref<GridCell>& s) { return s.get() == q; });
}

void Ball::releaseCellsPassedThrough() {
  // Cells the bubble only flew through took it on contact; left so, they would read as occupied.
  GridBuilder* grid = GridBuilder::Instance.get();
  if (!grid) return;
  for (const Ref<GridCell>& ref : grid->squares)
    if (GridCell* sq = ref.get(); sq && sq != square.get() && sq->busy.get() == this) sq->busy = nullptr;
}

GridCell* Ball::chooseCell(Collider2D* obj, GridCell* busyCell) {
  GridCell* sq = obj ? obj->object().getComponent<GridCell>() : nullptr;
  if (!sq) {
    if (LevelController* ms = LevelController::inst.get()) ms->destroySingle(object(), 0.00001f);
    destroyed = true;
    return busyCell;
  }
  // A free cell whose collider overlaps the bubble in flight takes it as its own (the cell's stay
  // contact); such a cell is still free for this bubble.
  if (sq->busy && sq->busy.get() != this) return busyCell;
  findingCell = false;
  stoppedBall = true;
  const Vec2 cell = sq->object().position();
  // The highest free cell wins; of two at one height the nearer (the cell beside the point where
  // the shot touched, not the one past it), and of two as near the one examined later.
  const Vec2 here = object().position();
  if (chosenCellPos.y < cell.y || (chosenCellPos.y == cell.y && Vec2::distance(here, cell) <= Vec2::distance(here, chosenCellPos))) {
    chosenCellPos = cell;
    return sq;
  }
  return busyCell;
}

void Ball::afterStopBall() {
  destroyMatchColors();
  Ref<Ball> self(this);
  executePowerupsAround([self] {
    if (Ball* b = self.get()) b->destroyMatchColors();
  });
  // The object may be gone by now (its memory lasts until the frame's destruction point).
  if (const ItemKind* k = itemKind(); alive() && k && k->itemType == ItemTypes::Simple) checkNearBreakable();
  if (LevelController* ms = LevelController::inst.get()) ms->ballOnLine[size_t(std::clamp(num, 0, 2))] = nullptr;
  newBall = false;
}

void Ball::checkBallCrossedBorder() {
  PhysicsScene& ps = PhysicsScene::of(scene());
  Vec2 c = object().position();
  auto near = [&](int layer) {
    for (ColliderId id : ps.overlapCircle(c, 0.1f, layerBit(layer)))
      if (Collider2D* col = ps.component(id); col && &col->object() != &object()) return true;
    return false;
  };
  if (near(14) || near(17))
    if (LevelController* ms = LevelController::inst.get()) ms->destroySingle(object(), 0.00001f);
}

void Ball::pushBallAfterWin() {
  // Every bonus shot is heard; the end of the win pushes whatever is left in one frame, once.
  if (SoundBank* bank = SoundBank::Instance.get()) bank->playLimitSound(bank->bubble_cannon);
  if (auto* box = object().getComponent<BoxCollider2D>()) {
    box->setOffset({0.f, 0.f});
    box->setSize({0.5f, 0.5f});
    box->setEnabled(false);
  }
  if (auto* circle = object().getComponent<CircleCollider2D>()) circle->setEnabled(false);
  setTarget = true;
  startTime = float(scene().engine().time().time);
  target = {float(rng().range(-3, 3)), 2.f};
  if (Rigidbody2D* body = rb.get()) body->addForce(target - dropTarget);
  object().setTag("Destroy");
  startRoutine(destroyAfterPush());
}

Routine Ball::destroyAfterPush() {
  co_await Seconds{0.6f};
  destroy(false, nullptr, nullptr);
}

}  // namespace pv

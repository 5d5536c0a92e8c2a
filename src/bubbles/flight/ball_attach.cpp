// What the flying bubble does on contact, how it stops, and how it finds and takes a free cell.
#include <algorithm>

#include "bubbles/ball.h"
#include "bubbles/grid/creator_ball.h"
#include "bubbles/grid/square.h"
#include "engine/app/engine.h"
#include "engine/components/collider.h"
#include "engine/components/physics_scene.h"
#include "engine/components/rigidbody.h"
#include "engine/core/random.h"
#include "engine/loop/routine.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "level/controller/mainscript.h"
#include "level/state/game_event.h"
#include "ui/sound_base.h"

namespace pv {

namespace {
constexpr int kAttachCellLayer = 10;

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
  mainscript* ms = mainscript::inst.get();
  bool topFree = !ms || !ms->reverseMesh[0];
  const std::string& me = object().name();
  if (other.name().find("ball") != std::string::npos && setTarget && me.find("bug") == std::string::npos && topFree) {
    Ball* ob = other.getComponent<Ball>();
    if (ob && ob->enabled()) return;
    if (other.compareTag("black_hole") && ms && GameEvent::CurrentStatus() == GameState::Playing) {
      ms->DestroySingle(object(), 0.1f);
    }
    // The aim trace already chose the bubble to stop at: every other bubble on the way is passed.
    if (!targetBall || &targetBall->object() == &other) StopBall(true, &other);
    return;
  }
  if (other.name().rfind("ball", 0) == 0 && setTarget && me.rfind("bug", 0) == 0 && topFree) {
    Ball* ob = other.getComponent<Ball>();
    if (ob && itemKind() && ob->itemKind() && ob->itemKind()->color == itemKind()->color)
      scene().destroyImmediate(&other);
    return;
  }
  if (other.name() == "TopBorder" && setTarget && !findMesh) StopBall(true, nullptr);
}

void Ball::StopBall(bool pulltoMesh, SceneObject* otherBall) {
  mainscript* ms = mainscript::inst.get();
  launched = true;
  if (ms) ms->latestLaunchedBall = this;
  mainscript::lastBall = object().position();
  size_t n = size_t(std::clamp(num, 0, 2));
  if (creatorBall* grid = creatorBall::Instance.get()) {
    if (Ball* on = ms ? ms->BallOnLine[n].get() : nullptr)
      grid->EnableGridCollidersAroundSquare(on->square.get());
    else if (Ball* ob = otherBall ? otherBall->getComponent<Ball>() : nullptr)
      grid->EnableGridCollidersAroundSquare(ob->square.get());
  }
  target = {0.f, 0.f};
  setTarget = false;
  if (Rigidbody2D* body = rb.get()) body->setVelocity({0.f, 0.f});
  findMesh = true;
  if (auto* box = object().getComponent<BoxCollider2D>()) {
    box->setOffset({0.f, 0.f});
    box->setSize({0.6f, 0.6f});
  }
  if (pulltoMesh) startRoutine(pullToMesh([] {}));
  if (ms) ms->reverseMesh[n] = nullptr;
}

Routine Ball::pullToMesh(std::function<void()> callback) {
  if (SceneObject* container = scene().find("-Ball")) object().setParent(container);
  if (Rigidbody2D* body = rb.get()) object().removeComponent(body);
  rb = nullptr;
  co_await NextPhysicsStep{};

  mainscript* ms = mainscript::inst.get();
  size_t n = size_t(std::clamp(num, 0, 2));
  dropTarget = object().position();
  Square* best = nullptr;
  if (Square* top = ms ? ms->reverseMesh[n].get() : nullptr) {
    if (auto* col = top->object().getComponent<Collider2D>()) best = SetMesh(col, best);
    if (best) best->Busy(this);
  } else {
    float r = 0.2f;
    // Far more than any field needs: a bubble that never meets a cell must not search forever.
    for (int step = 0; findMesh && step < 200; ++step) {
      for (Collider2D* c : attachCellsNear(scene(), object().position(), 0.1f, true)) {
        best = SetMesh(c, best);
        if (!alive() || destroyed) co_return;
      }
      if (findMesh)
        for (Collider2D* c : attachCellsNear(scene(), object().position(), r, false)) {
          best = SetMesh(c, best);
          if (!alive() || destroyed) co_return;
        }
      if (best) best->Busy(this);
      if (findMesh) {
        r += 0.2f;
        co_await NextPhysicsStep{};
      }
    }
  }
  // The snap onto the cell happens in the next physics step; the bubble must be fixed (layer 9,
  // component off) before matching looks at it.
  if (stopedBall) co_await NextPhysicsStep{};
  if (!alive()) co_return;
  releaseCellsPassedThrough();
  ms = mainscript::inst.get();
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
    PlayHitAnim(object().position(), ms->animTable);
  }
  AfterStopBall();
  co_await Seconds{0.5f};
  if (creatorBall* grid = creatorBall::Instance.get()) grid->OffGridColliders();
  if (callback) callback();
}

void Ball::releaseCellsPassedThrough() {
  // Cells the bubble only flew through took it on contact; left so, they would read as occupied.
  creatorBall* grid = creatorBall::Instance.get();
  if (!grid) return;
  for (const Ref<Square>& ref : grid->squares)
    if (Square* sq = ref.get(); sq && sq != square.get() && sq->busy.get() == this) sq->busy = nullptr;
}

Square* Ball::SetMesh(Collider2D* obj, Square* busyMesh) {
  Square* sq = obj ? obj->object().getComponent<Square>() : nullptr;
  if (!sq) {
    if (mainscript* ms = mainscript::inst.get()) ms->DestroySingle(object(), 0.00001f);
    destroyed = true;
    return busyMesh;
  }
  // A free cell whose collider overlaps the bubble in flight takes it as its own (the cell's stay
  // contact); such a cell is still free for this bubble.
  if (sq->busy && sq->busy.get() != this) return busyMesh;
  findMesh = false;
  stopedBall = true;
  Vec2 cell = sq->object().position();
  if (meshPos.y <= cell.y) {
    meshPos = cell;
    return sq;
  }
  return busyMesh;
}

void Ball::AfterStopBall() {
  DestroyMatchColors();
  Ref<Ball> self(this);
  ExecutPowerupsAround([self] {
    if (Ball* b = self.get()) b->DestroyMatchColors();
  });
  // The object may be gone by now (its memory lasts until the frame's destruction point).
  if (const ItemKind* k = itemKind(); alive() && k && k->itemType == ItemTypes::Simple) CheckNearBreakable();
  if (mainscript* ms = mainscript::inst.get()) ms->BallOnLine[size_t(std::clamp(num, 0, 2))] = nullptr;
  newBall = false;
}

void Ball::CheckBallCrossedBorder() {
  PhysicsScene& ps = PhysicsScene::of(scene());
  Vec2 c = object().position();
  auto near = [&](int layer) {
    for (ColliderId id : ps.overlapCircle(c, 0.1f, layerBit(layer)))
      if (Collider2D* col = ps.component(id); col && &col->object() != &object()) return true;
    return false;
  };
  if (near(14) || near(17))
    if (mainscript* ms = mainscript::inst.get()) ms->DestroySingle(object(), 0.00001f);
}

void Ball::PushBallAFterWin() {
  // Every bonus shot is heard; the end of the win pushes whatever is left in one frame, once.
  if (SoundBase* bank = SoundBase::Instance.get()) bank->PlayLimitSound(bank->bubble_cannon);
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

// The colour group of a bubble that has just attached, the neighbour lists of the fixed bubbles and
// the test whether a bubble still hangs from the top.
#include <algorithm>
#include <optional>
#include <unordered_set>

#include "bubbles/aim/queue_mover.h"
#include "bubbles/ball.h"
#include "engine/app/engine.h"
#include "engine/components/collider.h"
#include "engine/components/physics_scene.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "play/level_controller.h"

namespace pv {

namespace {
constexpr float kMatchSeedReach = 0.9f;
constexpr float kMatchFloodReach = 1.0f;
constexpr float kNeighbourReach = 0.5f;
constexpr size_t kNeighbourListCap = 8;
constexpr float kHangReach = 0.9f;
constexpr float kHangFromTop = 0.5f;
// Row 0 sits exactly 0.5 below the top marker; the scroll moves both by the same float steps, so
// the difference may come out a hair above 0.5.
constexpr float kHangFromTopSlack = 1e-3f;

bool matchableType(const Ball& b) {
  const ItemKind* k = b.itemKind();
  return k && (k->itemType == ItemTypes::Simple || k->itemType == ItemTypes::Cub);
}

ItemColor colorOf(const Ball& b) {
  const ItemKind* k = b.itemKind();
  return k ? k->color : ItemColor::None;
}

/// The distinct bubbles behind the colliders on the layer "Ball" within `r` of `c`, in query order,
/// into `out` (cleared first). The query buffer is reused: the field re-links all its bubbles at once.
void matchBallsNear(Scene& s, Vec2 c, float r, std::vector<Ball*>& out) {
  static thread_local std::vector<ColliderId> ids;
  PhysicsScene& ps = PhysicsScene::of(s);
  const LayerMask mask = s.engine().physicsLayers().maskByNames({"Ball"});
  out.clear();
  ps.overlapCircle(c, r, mask, ids);
  for (ColliderId id : ids)
    if (Collider2D* col = ps.component(id))
      if (Ball* b = col->object().getComponent<Ball>(); b && std::find(out.begin(), out.end(), b) == out.end())
        out.push_back(b);
}
}  // namespace

void Ball::destroyMatchColors() {
  Ref<Ball> self(this);
  checkNearestColor([self] {
    if (LevelController* ms = LevelController::inst.get()) ms->endShot();
  });
  if (LevelController* ms = LevelController::inst.get()) ms->checkBall = {};
}

bool Ball::matchesColor(const Ball& ball, ItemColor color) const {
  if (colorBoost) return true;
  return colorOf(ball) == color;
}

std::vector<SceneObject*> Ball::findBallsByColor(ItemColor color) {
  std::vector<SceneObject*> out;
  for (SceneObject* o : scene().findAllWithTag("Ball"))
    if (Ball* b = o->getComponent<Ball>(); b && matchesColor(*b, color)) out.push_back(o);
  return out;
}

void Ball::checkNearestColor(Action callback) {
  if (destroyed) {
    if (callback) callback();
    return;
  }
  LevelController* ms = LevelController::inst.get();
  std::vector<Ref<Ball>> group{Ref<Ball>(this)};
  const Vec2 here = object().position();
  for (SceneObject* o : findBallsByColor(colorOf(*this))) {
    Ball* seed = o->getComponent<Ball>();
    if (!seed || !matchableType(*seed)) continue;
    const float d = Vec2::distance(o->position(), here);
    if (!(d > 0.f && d <= kMatchSeedReach)) continue;
    // The seed joins without a duplicate test: the reported group size may count it twice.
    group.emplace_back(seed);
    seed->checkNextNearestColor(group);
  }
  const int minimum = colorBoost ? 2 : 3;
  const int size = int(group.size());
  if (ms) {
    ms->countOfPreparedToDestroy = size;
    if (size < minimum) {
      ++ms->bounceCounter;
      ms->setComboCount(0);
    }
    ms->droppingDown = false;
  }
  findLight(object());
  if (size < minimum || !ms) {
    if (callback) callback();
  } else {
    ms->setComboCount(ms->comboCount() + 1);
    ms->destroyBallsArray(group, 0.00001f, false, std::move(callback));
  }
}

void Ball::checkNextNearestColor(std::vector<Ref<Ball>>& b) {
  // The flood alternates between the bubble and its launcher component in the scene data; both run
  // this one step.
  if (!alive()) return;
  const ItemColor mine = colorOf(*this);
  const Vec2 here = object().position();
  std::vector<Ball*> near;
  matchBallsNear(scene(), here, kMatchFloodReach, near);
  for (Ball* n : near) {
    if (!n->alive() || colorOf(*n) != mine || !matchableType(*n)) continue;
    if (Vec2::distance(n->object().position(), here) > kMatchFloodReach) continue;
    if (findInArray(b, n)) continue;
    b.emplace_back(n);
    if (QueueMover* via = n->object().getComponent<QueueMover>())
      via->checkNextNearestColor(b);
    else
      n->checkNextNearestColor(b);
  }
}

void Ball::connectNearBalls() {
  nearBalls.clear();
  // A bubble carries two colliders on the layer; each neighbour is listed once, or the cap of eight
  // entries would hide half of a full ring of six from the hanging test.
  static thread_local std::vector<Ball*> near;
  matchBallsNear(scene(), object().position(), kNeighbourReach, near);
  for (Ball* n : near) {
    if (n == this) continue;
    if (nearBalls.size() >= kNeighbourListCap) break;
    nearBalls.emplace_back(n);
  }
  nearBallCount = int(nearBalls.size());
}

bool Ball::checkNearestBall(std::vector<Ref<Ball>>& b) {
  LevelController* ms = LevelController::inst.get();
  SceneObject* top = ms ? ms->topBorder.get() : nullptr;
  std::unordered_set<const Ball*> inB;
  for (const Ref<Ball>& r : b) inB.insert(r.get());
  return hangsFromTop(b, inB, ms, top ? std::optional<float>(top->position().y) : std::nullopt);
}

bool Ball::hangsFromTop(std::vector<Ref<Ball>>& b, std::unordered_set<const Ball*>& inB, LevelController* ms,
                        std::optional<float> topY) {
  const Vec2 here = object().position();
  if ((topY && *topY - here.y <= kHangFromTop + kHangFromTopSlack) || (ms && ms->provenToHang(this))) {
    if (ms) ms->addProven(b);
    b.clear();
    inB.clear();
    return true;
  }
  b.emplace_back(this);
  inB.insert(this);
  for (const Ref<Ball>& r : nearBalls) {
    Ball* n = r.get();
    if (!n || n == this || n->object().layer() != 9) continue;
    const float d = Vec2::distance(n->object().position(), here);
    if (d > kHangReach || d <= 0.f || inB.count(n)) continue;
    if (ms) ++ms->searchSteps;
    if (n->hangsFromTop(b, inB, ms, topY)) return true;
  }
  return false;
}

bool Ball::findInArray(const std::vector<Ref<Ball>>& b, const Ball* destObj) {
  return std::any_of(b.begin(), b.end(), [destObj](const Ref<Ball>& r) { return r.get() == destObj; });
}

std::vector<Ref<Ball>>& Ball::addFrom(const std::vector<Ref<Ball>>& b, std::vector<Ref<Ball>>& b2) {
  for (const Ref<Ball>& r : b)
    if (!findInArray(b2, r.get())) b2.push_back(r);
  return b2;
}

}  // namespace pv

// A bubble that has lost its hold falls out of the grid; a rescued pet flies to the goal icon.
#include <cmath>

#include "bubbles/ball.h"
#include "bubbles/grid/grid_cell.h"
#include "bubbles/match/goal_icon.h"
#include "bubbles/match/pot.h"
#include "engine/anim/curve.h"
#include "engine/app/engine.h"
#include "engine/components/collider.h"
#include "engine/components/rigidbody.h"
#include "engine/core/random.h"
#include "engine/loop/routine.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "level/level_record.h"
#include "sound/sound_bank.h"

namespace pv {

namespace {
constexpr int kFallingLayer = 13;
constexpr float kFallRadius = 0.3f;
constexpr float kFlightSeconds = 1.2f;   // the curves' time unit
constexpr float kFlightEnd = 0.6f;       // curve time at which the pet has arrived
constexpr float kFlightDip = 1.f;

/// Keys whose ends are flat and whose middle key gets an automatic smooth slope.
Curve fallFlightCurve(std::initializer_list<CurveKey> keys) {
  Curve c(keys);
  c.smoothTangents();
  c.setTangents(0, 0.f, 0.f);
  c.setTangents(c.size() - 1, 0.f, 0.f);
  return c;
}

Routine flyToTargetRoutine(Ref<Ball> self) {
  Ball* b = self.get();
  if (!b) co_return;
  Scene& s = b->scene();
  Engine& e = s.engine();
  if (const ItemKind* k = b->itemKind(); k && k->itemType == ItemTypes::Cub)
    if (SoundBank* bank = SoundBank::Instance.get()) {
      // A drop can free several pets in one frame: each voice starts once.
      bank->playLimitSound(bank->pops);
      if (!bank->baby.empty()) bank->playLimitSound(bank->baby[size_t(rng().range(0, int(bank->baby.size())))]);
    }
  const Vec2 from = b->object().position();
  const Vec2 icon = goalIconWorldPosition(s).value_or(from);
  if (!LevelRecord::checkTargetComplete()) LevelRecord::addTargetCount(1);
  const Curve x = fallFlightCurve({{0.f, from.x}, {0.5f, icon.x}});
  const Curve y = fallFlightCurve({{0.f, from.y}, {0.2f, from.y - kFlightDip}, {0.5f, icon.y}});
  const double start = e.time().time;
  // A pet still in the grid container would follow the scroll; it flies in world space.
  b->object().setParent(nullptr);
  while (true) {
    co_await EndOfFrame{};
    b = self.get();
    if (!b) co_return;
    const float t = float((e.time().time - start) / kFlightSeconds);
    b->object().setPosition({x.evaluate(t), y.evaluate(t)});
    if (t >= kFlightEnd) {
      s.destroyImmediate(&b->object());
      co_return;
    }
  }
}
}  // namespace

void Ball::flyToTarget() {
  // A pet counts for the goal once, even when it is both cut off and caught or destroyed later.
  if (flyingToTarget_) return;
  flyingToTarget_ = true;
  startRoutine(flyToTargetRoutine(Ref<Ball>(this)));
}

void Ball::startFall() {
  if (falling) return;
  SceneObject& o = object();
  o.setTag("Destroy");
  setEnabled(false);
  if (GridCell* sq = square.get()) sq->setBall(nullptr);
  // The flight routine belongs to the scene's routine runner of this object; a disabled component
  // still runs its routines (they stop only when the object goes inactive or is destroyed).
  if (alive() && isTarget) flyToTarget();
  setTarget = false;
  o.setParent(nullptr);
  o.setLayer(kFallingLayer);
  Rigidbody2D* body = o.getComponent<Rigidbody2D>();
  if (!body) body = &o.addComponent<Rigidbody2D>();
  rb = body;
  body->setBodyType(BodyType::Dynamic);
  body->setGravityScale(1.f);
  body->setFreezeRotation(true);
  Vec2 v = body->velocity();
  body->setVelocity({v.x + float(rng().range(-2, 2)), v.y});
  if (auto* circle = o.getComponent<CircleCollider2D>()) {
    circle->setTrigger(false);
    circle->setRadius(kFallRadius);
    circle->setEnabled(true);
  }
  if (!o.getComponent<FallenBallRemover>()) o.addComponent<FallenBallRemover>();
  falling = true;
}

}  // namespace pv

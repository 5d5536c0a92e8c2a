// The release test, the launch (with the triple shot's two extra bubbles), the per-step speed
// window and the side-wall reflection.
#include <algorithm>
#include <cmath>
#include <vector>

#include "bubbles/aim/aim_landing.h"
#include "bubbles/ball.h"
#include "bubbles/grid/grid_builder.h"
#include "bubbles/grid/grid_cell.h"
#include "economy/economy.h"
#include "engine/anim/animator.h"
#include "engine/app/engine.h"
#include "engine/components/camera.h"
#include "engine/components/collider.h"
#include "engine/components/physics_scene.h"
#include "engine/components/rigidbody.h"
#include "engine/input/input.h"
#include "engine/loop/routine.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "level/level_record.h"
#include "play/level_controller.h"
#include "play/level_state_machine.h"
#include "sound/sound_bank.h"

namespace pv {

namespace {
constexpr float kFlightMaxSpeed = 20.f;
constexpr float kFlightMinSpeed = 15.f;
constexpr float kFlightReleaseCeiling = 6.f;
// Distance from a wall's inner face at which the bubble's rim touches it.
constexpr float kFlightBallRadius = 0.3f;

float wallFace(Scene& s, const char* name, bool left, float fallback) {
  SceneObject* w = s.find(name);
  if (!w) return fallback;
  float half = 0.f;
  if (auto* box = w->getComponent<BoxCollider2D>()) half = box->size.x * 0.5f * std::fabs(w->lossyScale().x);
  return left ? w->position().x + half + kFlightBallRadius : w->position().x - half - kFlightBallRadius;
}
// The triple shot: two more bubbles from the launcher's place along aim rays 1 and 2.
void flightLaunchTripleExtras(Ball& launcher, LevelController& ms) {
  GridBuilder* grid = GridBuilder::Instance.get();
  if (!grid) return;
  const Vec2 here = launcher.object().position();
  for (size_t k = 1; k <= 2; ++k) {
    Ball& extra = grid->createBall(here, ItemColor::random, false, 1, nullptr);
    launcher.notSorting = false;
    extra.num = int(k);
    extra.setupBall(true, 1, launcher.itemKind());
    if (auto* anim = extra.object().getComponent<Animator>()) anim->setEnabled(false);
    extra.powerUp(launcher.powerUp());
    if (auto* circle = extra.object().getComponent<CircleCollider2D>()) circle->setEnabled(false);
    // The extras never spend a move, and never spawn extras of their own (they are not the launcher).
    extra.startBall(ms.collidingPoints[k], ms.ballOnLine[k].get(), ms.touchTheBorder[k], false);
  }
}
}  // namespace

void Ball::onStart() {
  chosenCellPos = {-1000.f, -1000.f};
  dropTarget = object().position();
  leftBorder = wallFace(scene(), "LeftBorder", true, -3.2f);
  rightBorder = wallFace(scene(), "RightBorder", false, 3.2f);
  bottomBorder = -7.f;
  if (!rb) rb = object().getComponent<Rigidbody2D>();
}

void Ball::onFrame() {
  releaseTest();
  heightChecks();
}

void Ball::releaseTest() {
  Input& in = scene().engine().input();
  // Only a press that began on the play area may shoot when it ends, with a finger or a mouse: a tap
  // that dismisses the level banner or a popup must not fire the bubble under it. A press lifted over
  // a widget keeps `touchBegin`, so the next release on the field still counts.
  if (in.touchScreen() && in.touchCount() < 1) return;
  if (in.pointerDownThisFrame()) touchBegin = !in.pointerOverUI();
  if (!in.pointerUpThisFrame() || !touchBegin) return;
  if (in.pointerOverUI()) return;
  touchBegin = false;
  LevelController* ms = LevelController::inst.get();
  if (!ms || launched || setTarget || ms->newBall2 || !newBall) return;
  if (gameOver) return;
  LevelState st = LevelStateMachine::currentStatus();
  if (st != LevelState::Playing && st != LevelState::WaitForTarget2) return;
  Camera* cam = Camera::main(scene());
  worldPos = cam ? cam->screenToWorldPoint(in.pointerScreen()) : in.pointerScreen();
  if (!(worldPos.y > ms->lowerLineAngle) || LevelController::stopControl || !(worldPos.y < kFlightReleaseCeiling)) return;
  startBall(worldPos, ms->ballOnLine[0].get(), ms->touchTheBorder[0], true);
}

void Ball::heightChecks() {
  // A bubble that left the field cannot attach any more.
  Vec2 p = object().position();
  if (p.y < -7.f) {
    scene().destroyImmediate(&object());
    return;
  }
  if (p.y > 10.f) {
    LevelController* ms = LevelController::inst.get();
    SceneObject* container = scene().find("-Ball");
    if (container && container->childCount() > 0) {
      if (p.y > container->child(0)->position().y) stopBall(true, nullptr);
    } else if (ms) {
      ms->destroySingle(object(), 0.f);
    }
  }
}

void Ball::startBall(Vec2 aim, Ball* targetBall_, bool touchTheBorder_, bool loseMove) {
  LevelController* ms = LevelController::inst.get();
  if (LevelStateMachine::currentStatus() != LevelState::WinProcess) LevelStateMachine::requestStatus(LevelState::BlockedGame);
  if (loseMove) LevelRecord::limitAmount(LevelRecord::limitAmount() - 1.f);
  if (ms) {
    if (SceneObject* slot = ms->boxCatapult.get())
      if (GridCell* sq = slot->getComponent<GridCell>())
        if (SceneObject* glow = sq->aim_boost_effect.get()) glow->setActive(false);
    ms->destroyingBalls.clear();
  }
  targetBall = targetBall_;
  wallTurns_ = 0;
  notSorting = false;
  touchTheBorder = touchTheBorder_;
  if (loseMove && ms) {
    // What the aim line promised for this shot, taken before anything of the shot has happened.
    ShotReport r;
    r.aim = aim;
    if (GridCell* cell = aimlanding::predictCell(*ms, std::clamp(num, 0, 2), object().position(), aim, leftBorder, rightBorder)) {
      r.predictedRow = cell->row;
      r.predictedCol = cell->col;
    }
    r.color = itemKind() ? itemKind()->color : ItemColor::None;
    r.movesLeft = int(LevelRecord::limitAmount());
    shotReport_ = r;
  }
  BallEvents::thrown.raise();
  // The handlers may have removed this bubble.
  if (!alive()) return;

  if (ms && powerUp() == Powerups::TRIPLE && ms->launchingBall.get() == this) flightLaunchTripleExtras(*this, *ms);

  Vec2 point = aim;
  if (Ball* tb = targetBall.get(); tb && !touchTheBorder_) point = tb->object().position();
  launched = true;
  if (SoundBank* bank = SoundBank::Instance.get(); bank && !bank->swish.empty()) bank->playSound(bank->swish[0]);

  Vec2 here = object().position();
  mTouchOffsetX = point.x - here.x;
  mTouchOffsetY = point.y - here.y;
  float a = std::atan2(mTouchOffsetY, mTouchOffsetX);
  xOffset = std::cos(a);
  yOffset = std::sin(a);
  speed = {xOffset, yOffset};

  if (auto* circle = object().getComponent<CircleCollider2D>()) circle->setEnabled(true);
  target = point;
  setTarget = true;
  startTime = float(scene().engine().time().time);
  dropTarget = here;
  Economy::boostActivated = false;
  if (ms) ms->newBall = ms->newBall2 = objectHandle();

  if (!rb) rb = object().getComponent<Rigidbody2D>();
  if (Rigidbody2D* body = rb.get()) {
    body->setVelocity({0.f, 0.f});
    startPos = here;
    body->addForce((target - dropTarget) * 10.f);
  }
  startRoutine(detectCell(speed));
}

Routine Ball::detectCell(Vec2 dir) {
  const LayerMask ballMask = scene().engine().physicsLayers().maskByNames({"Ball"});
  while (!(target == Vec2{0.f, 0.f})) {
    if (Rigidbody2D* body = rb.get()) {
      Vec2 v = body->velocity();
      if (v.x * v.x + v.y * v.y >= 1e-10f) dir = v;
    }
    PhysicsScene& ps = PhysicsScene::of(scene());
    Vec2 here = object().position();
    Vec2 side = Vec2{dir.y, -dir.x}.normalized() * 0.3f;
    std::vector<Ball*> ahead;
    for (Vec2 from : {here, here + side, here - side})
      for (const RayHit& h : ps.raycastAll(from, dir, 10000.f, ballMask))
        if (Collider2D* c = ps.component(h.collider))
          if (Ball* b = c->object().getComponent<Ball>(); b && b != this) ahead.push_back(b);
    std::stable_sort(ahead.begin(), ahead.end(), [here](Ball* a, Ball* b) {
      return Vec2::distance(a->object().position(), here) < Vec2::distance(b->object().position(), here);
    });
    // Only the cells around the first bubble ahead need colliders for the attachment to find them.
    if (!ahead.empty())
      if (GridCell* sq = ahead.front()->square.get()) sq->enableCellsAround();
    co_await Seconds{0.2f};
  }
}

void Ball::onPhysicsStep() {
  if (LevelStateMachine::currentStatus() == LevelState::GameOver) return;
  if (stoppedBall) {
    object().setPosition(chosenCellPos);
    stoppedBall = false;
    // The triple shot's extras never sat on the catapult, yet attach like the shot itself.
    if (newBall || num != 0) {
      object().setLayer(9);
      if (LevelController* ms = LevelController::inst.get()) ms->checkBall = objectHandle();
      setEnabled(false);
      return;
    }
  }
  Rigidbody2D* body = rb.get();
  LevelController* ms = LevelController::inst.get();
  const bool settled = !ms || double(ms->dropDownTime) < scene().engine().time().time;
  if (!(object().position() == target) && setTarget && !stoppedBall && !isPaused && settled && body) {
    Vec2 v = body->velocity();
    float len = v.length();
    if (len > kFlightMaxSpeed)
      v = v * (kFlightMaxSpeed / len);
    else if (len > 0.f && len < kFlightMinSpeed)
      v = v * (kFlightMinSpeed / len);
    // A shot that barely climbs would crawl along the field; give it a little lift.
    if (v.y > 0.f && v.y < 1.5f) v.y = 1.7f;
    body->setVelocity(v);
  }
  if (setTarget) triggerEnter();
}

void Ball::triggerEnter() {
  Vec2 p = object().position();
  if (p.y <= bottomBorder && target.y < 0.f) {
    stopBall(false, nullptr);
    return;
  }
  bool left = p.x <= leftBorder && target.x < 0.f;
  bool right = p.x >= rightBorder && target.x > 0.f;
  if ((left || right) && !touchedSide) {
    touchedSide = true;
    startRoutine(cancelTouchedSideLater());
    // The turn is made where the centre met the wall's line, wherever the step left it: the path
    // after the wall is then the one the aim line traced.
    if (wallTurns_++ == 0) rewindToWall(left ? leftBorder : rightBorder);
    switchVelocity();
  }
}

Routine Ball::cancelTouchedSideLater() {
  co_await Seconds{0.1f};
  cancelTouchedSide();
}

void Ball::switchVelocity() {
  target.x = -target.x;
  Rigidbody2D* body = rb.get();
  if (!body) return;
  Vec2 v = body->velocity();
  body->setVelocity({-v.x, v.y});
  if (touchTheBorder) {
    if (Ball* tb = targetBall.get()) {
      target = tb->object().position();
      body->setVelocity((target - object().position()).normalized() * 10.f);
    }
  }
}

}  // namespace pv

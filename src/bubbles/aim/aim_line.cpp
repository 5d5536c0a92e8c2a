#include "bubbles/aim/aim_line.h"

#include <cmath>

#include "art/bubble_art.h"
#include "bubbles/aim/aim_math.h"
#include "bubbles/aim/line_point.h"
#include "bubbles/ball.h"
#include "bubbles/boost_flags.h"
#include "bubbles/grid/grid_cell.h"
#include "engine/app/engine.h"
#include "engine/components/camera.h"
#include "engine/components/collider.h"
#include "engine/components/physics_scene.h"
#include "engine/components/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "play/level_controller.h"
#include "play/level_state_machine.h"

namespace pv {

namespace {
constexpr float kAimTraceLength = 100.f;       // the aim segment cast from the catapult
constexpr float kAimReflectLength = 1000.f;    // the reflected ray cast from the wall point
constexpr float kAimNoWallReach = 10.f;        // end of a ray that meets only other objects
constexpr float kAimFirstDotSpacing = 1.5f;    // dot i of the first segment sits i / 1.5 along it
constexpr float kAimSecondDotSpacing = 0.5f;
constexpr float kAimDotSize = 0.22f;
constexpr float kAimLightSize = 0.45f;
constexpr int kAimCellLayer = 10;
constexpr float kAimStopperMargin = 0.01f;  // keeps the stopper itself inside the shortened cast
// Side by side, two bubbles leave a sliver between their boxes (0.02 in a row) that a ray slips
// through and a bubble does not: the trace also looks this far to either side of its line.
constexpr float kAimSlipWidth = 0.06f;

bool aimCountsAsWall(const std::string& n) { return n != "GameOverBorder" && n != "borderForRoundedLevels"; }

Ball* aimBallOfCollider(PhysicsScene& ps, ColliderId id) {
  Collider2D* c = ps.component(id);
  return c ? c->object().getComponent<Ball>() : nullptr;
}
}  // namespace

ObjectTemplate AimLine::makeDotTemplate() {
  return {"pointer", [](SceneObject& root) {
            auto& sprite = root.addComponent<SpriteRenderer>();
            sprite.sprite = BubbleArt::sprite("aim_dot");
            sprite.size = {kAimDotSize, kAimDotSize};
            sprite.sortingOrder = 20;
            root.addComponent<LinePoint>();
            SceneObject& light = root.scene().createObject("light", &root);
            auto& glow = light.addComponent<SpriteRenderer>();
            glow.sprite = BubbleArt::sprite("aim_dot");
            glow.size = {kAimLightSize, kAimLightSize};
            glow.color = {1.f, 1.f, 1.f, 0.35f};
            glow.sortingOrder = 19;
          }};
}

int AimLine::getAimPoints() const { return BoostFlags::AimBoost ? kSecondDots : kSecondDotsNormal; }

void AimLine::onStart() {
  const PhysicsLayers& layers = scene().engine().physicsLayers();
  traceMask_ = ~layers.maskByNames({"Mesh"});
  borderMask_ = layers.maskByNames({"Border"});
  ballMask_ = layers.maskByNames({"Ball"});
  cellMask_ = layerBit(kAimCellLayer);
  if (!pointer) pointer = makeDotTemplate();

  if (SceneObject* catapult = scene().find("boxCatapult")) waypoints[0] = catapult->position();
  waypoints[1] = waypoints[0] + Vec2{0.f, 5.f};
  for (int ray = 0; ray < kRays; ++ray) {
    generatePoints(ray);
    generatePositionsPoints(waypoints, ray);
    hidePoints(ray);
  }
  ready_ = true;
}

void AimLine::generatePoints(int num) {
  if (num < 0 || num >= kRays) return;
  auto make = [this]() -> LinePoint* {
    SceneObject& o = scene().instantiate(pointer, object().position(), object().rotation(), &object());
    LinePoint* dot = o.getComponent<LinePoint>();
    if (!dot) dot = &o.addComponent<LinePoint>();
    if (!o.children().empty()) dot->light = o.children().front()->handle();
    dot->setLight(false);
    dot->drawLine = this;
    return dot;
  };
  for (int i = 0; i < kFirstDots; ++i) pointers[size_t(num)][size_t(i)] = make();
  for (int j = 0; j < kSecondDots; ++j) pointers2[size_t(num)][size_t(j)] = make();
}

void AimLine::hidePoints(int num) {
  if (num < 0 || num >= kRays) return;
  auto hide = [](LinePoint* d) {
    if (!d) return;
    d->show(false);
    d->setLight(false);
  };
  for (auto& d : pointers[size_t(num)]) hide(d.get());
  for (auto& d : pointers2[size_t(num)]) hide(d.get());
}

void AimLine::hideAllPoints() {
  for (int ray = 0; ray < kRays; ++ray) hidePoints(ray);
}

void AimLine::onFrame() {
  if (!ready_) return;
  const Input& in = scene().engine().input();
  if (in.pointerDownThisFrame()) {
    // A press on a widget (a boost button, the swap button) is not an aim.
    if (!in.pointerOverUI()) draw = true;
  } else if (in.pointerUpThisFrame()) {
    draw = false;
    hideAllPoints();
    return;
  }
  if (!draw) {
    hideAllPoints();
    return;
  }
  if (LevelController::stopControl || LevelStateMachine::currentStatus() != LevelState::Playing) return;
  LevelController* ms = LevelController::inst.get();
  if (!ms) return;
  Draw(waypoints, 0);
  if (Ball* launching = ms->launchingBall.get(); launching && launching->powerUp() == Powerups::TRIPLE) {
    Draw(waypoints, 1);
    Draw(waypoints, 2);
  }
}

std::optional<RayHit> AimLine::slipHit(PhysicsScene& ps, Vec2 from, Vec2 dir, float before, LayerMask ballMask) {
  const Vec2 side = Vec2{dir.y, -dir.x} * kAimSlipWidth;
  std::optional<RayHit> nearest;
  for (Vec2 o : {from + side, from - side})
    if (auto h = ps.segmentCast(o, o + dir * before, ballMask); h && (!nearest || h->distance < nearest->distance))
      nearest = h;
  return nearest;
}

float AimLine::stopReach(PhysicsScene& ps, Vec2 from, Vec2 dir) const {
  // Every hit beyond the first bubble or wall is never looked at, and on a full field the 100-unit
  // cast meets hundreds of bubbles: find the first stopper cheaply, then cast only up to it.
  float reach = kAimTraceLength;
  const Vec2 end = from + dir * kAimTraceLength;
  if (auto ball = ps.segmentCast(from, end, ballMask_)) reach = ball->distance;
  for (const RayHit& h : ps.segmentCastAll(from, end, borderMask_)) {
    if (h.distance >= reach) break;
    Collider2D* c = ps.component(h.collider);
    if (c && aimCountsAsWall(c->object().name())) {
      reach = h.distance;
      break;
    }
  }
  return std::fmin(kAimTraceLength, reach + kAimStopperMargin);
}

Vec2 AimLine::pointerInWorld() const {
  // The input's own world mapper is not installed by every engine set-up; the main camera always
  // knows where the pointer is.
  const Input& in = scene().engine().input();
  if (Camera* cam = Camera::main(scene())) return cam->screenToWorldPoint(in.pointerScreen());
  return in.pointerWorld();
}

void AimLine::Draw(std::array<Vec2, 3>& wp, int num) {
  if (num < 0 || num >= kRays) return;
  LevelController* ms = LevelController::inst.get();
  if (!ms) return;
  Vec2 p = pointerInWorld();
  if (p.y < ms->lowerLineAngle) {
    hideAllPoints();
    return;
  }
  if (num == 1) p.x += kTripleOffset;
  if (num == 2) p.x -= kTripleOffset;
  if (LevelController::stopControl) return;
  if (num == 0) {
    startAnim = aim::samePoint(p, lastMousePos);
    lastMousePos = p;
  }

  const size_t n = size_t(num);
  PhysicsScene& ps = PhysicsScene::of(scene());
  Vec2 aimDir = (p - wp[0]).normalized();
  const float reach = stopReach(ps, wp[0], aimDir);
  // A line that slipped between two bubbles ends on the one it grazed.
  if (std::optional<RayHit> grazed = slipHit(ps, wp[0], aimDir, reach - kAimStopperMargin, ballMask_)) {
    if (num == 0) ms->reverseCells[0] = nullptr;
    ms->ballOnLine[n] = aimBallOfCollider(ps, grazed->collider);
    ms->touchTheBorder[n] = false;
    wp[1] = wp[2] = wp[0] + aimDir * grazed->distance;
    if (!startAnim) generatePositionsPoints(wp, num);
    return;
  }
  std::vector<RayHit> hits = ps.segmentCastAll(wp[0], wp[0] + aimDir * reach, traceMask_);
  for (const RayHit& hit : hits) {
    addAngle = wp[1].x < 0.f ? 10.f : 180.f;
    Collider2D* c = ps.component(hit.collider);
    SceneObject* obj = c ? &c->object() : nullptr;
    const Vec2 pt = hit.point;
    if (obj && (layerBit(obj->layer()) & borderMask_) && aimCountsAsWall(obj->name())) {
      // The free cell is searched from the wall point back towards the catapult. The end of the
      // previous hit (10 units out when the launcher bubble itself was met first) falls short of
      // the top rows in this field, which left the top wall without a cell.
      if (obj->name() == "TopBorder") reverseCellOf(pt, wp[0], num);
      ms->collidingPoints[n] = pt;
      if (num == 0) {
        ms->ballOnLine[0] = nullptr;
        ms->touchTheBorder[0] = false;
      }
      wp[1] = pt;
      float theta = 0.f;
      if (!aim::samePoint(pt, wp[0]))
        theta = aim::unsignedAngleDeg(wp[0] - pt, pt.x <= 0.f ? Vec2{0.f, -100.f} : Vec2{0.f, 100.f});
      const float alpha = (theta + addAngle) * 0.017453292519943295f;
      wp[2] = {100.f * std::sin(alpha), 100.f * std::cos(alpha)};
      if (auto back = ps.raycast(pt, wp[2], kAimReflectLength, ballMask_)) {
        const Vec2 backDir = wp[2].normalized();
        if (std::optional<RayHit> grazed = slipHit(ps, pt, backDir, back->distance, ballMask_)) {
          back = grazed;
          back->point = pt + backDir * grazed->distance;
        }
        ms->ballOnLine[n] = aimBallOfCollider(ps, back->collider);
        ms->touchTheBorder[n] = true;
        wp[2] = back->point;
      }
      break;
    }
    if (obj && (layerBit(obj->layer()) & ballMask_)) {
      if (num == 0) ms->reverseCells[0] = nullptr;
      ms->ballOnLine[n] = obj->getComponent<Ball>();
      ms->touchTheBorder[n] = false;
      wp[1] = wp[2] = pt;
      break;
    }
    ms->ballOnLine[n] = nullptr;
    if (num == 0) ms->reverseCells[0] = nullptr;
    ms->touchTheBorder[n] = false;
    wp[1] = wp[2] = wp[0] + aimDir * kAimNoWallReach;
  }
  if (!startAnim) generatePositionsPoints(wp, num);
}

void AimLine::reverseCellOf(Vec2 firstPos, Vec2 endPos, int num) {
  if (num < 0 || num >= kRays) return;
  LevelController* ms = LevelController::inst.get();
  if (!ms) return;
  PhysicsScene& ps = PhysicsScene::of(scene());
  Ref<GridCell> found;
  for (const RayHit& hit : ps.segmentCastAll(firstPos, endPos, cellMask_)) {
    Collider2D* c = ps.component(hit.collider);
    GridCell* sq = c ? c->object().getComponent<GridCell>() : nullptr;
    if (sq && !sq->ball()) {
      found = sq;
      break;
    }
  }
  ms->reverseCells[size_t(num)] = found;
}

void AimLine::placeDot(LinePoint* dot, Vec2 at, LinePoint* previous) {
  if (!dot) return;
  dot->show(true);
  dot->setLight(BoostFlags::AimBoost);
  dot->object().setPosition(at);
  if (SpriteRenderer* s = dot->sprite()) s->color = col;
  dot->startPoint = dot->nextPoint = at;
  if (previous) previous->nextPoint = at;
}

void AimLine::generatePositionsPoints(const std::array<Vec2, 3>& wp, int num) {
  if (num < 0 || num >= kRays) return;
  if (LevelController* ms = LevelController::inst.get()) {
    if (Ball* b = ms->catapultBubble()) {
      if (SpriteRenderer* s = b->object().getComponent<SpriteRenderer>()) {
        col = s->sprite.sample(0.6f, 0.6f);
        col.a = 1.f;
      }
    }
  }
  const size_t n = size_t(num);
  auto& firstRow = pointers[n];
  auto& secondRow = pointers2[n];
  std::array<LinePoint*, kFirstDots> first{};
  std::array<LinePoint*, kSecondDots> second{};
  for (int i = 0; i < kFirstDots; ++i) first[size_t(i)] = firstRow[size_t(i)].get();
  for (int j = 0; j < kSecondDots; ++j) second[size_t(j)] = secondRow[size_t(j)].get();

  // Every dot is hidden first and the placed ones shown again; a sprite is only switched when its
  // final state differs, as switching sprites is what a trace costs most on a full field.
  const Vec2 seg1 = wp[1] - wp[0];
  const float len1 = seg1.length();
  const Vec2 u = seg1.normalized();
  for (int i = 0; i < kFirstDots; ++i) {
    float d = float(i) / kAimFirstDotSpacing;
    Vec2 at = d < len1 ? wp[0] + u * d : wp[1];
    placeDot(first[size_t(i)], at, i > 0 ? first[size_t(i - 1)] : nullptr);
  }

  const Vec2 seg2 = wp[2] - wp[1];
  const float len2 = seg2.length();
  const Vec2 u2 = seg2.normalized();
  const int count = getAimPoints();
  for (int j = 0; j < kSecondDots; ++j) {
    LinePoint* dot = second[size_t(j)];
    float d = kAimSecondDotSpacing * float(j);
    if (j >= count || d >= len2) {
      if (dot) {
        dot->show(false);
        dot->setLight(false);
      }
      continue;
    }
    placeDot(dot, wp[1] + u2 * d, j > 0 ? second[size_t(j - 1)] : nullptr);
  }
}

}  // namespace pv

// The controller's destruction routines: the group destruction, the fire explosion, the vine, the
// row clearing and its wave, the removal of single bubbles, the fall of cut-off bubbles, and the end
// of a shot that looks for them, rescans the grid, scrolls and hands control back to the player.
//
// Every routine runs on the controller's object and holds bubbles and cells by handle: any of them
// may be gone by the time a wait returns.
#include <algorithm>
#include <unordered_set>

#include "bubbles/aim/queue_mover.h"
#include "bubbles/effects/effect_templates.h"
#include "bubbles/grid/grid_builder.h"
#include "bubbles/grid/grid_cell.h"
#include "bubbles/match/removal_marker.h"
#include "engine/app/engine.h"
#include "engine/components/collider.h"
#include "engine/components/physics_scene.h"
#include "engine/components/sprite_renderer.h"
#include "engine/core/random.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "play/level_controller.h"
#include "play/level_links.h"
#include "play/level_state_machine.h"
#include "sound/sound_bank.h"

namespace pv {

namespace {
constexpr float kShotSettleMin = 0.6f;
constexpr float kShotSettlePerBubble = 1.f / 50.f;
constexpr int kComboSoundEvery = 6;
constexpr size_t kPraiseGroupSize = 10;
constexpr float kFireNear = 0.9f;
constexpr int kVineRows = 6;
constexpr float kLineReach = 10.f;
constexpr int kLineCols = 10;
constexpr float kMeshScanRadius = 0.1f;
// How much of a big field's end of shot one frame carries (a full field has 770 bubbles).
constexpr int kRelinkPerFrame = 160;
constexpr size_t kFallsPerFrame = 64;
constexpr int kRescanPerFrame = 256;

void destructionPlay(ClipPtr SoundClips::*slot) {
  if (SoundBank* bank = SoundBank::Instance.get()) bank->playSound((*bank).*slot);
}

void destructionPlayCombo() {
  SoundBank* bank = SoundBank::Instance.get();
  if (!bank || bank->combo.empty()) return;
  const int last = std::min(3, int(bank->combo.size()) - 1);
  bank->playSound(bank->combo[size_t(rng().range(0, last + 1))]);
}

int destructionSortingOrder(const Ball& b) {
  const SpriteRenderer* sr = b.object().getComponent<SpriteRenderer>();
  return sr ? sr->sortingOrder : 0;
}

void destructionAddOnce(std::vector<Ref<Ball>>& list, Ball* b) {
  if (b && !Ball::findInArray(list, b)) list.emplace_back(b);
}

void destructionRemoveAll(Scene& s, std::vector<ObjectHandle>& effects) {
  for (const ObjectHandle& h : effects)
    if (SceneObject* o = h.get()) s.destroyImmediate(o);
  effects.clear();
}
}  // namespace

/// Counts a destruction routine as running, or marks the end of a shot as running, for exactly as
/// long as the routine's frame lives: a routine stopped half-way (its object deactivated) must not
/// leave the controller waiting for it for the rest of the level.
class ControllerRoutineMark {
 public:
  static ControllerRoutineMark effect(LevelController& c) { return ControllerRoutineMark(c, false); }
  static ControllerRoutineMark endOfShot(LevelController& c) { return ControllerRoutineMark(c, true); }
  ControllerRoutineMark(ControllerRoutineMark&& o) noexcept : c_(o.c_), endOfShot_(o.endOfShot_) { o.c_ = {}; }
  ControllerRoutineMark(const ControllerRoutineMark&) = delete;
  ~ControllerRoutineMark() { release(); }
  void release() {
    if (LevelController* c = c_.get()) {
      if (endOfShot_)
        c->endOfShotRunning_ = false;
      else
        --c->effectsRunning_;
    }
    c_ = {};
  }

 private:
  ControllerRoutineMark(LevelController& c, bool endOfShot) : c_(&c), endOfShot_(endOfShot) {
    if (endOfShot)
      c.endOfShotRunning_ = true;
    else
      ++c.effectsRunning_;
  }
  Ref<LevelController> c_;
  bool endOfShot_;
};

// ---- Group destruction ----

void LevelController::destroyBallsArray(const std::vector<Ref<Ball>>& b, float /*speed*/, bool byPower, Callback callback) {
  if (!alive() || !object().activeInHierarchy()) {
    if (callback) callback();
    return;
  }
  startRoutine(destroyRoutine(b, byPower, std::move(callback)));
}

Routine LevelController::destroyRoutine(std::vector<Ref<Ball>> b, bool byPower, Callback callback) {
  ControllerRoutineMark running = ControllerRoutineMark::effect(*this);
  std::vector<Ref<Ball>> list;
  for (const Ref<Ball>& r : b) destructionAddOnce(list, r.get());
  int s = 1;
  int sounds = 0;
  for (const Ref<Ball>& r : list) {
    if (!r) continue;
    destructionAddOnce(destroyingBalls, r.get());
    if (++sounds % kComboSoundEvery == 0) destructionPlayCombo();
    co_await NextPhysicsStep{};
    ++s;
    if (b.size() > kPraiseGroupSize && rng().range(0, 10) >= 6)
      if (SceneObject* banner = perfect.get()) effects::showPraise(*banner);
    if (Ball* ball = r.get()) {
      ball->scoreCombo = s;
      ball->destroy(byPower, nullptr, nullptr);
    }
  }
  if (callback) callback();
}

// ---- Fire explosion ----

void LevelController::destroyAround(Ball& thisBall, int radius, Callback callback) {
  if (!alive() || !object().activeInHierarchy()) {
    if (callback) callback();
    return;
  }
  startRoutine(destroyAroundRoutine(Ref<Ball>(&thisBall), radius, std::move(callback)));
}

Routine LevelController::destroyAroundRoutine(Ref<Ball> thisBall, int radius, Callback callback) {
  ControllerRoutineMark running = ControllerRoutineMark::effect(*this);
  GridBuilder* grid = gridBuilder.get();
  Ball* centre = thisBall.get();
  std::vector<Ref<GridCell>> cells;
  if (grid && centre)
    for (GridCell* sq : grid->cellsAround(centre->square.get(), radius)) cells.emplace_back(sq);
  const Vec2 p = centre ? centre->object().position() : Vec2{};
  const GridCell* own = centre ? centre->square.get() : nullptr;

  std::vector<Ref<Ball>> doomed;
  std::vector<ObjectHandle> fires;
  for (int wave = 0; wave < 3; ++wave) {
    for (const Ref<GridCell>& ref : cells) {
      GridCell* cell = ref.get();
      if (!cell) continue;
      const float d = Vec2::distance(cell->object().position(), p);
      const bool inWave = wave == 0 ? cell == own : wave == 1 ? cell != own && d > 0.f && d <= kFireNear : cell != own && d > kFireNear;
      if (!inWave) continue;
      ObjectHandle fx;
      if (fireEffect) {
        SceneObject& o = scene().instantiate(fireEffect, cell->object().position(), cell->object().rotation());
        fx = o.handle();
      }
      if (Ball* b = cell->busy.get()) {
        b->hideBallAndPrefabs();
        if (SceneObject* o = fx.get()) effects::setEffectSortingOrder(*o, destructionSortingOrder(*b) + 50);
        destructionAddOnce(doomed, b);
        if (wave == 0) markWaitingForDestroy(b->object());
      }
      if (fx) fires.push_back(fx);
      if (wave == 0)
        co_await EndOfFrame{};
      else
        co_await Seconds{0.0001f};
    }
  }
  co_await Seconds{0.1f};
  for (int i = 0; i < 3; ++i) {
    destructionPlay(&SoundClips::pops);
    co_await Seconds{0.1f};
  }
  co_await destroyRoutine(doomed, false, nullptr);
  if (callback) {
    destructionRemoveAll(scene(), fires);
    callback();
  }
}

// ---- Vine ----

void LevelController::startGrowEffect(Ball& thisBall, Callback callback) {
  if (!alive() || !object().activeInHierarchy()) {
    if (callback) callback();
    return;
  }
  startRoutine(growRoutine(Ref<Ball>(&thisBall), std::move(callback)));
}

Routine LevelController::growRoutine(Ref<Ball> thisBall, Callback callback) {
  ControllerRoutineMark running = ControllerRoutineMark::effect(*this);
  destructionPlay(&SoundClips::leaf);
  GridBuilder* grid = gridBuilder.get();
  Ball* power = thisBall.get();
  GridCell* start = nullptr;
  if (Ball* aimed = ballOnLine[0].get()) start = aimed->square.get();
  if (!start && power && power->square && grid) start = grid->cellAt(power->square->row - 1, power->square->col);
  std::vector<Ref<GridCell>> vine;
  if (grid && start)
    for (GridCell* sq : grid->cells({float(start->col), float(start->row - kVineRows)}, {float(start->col), float(start->row)}, true))
      vine.emplace_back(sq);
  // Scene data may give a bubble its own leaf; otherwise the game's own.
  const ObjectTemplate leafTemplate = power && power->leaf ? power->leaf : effects::leafEffectTemplate();
  if (power) {
    power->hideBallAndPrefabs();
    power->destroy(false, nullptr, nullptr);
  }

  std::vector<std::pair<Ref<GridCell>, ObjectHandle>> leaves;
  for (const Ref<GridCell>& ref : vine) {
    GridCell* cell = ref.get();
    if (!cell) continue;
    ObjectHandle leafObj;
    if (leafTemplate) {
      SceneObject& o = scene().instantiate(leafTemplate, cell->object().position());
      o.setParent(&cell->object(), true);
      leafObj = o.handle();
    }
    if (Ball* b = cell->busy.get()) {
      markWaitingForDestroy(b->object());
      if (SceneObject* o = leafObj.get()) effects::setEffectSortingOrder(*o, destructionSortingOrder(*b) + 20);
    }
    leaves.emplace_back(ref, leafObj);
    // A leaf that never reports (gone, or a template without the growth) must not hold the vine up.
    while (SceneObject* o = leafObj.get()) {
      if (effects::leafGrown(*o)) break;
      co_await NextFrame{};
    }
    if (GridCell* c = ref.get())
      if (Ball* b = c->busy.get()) b->hideBallAndPrefabs();
    co_await NextPhysicsStep{};
  }
  for (auto& [ref, leafObj] : leaves) {
    if (GridCell* cell = ref.get())
      if (Ball* b = cell->busy.get()) b->destroy(false, nullptr, nullptr);
    if (SceneObject* o = leafObj.get()) scene().destroyImmediate(o);
    co_await Seconds{0.05f};
  }
  if (callback) callback();
}

// ---- Rows ----

std::vector<Ref<Ball>> LevelController::getLine(Ball& ball) {
  std::vector<Ref<Ball>> line{Ref<Ball>(&ball)};
  PhysicsScene& ps = PhysicsScene::of(scene());
  const LayerMask mask = scene().engine().physicsLayers().maskByNames({"Ball"});
  const Vec2 c = ball.object().position();
  for (const RayHit& h : ps.segmentCastAll(c - Vec2{kLineReach, 0.f}, c + Vec2{kLineReach, 0.f}, mask))
    if (Collider2D* col = ps.component(h.collider))
      if (Ball* b = col->object().getComponent<Ball>()) destructionAddOnce(line, b);
  return line;
}

void LevelController::destroyLine(Ball& ball, bool waterEffect, Callback callback) {
  if (!alive() || !object().activeInHierarchy()) {
    if (callback) callback();
    return;
  }
  std::vector<Ref<Ball>> line = getLine(ball);
  std::vector<Ref<GridCell>> cells;
  if (GridBuilder* grid = gridBuilder.get(); grid && ball.square) {
    const GridCell& sq = *ball.square;
    for (GridCell* c : grid->cells({float(sq.col - kLineCols), float(sq.row)}, {float(sq.col + kLineCols), float(sq.row)}, true))
      cells.emplace_back(c);
  }
  if (waterEffect) {
    startRoutine(waterRoutine(Ref<Ball>(&ball), std::move(cells), std::move(callback)));
  } else {
    setComboCount(comboCount() + 1);
    destroyBallsArray(line, 0.f, false, std::move(callback));
  }
}

Routine LevelController::waterRoutine(Ref<Ball> ball, std::vector<Ref<GridCell>> cells, Callback callback) {
  ControllerRoutineMark running = ControllerRoutineMark::effect(*this);
  const Vec2 from = ball ? ball->object().position() : Vec2{};
  for (const Ref<GridCell>& ref : cells)
    if (GridCell* c = ref.get())
      if (Ball* b = c->busy.get()) b->disableBasicExplosion = true;
  std::stable_sort(cells.begin(), cells.end(), [from](const Ref<GridCell>& a, const Ref<GridCell>& b) {
    const float da = a ? Vec2::distance(a->object().position(), from) : 0.f;
    const float db = b ? Vec2::distance(b->object().position(), from) : 0.f;
    return da < db;
  });
  ObjectTemplate waveTemplate = effects::waveEffectTemplate();
  if (Ball* last = latestLaunchedBall.get()) {
    if (last->waterEffect) waveTemplate = last->waterEffect;
    last->destroy(false, nullptr, nullptr);
  }

  std::vector<ObjectHandle> waves;
  for (size_t i = 0; i < cells.size(); ++i) {
    GridCell* cell = cells[i].get();
    if (!cell) continue;
    if (waveTemplate) {
      SceneObject& o = scene().instantiate(waveTemplate, cell->object().position());
      markWaitingForDestroy(o);
      o.setParent(&cell->object(), true);
      if (Ball* b = cell->busy.get()) effects::setEffectSortingOrder(o, destructionSortingOrder(*b) + 20);
      waves.push_back(o.handle());
    }
    if (Ball* b = cell->busy.get()) b->hideBallAndPrefabs();
    if (i % 2 == 0) co_await Seconds{0.02f};
  }
  destructionPlay(&SoundClips::wave);
  static const std::vector<Powerups> kNoWater{Powerups::WATER};
  for (const Ref<GridCell>& ref : cells) {
    if (GridCell* cell = ref.get())
      if (Ball* b = cell->busy.get()) {
        markWaitingForDestroy(b->object());
        b->destroy(true, &kNoWater, nullptr);
      }
    co_await Seconds{0.01f};
  }
  destructionRemoveAll(scene(), waves);
  if (callback) callback();
}

// ---- Single bubbles and falling ----

void LevelController::destroySingle(SceneObject& obj, float /*speed*/) {
  ObjectHandle h = obj.handle();
  Ball* ball = obj.getComponent<Ball>();
  if (obj.compareTag("light") && ball) {
    destructionPlay(&SoundClips::spark);
    destroyLine(*ball, false, nullptr);
  }
  if (SceneObject* o = h.get())
    if (Ball* b = o->getComponent<Ball>()) b->destroy(false, nullptr, nullptr);
}

void LevelController::dropBubbles(const std::vector<Ref<Ball>>& b) {
  // Handles of the objects first: a fall may remove any bubble of the list.
  std::vector<Ref<Ball>> list = b;
  for (const Ref<Ball>& r : list) {
    Ball* ball = r.get();
    if (!ball) continue;
    destructionAddOnce(destroyingBalls, ball);
    if (!ball->isDestroyed()) ball->startFall();
  }
}

// ---- End of a shot ----

void LevelController::endShot() {
  if (!alive() || !object().activeInHierarchy()) return;
  // 1. Larger groups take longer to settle.
  newBall2 = {};
  const double until = scene().engine().time().time +
                       std::max(float(countOfPreparedToDestroy) * kShotSettlePerBubble, kShotSettleMin);
  // A shot asks more than once (after its colour group, after the powerups around it, after a
  // blast it set off has finished). A request made while the shot's end runs joins it: it waits
  // until the later of the settling times and searches the field again, so the field is searched
  // once per change and the shot is not handed back while anything it set off still runs.
  if (endOfShotRunning_) {
    settleUntil_ = std::max(settleUntil_, until);
    searchAgain_ = true;
    return;
  }
  settleUntil_ = until;
  searchAgain_ = false;
  startRoutine(endOfShot());
}

bool LevelController::provenToHang(const Ball* b) {
  if (controlSet_.size() != controlArray.size()) {
    controlSet_.clear();
    for (const Ref<Ball>& r : controlArray) controlSet_.insert(r.get());
  }
  return controlSet_.count(b) > 0;
}

void LevelController::addProven(const std::vector<Ref<Ball>>& b) {
  provenToHang(nullptr);  // brings the set up to date first
  for (const Ref<Ball>& r : b)
    if (controlSet_.insert(r.get()).second) controlArray.push_back(r);
}

bool LevelController::anyWaitingForDestroy() const { return scene().findObjectOfType<RemovalMarker>() != nullptr; }

Routine LevelController::endOfShot() {
  ControllerRoutineMark running = ControllerRoutineMark::endOfShot(*this);
  Engine& engine = scene().engine();
  do {
    do co_await NextFrame{};
    while (engine.time().time < settleUntil_);
    searchAgain_ = false;
    co_await dropLooseBubbles();
    // 5. Effects still removing bubbles hold the shot open: marked bubbles and effects, and every
    //    destruction routine still running (a blast goes on removing bubbles after its own bubble
    //    has gone, and hands its end back as a new request, which searches the field again).
    while (anyWaitingForDestroy() || effectsRunning_ > 0) co_await NextFrame{};
  } while (searchAgain_);

  // 6. The shot is resolved: the player may shoot again.
  running.release();
  newBall = {};
  if (LevelStateMachine::currentStatus() == LevelState::BlockedGame) LevelStateMachine::requestStatus(LevelState::Playing);
  refreshPaletteAndCatapult();
}

Routine LevelController::dropLooseBubbles() {
  // 2.–3. Every attached cluster that no chain of touching bubbles holds to the top falls. Nothing
  // on the field moves while a shot is open, so a big field is re-linked and let fall over a few
  // frames: no single frame carries all of it.
  std::vector<ObjectHandle> tagged;
  for (SceneObject* o : scene().findAllWithTag("Ball")) tagged.push_back(o->handle());
  int sliced = 0;
  for (const ObjectHandle& h : tagged) {
    SceneObject* o = h.get();
    if (!o || o->layer() != 9) continue;
    if (Ball* b = o->getComponent<Ball>()) b->connectNearBalls();
    if (++sliced % kRelinkPerFrame == 0) co_await NextFrame{};
  }
  if (sliced > kRelinkPerFrame) co_await NextFrame{};  // the search gets a frame of its own
  searchingLooseBubbles = true;
  controlArray.clear();
  // Bubbles found loose fall a few frames later; until then they are not searched from again (a
  // falling bubble is not).
  std::vector<Ref<Ball>> loose, falls;
  std::unordered_set<const Ball*> goingToFall;
  for (const ObjectHandle& h : tagged) {
    SceneObject* o = h.get();
    Ball* b = o ? o->getComponent<Ball>() : nullptr;
    if (!b || provenToHang(b) || b->nearBallCount > 6 || b->falling || b->enabled() || goingToFall.count(b)) continue;
    loose.clear();
    b->checkNearestBall(loose);
    for (const Ref<Ball>& r : loose)
      if (goingToFall.insert(r.get()).second) falls.push_back(r);
  }
  searchingLooseBubbles = false;
  for (size_t i = 0; i < falls.size(); i += kFallsPerFrame) {
    const size_t end = std::min(falls.size(), i + kFallsPerFrame);
    dropBubbles(std::vector<Ref<Ball>>(falls.begin() + long(i), falls.begin() + long(end)));
    if (end < falls.size()) co_await NextFrame{};
  }

  // 4. Cells and bubbles agree again, and the field scrolls to its new height.
  startRoutine(rescanCells());
  if (GridBuilder* grid = gridBuilder.get()) grid->moveLevelDown();
  co_await EndOfFrame{};
}

Routine LevelController::rescanCells() {
  GridBuilder* grid = gridBuilder.get();
  std::vector<Ref<GridCell>> cells = grid ? grid->squares : std::vector<Ref<GridCell>>{};
  std::vector<ColliderId> found;
  int scanned = 0;
  for (const Ref<GridCell>& ref : cells) {
    GridCell* cell = ref.get();
    if (!cell) continue;
    PhysicsScene& ps = PhysicsScene::of(scene());
    ps.overlapCircle(cell->object().position(), kMeshScanRadius, layerBit(9), found);
    for (ColliderId id : found) {
      if (cell->busy) break;
      Collider2D* col = ps.component(id);
      Ball* b = col ? col->object().getComponent<Ball>() : nullptr;
      if (!b) continue;
      cell->setBall(b);
      if (auto* via = b->object().getComponent<QueueMover>()) via->offset = cell->offset;
    }
    // A full grid is rescanned over a few frames, less than a shot needs to reach the field.
    if (++scanned % kRescanPerFrame == 0) co_await NextFrame{};
  }
  co_await Seconds{0.2f};
}

}  // namespace pv

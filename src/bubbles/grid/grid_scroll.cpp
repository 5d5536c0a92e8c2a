// The scroll of the field: after the level is built, and whenever the player has cleared the lower
// part, "-Meshes" (with the cells, the bubble container and the top marker) moves so that the lowest
// bubble comes to rest at y = 0.2.
#include <algorithm>
#include <limits>

#include "bubbles/grid/grid_builder.h"
#include "bubbles/grid/grid_links.h"
#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"

namespace pv {

// Named, not anonymous: it lives in a routine's frame, a type with linkage.
namespace gridscroll {
/// Counts a running scroll in `levelMoving` for exactly as long as the routine's frame lives, so a
/// scroll stopped half-way (its object deactivated or destroyed) cannot leave the field "moving".
class ScrollInProgress {
 public:
  explicit ScrollInProgress(GridBuilder& grid, int& running) : grid_(&grid), running_(&running) {
    ++*running_;
    grid.levelMoving = true;
  }
  ScrollInProgress(const ScrollInProgress&) = delete;
  ~ScrollInProgress() { release(); }
  void release() {
    GridBuilder* g = grid_.get();
    if (g && running_) {
      *running_ = std::max(0, *running_ - 1);
      g->levelMoving = *running_ > 0;
    }
    running_ = nullptr;
  }

 private:
  Ref<GridBuilder> grid_;
  int* running_;  // a member of *grid_; touched only while grid_ is alive
};
}  // namespace gridscroll

namespace {
constexpr float kScrollStartDelay = 0.1f;
constexpr float kTopBorderHigh = 5.f;     // above this, bubbles in view count too
constexpr float kCountAbove = -1.3f;
constexpr float kCountBelow = -0.3f;      // a bubble below this makes the grid grow
constexpr float kLift = 1.5f;             // the lowest bubble ends at kCountAbove + kLift = 0.2
constexpr float kTopBorderFloor = 6.f;    // a downward move stops once the marker is this low
constexpr float kStartSpeed = 0.5f;
constexpr float kSpeedGrowth = 1.5f;

void advanceFromWaitForPopup() {
  if (GridStateLink* state = GridStateLink::current())
    if (state->status() == gridstate::WaitForPopup) state->setStatus(gridstate::PrePlayBanner);
}
}  // namespace

void GridBuilder::moveLevelDown() {
  if (!object().activeInHierarchy()) {
    log::warn("grid: MoveLevelDown on an inactive builder is ignored");
    return;
  }
  startRoutine(scrollRoutine());
}

Routine GridBuilder::scrollRoutine() {
  // 1.
  co_await Seconds{kScrollStartDelay};
  gridscroll::ScrollInProgress moving(*this, scrollsRunning_);
  if (GridControllerLink* controller = GridControllerLink::current()) controller->blockGame();

  // 2. Heights of the bubbles that decide the move.
  const SceneObject* top = topBorder.get();
  const bool topHigh = top && top->position().y > kTopBorderHigh;
  bool counted = false, grow = false;
  float yLow = std::numeric_limits<float>::infinity();
  if (SceneObject* balls = bubbleContainer.get()) {
    for (SceneObject* child : balls->children()) {
      Ball* b = child->getComponent<Ball>();
      if (!b || b->destroyed) continue;
      float y = child->position().y;
      if (y > kCountAbove && topHigh) {
        counted = true;
      } else if (y < kCountBelow) {
        counted = true;
        grow = true;
      } else {
        continue;
      }
      yLow = std::min(yLow, y);
    }
  }

  // 3.
  if (!counted) {
    moving.release();
    advanceFromWaitForPopup();
    co_return;
  }

  // 4.
  if (grow) {
    int meshCount = int(scene().findAllWithTag("Mesh").size());
    addRow(lastRow + 1, meshCount, thePrefab);
  }

  // 5.–6. Ease "-Meshes" towards its target; it slows down towards the end.
  if (SceneObject* grid = gridContainer_.get()) {
    const Vec2 start = grid->position();
    const Vec2 target = start + Vec2{0.f, kLift + (kCountAbove - yLow)};
    const bool downwards = target.y < start.y;
    const Time& time = scene().engine().time();
    const double began = time.time;
    float speed = kStartSpeed;
    for (bool first = true;; first = false) {
      grid = gridContainer_.get();
      if (!grid) break;
      if (!first && downwards) {
        const SceneObject* marker = topBorder.get();
        if (marker && marker->position().y <= kTopBorderFloor) break;
      }
      speed += time.deltaTime / kSpeedGrowth;
      float progress = float(time.time - began) / speed;
      grid->setPosition(Vec2::lerp(start, target, std::clamp(progress, 0.f, 1.f)));
      if (progress >= 1.f) break;
      co_await EndOfFrame{};
    }
  }

  // 7.
  moving.release();
  advanceFromWaitForPopup();
}

}  // namespace pv

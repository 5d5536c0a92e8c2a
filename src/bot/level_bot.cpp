/*
 * Plays a level with a routine that waits for a ready shot, ranks the options, drives the pointer
 * and releases, while a per-frame hook watches beside it. The hook notes state changes, reads the
 * level's limits when play begins and compares where a shot settled with the cell the routine
 * predicted. The two share the time of last progress, which decides when the bot gives up, and the
 * fields of the shot in flight. A normal end and an early one go through the same finishing step,
 * which fills the result once.
 */
#include "bot/level_bot.h"

#include <cmath>
#include <functional>
#include <optional>

#include "bot/level_view.h"
#include "bot/shot_planner.h"
#include "bubbles/ball.h"
#include "bubbles/grid/grid_builder.h"
#include "bubbles/grid/grid_cell.h"
#include "engine/app/engine.h"
#include "engine/components/camera.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "level/level_record.h"
#include "play/level_controller.h"
#include "play/level_state_machine.h"

namespace pv {

namespace {
enum BotPointer { kBotPress, kBotMove, kBotRelease };

constexpr float kBotPressAbove = 0.6f;      // the press lands this far above the line's lower height
constexpr float kBotSwapWait = 2.f;         // seconds a swap may take before the bot stops waiting
constexpr float kBotTopTolerance = 0.3f;    // a top-wall record's wall point within this of the marker
constexpr int kBotFixedLayer = 9;
constexpr int kBotIdleReleases = 5;

LevelState botState() { return LevelStateMachine::currentStatus(); }

Vec2 botLerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }

}  // namespace

bool LevelBot::isEndState(int s) {
  switch (LevelState(s)) {
    case LevelState::WinMenu:
    case LevelState::OutOfMoves:
    case LevelState::PreFailed:
    case LevelState::GameOver:
      return true;
    default:
      return false;
  }
}

void LevelBot::onStart() {
  result_.level = LevelRecord::currentLevel;
  // Progress counts from now, not from 0: on an engine clock already at 100 s, the first idle test
  // would otherwise exceed a 60 s limit.
  lastProgress_ = startTime_ = scene().engine().time().time;
  startRoutine(play());
}

void LevelBot::onFrame() {
  const int st = int(botState());
  if (st != lastState_) {
    lastState_ = st;
    noteProgress();
    if (LevelState(st) == LevelState::WinProcess && result_.scoreAtWin == 0) result_.scoreAtWin = LevelController::score;
  }
  if (!movesKnown_ && botState() == LevelState::Playing) {
    movesKnown_ = true;
    result_.movesLimit = int(std::lround(LevelRecord::limitAmount()));
    result_.pets = LevelRecord::getTotalTargetCount();
  }
  recordLanding();
}

void LevelBot::noteProgress() { lastProgress_ = scene().engine().time().time; }

bool LevelBot::idleTooLong() const { return scene().engine().time().time - lastProgress_ > double(idleLimit); }

// A missing controller counts as the end too, so waits built on this test wake up when it goes
// away.
bool LevelBot::levelOver() const { return !LevelController::inst || isEndState(int(botState())); }

bool LevelBot::shotReady() const {
  if (botState() != LevelState::Playing || LevelController::stopControl || GridCell::waitForAnim) return false;
  LevelController* ms = LevelController::inst.get();
  if (!ms || ms->newBall || ms->newBall2) return false;
  if (GridBuilder* grid = GridBuilder::Instance.get(); !grid || grid->levelMoving) return false;
  Ball* b = ms->catapultBubble();
  return b && b->newBall && !b->launched && !b->setTarget && b->itemKind();
}

// Converts through the main camera at each call; with no camera the event is dropped.
void LevelBot::pointer(int kind, Vec2 world) {
  Camera* cam = Camera::main(scene());
  if (!cam) return;
  Input& in = scene().engine().input();
  Vec2 s = cam->worldToScreenPoint(world);
  if (kind == kBotPress)
    in.pointerDown(s);
  else if (kind == kBotMove)
    in.pointerMove(s);
  else
    in.pointerUp(s);
}

bool LevelBot::lineShows(const ScoredShot& shot) const {
  LevelController* ms = LevelController::inst.get();
  if (!ms) return false;
  const ShotOption& o = shot.option;
  switch (o.kind) {
    case ShotPath::Kind::Straight:
      return o.target && ms->ballOnLine[0].get() == o.target.get() && !ms->touchTheBorder[0] && !ms->reverseCells[0];
    case ShotPath::Kind::Bank:
      return o.target && ms->ballOnLine[0].get() == o.target.get() && ms->touchTheBorder[0] && !ms->reverseCells[0];
    case ShotPath::Kind::Top: {
      const SceneObject* top = ms->topBorder.get();
      float topY = top ? top->position().y : ms->collidingPoints[0].y;
      return ms->reverseCells[0].get() == o.topCell.get() && std::fabs(ms->collidingPoints[0].y - topY) < kBotTopTolerance;
    }
  }
  return false;
}

void LevelBot::recordLanding() {
  if (landingRecorded_) return;
  Ball* b = shotBall_.get();
  if (!b) {
    landingRecorded_ = true;  // gone before it could be seen (popped at once, or lost)
    return;
  }
  GridCell* sq = b->square.get();
  // Until the bubble is disabled, has ended its cell search and is on the fixed layer with a cell,
  // the check is put off to a later frame.
  if (b->enabled() || b->findingCell || b->object().layer() != kBotFixedLayer || !sq) return;
  landingRecorded_ = true;
  ++result_.landingsChecked;
  if (sq->row == predictedRow_ && sq->col == predictedCol_)
    ++result_.landingsPredicted;
  else
    log::debug("autoplay: a {} shot settled in ({}, {}), not in ({}, {}) as planned",
               lastShot_.kind == ShotPath::Kind::Straight ? "straight" : lastShot_.kind == ShotPath::Kind::Bank ? "bank" : "top",
               sq->row, sq->col, predictedRow_, predictedCol_);
}

void LevelBot::stop(const std::string& why) {
  if (finished_) return;
  // The routine is stopped before the result is filled in, so it sends no more pointer events
  // after the end.
  stopAllRoutines();
  finish(why);
}

// The first end stands; later calls change nothing. Exactly one of won, lost and gaveUp comes out
// true, and the reason is kept only for gaveUp.
void LevelBot::finish(const std::string& why) {
  if (finished_) return;
  finished_ = true;
  const LevelState st = botState();
  result_.endState = levelStateName(st);
  result_.won = st == LevelState::WinMenu;
  result_.lost = st == LevelState::OutOfMoves || st == LevelState::PreFailed || st == LevelState::GameOver;
  result_.gaveUp = !result_.won && !result_.lost;
  if (result_.gaveUp) result_.note = why;
  result_.score = LevelController::score;
  if (LevelController* ms = LevelController::inst.get()) result_.stars = ms->stars;
  result_.petsFreed = LevelRecord::getTargetCount();
  result_.gameSeconds = scene().engine().time().time - startTime_;
  if (result_.gaveUp)
    log::warn("autoplay: {}", result_.summary());
  else
    log::info("autoplay: {}", result_.summary());
}

Routine LevelBot::play() {
  Engine& engine = scene().engine();
  bool swappedForThisShot = false;
  int idleReleases = 0;  // releases in a row that launched nothing
  for (;;) {
    // 1. The next shot, the end of the level, or nothing for too long.
    // (Each wait's test is made before the wait: a lambda temporary cannot live in the frame.)
    std::function<bool()> nextShot = [this] {
      return levelOver() || shotReady() || idleTooLong() || (GridBuilder::Instance && LevelRecord::lastError);
    };
    co_await Until{nextShot};
    // The wait ends for good and bad reasons alike, so the order of tests sorts them: level over,
    // then a load error, and a shot still not ready can then only mean idling.
    if (levelOver()) break;
    if (LevelRecord::lastError) {
      finish(fmt::format("the level could not be opened: {}", LevelRecord::lastError->describe()));
      co_return;
    }
    if (!shotReady()) {
      finish("nothing happened for " + std::to_string(int(idleLimit)) + " s in state " + levelStateName(botState()));
      co_return;
    }

    // 2. What to shoot.
    LevelController* ms = LevelController::inst.get();
    // `shotReady()` held just above with no wait since, so the controller, the bubble and its item
    // kind are all there.
    Ball* ball = ms->catapultBubble();
    std::optional<LevelView> view = lookAtLevel(scene());
    if (!view) {
      finish("the level scene has no grid, catapult bubble or camera");
      co_return;
    }
    const ShotPlanner planner(scene(), view->field, view->shape, view->from, view->area, weights);
    const ItemColor colour = ball->itemKind()->color;
    Ball* next = ms->secondBubble();
    std::optional<ItemColor> nextColour;
    if (next && next->itemKind()) nextColour = next->itemKind()->color;
    std::vector<ScoredShot> ranked = planner.rank(colour, nextColour);
    if (ranked.empty()) {
      const ShotPlanner::SweepCounts& c = planner.sweepCounts();
      finish(fmt::format("no shot can be aimed from the catapult at ({:.2f}, {:.2f}) on a field of {} bubbles, rows {} to {}; "
                         "the aims met nothing {}, bubbles {}, unknown bubbles {}, walls {}, the top {}; no cell {}; not aimable {}",
                         view->from.x, view->from.y, view->field.occupiedCount(), view->field.topRow(), view->field.bottomRow(),
                         c.nothing, c.bubble, c.unknownBubble, c.wall, c.top, c.noCell, c.unaimable));
      co_return;
    }

    // 3. A clearly better shot for the next bubble is worth a swap.
    if (!swappedForThisShot && nextColour && ball->powerUp() == Powerups::NONE && *nextColour != colour) {
      // Ranks again with the two colours exchanged. With a margin of 30 and a best score of 100,
      // the next bubble must score above 130; 130 itself brings no swap.
      std::vector<ScoredShot> other = planner.rank(*nextColour, colour);
      if (!other.empty() && other.front().score > ranked.front().score + swapMargin) {
        swappedForThisShot = true;
        ++result_.swaps;
        Ref<Ball> before(ball);
        const Vec2 at = next->object().position();
        if (scene().find("Change")) {
          pointer(kBotPress, at);
          co_await NextFrame{};
          pointer(kBotRelease, at);
          co_await NextFrame{};
        } else {
          ms->swapQueueBubbles();
        }
        // A swap that never shows ends the wait at this deadline. The loop then plans afresh with
        // whichever bubble is in the catapult, and the flag still set prevents a second swap
        // before a shot is aimed.
        const double until = engine.time().time + kBotSwapWait;
        Engine* e = &engine;
        std::function<bool()> swapped = [this, before, until, e] {
          LevelController* m = LevelController::inst.get();
          return levelOver() || e->time().time > until || (shotReady() && m && m->catapultBubble() != before.get());
        };
        co_await Until{swapped};
        noteProgress();
        continue;
      }
    }
    swappedForThisShot = false;

    // 4. Aim through the pointer, and check that the aiming line shows the shot.
    Ref<Ball> shot(ball);
    const Vec2 press{view->from.x, ms->lowerLineAngle + kBotPressAbove};
    pointer(kBotPress, press);
    co_await NextFrame{};
    Vec2 at = press;
    bool shown = false;
    size_t chosen = 0;
    // The bound is inclusive: 3 retries allow four options, fewer if the ranking is shorter. The
    // pointer stays down throughout.
    for (size_t k = 0; k < ranked.size() && int(k) <= retries && !shown; ++k) {
      const Vec2 aim = ranked[k].option.aim;
      // Starts at 1 because the pointer is already at `at`; four frames put it at 1/4, 1/2, 3/4
      // and all of the way.
      for (int i = 1; i <= moveFrames; ++i) {
        pointer(kBotMove, botLerp(at, aim, float(i) / float(moveFrames)));
        co_await NextFrame{};
      }
      for (int i = 0; i < holdFrames; ++i) {
        pointer(kBotMove, aim);
        co_await NextFrame{};
      }
      at = aim;
      // Leaving here keeps `shown` false, but the release below still runs, so the press is not
      // left open.
      if (levelOver() || botState() != LevelState::Playing) break;
      shown = lineShows(ranked[k]);
      // Set on a mismatch as well: the pointer rests on this aim, so this is the option a release
      // would shoot.
      chosen = k;
      if (!shown) {
        ++result_.lineMismatches;
        log::debug("autoplay: the aiming line does not show the planned shot {}", k);
      } else if (const FieldCell* c = view->field.cell(ranked[k].option.landing)) {
        predictedRow_ = c->row;
        predictedCol_ = c->col;
      } else {
        predictedRow_ = predictedCol_ = -1;
      }
    }
    if (!shown) predictedRow_ = predictedCol_ = -1;

    // 5. Release, and wait for the shot to settle.
    lastShot_ = ranked[chosen].option;
    lastShotShown_ = shown;
    pointer(kBotRelease, at);
    co_await NextFrame{};
    // Frames have passed since planning, so the bubble is fetched again through its handle and may
    // be gone.
    Ball* flying = shot.get();
    if (!flying || !flying->launched) {
      // The state moved on meanwhile, or something stands over the aim: look again, a few times.
      if (++idleReleases >= kBotIdleReleases) {
        finish("the release launched nothing " + std::to_string(idleReleases) + " times in a row");
        co_return;
      }
      // Nothing was launched, so no move is counted and the next pass plans from a new view.
      continue;
    }
    idleReleases = 0;
    ++result_.movesUsed;
    noteProgress();
    shotBall_ = flying;
    // False arms the landing check in `onFrame`. A shot without a predicted cell leaves it true
    // and stays out of the landing counts.
    landingRecorded_ = !shown || predictedRow_ < 0;
    std::function<bool()> settled = [this] {
      LevelController* m = LevelController::inst.get();
      return levelOver() || idleTooLong() || (m && !m->newBall && botState() != LevelState::BlockedGame);
    };
    co_await Until{settled};
    // Restarts the idle clock, so the flight time is not charged to the next wait.
    noteProgress();
  }
  finish("");
}

}  // namespace pv

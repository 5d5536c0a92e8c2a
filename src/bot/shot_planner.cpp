#include "bot/shot_planner.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "bot/aim_tracer.h"
#include "bubbles/ball.h"
#include "bubbles/grid/grid_cell.h"

namespace pv {

namespace {
constexpr float kPlanSweepFrom = 5.f;    // degrees from the +x axis; the aim area cuts the rest
constexpr float kPlanSweepTo = 175.f;
constexpr float kPlanSweepStep = 0.25f;
// A bank shot whose wall point is this close under the top marker may touch the top first.
constexpr float kPlanBankTopMargin = 0.8f;
// A shot at the top wall must stay this far inside the turning lines: a turn would send it after
// the bubble its reflected line happens to meet.
constexpr float kPlanTopSideMargin = 0.1f;

struct PlanSample {
  bool valid = false;
  bool traced = false;  // the line ends on a bubble or the top wall, whether or not a cell is predicted
  ShotPath::Kind kind = ShotPath::Kind::Straight;
  Ball* target = nullptr;
  GridCell* top = nullptr;
  int landing = -1;
  Vec2 aim;
  bool sameShot(const PlanSample& o) const {
    return valid && o.valid && kind == o.kind && target == o.target && landing == o.landing;
  }
};

/// A pointer point along `dir` from `from` inside the area, near `prefer` steps out; none when the
/// direction cannot be aimed.
bool planAimPoint(Vec2 from, Vec2 dir, float prefer, const AimArea& area, Vec2& out) {
  if (dir.y <= 1e-4f) return false;
  float lo = (area.minY - from.y) / dir.y;
  float hi = (area.maxY - from.y) / dir.y;
  if (dir.x > 1e-6f) hi = std::min(hi, (area.maxX - from.x) / dir.x);
  if (dir.x < -1e-6f) hi = std::min(hi, (area.minX - from.x) / dir.x);
  lo = std::max(lo, 0.f);
  if (lo > hi) return false;
  const float tries[] = {std::clamp(prefer, lo, hi), (lo + hi) * 0.5f, hi, lo};
  for (float s : tries) {
    Vec2 p = from + dir * s;
    if (!area.allowed || area.allowed(p)) {
      out = p;
      return true;
    }
  }
  return false;
}
}  // namespace

ShotPlanner::ShotPlanner(Scene& s, const FieldModel& field, const FlightShape& shape, Vec2 catapult,
                         const AimArea& area, ShotWeights weights)
    : field_(field), w_(weights) {
  AimTracer tracer(s);
  std::map<int, int> straightLanding;  // target cell → predicted cell
  std::vector<PlanSample> samples;
  for (float deg = kPlanSweepFrom; deg <= kPlanSweepTo + 1e-3f; deg += kPlanSweepStep) {
    const float rad = deg * 0.017453292519943295f;
    const Vec2 dir{std::cos(rad), std::sin(rad)};
    PlanSample smp;
    if (!planAimPoint(catapult, dir, 6.f, area, smp.aim)) {
      ++counts_.unaimable;
      samples.push_back(smp);
      continue;
    }
    const AimTrace t = tracer.trace(catapult, smp.aim);
    ShotPath path;
    path.from = catapult;
    path.dir = dir;
    switch (t.end) {
      case AimTrace::End::Bubble: {
        int cell = field.cellOf(t.bubble);
        ++(cell < 0 ? counts_.unknownBubble : counts_.bubble);
        if (cell < 0) break;
        auto it = straightLanding.find(cell);
        if (it == straightLanding.end()) {
          path.kind = ShotPath::Kind::Straight;
          path.targetCell = cell;
          it = straightLanding.emplace(cell, predictLanding(field, path, shape).cell).first;
        }
        smp.valid = it->second >= 0;
        smp.traced = true;
        smp.kind = ShotPath::Kind::Straight;
        smp.target = t.bubble;
        smp.landing = it->second;
        break;
      }
      case AimTrace::End::WallBubble: {
        int cell = field.cellOf(t.bubble);
        ++(cell < 0 ? counts_.unknownBubble : counts_.wall);
        if (cell < 0 || t.wallPoint.y > shape.topFaceY - kPlanBankTopMargin) break;
        path.kind = ShotPath::Kind::Bank;
        path.targetCell = cell;
        smp.landing = predictLanding(field, path, shape).cell;
        smp.valid = smp.landing >= 0;
        smp.traced = true;
        smp.kind = path.kind;
        smp.target = t.bubble;
        break;
      }
      case AimTrace::End::TopWall: {
        ++counts_.top;
        // The flight must reach the top before either turning line.
        const float tTop = (shape.topFaceY - shape.half - catapult.y) / dir.y;
        const float xTop = catapult.x + dir.x * tTop;
        if (xTop <= shape.leftTurn + kPlanTopSideMargin || xTop >= shape.rightTurn - kPlanTopSideMargin) break;
        path.kind = ShotPath::Kind::Top;
        smp.landing = predictLanding(field, path, shape).cell;
        smp.valid = smp.landing >= 0;
        smp.traced = true;
        smp.kind = path.kind;
        smp.top = t.topCell;
        break;
      }
      case AimTrace::End::WallOnly:
        ++counts_.wall;
        break;
      case AimTrace::End::Nothing:
        ++counts_.nothing;
        break;
    }
    if (t.end != AimTrace::End::Nothing && t.end != AimTrace::End::WallOnly && !smp.valid) ++counts_.noCell;
    samples.push_back(smp);
  }

  // When the model sees no cell for any shot, the traced shots are still better than none.
  if (std::none_of(samples.begin(), samples.end(), [](const PlanSample& p) { return p.valid; }))
    for (PlanSample& p : samples) p.valid = p.traced;

  // Runs of neighbouring directions with the same shot; each shot keeps its longest run.
  struct PlanRun {
    size_t first, length;
  };
  std::vector<PlanRun> runs;
  for (size_t i = 0; i < samples.size();) {
    size_t j = i + 1;
    while (j < samples.size() && samples[j].sameShot(samples[i])) ++j;
    if (samples[i].valid) runs.push_back({i, j - i});
    i = j;
  }
  std::vector<bool> taken(runs.size(), false);
  for (size_t r = 0; r < runs.size(); ++r) {
    if (taken[r]) continue;
    size_t best = r;
    for (size_t q = r + 1; q < runs.size(); ++q)
      if (!taken[q] && samples[runs[q].first].sameShot(samples[runs[r].first])) {
        taken[q] = true;
        if (runs[q].length > runs[best].length) best = q;
      }
    taken[r] = true;
    const PlanSample& mid = samples[runs[best].first + runs[best].length / 2];
    ShotOption o;
    o.kind = mid.kind;
    o.aim = mid.aim;
    o.target = mid.target;
    o.topCell = mid.top;
    o.landing = mid.landing;
    o.runLength = int(runs[best].length);
    options_.push_back(o);
  }
}

double ShotPlanner::value(const FieldModel& field, int landing, const LandingOutcome& out, int runLength) const {
  const FieldCell* cell = field.cell(landing);
  if (!cell) return -w_.noPop - w_.narrow;  // a shot whose cell the model cannot tell
  double v = w_.pet * out.petsFreed + w_.popped * out.popped + w_.fallen * out.fallen + w_.uncovered * out.uncovered +
             w_.special * out.specialsTouched + w_.dig * out.digGain;
  if (out.popped == 0) {
    v += w_.pair * out.sameNeighbours - w_.coverPet * out.coversPet - w_.noPop;
    if (cell->row > field.bottomRow()) v -= w_.belowBottom * (cell->row - field.bottomRow());
  } else if (out.clearsColour) {
    v += w_.clearsColour;
  }
  v += w_.height * double(field.bottomRow() - cell->row);
  v -= w_.centre * std::fabs(cell->pos.x);
  if (runLength < 2) v -= w_.narrow;
  return v;
}

ScoredShot ShotPlanner::score(const ShotOption& o, ItemColor color) const {
  ScoredShot s;
  s.option = o;
  s.outcome = field_.evaluate(o.landing, color);
  s.score = value(field_, o.landing, s.outcome, o.runLength);
  return s;
}

std::vector<ScoredShot> ShotPlanner::rank(ItemColor color, std::optional<ItemColor> next) const {
  std::vector<ScoredShot> out;
  out.reserve(options_.size());
  for (const ShotOption& o : options_) out.push_back(score(o, color));
  auto better = [](const ScoredShot& a, const ScoredShot& b) { return a.score > b.score; };
  std::stable_sort(out.begin(), out.end(), better);
  if (!next || w_.followUp <= 0 || w_.followUpShots <= 0) return out;
  // The look-ahead trusts the model's open cells instead of tracing: only a share of it counts.
  const size_t k = std::min(out.size(), size_t(w_.followUpShots));
  for (size_t i = 0; i < k; ++i) {
    if (out[i].outcome.petsFreed > 0 && out[i].outcome.petsFreed >= field_.petCount()) continue;  // the level is won
    const FieldModel then = field_.after(out[i].option.landing, color);
    double best = 0;
    bool any = false;
    for (int c : then.openCells()) {
      double v = value(then, c, then.evaluate(c, *next), 2);
      if (!any || v > best) best = v;
      any = true;
    }
    out[i].followUp = best;
    out[i].score += w_.followUp * best;
  }
  std::stable_sort(out.begin(), out.begin() + std::ptrdiff_t(k), better);
  return out;
}

}  // namespace pv

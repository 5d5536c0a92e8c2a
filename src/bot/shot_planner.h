// ShotPlanner: the shots the bot can take from the catapult now, where each would settle, and how
// good each is for a bubble of a given colour.
//
// It sweeps the launch direction across the aimable part of the field (pointer points the player
// could touch: inside the view, above the aiming line's lower height, below the release ceiling,
// not over a widget) and previews the aiming line's record for each (AimTracer). Neighbouring
// directions that give the same shot (same kind, same traced bubble, same predicted cell) form one
// option, aimed at the middle of its run so that the real line, traced from a pointer position in
// pixels, lands on the same record. Straight shots onto a bubble, bank shots off a side wall onto a
// bubble, and shots at the top wall are options; a wall shot whose reflected line meets no bubble is
// not, as its flight is not followed by the line.
//
// The scoring is the bot's taste (ShotWeights): freed pets above everything, then bubbles popped
// and dropped, digging towards the pets, and, when nothing pops, a touching bubble of the same colour
// (a pair for later); it avoids burying pets and growing the field downwards, and likes high and
// central cells a little. It looks one shot ahead for the best few, with the next bubble's colour. Deterministic: the same field gives the same options in the same order.
// Main thread; valid for the frame it was made in.
#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "bot/field_model.h"
#include "bot/landing_model.h"
#include "engine/core/vec2.h"
#include "engine/object/handle.h"

namespace pv {

class Ball;
class Scene;
class GridCell;

struct ShotOption {
  ShotPath::Kind kind = ShotPath::Kind::Straight;
  Vec2 aim;              // where to hold and release the pointer (world)
  Ref<Ball> target;      // Straight and Bank: the bubble the aiming line must end on
  Ref<GridCell> topCell;   // Top: the free cell the line points at (may be none)
  int landing = -1;      // predicted cell (FieldModel index); −1 only when the model sees no cell for any shot
  int runLength = 0;     // sweep directions giving this same shot
};

struct ScoredShot {
  ShotOption option;
  LandingOutcome outcome;
  double score = 0;     // the shot's own value, plus the look-ahead share
  double followUp = 0;  // the best value the next bubble would then find
};

/// The bot's taste, as weights of what a shot does (see `ShotPlanner::score`).
struct ShotWeights {
  double pet = 1000;          // per pet freed
  double popped = 10;         // per bubble popped
  double fallen = 14;         // per bubble dropped
  double uncovered = 35;      // per removed bubble that touched a pet that stays
  double dig = 20;            // per bubble fewer between the open space and a pet
  double pair = 6;            // nothing popped: per touching bubble of the same colour
  double coverPet = 20;       // nothing popped: per pet touched (buried further)
  double noPop = 5;           // nothing popped at all
  double belowBottom = 6;     // nothing popped: per row the field grows downwards
  double clearsColour = 25;   // the shot takes the last bubbles of its colour
  double special = 4;         // per powerup or shell bubble touched (they go off)
  double height = 0.4;        // per row above the field's bottom
  double centre = 0.3;        // per unit away from the middle
  double narrow = 3;          // a shot only one sweep step wide (easy to miss)
  double followUp = 0.8;      // share of the next bubble's best value that counts
  int followUpShots = 12;     // the best shots that get the look-ahead
};

/// Where the pointer may be put (world units).
struct AimArea {
  float minX = -4.f, maxX = 4.f;
  float minY = -2.4f, maxY = 5.9f;
  /// Extra test of a point (e.g. not over a widget); empty: every point inside passes.
  std::function<bool(Vec2)> allowed;
};

class ShotPlanner {
 public:
  /// Sweeps the shots from `catapult` on the scene's physics now.
  ShotPlanner(Scene& s, const FieldModel& field, const FlightShape& shape, Vec2 catapult, const AimArea& area,
              ShotWeights weights = {});

  const std::vector<ShotOption>& options() const { return options_; }
  /// What the sweep's traces ended on, for telling why there is no option: counts of directions
  /// that could not be aimed, that met nothing, a bubble of the field, a bubble the field does not
  /// know, a wall, the top wall, and of shots with no predicted cell.
  struct SweepCounts {
    int unaimable = 0, nothing = 0, bubble = 0, unknownBubble = 0, wall = 0, top = 0, noCell = 0;
  };
  const SweepCounts& sweepCounts() const { return counts_; }
  /// The options scored for a shot bubble of `color`, best first (ties keep sweep order). With the
  /// colour of the `next` bubble, the best few also count a share of what the next shot could then
  /// do: its best landing among the open cells of the field as this shot would leave it.
  std::vector<ScoredShot> rank(ItemColor color, std::optional<ItemColor> next = std::nullopt) const;
  /// The score of one option for `color` (without look-ahead).
  ScoredShot score(const ShotOption& o, ItemColor color) const;

 private:
  double value(const FieldModel& field, int landing, const LandingOutcome& out, int runLength) const;
  const FieldModel& field_;
  ShotWeights w_;
  std::vector<ShotOption> options_;
  SweepCounts counts_;
};

}  // namespace pv

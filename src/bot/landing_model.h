// Where a shot will settle: the bot's model of the flight and of the free-cell search that ends it.
//
// The flight the game flies is simple to follow: a straight shot heads for the centre of the bubble
// the aiming line ended on and passes every other bubble; a bank shot flies towards the pointer,
// turns at the wall and then heads for the traced bubble; a shot at the top wall flies towards the
// pointer until it touches the top marker. A shot at a bubble is put back where the two boxes first
// touched, and takes the highest free cell beside that bubble (the nearer of two at one height)
// nearest to that point (within 0.1, else a widening circle); a bank shot turns where its centre
// meets the wall's line. The model walks the same steps on a FieldModel. The top wall's stop point
// is still a guess within a step of the flight, so there a landing cell is a prediction, not a
// certainty.
//
// World units. Pure functions of the snapshot.
#pragma once
#include <vector>

#include "bot/field_model.h"
#include "engine/core/vec2.h"

namespace pv {

/// Sizes of the flight the model needs (the scene's values; the defaults are the game's).
struct FlightShape {
  float half = 0.325f;          // half the flying bubble's box
  float leftTurn = -3.55f;      // x at which the bubble turns at the left wall (its centre)
  float rightTurn = 3.55f;
  float topFaceY = 6.05f;       // lower face of the top marker
  float overshoot = 0.2f;       // mean distance flown past the top marker within one step
};

/// One shot as the model follows it.
struct ShotPath {
  enum class Kind { Straight, Bank, Top } kind = Kind::Straight;
  Vec2 from;            // the catapult
  Vec2 dir;             // unit launch direction (Bank and Top: towards the pointer)
  int targetCell = -1;  // the traced bubble's cell (Straight and Bank)
};

struct LandingGuess {
  int cell = -1;     // field cell the shot settles in, −1 when the model sees none
  Vec2 stop;         // where the flight stops
  bool turned = false;  // a bank shot that reached the wall before touching its bubble
};

/// Follows `path` on `field`.
LandingGuess predictLanding(const FieldModel& field, const ShotPath& path, const FlightShape& shape);

/// The free-cell search at a stop point, over the cells marked in `switchedOn`.
int searchFreeCell(const FieldModel& field, Vec2 stop, const std::vector<char>& switchedOn);

}  // namespace pv

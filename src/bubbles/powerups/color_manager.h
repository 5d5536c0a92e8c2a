// `ColorManager`: the colour changes of one bubble — a colour chosen by the queue, a random palette
// colour for a cloud that lifts or a shell that hides a random bubble.
//
// The component sits on the bubble's object next to its `Ball`. Bubbles get it when a colour change
// first asks for it (`of`), not at build: a full field builds 770 bubbles, and the component has
// nothing to do until then. The removal of fallen bubbles far below the field, which the game's
// design gives to this component's frame hook, is done by `FallenBallRemover` (bubbles/match/pot.h),
// which a bubble gets when it starts to fall: resting bubbles carry no per-frame work.
//
// While any colour component lives, the queue's recolouring of the catapult bubble
// (`queueBubbleMoves().setColor`) goes through `setColor` of that bubble's component.
//
// Main thread only.
#pragma once
#include <vector>

#include "engine/object/component.h"
#include "engine/render/texture.h"
#include "level/item_kind.h"

namespace pv {

class Ball;

class ColorManager : public Component {
 public:
  /// The colour component that started last (none until one has).
  inline static Ref<ColorManager> THIS;

  // Scene data: sprite lists a template may carry (the bubble art picks the pictures by kind).
  std::vector<Texture> sprites;
  std::vector<Texture> extraSprites;

  ItemColor ballType = ItemColor::None;  // the colour set last
  int color = 0;                         // the same, as a number

  /// The colour component of `ball`'s object, added if it has none. `ball` must be alive.
  static ColorManager& of(Ball& ball);

  /// Logs "Replace color " + the colour's name, stores it and gives the bubble the first Simple
  /// kind of that colour (the kind stays when the table has none).
  void setColor(ItemColor c);
  /// Stores the colour number and shows the bubble's current kind's picture again.
  void setColor(int c);
  /// Destroys the bubble's overlays and gives it the plain kind of a random colour of the level
  /// palette. Without a grid builder (no level) nothing changes.
  void changeRandomColor();

 protected:
  void onWake() override;
  void onStart() override;

 private:
  Ball* ball() const;
};

}  // namespace pv

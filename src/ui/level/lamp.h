// `Lamp`: a colour lamp on the level screen. It collects one bubble colour: every bubble of that
// colour destroyed while the level is Playing or BlockedGame adds 1/15 to its charge (the fill
// image's fill amount), so fifteen fill it. A full lamp glows, and a tap on it hands its powerup to
// the bubble on the catapult (`LevelController::setPower`), with a lightning effect flying there, and
// empties it again.
//
// A tap does nothing unless the lamp is full, the level state is Playing, there is a bubble on the
// catapult ("boxCatapult"), that bubble has no powerup yet and the launcher bubble is not a
// colour-boost bubble. A lamp whose powerup the level does not offer (LevelRecord::powerups) hides
// itself. While full it replays its "Play" animation now and then (1 in 100 frames).
//
// Sits on a widget (a UIRect under a canvas); listens to BallEvents::destroyed while enabled. The
// lightning effect is a world object placed at the lamp's spot on screen when it is shown. Main
// thread only.
#pragma once
#include "bubbles/ball_events.h"
#include "engine/core/vec2.h"
#include "engine/loop/routine.h"
#include "engine/object/component.h"
#include "level/item_kind.h"

namespace pv {

class Animator;
class Ball;
class UIImage;

class Lamp : public Component {
 public:
  /// Charge added by one bubble of the lamp's colour.
  static constexpr float kFillStep = 1.f / 15.f;
  /// Chance per frame that a full lamp replays "Play".
  static constexpr float kReplayChance = 1.f / 100.f;
  /// Seconds after a tap at which the lightning effect is put back at its local origin.
  static constexpr float kLightningReturnSeconds = 1.5f;

  // ---- Scene data ----
  Ref<UIImage> fillRect;            // its fill amount is the charge, 0..1
  ItemColor colorLamp = ItemColor::None;
  ObjectHandle light;               // the glow, shown while full
  Powerups powerup = Powerups::NONE;
  Ref<Animator> anim;               // trigger "Play"
  ObjectHandle lightningEffect;     // world object (LampLightning)

  // ---- Set by a tap ----
  Ref<Ball> ball;                   // the catapult bubble at the moment of the tap
  ItemColor clickedLampColor = ItemColor::None;

  /// Listener of BallEvents::destroyed.
  void fill(ItemColor color);
  /// The button's action.
  void onClick();
  /// Gives the remembered bubble the powerup and empties the lamp, if the bubble still exists, the
  /// lamp is full and the colour remembered at the tap is the lamp's.
  void applyPower();

  float charge() const;
  bool full() const { return charge() >= 1.f; }
  /// Where the lamp sits in the world (the centre of its widget seen through the main camera).
  Vec2 worldSpot() const;

 protected:
  void onStart() override;
  void onEnable() override;
  void onDisable() override;
  void onFrame() override;

 private:
  void setCharge(float c);
  void showObject(ObjectHandle h, bool on);
  bool offeredByLevel() const;

  BallDestroySubscription destroySub_;
  float chargeNoImage_ = 0.f;  // the charge when the scene data gave no fill image
  RoutineId returnRoutine_;
};

}  // namespace pv

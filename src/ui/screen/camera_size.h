// CameraSize: fits the map and level cameras, and the riddle scene's house, to the screen's shape
// with the hand-tuned tables of screen_ratio.h.
//
// It acts when its object wakes, by the name of its scene:
//   "map"   the camera on this object gets the map table's size (the frame-rate cap becomes 60);
//   "game"  the camera on this object gets the level table's size (cap 60; logs "aspect game =" r);
//   a name containing "riddle"  `house` moves to (0, y) by the riddle table;
//   any other scene  nothing.
// A ratio without a row keeps the size (or house position) the scene data gave. The window may be
// resized: whenever the screen's size changes the tables are applied again from the scene's values,
// in the frame hook, before late hooks such as the background fitter run.
//
// `minHalfWidth` (world units, 0 = off) keeps that much visible on each side of the camera's centre:
// the level scene sets its field's half width, so that screens taller than the tuned rows (2.2,
// 2.22, …), whose rows keep the scene's size, still show the whole field instead of cutting its
// sides. It only ever enlarges the table's size.
#pragma once
#include "engine/core/vec2.h"
#include "engine/object/component.h"

namespace pv {

class Camera;
class UIRect;

class CameraSize : public Component {
 public:
  /// The riddle scene's house (a widget), moved vertically.
  Ref<UIRect> house;
  float minHalfWidth = 0.f;

  /// Applies the tables for the current screen now.
  void Apply();

 protected:
  void onWake() override;
  void onFrame() override;

 private:
  enum class Kind { None, Map, Game, Riddle };
  Camera* camera() const;
  Kind kind_ = Kind::None;
  float sceneSize_ = 0.f;   // the camera's size from the scene data
  Vec2 sceneHouse_{};       // the house's anchored position from the scene data
  bool haveHouse_ = false;
  Vec2 appliedFor_{-1.f, -1.f};
};

}  // namespace pv

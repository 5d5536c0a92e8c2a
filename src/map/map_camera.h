// MapCamera: the scrolling camera of the level map, on the main camera's object.
//
// The view moves up and down only, between the map's bottom and top edges (world units): it is
// never shown past either edge, and when the map is shorter than the view it stays at the bottom.
// A finger (or the mouse) dragged over the map pulls the map along with it; letting go while it still
// moves lets it glide on and slow down. The mouse wheel scrolls by `wheelStep` per notch, easing to
// its goal. Presses over widgets, and every press while marker clicks are disabled on the map (a
// popup is up), leave the map where it is. Distances follow the pointer exactly at any window
// size: the drag is measured in output pixels and divided by the camera's pixels per unit.
// Main thread only.
#pragma once
#include <optional>

#include "engine/object/component.h"

namespace pv {

class Camera;

class MapCamera : public Component {
 public:
  float wheelStep = 1.9f;      // world units per wheel notch
  float friction = 5.f;        // per second: how quickly a fling slows down
  float wheelEase = 14.f;      // per second: how quickly a wheel scroll reaches its goal
  float maxFlingSpeed = 40.f;  // world units per second

  /// The map's edges, world heights (bottom < top).
  void setBounds(float bottom, float top);
  float Bottom() const { return bottom_; }
  float Top() const { return top_; }
  /// The range of the view's centre for the current view height.
  float minY() const;
  float maxY() const;

  float Y() const;
  /// Centres the view on height `y` (clamped) and stops any motion.
  void focusOn(float y);
  /// True when nothing moves: no drag, no glide, no wheel easing.
  bool settled() const { return !dragging_ && velocity_ == 0.f && !wheelGoal_; }
  bool dragging() const { return dragging_; }
  float velocity() const { return velocity_; }

 protected:
  void onFrame() override;

 private:
  float halfView() const;
  /// Moves by dy, clamped; hitting an edge ends a glide.
  void moveBy(float dy);
  void setY(float y);
  Camera* camera() const;

  float bottom_ = 0.f, top_ = 0.f;
  bool dragging_ = false;
  float lastPointerY_ = 0.f;
  double lastMoveTime_ = 0.0;
  float velocity_ = 0.f;
  std::optional<float> wheelGoal_;
};

}  // namespace pv

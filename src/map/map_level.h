// MapLevel: one level marker of the map, on the object "Marker" + `levelNumber`.
//
// The marker shows its level number on a disc whose look tells its state: grey stone with a padlock
// while locked, green with the best stars above it once completed, blue when open but not yet won,
// and orange with a golden ring for the newest open level, where the player goes next; a pet floats
// above that one (over its stars when it is already completed, as once the last level is won).
// Taps reach it through a WorldClickable on the same object (a click is a release over the marker
// after a short press, so dragging the map does not open a level).
//
// Tap rules:
//   - The pointer counts as blocked while marker clicks are disabled on the map
//     (LevelMap::getIsClickEnabled) or the pointer is over a widget.
//   - Hover-in and press scale the marker up by `hoverScale` / `pressScale` when the pointer is not
//     blocked and reset the scale when it is; hover-out resets the scale only when not blocked.
//   - A blocked release only resets the scale. Otherwise: reset the scale; on a fresh install
//     ("success" 0) marker 1 reports "tutorial_screen_1" and opens the first riddle ("riddle"); every
//     other tap passes the selection of `levelNumber` to the map (LevelMap::goToLevel), which ignores
//     locked markers.
// Main thread only.
#pragma once
#include "engine/object/component.h"
#include "map/art/map_marker_art.h"

namespace pv {

class Engine;
class SpriteRenderer;

class MapLevel : public Component {
 public:
  /// The level number (1-based); entry `levelNumber` − 1 of the map's list.
  int levelNumber = 0;
  bool isLocked = false;
  /// Best stars of the level (0..3).
  int starsCount = 0;
  /// True for the newest open level (the camera opens on it).
  bool isCurrent = false;
  float hoverScale = 1.08f;
  float pressScale = 1.16f;
  /// Seconds of a scale change.
  float scaleTime = 0.08f;

  // Parts of the marker (scene data sets them).
  Ref<SpriteRenderer> disc;
  Ref<SpriteRenderer> number;
  Ref<SpriteRenderer> padlock;
  Ref<SpriteRenderer> stars[3];
  /// The pet that floats over the newest open level; shown only there.
  ObjectHandle pointer;

  /// Sets the state and the look to match: stars (clamped to 0..3), lock and "current".
  void updateState(int storedStars, bool locked, bool current);
  mapart::MarkerLook look() const;

  /// True while the pointer may not use markers (see the tap rules above).
  static bool isPointerBlocked(Engine& engine);

  // Pointer events: the map's input tracking calls the first three, the WorldClickable the release.
  void onHoverIn();
  void onHoverOut();
  void onPress();
  void onRelease();
  /// Back to the normal size (also when the press ends off the marker).
  void resetScale();
  /// A short shake: the tap reached a locked marker.
  void shakeLocked();

 private:
  void scaleTo(float s);
};

}  // namespace pv

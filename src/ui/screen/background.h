// Background: picks the level's backdrop from `pictures`, one per 20 levels (levels 1–20 picture 0,
// 21–40 picture 1, …). Beyond the last picture the object keeps the picture of its scene data.
//
// It acts when enabled, if a level controller (LevelController) exists; in a scene load the controller
// may wake after this object, so an object that found none when enabled looks once more when its
// scene starts. The picture goes to the SpriteRenderer on this object, or else to its UIImage.
#pragma once
#include <vector>

#include "engine/object/component.h"
#include "engine/render/texture.h"

namespace pv {

class Background : public Component {
 public:
  std::vector<Texture> pictures;

  /// The picture index of a level: the integer part of (level ÷ 20 − 0.01), truncated towards
  /// zero; −1 when that is negative (level −20 and below), which keeps the scene's picture.
  static int pictureIndex(int level);

 protected:
  void onEnable() override;
  void onStart() override;

 private:
  bool apply();
  bool applied_ = false;
};

}  // namespace pv

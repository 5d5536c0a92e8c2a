// SceneRenderer: draws a scene through a Renderer: the main camera's background, the sprites in
// sorting order, then the overlay passes (particles, widgets) in the order they were added.
// Holds no scene state; one per host, reused every frame. Main thread only.
#pragma once
#include <functional>
#include <vector>

#include "engine/render/ortho_camera.h"
#include "engine/render/renderer.h"

namespace pv {

class Scene;
class SpriteRenderer;

class SceneRenderer {
 public:
  using Pass = std::function<void(Scene&, Renderer&, const OrthoCamera&)>;
  /// Passes drawn after the sprites, in order (the widget pass last).
  void addPass(Pass p) { passes_.push_back(std::move(p)); }
  /// beginFrame, sprites, passes; does not end the frame.
  void draw(Scene& s, Renderer& r);
  /// Sprites drawn by the last draw().
  int lastSpriteCount() const { return lastSprites_; }

  static void drawSprite(Renderer& r, const OrthoCamera& cam, const SpriteRenderer& s);
  /// Live particles of every burst, after the sprites.
  static void drawParticles(Scene& s, Renderer& r, const OrthoCamera& cam);

 private:
  std::vector<Pass> passes_;
  std::vector<SpriteRenderer*> order_;
  int lastSprites_ = 0;
};

}  // namespace pv

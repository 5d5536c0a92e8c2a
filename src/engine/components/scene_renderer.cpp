/*
 * Draws one frame of a scene: background, sprites, particles, then the added passes. draw()
 * gathers the enabled sprites from the scene's SpriteList, sorts them and hands them to
 * drawSprite(), which converts world units to output pixels. The same view goes to sprites,
 * particles and passes, so they line up. Without a camera the background is black and sprites and
 * particles are skipped, but the passes still run.
 */
#include "engine/components/scene_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/particle_burst.h"
#include "engine/components/camera.h"
#include "engine/components/sprite_renderer.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"

namespace pv {

void SceneRenderer::drawSprite(Renderer& r, const OrthoCamera& cam, const SpriteRenderer& s) {
  const SceneObject& o = s.object();
  Vec2 base = s.worldSize();
  if (base.x <= 0 || base.y <= 0 || s.color.a <= 0.f) return;
  const Affine& w = o.world();
  Vec2 sc = w.scaleFactors();
  float ppu = cam.pixelsPerUnit();
  float wpx = base.x * std::fabs(sc.x) * ppu;
  float hpx = base.y * std::fabs(sc.y) * ppu;
  if (wpx < 0.25f || hpx < 0.25f) return;
  Vec2 c = cam.worldToScreen(w.translation());
  // The pivot's offset from the sprite centre, rotated with the object.
  Rect dst{c.x - wpx * s.pivot.x, c.y - hpx * (1.f - s.pivot.y), wpx, hpx};
  // dst ignores rotation, so a sprite is dropped only once dst is a full longer side outside the
  // output. With a centred pivot the rotated corners stay within that margin.
  float reach = std::max(wpx, hpx);
  if (dst.x > float(cam.output.w) + reach || dst.y > float(cam.output.h) + reach || dst.x + dst.w < -reach ||
      dst.y + dst.h < -reach)
    return;
  DrawParams p;
  // Negated because the object's angle is counter-clockwise with y up, while the output has y
  // down.
  p.angleDeg = -w.rotationDeg();
  p.pivot = Vec2{wpx * s.pivot.x, hpx * (1.f - s.pivot.y)};
  p.tint = s.color;
  p.flipX = s.flipX != (sc.x < 0);
  // Mirroring shows up as a negative y scale: an object scale of (-1, 1) reads back as (1, -1)
  // with a rotation of 180 degrees. With a centred pivot, both together give the x mirror.
  p.flipY = s.flipY != (sc.y < 0);
  r.drawTexture(s.sprite, dst, p);
}

void SceneRenderer::drawParticles(Scene& s, Renderer& r, const OrthoCamera& cam) {
  float ppu = cam.pixelsPerUnit();
  for (ParticleBurst* b : s.findObjectsOfType<ParticleBurst>()) {
    for (const Particle& p : b->particles()) {
      float px = p.size * ppu;
      if (px < 0.5f || p.color.a <= 0.f) continue;
      Vec2 c = cam.worldToScreen(p.position);
      // A particle's position is its centre, so half the size is taken off on both axes.
      Rect dst{c.x - px * 0.5f, c.y - px * 0.5f, px, px};
      if (b->texture && *b->texture) {
        DrawParams dp;
        dp.angleDeg = -p.rotation;
        dp.tint = p.color;
        r.drawTexture(*b->texture, dst, dp);
      } else {
        r.fillRect(dst, p.color);
      }
    }
  }
}

void SceneRenderer::draw(Scene& s, Renderer& r) {
  PixelSize out = r.outputSize();
  Camera* cam = Camera::main(s);
  OrthoCamera view;
  view.output = out;
  if (cam) view = cam->view(Vec2{float(out.w), float(out.h)});
  r.beginFrame(cam ? cam->backgroundColor : Color::black());
  SpriteList& sl = s.extension<SpriteList>();
  if (!sl.scanned) {
    sl.scanned = true;
    for (SpriteRenderer* sp : s.findObjectsOfType<SpriteRenderer>())
      if (std::none_of(sl.items.begin(), sl.items.end(), [sp](const Ref<SpriteRenderer>& r) { return r.get() == sp; }))
        sl.items.push_back(sp);
  }
  auto& list = sl.items;
  order_.clear();
  for (auto& ref : list)
    if (SpriteRenderer* sp = ref.get(); sp && sp->isActiveAndEnabled() && sp->sprite) order_.push_back(sp);
  std::sort(order_.begin(), order_.end(), [](const SpriteRenderer* a, const SpriteRenderer* b) {
    if (a->sortingLayer != b->sortingLayer) return a->sortingLayer < b->sortingLayer;
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    // std::sort does not keep the order of equal elements, so the serial settles ties and
    // overlapping sprites do not swap between frames.
    return a->object().serial() < b->object().serial();
  });
  if (cam)
    for (SpriteRenderer* sp : order_) drawSprite(r, view, *sp);
  // Counts the gathered sprites, including those drawSprite() then leaves out as too small or out
  // of view.
  lastSprites_ = int(order_.size());
  if (cam) drawParticles(s, r, view);
  for (auto& p : passes_) p(s, r, view);
}

}  // namespace pv

// The effects the powerups put on grid cells: the fire explosion, the vine leaf and the water wave.
#include "bubbles/effects/effect_parts.h"
#include "bubbles/effects/effect_templates.h"
#include "bubbles/effects/effect_textures.h"
#include "bubbles/effects/leaf_growth.h"
#include "engine/anim/curve.h"
#include "engine/components/sprite_renderer.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"

namespace pv::effects {
namespace {

// A ceiling above the longest part: smoke particles live up to 0.85 s and the flash ends at 0.6 s,
// so normally the parts finish first.
constexpr float kFireMaxSeconds = 1.f;
// Longer than the crest's motion of 0.9 + 0.45 = 1.35 s, so the ceiling does not cut its fade
// short.
constexpr float kWaveMaxSeconds = 2.f;
constexpr float kLeafSize = 0.86f;   // world units: a little larger than a bubble, so the vine closes up
constexpr float kCrestSize = 0.92f;  // wider than a cell, so a row of crests reads as one wave

// Size over a particle's life, peaking at a quarter of it. The flames pass 0.5 and 0.15: they
// start at half size, are full at 0.25 of their life and shrink to 0.15 by its end.
Curve cellSwell(float startScale, float endScale) {
  Curve c{{0.f, startScale}, {0.25f, 1.f}, {1.f, endScale}};
  c.smoothTangents(true);
  return c;
}

void cellBuildFire(SceneObject& root) {
  SpriteMotion flash;
  flash.sizeFrom = 0.4f;
  flash.sizeTo = 1.45f;
  flash.growSeconds = 0.35f;
  // The fade begins 0.1 s before the growth ends, so the flash is still swelling as it starts to
  // thin out. The motion lasts 0.25 + 0.35 = 0.6 s.
  flash.fadeAt = 0.25f;
  flash.fadeSeconds = 0.35f;
  addAnimatedSprite(root, "pop_fire", flash);
  // The halo needs an object of its own: SpriteAnim drives the SpriteRenderer it finds on its
  // object, so two animated sprites on the root would compete for one renderer. The auto-remove
  // check walks children too, so the halo is waited for.
  SceneObject& glow = root.scene().createObject("Glow", &root);
  SpriteMotion halo;
  halo.sizeFrom = 0.6f;
  halo.sizeTo = 1.6f;
  halo.growSeconds = 0.3f;
  halo.alphaFrom = 0.8f;
  halo.fadeAt = 0.1f;
  halo.fadeSeconds = 0.4f;
  addAnimatedSprite(glow, "fx_glow", halo, Color::hex("#FF9A3A"));

  // Smoke first: bursts draw in the order they were made, and it belongs behind the flames.
  ParticleSettings smoke = radialBurst(4, 0.4f, 0.9f, 0.6f, 0.85f, 0.3f, 0.45f);
  smoke.direction = 90.f;
  smoke.coneAngle = 70.f;
  smoke.gravity = {0.f, 0.8f};
  smoke.sizeOverLife = Curve::line(0.f, 0.6f, 1.f, 1.5f);
  smoke.colorStart = Color::hex("#5A4A4580");
  smoke.colorEnd = Color::hex("#5A4A4500");
  addBurst(root, "fx_smoke", smoke);
  ParticleSettings flames = radialBurst(9, 0.8f, 2.f, 0.35f, 0.6f, 0.28f, 0.45f);
  flames.direction = 90.f;
  flames.coneAngle = 100.f;
  flames.spreadRadius = 0.2f;
  flames.gravity = {0.f, 3.f};
  flames.drag = 1.f;
  flames.sizeOverLife = cellSwell(0.5f, 0.15f);
  addBurst(root, "fx_flame", flames);
  ParticleSettings embers = radialBurst(12, 1.8f, 4.f, 0.4f, 0.75f, 0.06f, 0.12f);
  embers.drag = 2.f;
  embers.gravity = {0.f, 3.f};
  embers.colorStart = Color::hex("#FFE27A");
  embers.colorEnd = Color::hex("#FF3A1C00");
  addBurst(root, "burst_particle", embers);
  root.addComponent<EffectAutoRemove>().maxSeconds = kFireMaxSeconds;
}

void cellBuildLeaf(SceneObject& root) {
  auto& sprite = root.addComponent<SpriteRenderer>();
  sprite.sprite = effectTexture("fx_vine_leaf");
  sprite.sortingOrder = kEffectSortingOrder;
  // Zero size and zero alpha keep the full-size leaf from flashing up before its growth begins.
  sprite.size = {0.f, 0.f};
  sprite.color = Color::white().withAlpha(0.f);
  auto& growth = root.addComponent<LeafGrowth>();
  SpriteMotion& m = growth.motion;
  m.growSeconds = 0.25f;
  m.sizeFrom = 0.1f;
  m.sizeTo = kLeafSize;
  m.sizeEase = Ease::OutBack;
  m.spinFrom = -40.f;
  m.spinTo = 0.f;
  // Both ends must be set, since SpriteMotion's defaults run the alpha the other way, from 1 to 0.
  m.alphaFrom = 0.f;
  m.alphaTo = 1.f;
  m.fadeAt = 0.f;
  m.fadeSeconds = 0.08f;
  m.fadeEase = Ease::OutQuad;
  // The leaf has to stay visible once grown. For the same reason this builder adds no
  // EffectAutoRemove, which would take the leaf away with its finished parts.
  m.hideAtEnd = false;
  // A few loose leaves flutter off as it unfurls.
  ParticleSettings puff = radialBurst(4, 0.8f, 1.8f, 0.4f, 0.6f, 0.12f, 0.18f);
  puff.drag = 3.f;
  puff.gravity = {0.f, -1.5f};
  puff.rotationMax = 360.f;
  puff.spinMin = -240.f;
  puff.spinMax = 240.f;
  addBurst(root, "pop_grow", puff);
}

void cellBuildWave(SceneObject& root) {
  SpriteMotion crest;
  crest.sizeFrom = 0.2f;
  crest.sizeTo = kCrestSize;
  crest.growSeconds = 0.18f;
  // OutBack runs past its end value before settling: at an eased value of 1.1 the crest is 0.2 +
  // 0.72 * 1.1 = 0.99 wide, then it falls back to 0.92.
  crest.sizeEase = Ease::OutBack;
  // Growth is over at 0.18 s, so the crest stands at full strength for about 0.7 s before it
  // fades.
  crest.fadeAt = 0.9f;
  crest.fadeSeconds = 0.45f;
  addAnimatedSprite(root, "fx_wave_crest", crest);
  SceneObject& splash = root.scene().createObject("Splash", &root);
  SpriteMotion ring;
  ring.sizeFrom = 0.4f;
  ring.sizeTo = 1.05f;
  ring.growSeconds = 0.22f;
  ring.alphaFrom = 0.55f;
  ring.fadeAt = 0.06f;
  ring.fadeSeconds = 0.22f;
  addAnimatedSprite(splash, "pop_water", ring);
  ParticleSettings drops = radialBurst(8, 2.5f, 4.5f, 0.45f, 0.7f, 0.09f, 0.16f);
  drops.direction = 90.f;
  drops.coneAngle = 110.f;
  drops.gravity = {0.f, -11.f};
  drops.colorEnd = Color{1.f, 1.f, 1.f, 0.3f};
  addBurst(root, "fx_droplet_water", drops);
  ParticleSettings foam = radialBurst(6, 1.f, 2.f, 0.3f, 0.5f, 0.08f, 0.14f);
  foam.drag = 3.f;
  foam.colorEnd = Color{1.f, 1.f, 1.f, 0.f};
  addBurst(root, "burst_particle", foam);
  // Setting the limit after adding the component is early enough, because it is read only in the
  // late-frame check.
  root.addComponent<EffectAutoRemove>().maxSeconds = kWaveMaxSeconds;
}

}  // namespace

ObjectTemplate fireEffectTemplate() { return ObjectTemplate{"FireEffect", cellBuildFire}; }
ObjectTemplate leafEffectTemplate() { return ObjectTemplate{"LeafEffect", cellBuildLeaf}; }
ObjectTemplate waveEffectTemplate() { return ObjectTemplate{"WaveEffect", cellBuildWave}; }

}  // namespace pv::effects

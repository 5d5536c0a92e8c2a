/*
 * Builds the pops from two ingredients: a sprite that flashes up and fades, and one or more
 * particle bursts. Each builder starts from the presets popFlash() and radialBurst(), adjusts what
 * gives the look its character, hands the finished settings to addAnimatedSprite() or addBurst(),
 * and ends with popFinish(), which puts the time limit on the root. The builders share no state,
 * so one look can be retuned without touching the others.
 */
#include "bubbles/effects/pop_effects.h"

#include <string>

#include "art/art_kit.h"
#include "bubbles/effects/effect_parts.h"
#include "engine/anim/curve.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"

namespace pv::effects {
namespace {

// Size over life: swells to full size early, then shrinks to `endScale`.
Curve popSwell(float startScale, float endScale) {
  // Keys are life fraction and size. With 0.5 and 0.8, as the leaves use it, a particle starts at
  // half size, is full at 18% of its life and ends at 80%.
  Curve c{{0.f, startScale}, {0.18f, 1.f}, {1.f, endScale}};
  c.smoothTangents(true);
  return c;
}

// Growth and fade run on separate clocks: size moves from `from` to `to` during `grow`, while
// alpha holds at 1 until `fadeAt` and reaches 0 at `fadeAt + fade`. Stone's dust, the longest
// flash here, is gone at 0.1 + 0.35 = 0.45 s, well inside kPopMaxSeconds.
SpriteMotion popFlash(float from, float to, float grow, float fadeAt, float fade) {
  SpriteMotion m;
  m.sizeFrom = from;
  m.sizeTo = to;
  m.growSeconds = grow;
  m.alphaFrom = 1.f;
  m.alphaTo = 0.f;
  m.fadeAt = fadeAt;
  m.fadeSeconds = fade;
  return m;
}

// The word is pasted into texture names, so it must match the endings of the "fx_droplet_" names
// in effect_textures.cpp.
const char* popColourWord(ItemColor c) {
  switch (c) {
    case ItemColor::BLUE: return "blue";
    case ItemColor::GREEN: return "green";
    case ItemColor::RED: return "red";
    case ItemColor::VIOLET: return "violet";
    case ItemColor::YELLOW: return "yellow";
    case ItemColor::ORANGE: return "orange";
    // None and any kind that is not listed land here.
    default: return "white";
  }
}

// Goes on the root, so a builder that adds child objects still needs only one.
void popFinish(SceneObject& root) { root.addComponent<EffectAutoRemove>().maxSeconds = kPopMaxSeconds; }

}  // namespace

void buildBubbleExplosion(SceneObject& root) {
  // Growth ends at 0.26 s and the fade at 0.05 + 0.22 = 0.27 s, so the ring vanishes just as it
  // stops widening.
  SpriteMotion ring = popFlash(0.5f, 1.15f, 0.26f, 0.05f, 0.22f);
  addAnimatedSprite(root, "pop_ring", ring, Color{1.f, 1.f, 1.f, 0.95f});
  ParticleSettings s = radialBurst(7, 2.2f, 3.6f, 0.22f, 0.34f, 0.1f, 0.17f);
  s.spreadRadius = 0.12f;
  s.drag = 5.f;
  s.sizeOverLife = Curve::line(0.f, 1.f, 1.f, 0.2f);
  s.colorStart = Color{1.f, 1.f, 1.f, 0.95f};
  s.colorEnd = Color{1.f, 1.f, 1.f, 0.f};
  addBurst(root, "burst_particle", s);
  popFinish(root);
}

void buildColourPop(SceneObject& root, ItemColor colour) {
  const std::string word = popColourWord(colour);
  SpriteMotion splash = popFlash(0.45f, 1.05f, 0.2f, 0.08f, 0.2f);
  splash.sizeEase = Ease::OutQuad;
  // RED gives the droplets "fx_droplet_red" and, if isPlainColor() accepts it, the splash
  // "pop_red"; a colour it turns down gets the white splash.
  addAnimatedSprite(root, isPlainColor(colour) ? "pop_" + word : "pop_white", splash);
  ParticleSettings s = radialBurst(9, 1.8f, 3.8f, 0.38f, 0.6f, 0.11f, 0.19f);
  s.spreadRadius = 0.18f;
  s.gravity = {0.f, -9.f};
  s.drag = 1.2f;
  s.sizeOverLife = popSwell(1.f, 0.25f);
  s.colorEnd = Color{1.f, 1.f, 1.f, 0.25f};
  addBurst(root, "fx_droplet_" + word, s);
  popFinish(root);
}

void buildStonePop(SceneObject& root) {
  SpriteMotion dust = popFlash(0.5f, 1.2f, 0.4f, 0.1f, 0.35f);
  addAnimatedSprite(root, "fx_smoke", dust, Color::hex("#B9BEC6BF"));
  ParticleSettings puff = radialBurst(5, 0.4f, 1.f, 0.45f, 0.65f, 0.25f, 0.4f);
  puff.drag = 2.f;
  // The puffs widen from 0.6 to 1.4 of their size while they fade, so they seem to disperse rather
  // than shrink.
  puff.sizeOverLife = Curve::line(0.f, 0.6f, 1.f, 1.4f);
  // The last hex pair is alpha: 8C is 140/255, about 0.55. The end colour keeps the same grey with
  // alpha 00, so only the opacity changes.
  puff.colorStart = Color::hex("#9AA0A88C");
  puff.colorEnd = Color::hex("#9AA0A800");
  addBurst(root, "fx_smoke", puff);
  ParticleSettings chips = radialBurst(6, 2.2f, 4.4f, 0.55f, 0.8f, 0.16f, 0.27f);
  chips.direction = 90.f;
  chips.coneAngle = 220.f;
  chips.gravity = {0.f, -15.f};
  chips.rotationMax = 360.f;
  // A range on both sides of zero lets chips tumble either way.
  chips.spinMin = -420.f;
  chips.spinMax = 420.f;
  chips.colorEnd = Color{1.f, 1.f, 1.f, 0.5f};
  addBurst(root, "pop_stone", chips);
  popFinish(root);
}

void buildFirePop(SceneObject& root) {
  SpriteMotion flash = popFlash(0.35f, 1.15f, 0.28f, 0.12f, 0.25f);
  flash.spinTo = 40.f;
  addAnimatedSprite(root, "pop_fire", flash);
  ParticleSettings flames = radialBurst(6, 0.6f, 1.6f, 0.3f, 0.5f, 0.22f, 0.34f);
  flames.direction = 90.f;
  flames.coneAngle = 80.f;
  // Positive y: flames and embers are drawn upwards, unlike the falling droplets and chips.
  flames.gravity = {0.f, 2.f};
  flames.sizeOverLife = popSwell(0.6f, 0.2f);
  addBurst(root, "fx_flame", flames);
  ParticleSettings embers = radialBurst(10, 1.5f, 3.5f, 0.35f, 0.65f, 0.06f, 0.12f);
  embers.drag = 2.5f;
  embers.gravity = {0.f, 2.5f};
  // Embers cool from yellow to a transparent orange-red, so the hue shifts while they fade.
  embers.colorStart = Color::hex("#FFD23A");
  embers.colorEnd = Color::hex("#FF4A1C00");
  addBurst(root, "burst_particle", embers);
  popFinish(root);
}

void buildLeafPop(SceneObject& root) {
  SpriteMotion ring = popFlash(0.5f, 1.1f, 0.25f, 0.05f, 0.22f);
  addAnimatedSprite(root, "pop_ring", ring, Color::hex("#9CF07AE6"));
  ParticleSettings leaves = radialBurst(7, 1.6f, 3.2f, 0.6f, 0.9f, 0.18f, 0.28f);
  leaves.drag = 2.2f;
  leaves.gravity = {0.f, -2.5f};
  leaves.rotationMax = 360.f;
  leaves.spinMin = -300.f;
  leaves.spinMax = 300.f;
  // Leaves end at 0.8 of full size, so they stay readable as leaves while they drift down.
  leaves.sizeOverLife = popSwell(0.5f, 0.8f);
  addBurst(root, "pop_grow", leaves);
  popFinish(root);
}

void buildWaterPop(SceneObject& root) {
  addAnimatedSprite(root, "pop_water", popFlash(0.45f, 1.15f, 0.22f, 0.08f, 0.22f));
  ParticleSettings drops = radialBurst(11, 2.2f, 4.2f, 0.4f, 0.65f, 0.09f, 0.17f);
  drops.direction = 90.f;
  drops.coneAngle = 240.f;
  drops.gravity = {0.f, -11.f};
  drops.sizeOverLife = Curve::line(0.f, 1.f, 1.f, 0.3f);
  drops.colorEnd = Color{1.f, 1.f, 1.f, 0.3f};
  addBurst(root, "fx_droplet_water", drops);
  popFinish(root);
}

void buildConfettiPop(SceneObject& root) {
  SpriteMotion ring = popFlash(0.4f, 1.15f, 0.25f, 0.12f, 0.25f);
  // OutBack runs past the target size of 1.15 and settles back, which gives the ring its bounce.
  ring.sizeEase = Ease::OutBack;
  ring.spinTo = 60.f;
  addAnimatedSprite(root, "pop_triple", ring);
  // Start and end colours belong to a whole burst, so each confetti colour needs a burst of its
  // own.
  for (ItemColor c : {ItemColor::RED, ItemColor::YELLOW, ItemColor::BLUE, ItemColor::GREEN}) {
    ParticleSettings bits = radialBurst(3, 2.f, 4.f, 0.6f, 0.95f, 0.12f, 0.18f);
    bits.direction = 90.f;
    bits.coneAngle = 300.f;
    bits.drag = 2.2f;
    bits.gravity = {0.f, -4.f};
    bits.rotationMax = 360.f;
    bits.spinMin = -540.f;
    bits.spinMax = 540.f;
    bits.colorStart = art::paletteColor(c);
    // The same colour at alpha 0, so a piece keeps its hue while it disappears.
    bits.colorEnd = art::paletteColor(c).withAlpha(0.f);
    addBurst(root, "fx_confetti", bits);
  }
  popFinish(root);
}

void buildShellPop(SceneObject& root) {
  // A `fadeAt` of 0 makes the ring fade from the first moment; growth and fade both end at 0.2 s.
  SpriteMotion ring = popFlash(0.55f, 1.05f, 0.2f, 0.f, 0.2f);
  addAnimatedSprite(root, "pop_ring", ring, Color{1.f, 1.f, 1.f, 0.8f});
  ParticleSettings shards = radialBurst(5, 2.f, 4.f, 0.55f, 0.8f, 0.2f, 0.3f);
  shards.direction = 90.f;
  shards.coneAngle = 240.f;
  shards.gravity = {0.f, -13.f};
  shards.rotationMax = 360.f;
  shards.spinMin = -480.f;
  shards.spinMax = 480.f;
  shards.colorEnd = Color{1.f, 1.f, 1.f, 0.4f};
  addBurst(root, "shell_crack", shards);
  ParticleSettings crumbs = radialBurst(6, 1.f, 2.5f, 0.3f, 0.5f, 0.05f, 0.09f);
  crumbs.gravity = {0.f, -8.f};
  crumbs.colorStart = Color::hex("#FFF4DC");
  crumbs.colorEnd = Color::hex("#FFF4DC00");
  addBurst(root, "burst_particle", crumbs);
  popFinish(root);
}

void buildSparkPop(SceneObject& root) {
  addAnimatedSprite(root, "fx_glow", popFlash(0.3f, 1.3f, 0.2f, 0.05f, 0.3f), Color::hex("#FFF1A0"));
  // The star turns and grows on its own timing, so it sits on a child; the root already carries
  // the glow's sprite and motion.
  SceneObject& twinkle = root.scene().createObject("Twinkle", &root);
  SpriteMotion star = popFlash(0.2f, 0.95f, 0.22f, 0.15f, 0.2f);
  star.spinTo = 90.f;
  addAnimatedSprite(twinkle, "spark", star);
  ParticleSettings sparks = radialBurst(8, 2.5f, 4.5f, 0.28f, 0.5f, 0.14f, 0.26f);
  sparks.drag = 4.f;
  sparks.sizeOverLife = Curve::line(0.f, 1.f, 1.f, 0.f);
  sparks.colorEnd = Color::hex("#FFE06600");
  addBurst(root, "spark", sparks);
  popFinish(root);
}

}  // namespace pv::effects

/*
 * Builds the rainbow effect and keeps it in step with the bubble it hangs on. The template makes a
 * halo child and a particle burst that does not start by itself, then adds the RainbowAura that
 * drives both. Each late frame the aura reads the sorting values of its parent's sprite, turns and
 * pulses the halo, and has the burst emit when a sparkle is due. The halo is found by its name
 * "Halo", which the template and the aura must share.
 */
#include "bubbles/effects/rainbow_effect.h"

#include <cmath>

#include "art/art_kit.h"
#include "art/rainbow_art.h"
#include "bubbles/effects/effect_textures.h"
#include "engine/anim/particle_burst.h"
#include "engine/app/engine.h"
#include "engine/components/sprite_renderer.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"

namespace pv::effects {
namespace {

// The halo is drawn at twice a bubble's size so that, on a half-size boosted bubble, it still
// reaches about as far as an ordinary bubble's rim.
constexpr float kRainbowHaloSize = 1.45f;
// The aura's colour index wraps at 6, the length of this table, so the two must change together.
constexpr ItemColor kRainbowSparkColours[] = {ItemColor::RED,   ItemColor::ORANGE, ItemColor::YELLOW,
                                              ItemColor::GREEN, ItemColor::BLUE,   ItemColor::VIOLET};

const Texture& rainbowHaloTexture() {
  static const Texture tex(art::paintRainbowHalo(), "rainbow_halo");
  return tex;
}

ParticleSettings rainbowSparkle() {
  ParticleSettings s;
  // One particle per emit(), since the aura gives each sparkle its own colour.
  s.count = 1;
  s.spreadRadius = 0.2f;
  s.speedMin = 0.25f;
  s.speedMax = 0.7f;
  s.direction = 90.f;
  s.coneAngle = 360.f;
  s.gravity = {0.f, 0.3f};
  s.drag = 1.5f;
  s.lifetimeMin = 0.45f;
  s.lifetimeMax = 0.75f;
  s.sizeMin = 0.14f;
  s.sizeMax = 0.22f;
  Curve size{{0.f, 0.3f}, {0.25f, 1.f}, {1.f, 0.1f}};
  size.smoothTangents(true);
  s.sizeOverLife = size;
  s.spinMin = -180.f;
  s.spinMax = 180.f;
  return s;
}

}  // namespace

const Texture& rainbowBubbleTexture() {
  static const Texture tex(art::paintRainbowBubble(), "bubble_rainbow");
  return tex;
}

ObjectTemplate rainbowEffectTemplate() {
  return ObjectTemplate{"Rainbow", [](SceneObject& root) {
                          SceneObject& halo = root.scene().createObject("Halo", &root);
                          auto& sprite = halo.addComponent<SpriteRenderer>();
                          sprite.sprite = rainbowHaloTexture();
                          sprite.size = {kRainbowHaloSize, kRainbowHaloSize};
                          auto& burst = root.addComponent<ParticleBurst>();
                          burst.settings = rainbowSparkle();
                          burst.texture = particleTexture("spark");
                          // The aura decides when to emit, and Keep goes with that: the same burst
                          // is used again for as long as the effect lives.
                          burst.playOnStart = false;
                          burst.whenDone = BurstEnd::Keep;
                          root.addComponent<RainbowAura>();
                        }};
}

void RainbowAura::onLateFrame() {
  const float dt = scene().engine().time().deltaTime;
  age_ += dt;
  SceneObject& o = object();
  const SceneObject* parent = o.parent();
  // Looked up anew each frame, so a change of parent or of its order is followed; with no parent
  // or no sprite, both values fall back to 0.
  const SpriteRenderer* bubble = parent ? parent->getComponent<SpriteRenderer>() : nullptr;
  const int order = bubble ? bubble->sortingOrder : 0;
  const int layer = bubble ? bubble->sortingLayer : 0;

  if (SceneObject* halo = o.findChild("Halo")) {
    // The remainder keeps the angle small however long the bubble waits. At the default -50
    // degrees per second a turn takes 7.2 s.
    turned_ = std::fmod(turned_ + turnDegreesPerSecond * dt, 360.f);
    halo->setLocalRotation(turned_);
    if (auto* s = halo->getComponent<SpriteRenderer>()) {
      s->sortingLayer = layer;
      // With the bubble at order 5, the halo is drawn at 4 and the sparkles at 6.
      s->sortingOrder = order - 1;
      // A slow breath, so the halo reads as light rather than as a ring painted on the field.
      s->color = Color{1.f, 1.f, 1.f, 0.75f + 0.2f * std::sin(age_ * 4.f)};
    }
  }
  if (auto* burst = o.getComponent<ParticleBurst>()) {
    burst->sortingOrder = order + 1;
    sinceSparkle_ += dt;
    if (sinceSparkle_ >= sparkleEvery) {
      // Starts again from zero instead of carrying the surplus over, so a long frame yields one
      // sparkle, not several. At 60 frames a second the 0.09 s limit is passed on the sixth frame,
      // about every 0.1 s.
      sinceSparkle_ = 0.f;
      Color c = art::lighten(art::paletteColor(kRainbowSparkColours[nextColour_]), 0.25f);
      nextColour_ = (nextColour_ + 1) % 6;
      // Both colours are set before emit(), so the new sparkle starts in this colour and fades
      // without changing hue.
      burst->settings.colorStart = c;
      burst->settings.colorEnd = c.withAlpha(0.f);
      burst->emit();
    }
  }
}

}  // namespace pv::effects

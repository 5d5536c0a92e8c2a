/*
 * Builds the four lamps in the lower right corner, each as a tappable jar made of stacked pictures
 * plus a lightning effect in the world. addLampObjects holds the table of places, and addLamp
 * turns each entry into a widget, wiring its glow, fill image, animator and effect into the Lamp
 * component. A tap goes through the widget's button to Lamp::onClick. The effect is a separate
 * scene object, reached by handle, that starts inactive.
 */
#include "scenes/game_lamp_objects.h"

#include <memory>
#include <string>

#include "art/art_kit.h"
#include "art/lamp_art.h"
#include "engine/anim/animator.h"
#include "engine/anim/particle_burst.h"
#include "engine/components/sprite_renderer.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_build.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "ui/level/lamp.h"
#include "ui/level/lamp_lightning.h"

namespace popvale {
using namespace pv;

namespace {
// Reference pixels of the 1080×1920 canvas, from its bottom-right corner; each lamp's bottom centre.
constexpr Vec2 kLampWidgetSize{100.f, 137.5f};  // the jar pictures' 128 × 176, scaled
constexpr float kLampGlowSize = 250.f;
// A jar is 137.5 px high, so the lower row ends at 327.5 and leaves 42.5 px below the upper row.
// The columns are 105 px apart for jars 100 px wide, which leaves a gap of 5 px.
constexpr float kLampLowerRowY = 190.f;
constexpr float kLampUpperRowY = 370.f;
constexpr float kLampLeftColumnX = -205.f;
constexpr float kLampRightColumnX = -100.f;
constexpr int kLampCanvasOrder = 6;            // over the HUD (5), under the notices (10)
constexpr int kLampEffectOrder = 45;           // over the bubble on the catapult and its cradle

// What differs from lamp to lamp. `bottomCentre` is an offset from the canvas's bottom-right
// corner, so x is negative and y positive.
struct LampPlace {
  const char* name;
  Powerups power;
  ItemColor color;
  Vec2 bottomCentre;
};

// Loaded on first use and then shared by both particle bursts of every lamp.
std::shared_ptr<Texture> lampSparkTexture() {
  static std::shared_ptr<Texture> t;
  if (!t) t = std::make_shared<Texture>(LampArt::sprite("lamp_spark"));
  return t;
}

// Adds a picture that covers its parent. Layers ignore taps so that these reach the widget's own
// image, and later layers are drawn over earlier ones.
UIRect& lampLayer(Scene& s, const char* name, SceneObject& parent, const Texture& tex) {
  UIRect& r = createUIObject(s, name, &parent);
  r.stretchToParent();
  auto& img = r.object().addComponent<UIImage>();
  img.texture = tex;
  img.raycastTarget = false;
  return r;
}

// Gives the jar its hop, started by the trigger "Play".
void addLampAnimator(SceneObject& lamp) {
  auto& anim = lamp.addComponent<Animator>();
  anim.addTrigger("Play");
  anim.addState("Idle", AnimClip("idle", 1.f, true));
  // A jelly hop: the jar stretches up, squashes back and settles, with a little sway.
  AnimClip play("play", 0.55f);
  // Widening goes with flattening, as in 0.88 × 1.18 and then 1.1 × 0.9, so the jar seems to keep
  // its volume. Scale and rotation both end at rest after 0.55 s, so the return to "Idle" shows no
  // jump.
  play.localScale("", {{0.f, {1.f, 1.f}}, {0.12f, {0.88f, 1.18f}}, {0.26f, {1.1f, 0.9f}}, {0.4f, {0.97f, 1.04f}}, {0.55f, {1.f, 1.f}}},
                  Interp::Smooth);
  play.localRotation("", {{0.f, 0.f}, {0.14f, 5.f}, {0.3f, -4.f}, {0.44f, 2.f}, {0.55f, 0.f}}, Interp::Smooth);
  anim.addState("Play", std::move(play));
  // Allowing the state to follow itself lets a new trigger restart the hop while one is still
  // running.
  anim.addTransition(kAnyState, "Play").whenTrigger("Play").allowToSelf();
  anim.addTransition("Play", "Idle").atEndOfClip();
}

// Builds the sparks at the lamp, the bolt and the burst at its target, all tinted from the lamp's
// colour. Neither burst starts by itself and both are kept when done, so the one effect object can
// be used again. The sorting orders 45, 46 and 47 put the bolt under the sparks and the arrival on
// top.
SceneObject& addLampLightning(Scene& s, const LampPlace& place) {
  const Color col = art::paletteColor(place.color);
  SceneObject& fx = s.createObject(std::string(place.name) + "Lightning");
  auto& container = fx.addComponent<LampLightning>();
  container.tint = art::lighten(col, 0.55f);

  auto& sparks = fx.addComponent<ParticleBurst>();
  sparks.playOnStart = false;
  sparks.whenDone = BurstEnd::Keep;
  sparks.texture = lampSparkTexture();
  sparks.sortingOrder = kLampEffectOrder + 1;
  sparks.settings.count = 26;
  sparks.settings.spreadRadius = 0.18f;
  sparks.settings.coneAngle = 12.f;
  sparks.settings.sizeMin = 0.16f;
  sparks.settings.sizeMax = 0.34f;
  sparks.settings.sizeOverLife = Curve::line(0.f, 1.f, 1.f, 0.45f);
  sparks.settings.colorStart = art::lighten(col, 0.7f);
  sparks.settings.colorEnd = col.withAlpha(0.f);
  sparks.settings.spinMin = -360.f;
  sparks.settings.spinMax = 360.f;
  container.sparks = &sparks;

  SceneObject& boltObj = s.createObject("Bolt", &fx);
  auto& bolt = boltObj.addComponent<SpriteRenderer>();
  bolt.sprite = LampArt::sprite("lamp_bolt");
  // With the pivot at the middle of the left edge, stretching or turning the bolt leaves its
  // starting end in place.
  bolt.pivot = {0.f, 0.5f};
  bolt.size = {1.f, 0.55f};
  bolt.sortingOrder = kLampEffectOrder;
  container.bolt = &bolt;

  SceneObject& arrivalObj = s.createObject("Arrival", &fx);
  auto& arrival = arrivalObj.addComponent<ParticleBurst>();
  arrival.playOnStart = false;
  arrival.whenDone = BurstEnd::Keep;
  arrival.texture = lampSparkTexture();
  arrival.sortingOrder = kLampEffectOrder + 2;
  arrival.settings.count = 18;
  arrival.settings.spreadRadius = 0.1f;
  arrival.settings.speedMin = 1.2f;
  arrival.settings.speedMax = 3.f;
  arrival.settings.drag = 3.f;
  arrival.settings.lifetimeMin = 0.3f;
  arrival.settings.lifetimeMax = 0.55f;
  arrival.settings.sizeMin = 0.18f;
  arrival.settings.sizeMax = 0.36f;
  arrival.settings.colorStart = Color::white();
  arrival.settings.colorEnd = col.withAlpha(0.f);
  container.arrival = &arrival;

  fx.setActive(false);
  return fx;
}

void addLamp(Scene& s, SceneObject& canvas, const LampPlace& place) {
  UIRect& rect = createUIObject(s, place.name, &canvas);
  rect.anchorMin = rect.anchorMax = {1.f, 0.f};
  rect.pivot = {0.5f, 0.f};  // the jar squashes and sways on its base
  rect.anchoredPosition = place.bottomCentre;
  rect.sizeDelta = kLampWidgetSize;
  SceneObject& lampObj = rect.object();
  // The widget's own image only catches the taps; the jar is drawn by its layers.
  auto& hit = lampObj.addComponent<UIImage>();
  hit.color = Color{1.f, 1.f, 1.f, 0.f};
  auto& lamp = lampObj.addComponent<Lamp>();
  lamp.colorLamp = place.color;
  lamp.powerup = place.power;

  // Made before the jar's layers so that it lies behind them; at 250 px it reaches well past the
  // jar on all sides.
  UIRect& glow = placeUI(createUIObject(s, "Light", &lampObj), {0.5f, 0.5f}, {0.f, 0.f}, {kLampGlowSize, kLampGlowSize});
  auto& glowImg = glow.object().addComponent<UIImage>();
  glowImg.texture = LampArt::sprite("lamp_glow");
  glowImg.color = art::lighten(art::paletteColor(place.color), 0.25f).withAlpha(0.95f);
  glowImg.raycastTarget = false;
  lamp.light = glow.object().handle();

  lampLayer(s, "Back", lampObj, LampArt::sprite(std::string("lamp_back_") + lampColorName(place.color)));
  UIRect& fill = lampLayer(s, "Fill", lampObj, LampArt::sprite(std::string("lamp_liquid_") + lampColorName(place.color)));
  // Exactly the inside of the jar, so the fill amount is the share of the inside that is full.
  fill.anchorMin = {art::kLampInside.x / art::kLampSize.x, 1.f - (art::kLampInside.y + art::kLampInside.h) / art::kLampSize.y};
  fill.anchorMax = {(art::kLampInside.x + art::kLampInside.w) / art::kLampSize.x, 1.f - art::kLampInside.y / art::kLampSize.y};
  auto* fillImg = fill.object().getComponent<UIImage>();
  fillImg->fillMethod = FillMethod::Vertical;
  fillImg->fillOrigin = FillOrigin::Bottom;
  // The jar starts empty; Lamp gets the image to raise the level.
  fillImg->fillAmount = 0.f;
  lamp.fillRect = fillImg;
  lampLayer(s, "Front", lampObj, LampArt::sprite(std::string("lamp_front_") + lampPowerName(place.power)));

  addLampAnimator(lampObj);
  // The animator has to be added first, or this lookup would find none.
  lamp.anim = lampObj.getComponent<Animator>();
  lamp.lightningEffect = addLampLightning(s, place).handle();

  auto& button = lampObj.addComponent<UIButton>();
  button.pressedScale = 0.95f;
  // A checked reference, so a tap after the lamp is gone does nothing.
  Ref<Lamp> ref(&lamp);
  button.onClick.push_back([ref] {
    if (Lamp* l = ref.get()) l->onClick();
  });
}
}  // namespace

void addLampObjects(Scene& s) {
  SceneObject& canvas = s.createObject("Lamps");
  canvas.addComponent<UIRect>().stretchToParent();
  canvas.addComponent<Canvas>().sortingOrder = kLampCanvasOrder;
  const LampPlace places[] = {
      {"LampFire", Powerups::FIRE, kLampColorFire, {kLampLeftColumnX, kLampLowerRowY}},
      {"LampWater", Powerups::WATER, kLampColorWater, {kLampRightColumnX, kLampLowerRowY}},
      {"LampGrow", Powerups::GROW, kLampColorGrow, {kLampLeftColumnX, kLampUpperRowY}},
      {"LampTriple", Powerups::TRIPLE, kLampColorTriple, {kLampRightColumnX, kLampUpperRowY}},
  };
  // The order in the table sets the order in which the lamps are made, and with it which glow lies
  // over a neighbouring jar.
  for (const LampPlace& p : places) addLamp(s, canvas, p);
}

}  // namespace popvale

#include "scenes/game_catcher_objects.h"

#include "bubbles/match/pot.h"
#include "engine/components/collider.h"
#include "engine/components/sprite_renderer.h"
#include "engine/object/scene_object.h"
#include "engine/render/paint.h"
#include "engine/render/painter.h"
#include "engine/render/path.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "scenes/game_scene.h"

namespace popvale {
using namespace pv;

namespace {
// World units. The bottom strip of the screen carries the advert banner, the right corner the lamps
// and the left corner the goal and the queue: the pots stand just above the banner, one in the left
// corner and one between the catapult and the lamps.
constexpr Vec2 kPotSize{1.15f, 0.9f};
constexpr float kPotY = -6.0f;
constexpr float kPotLeftX = -3.48f;
constexpr float kPotRightX = 1.6f;
constexpr Vec2 kPotMouth{0.95f, 0.4f};     // the trigger over the pot's opening

Image paintCatcherPot() {
  const int w = 208, h = 160;
  Image img(w, h);
  Painter p(img);
  const Color clay = Color::hex("#D9703C"), clayLight = Color::hex("#F29A5E"), clayDark = Color::hex("#9C4522");
  // Body: a tapered pot with a soft shadow.
  Path body;
  body.moveTo({34.f, 52.f}).lineTo({174.f, 52.f}).lineTo({156.f, 150.f}).quadTo({104.f, 158.f}, {52.f, 150.f}).close();
  p.shadow(body, Color{0.f, 0.f, 0.f, 0.35f}, {0.f, 4.f}, 6.f);
  p.fill(body, Paint::linear({34.f, 0.f}, {174.f, 0.f}, {{0.f, clayDark}, {0.35f, clayLight}, {1.f, clayDark}}));
  // Rim, a dark mouth and a band of dots.
  p.fillRoundedRect({20.f, 30.f, 168.f, 34.f}, 14.f, Paint::linear({0.f, 30.f}, {0.f, 64.f}, clayLight, clay));
  p.fillEllipse({104.f, 38.f}, {74.f, 10.f}, Paint::solid(Color::hex("#5A2A14")));
  for (int i = 0; i < 5; ++i) p.fillCircle({60.f + 22.f * float(i), 100.f}, 6.f, Paint::solid(Color::hex("#FFE0B0")));
  // A sprig of leaves peeking over the rim.
  const Color leaf = Color::hex("#5DBB4A"), leafDark = Color::hex("#3A8A30");
  p.fillEllipse({40.f, 24.f}, {16.f, 8.f}, Paint::solid(leafDark));
  p.fillEllipse({170.f, 22.f}, {18.f, 8.f}, Paint::solid(leaf));
  p.fillEllipse({156.f, 14.f}, {12.f, 6.f}, Paint::solid(leafDark));
  return img;
}

void addPot(Scene& s, const char* name, float x, const Texture& tex) {
  SceneObject& pot = s.createObject(name);
  pot.setPosition({x, kPotY});
  auto& sprite = pot.addComponent<SpriteRenderer>();
  sprite.sprite = tex;
  sprite.size = kPotSize;
  sprite.sortingOrder = 40;  // in front of the bubbles dropping into it
  auto& mouth = pot.addComponent<BoxCollider2D>();
  mouth.isTrigger = true;
  mouth.size = kPotMouth;
  mouth.offset = {0.f, 0.1f};
  pot.addComponent<Pot>();
}
}  // namespace

void addCatcherObjects(Scene& s) {
  static Texture potTexture;
  if (!potTexture) potTexture = Texture(paintCatcherPot(), "catcher-pot");
  addPot(s, "Pot1", kPotLeftX, potTexture);
  addPot(s, "Pot2", kPotRightX, potTexture);
}

}  // namespace popvale

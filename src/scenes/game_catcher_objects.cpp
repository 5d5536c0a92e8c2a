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
constexpr Vec2 kPotSize{1.3f, 1.0f};       // world units
constexpr float kPotY = -6.95f;
constexpr float kPotX = 3.05f;
constexpr Vec2 kPotMouth{1.1f, 0.45f};     // the trigger over the pot's opening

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
  addPot(s, "Pot1", -kPotX, potTexture);
  addPot(s, "Pot2", kPotX, potTexture);
}

}  // namespace popvale

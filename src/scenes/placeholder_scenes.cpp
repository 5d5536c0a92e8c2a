/*
 * Builds four scenes from one recipe: each public builder fills in a PlaceholderLook and hands it
 * to buildPlaceholderScene, which makes the camera and scenery, then the run services and music,
 * then the UI. Two small components move the scenery, working from game time and the values they
 * read at start. The painted pictures sit in function-local statics that outlive the scenes, and a
 * look merely points at them. The view constants tie together the picture's shape, the positions
 * given as fractions of it and the point where clouds wrap.
 */
#include "scenes/placeholder_scenes.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/app/engine.h"
#include "engine/components/camera.h"
#include "engine/components/sprite_renderer.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_build.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_pop_in.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "map/art/map_sprites.h"
#include "scenes/placeholder_art.h"
#include "scenes/scene_common.h"
#include "sound/sound_bank.h"
#include "sound/sound_clips.h"
#include "ui/level/status_label.h"
#include "ui/screen/fit_backdrop_to_camera.h"
#include "ui/windows/loading_overlay.h"
#include "ui/windows/window_widgets.h"

namespace popvale {
using namespace pv;

namespace {

// The view: 19.2 world units high, 10.8 wide at the reference portrait shape, like the title.
constexpr float kPlaceholderCameraSize = 9.6f;
constexpr float kPlaceholderViewWidth = 10.8f;
// The same 9:16 shape as the view, at 50 pixels per world unit (540 / 10.8 and 960 / 19.2).
// Changing one pair without the other stretches the picture.
constexpr int kPlaceholderBackdropW = 540, kPlaceholderBackdropH = 960;

/// Slides its object along x at `speed` units per second, coming back in at the far edge, so a
/// cloud keeps crossing the sky. Game time, so a paused game holds it.
class PlaceholderDrift : public Component {
 public:
  // A negative speed drifts to the left; the wrap in onFrame handles both directions.
  float speed = 0.3f;
  float halfSpan = 7.5f;  // x at which it wraps to the other side

 protected:
  // Every frame is worked out from this start position and the total time, not from the last
  // frame, so no error builds up. A position set from elsewhere later is overwritten.
  void onStart() override { home_ = object().localPosition(); }
  void onFrame() override {
    // The span must be above zero, because fmod by zero gives NaN.
    const float span = 2.f * halfSpan;
    // Shifting by halfSpan turns the range -halfSpan to halfSpan into 0 to span, which fmod can
    // wrap. For the first village cloud (home -2.16, halfSpan 7, speed 0.25) at 40 seconds this
    // gives 14.84, which wraps to 0.84 and is placed at -6.16.
    float x = home_.x + halfSpan + speed * float(scene().engine().time().time);
    x = std::fmod(x, span);
    // fmod keeps the sign of its first argument, so a leftward drift gives negative values. Adding
    // the span brings them back in range: -1 becomes 13 for a span of 14.
    if (x < 0.f) x += span;
    object().setLocalPosition({x - halfSpan, home_.y});
  }

 private:
  Vec2 home_;
};

/// Breathes its sprite's scale and opacity around their starting values: a lamp's or the moon's
/// glow, a flash behind the storm clouds.
class PlaceholderPulse : public Component {
 public:
  // Must not be zero, since onFrame divides by it.
  float period = 3.f;  // seconds per breath
  float scaleSwing = 0.08f;
  float alphaSwing = 0.2f;
  // In radians. placeholderBackdrop leaves it at 0, so its glows start at their middle size and
  // grow first.
  float phase = 0.f;

 protected:
  // The starting scale and opacity are the centre of the swing, so both have to be set before the
  // component starts. Without a SpriteRenderer just the scale breathes.
  void onStart() override {
    home_ = object().localScale();
    if (auto* sp = object().getComponent<SpriteRenderer>()) alpha_ = sp->color.a;
  }
  void onFrame() override {
    float t = float(scene().engine().time().time);
    float w = std::sin(2.f * kPi * t / period + phase);
    // Multiplies the stored start scale and not the current one, which would compound from frame
    // to frame.
    object().setLocalScale(home_ * (1.f + scaleSwing * w));
    if (auto* sp = object().getComponent<SpriteRenderer>()) {
      float a = alpha_ * (1.f + alphaSwing * w);
      // The swing can push an opaque sprite past the limit: 1 × 1.2 is 1.2 and is cut to 1. An
      // opacity of 0.3 swings between 0.24 and 0.36 and is not touched.
      sp->color.a = a < 0.f ? 0.f : (a > 1.f ? 1.f : a);
    }
  }

 private:
  Vec2 home_{1.f, 1.f};
  float alpha_ = 1.f;
};

// One row of a scene's scenery table. The rows are written by position, so reordering the fields
// changes what the tables mean. The texture is not owned and must not be null, as
// placeholderBackdrop dereferences it.
struct PlaceholderMover {
  enum Kind { Drift, Pulse } kind;
  const Texture* texture;
  Vec2 pos, size;
  float rate;  // Drift: units per second; Pulse: seconds per breath
  Color tint = Color::white();
  float swing = 0.1f;  // Pulse: scale swing
};

// Also filled by position. The backdrop pointer is dereferenced without a check, so every look has
// to supply one.
struct PlaceholderLook {
  const char* title;
  const char* line;
  Color titleEdge;
  Color sky;  // camera clear colour, seen only outside the backdrop
  const Texture* backdrop;
  ClipPtr music;
  float musicVolume;
  std::vector<PlaceholderMover> movers;
};

// Paints when the slot is still empty and otherwise returns what is there. The callers pass a
// static slot, so the returned reference and pointers taken from it stay valid after the scene is
// gone.
const Texture& placeholderTexture(Texture& slot, Image (*paint)(int, int), const char* name) {
  if (!slot) slot = Texture(paint(kPlaceholderBackdropW, kPlaceholderBackdropH), name);
  return slot;
}
// Painted once per run: each scene is visited again and again.
const Texture& villageBackdrop() {
  static Texture t;
  return placeholderTexture(t, placeholderart::paintVillageMeadow, "village-meadow");
}
const Texture& roomBackdrop() {
  static Texture t;
  return placeholderTexture(t, placeholderart::paintCosyRoom, "design-room");
}
const Texture& moonlitBackdrop() {
  static Texture t;
  return placeholderTexture(t, placeholderart::paintMoonlitVillage, "steal-village");
}
const Texture& stormyBackdrop() {
  static Texture t;
  return placeholderTexture(t, placeholderart::paintStormyVillage, "attack-village");
}
// The village table shows it twice as wide as high (3.2 × 1.6 and 2.2 × 1.1); keep that ratio when
// adding clouds.
const Texture& whiteCloud() {
  static Texture t;
  if (!t) t = Texture(placeholderart::paintCloudSprite(256, Color::white(), Color::hex("#E3F1FF")), "cloud-white");
  return t;
}
const Texture& stormCloud() {
  // Uses the same two colours as the first cloud in paintStormyVillage, so the drifting clouds
  // blend with the painted ones.
  static Texture t;
  if (!t)
    t = Texture(placeholderart::paintCloudSprite(256, Color::hex("#4A4460"), Color::hex("#35304A")), "cloud-storm");
  return t;
}
// Shared by three scenes, so differences in strength and hue belong in the mover's tint and not in
// this picture.
const Texture& warmGlow() {
  static Texture t;
  if (!t) t = Texture(placeholderart::paintGlowSprite(128, Color::hex("#FFF0B0")), "glow-warm");
  return t;
}

/// World position of a point of the backdrop given as fractions of its width and height (y down).
Vec2 placeholderAt(float fx, float fy) {
  // The picture's centre is the world origin and y is flipped, because the fractions count
  // downwards. The moon at (0.7, 0.15) becomes (0.2 × 10.8, 0.35 × 19.2) = (2.16, 6.72).
  return {(fx - 0.5f) * kPlaceholderViewWidth, (0.5f - fy) * 2.f * kPlaceholderCameraSize};
}

void placeholderBackdrop(Scene& s, const PlaceholderLook& look) {
  auto& camObj = s.createObject("Main Camera");
  camObj.setTag("MainCamera");
  auto& cam = camObj.addComponent<Camera>();
  cam.orthographicSize = kPlaceholderCameraSize;
  cam.backgroundColor = look.sky;

  auto& bg = s.createObject("Background");
  auto& sprite = bg.addComponent<SpriteRenderer>();
  sprite.sprite = *look.backdrop;
  sprite.size = {1.f, 1.f};
  // Has to stay below the scenery's -50, or the backdrop would cover the clouds and glows.
  sprite.sortingOrder = -100;
  // The scale carries the picture's proportions; the fitter covers the view with it at any shape.
  bg.setLocalScale({kPlaceholderViewWidth, 2.f * kPlaceholderCameraSize});
  auto& fit = bg.addComponent<FitBackdropToCamera>();
  fit.scalePerUnit = 1.f;
  fit.cover = true;

  int i = 0;
  for (const PlaceholderMover& m : look.movers) {
    auto& o = s.createObject("Scenery" + std::to_string(i++));
    o.setLocalPosition(m.pos);
    auto& sp = o.addComponent<SpriteRenderer>();
    sp.sprite = *m.texture;
    sp.size = m.size;
    // Set before the pulse is added, since its onStart takes the tint's alpha as the middle of the
    // swing.
    sp.color = m.tint;
    sp.sortingOrder = -50;
    if (m.kind == PlaceholderMover::Drift) {
      auto& d = o.addComponent<PlaceholderDrift>();
      d.speed = m.rate;
      // Half the view plus half the sprite puts the wrap where the cloud has just left the
      // reference view. A cloud 3.2 wide wraps at 5.4 + 1.6 = 7, where its near edge is at 5.4, so
      // the jump is not seen.
      d.halfSpan = kPlaceholderViewWidth * 0.5f + m.size.x * 0.5f;
    } else {
      auto& pu = o.addComponent<PlaceholderPulse>();
      // The same rate field that is a speed for a drift is the length of a breath here. alphaSwing
      // has no column in the table and stays at its default of 0.2.
      pu.period = m.rate;
      pu.scaleSwing = m.swing;
    }
  }
}

void placeholderCoins(Scene& s, SceneObject& canvas) {
  UIRect& pill = placeUI(createUIObject(s, "GemsPanel", &canvas), {0.5f, 1.f}, {10.f, -44.f}, {300.f, 86.f});
  auto& bg = pill.object().addComponent<UIImage>();
  bg.color = Color::hex("#FFF4DC");
  // Half of the panel's height of 86, which makes the ends fully round.
  bg.cornerRadius = 43.f;
  bg.borderWidth = 6.f;
  bg.borderColor = Color::hex("#8A5A2B");
  bg.softness = 10.f;
  UIRect& icon = placeUI(createUIObject(s, "Icon", &pill.object()), {0.f, 0.5f}, {-34.f, 0.f}, {118.f, 118.f});
  auto& img = icon.object().addComponent<UIImage>();
  img.texture = mapart::MapSprites::coin();
  img.raycastTarget = false;
  UIRect& label = placeUI(createUIObject(s, "Gems", &pill.object()), {0.5f, 0.5f}, {30.f, 0.f}, {220.f, 64.f});
  auto& t = label.object().addComponent<UIText>();
  t.fontSize = 50.f;
  t.bold = true;
  // Keeps a long amount inside the 220-wide label.
  t.shrinkToFit = true;
  t.color = Color::hex("#8A5A2B");
  label.object().addComponent<StatusLabel>();
}

void placeholderCanvas(Scene& s, const PlaceholderLook& look) {
  SceneObject& canvas = s.createObject("Canvas");
  canvas.addComponent<UIRect>().stretchToParent();
  canvas.addComponent<Canvas>().sortingOrder = 5;
  placeholderCoins(s, canvas);

  UIRect& title = placeUI(createUIObject(s, "Title", &canvas), {0.5f, 1.f}, {0.f, -190.f}, {980.f, 190.f});
  auto& tt = title.object().addComponent<UIText>();
  tt.text = look.title;
  tt.fontSize = 130.f;
  tt.bold = true;
  tt.shrinkToFit = true;
  tt.color = Color::white();
  tt.outlineColor = look.titleEdge;
  tt.outlineWidth = 10.f;
  // The durations rise from 0.45 through 0.55 to 0.6, so the title settles first, then the
  // message, then the button.
  title.object().addComponent<UIPopIn>().duration = 0.45f;

  // The friendly line sits on a soft cream ribbon so it reads on any backdrop.
  UIRect& ribbon = placeUI(createUIObject(s, "Message", &canvas), {0.5f, 1.f}, {0.f, -390.f}, {900.f, 170.f});
  auto& rib = ribbon.object().addComponent<UIImage>();
  rib.color = Color::hex("#FFF4DCE6");
  rib.cornerRadius = 60.f;
  rib.borderWidth = 6.f;
  rib.borderColor = look.titleEdge;
  rib.raycastTarget = false;
  windows::windowText(s, "Text", ribbon.object(), {0.5f, 0.5f}, {0.f, 0.f}, {820.f, 140.f}, look.line, 50.f,
                      windows::kInk, true);
  ribbon.object().addComponent<UIPopIn>().duration = 0.55f;

  // The click handler runs long after this function has returned, so it keeps its own copy of a
  // pointer to the scene.
  Scene* scene = &s;
  windows::windowButton(s, "GoToMap", canvas, {0.5f, 0.f}, {0.f, 150.f}, {560.f, 160.f}, windows::kGreen,
                        windows::kGreenEdge, "Back to map",
                        [scene] {
                          // Without a sound bank the click is silent, but the map still loads.
                          if (SoundBank* bank = SoundBank::Instance.get()) bank->playSound(bank->click);
                          showLoadingAndLoad(*scene, "map");
                        })
      .addComponent<UIPopIn>()
      .duration = 0.6f;

  // Prepares the loading overlay that the button above shows.
  windows::buildLoadingCanvas(s);
}

// The look is a temporary that ends with the builder's call. Whatever lasts longer must be copied
// or point at static data, as the textures and string literals do.
void buildPlaceholderScene(Scene& s, const PlaceholderLook& look) {
  placeholderBackdrop(s, look);
  addRunServices(s);
  addSceneMusic(s, look.music, look.musicVolume);
  placeholderCanvas(s, look);
}
}  // namespace

// The second cloud is smaller, slower and a little transparent, so it seems farther away. The
// first crosses its span of 14 in 56 seconds, the second its span of 13 in about 87.
void buildVillageScene(Scene& s) {
  buildPlaceholderScene(s, {"My Village",
                            "Your village is growing. New buildings are coming soon!",
                            Color::hex("#2E8A3A"),
                            Color::hex("#A6DDFF"),
                            &villageBackdrop(),
                            musicClips().mapTheme,
                            0.6f,
                            {{PlaceholderMover::Drift, &whiteCloud(), placeholderAt(0.3f, 0.345f), {3.2f, 1.6f}, 0.25f},
                             {PlaceholderMover::Drift,
                              &whiteCloud(),
                              placeholderAt(0.8f, 0.305f),
                              {2.2f, 1.1f},
                              0.15f,
                              Color{1, 1, 1, 0.85f}}}});
}

void buildDesignScene(Scene& s) {
  buildPlaceholderScene(s, {"Cosy Home",
                            "Pick colours for every room. Decorating opens soon!",
                            Color::hex("#B0562A"),
                            Color::hex("#F7D9B5"),
                            &roomBackdrop(),
                            musicClips().levelTheme,
                            0.5f,
                            {{PlaceholderMover::Pulse,
                              &warmGlow(),
                              placeholderAt(0.86f, 0.47f),
                              {3.4f, 3.4f},
                              3.2f,
                              Color{1, 1, 1, 0.55f},
                              0.06f}}});
}

// The glow is centred on the moon painted by paintMoonlitVillage, at the same fractions of the
// picture.
void buildStealScene(Scene& s) {
  buildPlaceholderScene(s, {"Night Raid",
                            "Sneak in under the moon and grab some coins. Raids are coming soon!",
                            Color::hex("#3B2C7A"),
                            Color::hex("#0E1638"),
                            &moonlitBackdrop(),
                            musicClips().levelTheme,
                            0.5f,
                            {{PlaceholderMover::Pulse,
                              &warmGlow(),
                              placeholderAt(0.7f, 0.15f),
                              {4.4f, 4.4f},
                              4.f,
                              Color{1, 1, 1, 0.35f},
                              0.05f}}});
}

// The glow sits on the painted flash, with a cool tint that takes some warmth out of the shared
// picture. Its 1.7 second breath is the shortest of the glows, and the storm clouds drift faster
// than the village's.
void buildAttackScene(Scene& s) {
  buildPlaceholderScene(s, {"Storm Attack",
                            "Take aim at a rival village. Attacks are coming soon!",
                            Color::hex("#8C3B35"),
                            Color::hex("#2E2A3F"),
                            &stormyBackdrop(),
                            musicClips().mapTheme,
                            0.5f,
                            {{PlaceholderMover::Pulse,
                              &warmGlow(),
                              placeholderAt(0.62f, 0.2f),
                              {6.f, 6.f},
                              1.7f,
                              Color{0.9f, 0.9f, 1.f, 0.3f},
                              0.04f},
                             {PlaceholderMover::Drift, &stormCloud(), placeholderAt(0.2f, 0.27f), {3.6f, 1.8f}, 0.45f},
                             {PlaceholderMover::Drift,
                              &stormCloud(),
                              placeholderAt(0.7f, 0.33f),
                              {2.8f, 1.4f},
                              0.3f,
                              Color{1, 1, 1, 0.9f}}}});
}

}  // namespace popvale

/*
 * Builds the title screen: a painted meadow, six drifting bubbles, the game's name with its
 * tagline, and a Play button on a canvas. The pictures live in function statics, so building the
 * scene again reuses them and only the objects are new. After the build, Bob moves the bubbles
 * every frame, and a click on Play loads "map", or "game" if no "map" scene is registered; with
 * neither, the click only makes its sound.
 */
#include "scenes/menu_scene.h"
#include "scenes/scene_common.h"

#include <cmath>

#include "economy/economy.h"
#include "economy/game_settings.h"
#include "engine/app/engine.h"
#include "engine/components/audio_source.h"
#include "engine/components/camera.h"
#include "engine/components/sprite_renderer.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_build.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_pop_in.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "scenes/title_art.h"
#include "sound/audio_manager.h"
#include "sound/sound_bank.h"
#include "sound/sound_clips.h"

namespace popvale {
using namespace pv;

namespace {
// Six bubble colours of the game, in the order of their colour codes.
const Color kBubbleColors[] = {Color::hex("#2E86FF"), Color::hex("#33C24A"), Color::hex("#FF3B55"),
                               Color::hex("#A64DFF"), Color::hex("#FFD21F"), Color::hex("#FF7A1A")};

/// Gentle float of a title bubble around where it was placed.
class Bob : public Component {
 public:
  float amplitude = 0.25f, period = 3.f, phase = 0.f;

 protected:
  // The float is measured from the position held at start, so the bubble must be placed before
  // then; a later move from outside is overwritten on the next frame.
  void onStart() override { home_ = object().localPosition(); }
  void onFrame() override {
    float t = float(scene().engine().time().time);
    float w = 2.f * kPi / period;
    // The sideways swing has 0.3 of the amplitude and half the speed of the vertical one, so the
    // path closes after two periods. With amplitude 0.25 and period 3 the bubble moves ±0.25 up
    // and down every 3 seconds and ±0.075 sideways every 6. period is a divisor and must not be
    // zero.
    object().setLocalPosition(home_ + Vec2{0.3f * amplitude * std::sin(w * 0.5f * t + phase), amplitude * std::sin(w * t + phase)});
  }

 private:
  Vec2 home_;
};

/// White bold text with a coloured outline that shrinks to fit its rect.
UIText& outlinedText(UIRect& r, const char* text, float size, Color outline, float outlineWidth) {
  auto& t = r.object().addComponent<UIText>();
  t.text = text;
  t.fontSize = size;
  t.bold = true;
  t.color = Color::white();
  t.outlineColor = outline;
  t.outlineWidth = outlineWidth;
  t.shrinkToFit = true;
  return t;
}

// Calls make only while the slot is empty. make is a plain function pointer, so a lambda passed
// here cannot capture anything.
Texture cachedTexture(Texture& slot, Image (*make)()) {
  if (!slot) slot = Texture(make(), "meadow");
  return slot;
}
}  // namespace

void buildMenuScene(Scene& s) {
  // Painted once per run: the title is shown again when the player comes back to it.
  static Texture meadow;
  static Texture bubbles[6];
  cachedTexture(meadow, [] { return paintMeadow(540, 960); });
  for (int i = 0; i < 6; ++i)
    if (!bubbles[i]) bubbles[i] = Texture(paintBubble(160, kBubbleColors[i]), "title-bubble");

  auto& camObj = s.createObject("Main Camera");
  camObj.setTag("MainCamera");
  auto& cam = camObj.addComponent<Camera>();
  cam.orthographicSize = 9.6f;
  cam.backgroundColor = Color::hex("#A8DEFF");

  addRunServices(s);
  addSceneMusic(s, musicClips().mapTheme, 0.6f);

  auto& bg = s.createObject("Background");
  auto& bgSprite = bg.addComponent<SpriteRenderer>();
  bgSprite.sprite = meadow;
  // Fills a 9:16 view exactly: twice the camera's 9.6 is 19.2, and 19.2 × 9 / 16 is 10.8. The 540
  // by 960 painting has the same proportions, so it is not stretched.
  bgSprite.size = {10.8f, 19.2f};
  bgSprite.sortingOrder = -100;

  const Vec2 spots[] = {{-3.6f, 6.3f}, {3.9f, 0.9f}, {-4.0f, -1.2f}, {3.5f, -3.4f}, {3.9f, -6.9f}, {0.6f, 8.1f}};
  const float sizes[] = {1.5f, 1.2f, 1.0f, 1.4f, 0.8f, 0.9f};
  for (int i = 0; i < 6; ++i) {
    auto& b = s.createObject("TitleBubble" + std::to_string(i));
    b.setLocalPosition(spots[i]);
    auto& sp = b.addComponent<SpriteRenderer>();
    sp.sprite = bubbles[i];
    sp.size = {sizes[i], sizes[i]};
    auto& bob = b.addComponent<Bob>();
    // Phase and period both differ from bubble to bubble (periods run from 2.6 to 4.6 seconds),
    // which keeps the six from moving in step.
    bob.phase = float(i) * 1.3f;
    bob.period = 2.6f + 0.4f * float(i);
  }

  auto& canvasObj = s.createObject("Canvas");
  canvasObj.addComponent<UIRect>().stretchToParent();
  canvasObj.addComponent<Canvas>();

  UIRect& title = placeUI(createUIObject(s, "Title", &canvasObj), {0.5f, 1.f}, {0, -520}, {980, 260});
  outlinedText(title, "Popvale", 190, Color::hex("#8A5A2B"), 10);
  title.object().addComponent<UIPopIn>();
  UIRect& sub = placeUI(createUIObject(s, "Tagline", &canvasObj), {0.5f, 1.f}, {0, -700}, {900, 90});
  outlinedText(sub, "Pop the bubbles, free the pets!", 54, Color::hex("#2E6FB0"), 5);

  UIRect& play = placeUI(createUIObject(s, "Play", &canvasObj), {0.5f, 0.f}, {0, 420}, {520, 170});
  auto& playImg = play.object().addComponent<UIImage>();
  playImg.color = Color::hex("#4CC35A");
  playImg.cornerRadius = 70;
  playImg.borderWidth = 8;
  playImg.borderColor = Color::hex("#2E8A3A");
  auto& playBtn = play.object().addComponent<UIButton>();
  play.object().addComponent<UIPopIn>().duration = 0.4f;
  UIRect& label = createUIObject(s, "Label", &play.object());
  label.stretchToParent();
  outlinedText(label, "Play", 88, Color::hex("#2E8A3A"), 4);

  Engine* engine = &s.engine();
  // Captures the engine rather than the scene, because the click replaces the scene. The sound is
  // skipped when there is no SoundBank.
  playBtn.onClick.push_back([engine] {
    if (SoundBank::Instance) SoundBank::Instance->playSound(SoundBank::Instance->click);
    if (engine->hasScene("map"))
      engine->loadScene("map");
    else if (engine->hasScene("game"))
      engine->loadScene("game");
  });
}

}  // namespace popvale

/*
 * Builds UI object trees in code for two uses. addMapWindows hangs the congratulations window and
 * the reward popup on one canvas and then builds the loading canvas, while addIntroOverlay makes a
 * canvas of its own for a two-page intro. Button actions and the level hook keep a Ref or a handle
 * and look it up when called, so a call that comes after the window is gone does nothing. The
 * second intro page is painted later by a small component that fills a texture the intro window
 * already holds.
 */
#include "scenes/windows_map_objects.h"

#include "art/hud_art.h"
#include "art/window_art.h"
#include "engine/app/engine.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_build.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_pop_in.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "map/art/map_sprites.h"
#include "play/level_links.h"
#include "riddles/art/story_art.h"
#include "services/open_popups.h"
#include "ui/windows/flow_windows.h"
#include "ui/windows/window_widgets.h"

namespace popvale {
using namespace pv;
using namespace pv::windows;

namespace {

// `which` must be 0 (star) or 1 (confetti), because it indexes the two-slot array before the
// switch is reached. Each texture is painted on first request and kept for the rest of the run.
const Texture& mapWinTexture(int which) {
  static Texture t[2];
  if (!t[which]) {
    switch (which) {
      case 0: t[0] = Texture(art::paintStarIcon(), "congrats-star"); break;
      default: t[1] = Texture(art::paintConfettiStrip(), "congrats-confetti"); break;
    }
  }
  return t[which];
}

// Places a purely decorative picture: `size` is the box the texture is fitted into with its own
// proportions, and presses pass through it. `tex` may be empty when the texture is supplied later,
// as the intro page does.
UIImage& mapWinImage(Scene& s, const char* name, SceneObject& parent, Vec2 anchor, Vec2 pos, Vec2 size,
                     const Texture& tex) {
  UIRect& r = placeUI(createUIObject(s, name, &parent), anchor, pos, size);
  auto& img = r.object().addComponent<UIImage>();
  img.texture = tex;
  img.preserveAspect = true;
  img.raycastTarget = false;
  return img;
}

void buildCongratulations(Scene& s, SceneObject& canvas) {
  SceneObject& root = windowRoot(s, "CongratulationsMenu", canvas);
  SceneObject& card = windowPanel(s, root, {900, 1000});
  mapWinImage(s, "Confetti", card, {0.5f, 1.f}, {0, -20}, {860, 270}, mapWinTexture(1));
  windowRibbon(s, card, "Congratulations!");
  for (int i = 0; i < 3; ++i) {
    // The x offsets are -240, 0 and 240, and the middle star sits 40 units higher than its
    // neighbours, which gives a shallow arch.
    float x = -240.f + 240.f * float(i);
    UIImage& star = mapWinImage(s, "Star", card, {0.5f, 1.f}, {x, i == 1 ? -200.f : -240.f}, {190, 190}, mapWinTexture(0));
    // Durations of 0.3, 0.4 and 0.5 seconds let the stars settle one after another from left to
    // right.
    star.object().addComponent<UIPopIn>().duration = 0.3f + 0.1f * float(i);
  }
  windowText(s, "Text", card, {0.5f, 0.5f}, {0, -60}, {780, 300},
             "You have played every level on the map! Every pet is home. New levels are on their way.", 50, kInk,
             true);
  auto& win = root.addComponent<CongratulationsWindow>();
  Ref<CongratulationsWindow> self(&win);
  windowButton(s, "CloseMenu", card, {0.5f, 0.f}, {0, 80}, {460, 140}, kGreen, kGreenEdge, "Hooray!", [self] {
    if (CongratulationsWindow* w = self.get()) w->closeMenu();
  });
  // The hook keeps a handle rather than a reference to the root, since it is stored outside this
  // scene's objects and may be called when the root no longer exists.
  ObjectHandle h = root.handle();
  levelLinks().showCongratulations.set(
      [h] {
        if (SceneObject* o = h.get()) o->setActive(true);
      },
      h);
}

}  // namespace

namespace {
// The intro pages are the largest pictures of the game. The first is painted with the scene; the
// second once page one has popped in and stands still (or at once when the player asks for it).
constexpr float kIntroPaintScale = 0.8f;
constexpr double kIntroSecondPageAfter = 0.6;  // seconds: past the page's pop-in

// One-shot worker: it waits for the delay or for the player to leave page one, paints the second
// page into `page`, then removes itself.
class IntroPagePainter : public Component {
 public:
  // Assigned from the window's sprite2. This relies on copies of a Texture sharing one image, so
  // that setImage here also changes what the window shows.
  Texture page;
  ObjectHandle firstPageButton;  // gone or hidden once the player moved on

 protected:
  void onStart() override { since_ = scene().engine().time().realTime; }
  void onFrame() override {
    // An empty handle counts as asked too, so a destroyed button cannot hold the painting back.
    const bool asked = !firstPageButton || !firstPageButton->activeSelf();
    if (!asked && scene().engine().time().realTime - since_ < kIntroSecondPageAfter) return;
    // Painted at 80% of the page's size in each direction, about 64% of the pixels, and stretched
    // to the full rectangle on screen.
    page.setImage(riddleart::paintIntroLava(int(riddleart::kIntroW * kIntroPaintScale),
                                             int(riddleart::kIntroH * kIntroPaintScale)));
    // Without the removal the page would be painted again on each following frame.
    object().removeComponent(this);
  }

 private:
  double since_ = 0;
};

// A page's caption: a child of the button shown with that page, so it comes and goes with it.
void introCaption(Scene& s, SceneObject& button, const std::string& text) {
  UIText& t = windowText(s, "Caption", button, {0.5f, 1.f}, {0, 250}, {960, 230}, text, 54, Color::white(), true);
  t.wrap = true;
  t.outlineColor = Color::hex("#3B2212");
  t.outlineWidth = 6.f;
  t.raycastTarget = false;
}
}  // namespace

SceneObject& addIntroOverlay(Scene& s, SceneObject* mainCanvas) {
  SceneObject& canvas = buildWindowsCanvas(s);
  canvas.setName("IntroCanvas");
  UIRect& root = createUIObject(s, "InitialSceneImage", &canvas);
  root.stretchToParent();
  markPopup(root.object());
  root.object().addComponent<UIImage>().color = Color::hex("#2A170C");
  UIImage& pic = mapWinImage(s, "RawImage", root.object(), {0.5f, 0.5f}, {0, 230},
                             {float(riddleart::kIntroW), float(riddleart::kIntroH)}, Texture());
  pic.object().addComponent<UIPopIn>().duration = 0.35f;
  auto& intro = root.object().addComponent<InitialSceneImage>();
  intro.rawImage = &pic;
  intro.sprite = Texture(riddleart::paintIntroTreasure(int(riddleart::kIntroW * kIntroPaintScale),
                                                        int(riddleart::kIntroH * kIntroPaintScale)),
                          "intro-treasure");
  intro.sprite2 = Texture(Image(1, 1), "intro-lava");
  auto& painter = root.object().addComponent<IntroPagePainter>();
  painter.page = intro.sprite2;
  if (mainCanvas) intro.mainCanvas = mainCanvas->handle();
  Ref<InitialSceneImage> self(&intro);
  SceneObject& next = windowButton(s, "showNwxtImage", root.object(), {0.5f, 0.f}, {0, 150}, {480, 150}, kGreen,
                                   kGreenEdge, "Next", [self] {
                                     if (InitialSceneImage* i = self.get()) i->showNwxtImage();
                                   });
  painter.firstPageButton = next.handle();
  introCaption(s, next, "The explorer dreams of treasure! Tap a pin to pull it out.");
  SceneObject& close = windowButton(s, "CloseImage", root.object(), {0.5f, 0.f}, {0, 150}, {480, 150}, kBlue,
                                    kBlueEdge, "Let's go!", [self] {
                                      if (InitialSceneImage* i = self.get()) i->closeImage();
                                    });
  introCaption(s, close, "Keep the lava away from him and his gold. Choose your pin well!");
  // Both buttons occupy the same spot, so the second starts hidden and just one page's button and
  // caption are visible.
  close.setActive(false);
  intro.button1 = next.handle();
  intro.button2 = close.handle();
  // The canvas is hidden last, after its handle has been stored in the intro window.
  if (mainCanvas) mainCanvas->setActive(false);
  return root.object();
}

void addMapWindows(Scene& s) {
  SceneObject& canvas = buildWindowsCanvas(s);
  buildCongratulations(s, canvas);
  buildRewardPopup(s, canvas, mapart::MapSprites::heart());
  buildLoadingCanvas(s);
}

}  // namespace popvale

/*
 * Builds the two result windows of the riddle scene, win and loss, on a canvas of their own and
 * returns pointers to their roots. Both follow one recipe: a root, a card with the delayed pop-in,
 * a ribbon, a picture, text and one button. The buttons don't hold the variant's result manager;
 * they search the scene for it when pressed and then ask it to go on or to try again.
 */
#include "scenes/riddle_windows.h"

#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_build.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_pop_in.h"
#include "engine/ui/ui_rect.h"
#include "riddles/art/riddle_sprites.h"
#include "riddles/riddle_judge.h"
#include "riddles/riddle_result_windows.h"
#include "sound/sound_bank.h"
#include "ui/level/status_label.h"
#include "ui/windows/loading_overlay.h"
#include "ui/windows/window_widgets.h"

namespace popvale {
using namespace pv;
using namespace pv::windows;

namespace {

// Searches the scene on every call and may return null, so callers test the result before using
// it.
riddles::RiddleResultWindows* riddleWindowManager(Scene& s) { return s.findObjectOfType<riddles::RiddleResultWindows>(); }

// The result card pops in a moment after the result, over a light dim: first the player sees the
// hero cheer (or the lava land), then the window.
void riddleWindowPop(SceneObject& card) {
  auto& pop = card.addComponent<UIPopIn>();
  pop.duration = 0.35f;
  pop.delay = 1.0f;
  // The dim is the image two levels above the card, so the card must already be parented when this
  // runs. If a level or the image is missing, the colour stays as it was. Alpha 96 of 255 covers
  // about 38 percent.
  if (SceneObject* root = card.parent() ? card.parent()->parent() : nullptr)
    if (auto* dim = root->getComponent<UIImage>()) dim->color = Color::rgba8(20, 12, 4, 96);
}

// The window's picture (the chest of a win, the cracked pot of a loss) in the upper half of its card.
void riddleWindowPicture(Scene& s, SceneObject& card, const Texture& picture) {
  UIRect& r = placeUI(createUIObject(s, "Picture", &card), {0.5f, 1.f}, {0, -96}, {440, 440});
  auto& img = r.object().addComponent<UIImage>();
  img.texture = picture;
  img.preserveAspect = true;
  img.raycastTarget = false;
}

}  // namespace

RiddleWindows addRiddleWindows(Scene& s) {
  SceneObject& canvas = buildWindowsCanvas(s);
  canvas.setName("RiddleWindows");
  // The button handlers run long after this function has returned, so they copy this pointer
  // instead of capturing the reference parameter.
  Scene* scene = &s;

  SceneObject& win = windowRoot(s, "RiddleWin", canvas);
  SceneObject& winCard = windowPanel(s, win, {880, 1120}, {0, 40});
  riddleWindowPop(winCard);
  windowRibbon(s, winCard, "You did it!", 620);
  riddleWindowPicture(s, winCard, riddleart::RiddleSprites::resultWin());
  windowText(s, "Text", winCard, {0.5f, 0.5f}, {0, -60}, {780, 120}, "The treasure is yours!", 60, kInk, true);
  windowText(s, "Reward", winCard, {0.5f, 0.5f}, {0, -180}, {780, 110},
             "+" + formatN0(riddles::RiddleJudge::kWinCoins) + " coins", 64, Color::hex("#E08A00"), true);
  windowButton(s, "Next", winCard, {0.5f, 0.f}, {0, 80}, {480, 150}, kGreen, kGreenEdge, "Next", [scene] {
    if (riddles::RiddleResultWindows* w = riddleWindowManager(*scene)) {
      // The manager gets the loading overlay before next() is called; without an overlay in the
      // scene it still goes on.
      if (SceneObject* loading = loadingOverlayOf(*scene)) w->showLoading(loading->handle());
      w->next();
    }
  });

  SceneObject& over = windowRoot(s, "RiddleGameOver", canvas);
  SceneObject& overCard = windowPanel(s, over, {880, 1080}, {0, 40});
  riddleWindowPop(overCard);
  windowRibbon(s, overCard, "Oh no!", 520);
  riddleWindowPicture(s, overCard, riddleart::RiddleSprites::resultLost());
  windowText(s, "Text", overCard, {0.5f, 0.5f}, {0, -130}, {780, 200},
             "The lava got there first. Think about which pin to pull first!", 52, kInk, true);
  windowButton(s, "TryAgain", overCard, {0.5f, 0.f}, {0, 80}, {480, 150}, kBlue, kBlueEdge, "Try again", [scene] {
    if (SoundBank* bank = SoundBank::Instance.get()) bank->playSound(bank->click);
    if (riddles::RiddleResultWindows* w = riddleWindowManager(*scene)) w->tryAgain();
  });
  return {&win, &over};
}

}  // namespace popvale

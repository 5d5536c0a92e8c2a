#include "scenes/riddle_windows.h"

#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_pop_in.h"
#include "riddles/game_manager.h"
#include "riddles/window_manager.h"
#include "ui/sound_base.h"
#include "ui/windows/loading_overlay.h"
#include "ui/windows/window_widgets.h"

namespace popvale {
using namespace pv;
using namespace pv::windows;

namespace {

riddles::WindowManager* riddleWindowManager(Scene& s) { return s.findObjectOfType<riddles::WindowManager>(); }

}  // namespace

RiddleWindows addRiddleWindows(Scene& s) {
  SceneObject& canvas = buildWindowsCanvas(s);
  canvas.setName("RiddleWindows");
  Scene* scene = &s;

  SceneObject& win = windowRoot(s, "RiddleWin", canvas);
  SceneObject& winCard = windowPanel(s, win, {880, 760}, {0, 40});
  winCard.addComponent<UIPopIn>().duration = 0.35f;
  windowRibbon(s, winCard, "You did it!", 620);
  windowText(s, "Text", winCard, {0.5f, 0.5f}, {0, 90}, {780, 140}, "The treasure is yours!", 60, kInk, true);
  windowText(s, "Reward", winCard, {0.5f, 0.5f}, {0, -40}, {780, 110},
             "+" + std::to_string(riddles::GameManager::kWinCoins / 1000) + ",000 coins", 64, Color::hex("#E08A00"), true);
  windowButton(s, "Next", winCard, {0.5f, 0.f}, {0, 80}, {480, 150}, kGreen, kGreenEdge, "Next", [scene] {
    if (riddles::WindowManager* w = riddleWindowManager(*scene)) {
      if (SceneObject* loading = loadingOverlayOf(*scene)) w->ShowLoading(loading->handle());
      w->Next();
    }
  });

  SceneObject& over = windowRoot(s, "RiddleGameOver", canvas);
  SceneObject& overCard = windowPanel(s, over, {880, 700}, {0, 40});
  overCard.addComponent<UIPopIn>().duration = 0.35f;
  windowRibbon(s, overCard, "Oh no!", 520);
  windowText(s, "Text", overCard, {0.5f, 0.5f}, {0, 60}, {780, 200},
             "The lava got there first. Think about which pin to pull first!", 52, kInk, true);
  windowButton(s, "TryAgain", overCard, {0.5f, 0.f}, {0, 80}, {480, 150}, kBlue, kBlueEdge, "Try again", [scene] {
    if (SoundBase* bank = SoundBase::Instance.get()) bank->PlaySound(bank->click);
    if (riddles::WindowManager* w = riddleWindowManager(*scene)) w->TryAgain();
  });
  return {&win, &over};
}

}  // namespace popvale

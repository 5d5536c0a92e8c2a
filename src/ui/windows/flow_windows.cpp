/*
 * Runs three small overlays whose public methods show, advance or hide them. The button actions
 * play the click first, through helpers that quietly skip an absent sound bank or an object whose
 * handle no longer resolves.
 */
#include "ui/windows/flow_windows.h"

#include "engine/object/scene_object.h"
#include "engine/ui/ui_image.h"
#include "platform/services.h"
#include "sound/sound_bank.h"

namespace pv {
namespace {
void flowClick() {
  if (SoundBank* bank = SoundBank::Instance.get()) bank->playSound(bank->click);
}
void flowSetActive(const ObjectHandle& h, bool on) {
  if (SceneObject* o = h.get()) o->setActive(on);
}
}  // namespace

void CongratulationsWindow::show() { object().setActive(true); }

void CongratulationsWindow::closeMenu() {
  flowClick();
  object().setActive(false);
}

void InitialSceneImage::onStart() {
  if (UIImage* img = rawImage.get()) img->texture = sprite;
}

void InitialSceneImage::showNwxtImage() {
  flowClick();
  if (UIImage* img = rawImage.get()) img->texture = sprite2;
  flowSetActive(button2, true);
  flowSetActive(button1, false);
  if (platform().analytics) platform().analytics->report("tutorial_screen_2");
}

void InitialSceneImage::closeImage() {
  flowClick();
  object().setActive(false);
  if (platform().analytics) platform().analytics->report("riddle1");
  // The canvas is activated only after the overlay has been switched off, so this call never has
  // both showing.
  flowSetActive(mainCanvas, true);
}

void RewardWindow::closeMenu() {
  flowClick();
  object().setActive(false);
}

}  // namespace pv

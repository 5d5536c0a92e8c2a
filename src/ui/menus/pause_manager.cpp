/*
 * Flips two active flags in opposite directions and resolves each handle separately, so a missing
 * menu or canvas does not stop the other from switching. The back key is polled per frame and ends
 * in PopupActions::closeMenu.
 */
#include "ui/menus/pause_manager.h"

#include "engine/app/engine.h"
#include "engine/input/input.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "ui/menus/popup_actions.h"

namespace pv {

void PauseManager::showPauseUI() {
  if (SceneObject* p = pauseMenu.get()) p->setActive(true);
  if (SceneObject* c = canvasMain.get()) c->setActive(false);
}

void PauseManager::hidePauseUI() {
  if (SceneObject* p = pauseMenu.get()) p->setActive(false);
  if (SceneObject* c = canvasMain.get()) c->setActive(true);
}

void BackButton::onFrame() {
#if defined(__ANDROID__)
  if (scene().engine().input().keyDown("Escape"))
    if (PopupActions* m = manager.get()) m->closeMenu();
#endif
}

}  // namespace pv

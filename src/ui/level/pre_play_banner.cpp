#include "ui/level/pre_play_banner.h"

#include <string>

#include "engine/app/engine.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_text.h"
#include "play/level_controller.h"
#include "play/level_state_machine.h"
#include "sound/sound_bank.h"

namespace pv {

void PrePlayBanner::onEnable() {
  Ref<PrePlayBanner> self(this);
  statusSub_ = LevelStateSubscription(LevelStateMachine::onStatus, [self](LevelState s) {
    if (PrePlayBanner* p = self.get(); p && s == LevelState::PrePlayBanner) p->show();
  });
}

void PrePlayBanner::onDisable() { statusSub_.reset(); }

void PrePlayBanner::show() {
  SceneObject* p = panel ? panel.get() : &object();
  if (!p) return;
  if (UIText* t = title.get())
    if (LevelController* ms = LevelController::inst.get()) t->text = "Level " + std::to_string(ms->currentLevel);
  p->setActive(true);
  shown_ = true;
  shownAt_ = scene().engine().time().realTime;
  if (SoundBank* bank = SoundBank::Instance.get()) bank->playSound(bank->readygo);
}

void PrePlayBanner::stop() {
  if (!shown_) return;
  shown_ = false;
  if (SoundBank* bank = SoundBank::Instance.get(); bank && bank->swish.size() > 1) bank->playSound(bank->swish[1]);
  // A banner left standing while the level moved on (a quick first shot that already won, a pause)
  // only goes away: asking for play then would undo the newer state.
  const LevelState st = LevelStateMachine::currentStatus();
  if (st == LevelState::PrePlayBanner || st == LevelState::Playing) LevelStateMachine::requestStatus(LevelState::Tutorial);
  if (SceneObject* p = panel ? panel.get() : &object()) p->setActive(false);
}

void PrePlayBanner::onFrame() {
  if (shown_ && scene().engine().time().realTime - shownAt_ >= showSeconds) stop();
}

}  // namespace pv

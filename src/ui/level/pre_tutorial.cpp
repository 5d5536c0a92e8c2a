#include "ui/level/pre_tutorial.h"

#include <string>

#include "engine/app/engine.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_text.h"
#include "play/game_event.h"
#include "play/mainscript.h"
#include "sound/sound_base.h"

namespace pv {

void PreTutorial::onEnable() {
  Ref<PreTutorial> self(this);
  statusSub_ = StatusSubscription(GameEvent::OnStatus, [self](GameState s) {
    if (PreTutorial* p = self.get(); p && s == GameState::PrePlayBanner) p->Show();
  });
}

void PreTutorial::onDisable() { statusSub_.reset(); }

void PreTutorial::Show() {
  SceneObject* p = panel ? panel.get() : &object();
  if (!p) return;
  if (UIText* t = title.get())
    if (mainscript* ms = mainscript::inst.get()) t->text = "Level " + std::to_string(ms->currentLevel);
  p->setActive(true);
  shown_ = true;
  shownAt_ = scene().engine().time().realTime;
  if (SoundBase* bank = SoundBase::Instance.get()) bank->PlaySound(bank->readygo);
}

void PreTutorial::Stop() {
  if (!shown_) return;
  shown_ = false;
  if (SoundBase* bank = SoundBase::Instance.get(); bank && bank->swish.size() > 1) bank->PlaySound(bank->swish[1]);
  // A banner left standing while the level moved on (a quick first shot that already won, a pause)
  // only goes away: asking for play then would undo the newer state.
  const GameState st = GameEvent::CurrentStatus();
  if (st == GameState::PrePlayBanner || st == GameState::Playing) GameEvent::RequestStatus(GameState::Tutorial);
  if (SceneObject* p = panel ? panel.get() : &object()) p->setActive(false);
}

void PreTutorial::onFrame() {
  if (shown_ && scene().engine().time().realTime - shownAt_ >= showSeconds) Stop();
}

}  // namespace pv

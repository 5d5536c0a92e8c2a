/*
 * Opens a level's hint page when play begins and puts it away on a button press or a shot. The
 * trigger watches level state changes and activates the popup's object; the popup picks its page
 * when it starts, or requests Playing and hides if the level has none. Both hold their event
 * subscriptions only while enabled.
 */
#include "ui/windows/tutorial.h"

#include "engine/core/log.h"
#include "engine/object/scene_object.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "play/level_controller.h"
#include "play/level_state_machine.h"
#include "sound/sound_bank.h"

namespace pv {

int Tutorial::pageOf(int level) {
  if (level >= 1 && level <= 8) return level - 1;
  switch (level) {
    case 11: return 8;
    case 15: return 9;
    case 17: return 10;
    case 26: return 11;
    case 41: return 12;
    default: return -1;
  }
}

void Tutorial::onStart() {
  // Without a controller the level counts as 0, which has no page, so the popup closes itself.
  int level = LevelController::inst ? LevelController::inst->currentLevel : 0;
  page_ = pageOf(level);
  if (page_ < 0) {
    LevelStateMachine::requestStatus(LevelState::Playing);
    object().setActive(false);
    return;
  }
  if (UIText* t = label.get()) {
    // The early return has ruled out a negative page, so the cast cannot wrap.
    if (size_t(page_) < labels.size())
      t->text = labels[size_t(page_)];
    else
      log::warn("tutorial: no text for page {}", page_);
  }
  if (UIImage* img = picture.get()) {
    if (size_t(page_) < pictures.size())
      img->texture = pictures[size_t(page_)];
    else
      log::warn("tutorial: no picture for page {}", page_);
  }
}

void Tutorial::onEnable() {
  // The callback keeps a checked reference rather than a bare this, so it does nothing once the
  // popup is gone.
  Ref<Tutorial> self(this);
  threwSub_ = BallThrewSubscription(BallEvents::thrown, [self] {
    if (Tutorial* t = self.get()) t->object().setActive(false);
  });
}

void Tutorial::onDisable() { threwSub_.reset(); }

void Tutorial::playTutorial() {
  if (SoundBank* bank = SoundBank::Instance.get()) bank->playSound(bank->click);
  object().setActive(false);
  LevelStateMachine::requestStatus(LevelState::Playing);
}

void TutorialTrigger::onEnable() {
  Ref<TutorialTrigger> self(this);
  statusSub_ = LevelStateSubscription(LevelStateMachine::onStatus, [self](LevelState s) {
    TutorialTrigger* t = self.get();
    // During the notification the machine still reads the state being left.
    if (!t || t->opened_ || s != LevelState::Playing || LevelStateMachine::currentStatus() != LevelState::PrePlayBanner) return;
    // Set before activation and not cleared on disable, so a later return to Playing does not
    // reopen the popup.
    t->opened_ = true;
    if (SceneObject* o = t->tutorial.get()) o->setActive(true);
  });
}

void TutorialTrigger::onDisable() { statusSub_.reset(); }

}  // namespace pv

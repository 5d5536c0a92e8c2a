/*
 * Opens the matching result window when the judge reports a win or a loss, and carries out the
 * windows' buttons. Analytics and the rating popup depend on the stored open level, read at the
 * first notification of each kind and guarded by one flag per kind. The Next button writes its
 * progress to the preferences and saves it before it loads the next scene.
 */
#include "riddles/riddle_result_windows.h"

#include <string>

#include "economy/economy_keys.h"
#include "engine/app/engine.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "engine/store/pref_store.h"
#include "level/riddle_schedule.h"
#include "platform/services.h"
#include "sound/sound_bank.h"

namespace pv::riddles {

namespace {
// The level whose pass brings up the rate-the-game popup (riddle 3).
constexpr int kRateAfterPassLevel = 8;

void windowsSetActive(const ObjectHandle& h, bool on) {
  if (SceneObject* o = h.get()) o->setActive(on);
}
}  // namespace

void RiddleResultWindows::onStart() {
  // Overwrites the field, so a judge assigned beforehand is not kept.
  gameManager = RiddleJudge::Instance;
  Ref<RiddleResultWindows> self(this);
  listener_.listen(
      gameManager.get(),
      [self] {
        if (RiddleResultWindows* w = self.get()) w->enableWinWindow();
      },
      [self] {
        if (RiddleResultWindows* w = self.get()) w->enableGameOverWindow();
      });
}

void RiddleResultWindows::onDisable() { listener_.reset(); }

void RiddleResultWindows::enableWinWindow() {
  windowsSetActive(winWindow, true);
  if (!ontimepass) return;
  whichLevel = scene().engine().prefs().getInt(prefkeys::kOpenLevel, 0);
  // The schedule may have no event for a level; then nothing is reported, but the flag below is
  // still cleared.
  if (auto ev = passEventForLevel(whichLevel)) platform().analytics->report(*ev);
  if (whichLevel == kRateAfterPassLevel) platform().rate->show();
  ontimepass = false;
}

void RiddleResultWindows::enableGameOverWindow() {
  windowsSetActive(gameOverWindow, true);
  if (!onetimefail) return;
  whichLevel = scene().engine().prefs().getInt(prefkeys::kOpenLevel, 0);
  if (auto ev = failEventForLevel(whichLevel)) platform().analytics->report(*ev);
  onetimefail = false;
}

void RiddleResultWindows::tryAgain() {
  Engine& engine = scene().engine();
  engine.loadScene(scene().name());
  if (RiddleJudge* gm = RiddleJudge::Instance.get()) gm->isGameOver = false;
}

void RiddleResultWindows::next() {
  if (SoundBank* bank = SoundBank::Instance.get()) bank->playSound(bank->coins_rec);
  Engine& engine = scene().engine();
  PrefStore& prefs = engine.prefs();
  prefs.setInt(kRiddlesPassedKey, currentLevelSuccess);
  // This level number is derived from the riddle just passed, while the second report below uses
  // the stored open level.
  platform().analytics->report("playing level " + std::to_string(nextLevelForSuccess(currentLevelSuccess)));
  int level = prefs.getInt(prefkeys::kOpenLevel, 0);
  // 0 means unset; 1 is stored before the save, so both preferences are written out together.
  if (level == 0) {
    level = 1;
    prefs.setInt(prefkeys::kOpenLevel, level);
  }
  prefs.save();
  platform().analytics->report("playing level " + std::to_string(level));
  engine.loadScene(kNextScene);
}

void RiddleResultWindows::showLoading(const ObjectHandle& loading) { windowsSetActive(loading, true); }

}  // namespace pv::riddles

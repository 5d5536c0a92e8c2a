// The level controller's lifecycle and its per-frame work: sound settings, the back key, the win and
// out-of-moves tests, the score bar and the stars, and the combo counter.
#include "play/level_controller.h"

#include <algorithm>

#include "bubbles/boost_flags.h"
#include "bubbles/grid/grid_builder.h"
#include "bubbles/grid/grid_cell.h"
#include "economy/economy.h"
#include "economy/economy_keys.h"
#include "engine/anim/tween_manager.h"
#include "engine/app/engine.h"
#include "engine/audio/audio_system.h"
#include "engine/components/audio_source.h"
#include "engine/core/log.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "engine/store/pref_store.h"
#include "level/level_record.h"
#include "play/level_links.h"
#include "play/level_state_machine.h"
#include "play/score_bar.h"
#include "sound/sound_bank.h"

namespace pv {

namespace {
constexpr int kComboClipLast = 4;
constexpr int kComboLongRun = 6;
constexpr int kComboLongRunClip = 3;

void controllerPlayCombo(int index) {
  SoundBank* bank = SoundBank::Instance.get();
  if (!bank) return;
  // Scene data may give the bank fewer combo clips than the counter asks for.
  if (index < 0 || index >= int(bank->combo.size())) {
    log::warn("sound bank: no combo clip {} (the bank has {})", index, bank->combo.size());
    return;
  }
  bank->playSound(bank->combo[size_t(index)]);
}

ObjectHandle controllerFindHandle(Scene& s, ObjectHandle given, const char* name) {
  if (given) return given;
  SceneObject* o = s.findAny(name);
  return o ? o->handle() : ObjectHandle{};
}
}  // namespace

// ---- Lifecycle ----

void LevelController::onWake() {
  // 1. The level's controller; fresh aim records; the economy if no scene has woken one.
  inst = this;
  ballOnLine = {};
  touchTheBorder = {};
  collidingPoints = {};
  reverseCells = {};
  GridControllerLink::install(this, objectHandle());
  fillLevelHooks();
  if (!Economy::Instance) object().addComponent<Economy>();
  audio_ = object().getComponent<AudioSource>();
  if (!audio_) audio_ = &object().addComponent<AudioSource>();

  // 2. The level number. Read before the grid builder starts: it reads the level and hands the number
  //    it actually opened to the sink, which then wins (0 and below open level 1).
  currentLevel = std::max(1, scene().engine().prefs().getInt(prefkeys::kOpenLevel, 1));

  // A swap cut short by the end of the previous level must not freeze this level's queue.
  GridCell::waitForAnim = false;
}

void LevelController::fillLevelHooks() {
  Ref<LevelController> self(this);
  ObjectHandle owner = objectHandle();
  LevelLinks& L = levelLinks();
  L.currentLevel.set([self] { return self ? self->currentLevel : LevelRecord::currentLevel; }, owner);
  L.stars.set([self] { return self ? self->stars : 0; }, owner);
  L.score.set([] { return score; }, owner);
  L.secondQueueBubble.set(
      [self]() -> SceneObject* {
        Ball* b = self ? self->secondBubble() : nullptr;
        return b ? &b->object() : nullptr;
      },
      owner);
  L.takeSecondQueueBubble.set(
      [self]() -> SceneObject* {
        LevelController* c = self.get();
        GridCell* slot = c ? c->slotOf(c->boxSecond) : nullptr;
        Ball* b = slot ? slot->ball() : nullptr;
        if (!b) return nullptr;
        slot->setBall(nullptr);
        return &b->object();
      },
      owner);
  // What the state machine's win and lose sequences ask of single bubbles.
  L.startFall.set([](SceneObject& o) {
    if (Ball* b = o.getComponent<Ball>()) b->startFall();
  }, owner);
  L.pushBallAfterWin.set([](SceneObject& o) {
    if (Ball* b = o.getComponent<Ball>()) b->pushBallAfterWin();
  }, owner);
  L.isResting.set([](SceneObject& o) {
    Ball* b = o.getComponent<Ball>();
    return b && !b->enabled();
  }, owner);
  L.isFalling.set([](SceneObject& o) {
    Ball* b = o.getComponent<Ball>();
    return b && b->falling;
  }, owner);
  // Boosts are class-wide: their reset needs no owner.
  L.resetBoosts.set([] { BoostFlags::reset(); });
  LevelRecord::setStarsSource([self] { return self ? self->stars : 0; });
  LevelRecord::setCurrentLevelSink([self](int level) {
    if (LevelController* c = self.get()) c->currentLevel = level;
  });
}

void LevelController::onStart() {
  Scene& s = scene();
  PrefStore& prefs = s.engine().prefs();

  // 3. Sound effects on or off.
  applySoundSettings();

  // 4. The grid builder and the scene's fixed objects; the arrows hint.
  if (SceneObject* creator = s.find("Creator")) gridBuilder = creator->getComponent<GridBuilder>();
  if (!gridBuilder) log::warn("level: the scene has no grid builder on \"Creator\"");
  boxCatapult = controllerFindHandle(s, boxCatapult, "boxCatapult");
  boxSecond = controllerFindHandle(s, boxSecond, "boxSecond");
  boxFirst = controllerFindHandle(s, boxFirst, "boxFirst");
  topBorder = controllerFindHandle(s, topBorder, "TopBorder");
  startRoutine(arrowsHint());

  // 5.
  score = 0;
  noSound = prefs.getInt(prefkeys::kNoSound) == 1;

  // 6. The grid builder's first scroll moves the level on to its pre-play banner.
  LevelStateMachine::requestStatus(LevelState::WaitForPopup);

  // 7.
  Ref<LevelController> self(this);
  destroySub_ = BallDestroySubscription(BallEvents::destroyed, [self](ItemColor) {
    if (LevelController* c = self.get()) c->blockGame();
  });

  // 8. A new level: the map has nothing to take note of.
  prefs.setInt(prefkeys::kWon, 0);
  prefs.save();
}

void LevelController::applySoundSettings() {
  Engine& engine = scene().engine();
  const int sound = engine.prefs().getInt(prefkeys::kSound);
  if (SoundBank* bank = SoundBank::Instance.get()) {
    bank->setVolume(float(std::clamp(sound, 0, 1)));
    bank->setSoundOn(sound != 0);
  } else {
    engine.audio().mixer().setFloat("soundVolume", sound != 0 ? SoundBank::kSoundOnDb : SoundBank::kSoundOffDb);
  }
}

void LevelController::onDestroy() {
  destroySub_.reset();
  GridControllerLink::uninstall(this);
  if (inst.get() == this || !inst) inst = {};
  // The swap tween dies with its bubbles; its lock must not outlive the level.
  if (swapTween_) GridCell::waitForAnim = false;
}

void LevelController::resetForTests() {
  inst = {};
  score = 0;
  colorsDict.clear();
  stopControl = false;
  lastBall = {};
  GridCell::waitForAnim = false;
  BoostFlags::reset();
}

// ---- Every frame ----

void LevelController::onFrame() {
  Scene& s = scene();
  Engine& engine = s.engine();

  // 1.
  if (AudioSource* src = audio_.get()) src->setVolume(noSound ? 0.f : 1.f);

  // 2. The back key.
  if (engine.input().keyDown("Escape")) {
    if (s.name() == "game")
      engine.loadScene("map");
    else
      engine.requestQuit();
  }

  // 3.–4. Won, or out of moves. A shot still resolving (newBall) or a field still settling (block)
  // holds the out-of-moves test back: its last shot may complete the target.
  const LevelState state = LevelStateMachine::currentStatus();
  const bool complete = LevelRecord::checkTargetComplete();
  if (complete && (state == LevelState::Playing || state == LevelState::BlockedGame)) {
    LevelStateMachine::requestStatus(LevelState::WinProcess);
  } else if (state == LevelState::Playing && !block && LevelRecord::limitAmount() <= 0 && !newBall && !complete) {
    LevelStateMachine::requestStatus(LevelState::OutOfMoves);
  }

  // 5.–6.
  if (ScoreBar* bar = ScoreBar::Instance.get())
    bar->updateDisplay(LevelRecord::star3 > 0 ? float(double(score) / double(LevelRecord::star3)) : 1.f);
  updateStars();

  // A swap whose bubble was destroyed mid-move never reaches its end step; release its lock.
  if (swapTween_ && !engine.tweens().isActive(swapTween_)) {
    swapTween_ = {};
    GridCell::waitForAnim = false;
  }

  runQueueSlots();
}

void LevelController::updateStars() {
  if (score >= LevelRecord::star1 && stars <= 0) stars = 1;
  if (score >= LevelRecord::star2 && stars <= 1) stars = 2;
  if (score >= LevelRecord::star3 && stars <= 2) stars = 3;
  const int thresholds[3] = {LevelRecord::star1, LevelRecord::star2, LevelRecord::star3};
  for (size_t k = 0; k < starsObject.size(); ++k)
    if (score >= thresholds[k])
      if (SceneObject* img = starsObject[k].get(); img && !img->activeSelf()) img->setActive(true);
}

void LevelController::setComboCount(int v) {
  comboCount_ = v;
  if (v >= 1) controllerPlayCombo(std::min(std::max(v - 1, 0), kComboClipLast));
  if (v >= kComboLongRun) controllerPlayCombo(kComboLongRunClip);
}

}  // namespace pv

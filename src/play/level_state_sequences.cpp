// The routines of the level state machine: the lose sequence, the win sequence and the resume after
// a closed popup. Each reads top to bottom as the numbered steps of the level's ending.
#include <algorithm>
#include <vector>

#include "economy/economy.h"
#include "economy/economy_keys.h"
#include "economy/level_reward.h"
#include "engine/app/engine.h"
#include "engine/scene/scene.h"
#include "engine/store/pref_store.h"
#include "level/level_record.h"
#include "play/level_links.h"
#include "play/level_state_machine.h"
#include "sound/sound_bank.h"

namespace pv {

namespace {
constexpr int kWinFallsPerFrame = 96;

void statePlayBankSound(ClipPtr SoundClips::*slot) {
  if (SoundBank* bank = SoundBank::Instance.get()) bank->playSound(bank->*slot);
}

void stateSetActiveIfAlive(ObjectHandle h, bool on) {
  if (SceneObject* o = h.get()) o->setActive(on);
}

/// The level's best stars and score, and the reward the win owes, raised to what the level has now
/// and saved. Only ever raises: a stored better result stays.
void stateStoreWinResults(PrefStore& prefs, int level, int stars, int score) {
  if (prefs.getInt(prefkeys::starsCountKey(level), 0) < stars) prefs.setInt(prefkeys::starsCountKey(level), stars);
  if (prefs.getInt(prefkeys::scoreKey(level), 0) < score) prefs.setInt(prefkeys::scoreKey(level), score);
  levelreward::owe(prefs, stars);
  prefs.save();
}

/// Handles of the active objects with that tag, in creation order: the hooks called on them may
/// destroy any of them.
std::vector<ObjectHandle> stateTaggedHandles(const Scene& s, const char* tag) {
  std::vector<ObjectHandle> out;
  for (SceneObject* o : s.findAllWithTag(tag)) out.push_back(o->handle());
  return out;
}
}  // namespace

Routine LevelStateMachine::loseSequence() {
  // 1. The out-of-moves notice, for 1.5 s.
  statePlayBankSound(&SoundClips::OutOfMoves);
  ObjectHandle notice;
  if (SceneObject* o = scene().findAny("Canvas/OutOfMoves")) notice = o->handle();
  stateSetActiveIfAlive(notice, true);
  co_await Seconds{1.5f};
  // 2. Moves may have been given meanwhile; only a player still without moves gets the offer.
  stateSetActiveIfAlive(notice, false);
  if (LevelRecord::limitAmount() <= 0) setStatus(LevelState::PreFailed);
  co_await Seconds{0.1f};
}

Routine LevelStateMachine::winSequence() {
  LevelLinks& links = levelLinks();

  // 1. Banner, a life back, the win sound. The level is the player's from now on: its results and
  //    reward are stored at once and follow the bonus shots' score (a game closed during the
  //    sequence keeps them).
  winStarted = true;
  startRoutine(keepWinResults());
  if (Economy* eco = Economy::Instance.get()) eco->addLife(1);
  ObjectHandle cleared;
  if (SceneObject* o = scene().findAny("Canvas/LevelCleared")) cleared = o->handle();
  stateSetActiveIfAlive(cleared, true);
  if (SceneObject* music = scene().find("Music")) music->setActive(false);
  statePlayBankSound(&SoundClips::winSound);
  co_await Seconds{1.f};

  // 2. The bubbles resting in the grid fall, a batch a frame from the top down: a full field let go
  //    in one frame would stall it.
  const double fallStart = scene().engine().time().time;
  int let = 0;
  for (ObjectHandle h : stateTaggedHandles(scene(), "Ball"))
    if (SceneObject* o = h.get(); o && links.isResting(*o)) {
      links.startFall(*o);
      if (++let % kWinFallsPerFrame == 0) co_await NextFrame{};
    }
  co_await Seconds{float(std::max(0.0, 1.0 - (scene().engine().time().time - fallStart)))};

  // 3. So does everything still in the bubble container.
  std::vector<ObjectHandle> containerBubbles;
  if (SceneObject* container = scene().find("-Ball"))
    for (SceneObject* c : container->children()) containerBubbles.push_back(c->handle());
  for (ObjectHandle h : containerBubbles)
    if (SceneObject* o = h.get()) links.startFall(*o);

  // 4. Every move left becomes a bonus shot from the "boxSecond" slot, which keeps refilling while
  //    moves are left.
  while (LevelRecord::limitAmount() > 0) {
    if (links.secondQueueBubble()) {
      co_await Seconds{0.1f};
      if (SceneObject* bubble = links.takeSecondQueueBubble()) {
        LevelRecord::limitAmount(LevelRecord::limitAmount() - 1);
        if (SceneObject* container = scene().find("-Ball")) bubble->setParent(container);
        bubble->setTag("Ball");
        links.pushBallAfterWin(*bubble);
      }
    }
    co_await EndOfFrame{};
  }

  // 5. Whatever of the container is still there falls.
  for (ObjectHandle h : containerBubbles)
    if (SceneObject* o = h.get()) links.startFall(*o);

  // 6. Push the rest upwards until no bubble is left.
  while (scene().findWithTag("Ball")) {
    co_await Seconds{0.1f};
    for (ObjectHandle h : stateTaggedHandles(scene(), "Ball"))
      if (SceneObject* o = h.get(); o && !links.isFalling(*o)) {
        o->setTag("Destroy");
        links.pushBallAfterWin(*o);
      }
  }
  co_await Seconds{1.f};

  // 7. Applause, and the map is to take note of the win.
  setStatus(LevelState::WinBanner);
  statePlayBankSound(&SoundClips::aplauds);
  PrefStore& prefs = scene().engine().prefs();
  prefs.setInt(prefkeys::kWon, 1);

  // 8. The level's best results, final now (stored as they rose, and saved with "Won").
  stateStoreWinResults(prefs, links.currentLevel(), links.stars(), links.score());

  // 9. The level-complete window.
  stateSetActiveIfAlive(cleared, false);
  setStatus(LevelState::WinMenu);
}

Routine LevelStateMachine::keepWinResults() {
  LevelLinks& links = levelLinks();
  PrefStore& prefs = scene().engine().prefs();
  int stored = -1, storedScore = -1;
  // From the win's first moment (its entry action, before WinProcess is stored) until the
  // sequence's own last store (WinBanner): the bonus shots and the pots add score on the way, and a
  // star may come with it.
  do {
    const int stars = links.stars(), score = links.score();
    if (stars > stored || score > storedScore) {
      stateStoreWinResults(prefs, links.currentLevel(), stars, score);
      stored = std::max(stored, stars);
      storedScore = std::max(storedScore, score);
    }
    co_await NextFrame{};
  } while (status_ == LevelState::WinProcess);
}

Routine LevelStateMachine::resumeAfterClose() {
  co_await Seconds{1.f};
  setStatus(LevelState::Playing);
}

}  // namespace pv

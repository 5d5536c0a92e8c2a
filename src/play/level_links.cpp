/*
 * Keeps the single hook set, built on first use, with a default behind each hook so callers need
 * no check for an unfilled one.
 */
#include "play/level_links.h"

#include "level/level_record.h"

namespace pv {

// `currentLevel` is read when the lambda runs, not at construction.
LevelLinks::LevelLinks()
    : currentLevel([] { return LevelRecord::currentLevel; }),
      stars([] { return 0; }),
      score([] { return 0; }),
      secondQueueBubble([]() -> SceneObject* { return nullptr; }),
      takeSecondQueueBubble([]() -> SceneObject* { return nullptr; }),
      startFall([](SceneObject&) {}),
      pushBallAfterWin([](SceneObject&) {}),
      isResting([](SceneObject&) { return false; }),
      isFalling([](SceneObject&) { return false; }),
      resetBoosts([] {}),
      mapLevelCount([] { return 0; }),
      showCongratulations([] {}) {}

namespace {
LevelLinks& levelLinksStorage() {
  static LevelLinks links;
  return links;
}
}  // namespace

LevelLinks& levelLinks() { return levelLinksStorage(); }

// Assigns into the same object, so references already held, as in `winSequence`, stay valid.
void resetLevelLinks() { levelLinksStorage() = LevelLinks(); }

}  // namespace pv

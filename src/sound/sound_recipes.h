// The recipe of every synthesized clip. Each returns finished mono samples (normalised, with soft
// edges for one-shots). Internal to src/sound: the game gets clips through sound_clips.h.
#pragma once
#include "engine/audio/synth.h"

namespace pv::recipes {

using synth::Buffer;

// Menus and popups.
Buffer click();
Buffer swishOpen();
Buffer swishClose();
Buffer readygo();
Buffer alert();
Buffer hit();
Buffer scoringStar();
Buffer scoring();

// Rewards and outcomes.
Buffer coins();
Buffer coinsRec();
Buffer winSound();
Buffer gameOver();
Buffer outOfMoves();
Buffer aplauds();
Buffer powerupFill();
/// 0 FIRE, 1 GROW, 2 WATER, 3 TRIPLE.
Buffer powerupClick(int kind);

// The bubble field.
/// Step `i` of the combo; later steps are higher notes.
Buffer combo(int i);
inline constexpr int kComboSteps = 8;
Buffer pops();
Buffer bug();
Buffer bugDissapier();
Buffer boiling();
Buffer kreakWheel();
Buffer spark();
Buffer boom();
Buffer blackHole();
Buffer lightning();
Buffer bubbleCannon();
Buffer leaf();
Buffer wave();

// Voices.
Buffer baby(int i);        // 0 coo, 1 giggle
Buffer character(int i);   // 0 "hi!", 1 "yay!", 2 "oh?"

// Music loops.
Buffer mapTheme();
Buffer levelTheme();

// The village.
Buffer villageButtonClick();
Buffer villageLevelUp();
Buffer villageCoins();
Buffer villageConstruction();
Buffer villageBuildingComplete();
Buffer villageFireworks();
Buffer villageSpinWheel();
Buffer villageAttack();
Buffer villageProtectedAttack();
Buffer villageExplosionAttack();

}  // namespace pv::recipes

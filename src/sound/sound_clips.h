// The game's synthesized sounds: every clip slot of the sound bank, the music loops and the
// village sounds.
//
// Clips render lazily: making a set costs next to nothing, and each clip renders its samples the
// first time it is played or measured (see AudioClip::fromGenerator). A clip's name is its slot
// name, with the element index for arrays ("combo[3]"), which is what the trace records.
//
// Every clip is mono, 44100 Hz, normalised to the same loudness. One-shots are at most 3 s and
// start and end in silence; music loops end where they begin, so they repeat without a seam.
#pragma once
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace pv {

/// The sound bank's clip slots. Array slots keep their element order.
struct SoundClips {
  ClipPtr click;
  std::vector<ClipPtr> swish;          // [0] popup open, [1] popup close
  ClipPtr coins_rec;
  ClipPtr hit;
  ClipPtr winSound;
  ClipPtr gameOver;
  std::vector<ClipPtr> baby;           // [0] a coo, [1] a giggle (played on a riddle win)
  ClipPtr readygo;
  std::vector<ClipPtr> powerup_click;  // one per powerup: FIRE, GROW, WATER, TRIPLE
  ClipPtr powerup_fill;
  std::vector<ClipPtr> combo;          // pop notes rising in pitch, one per combo step
  ClipPtr bug;
  ClipPtr bugDissapier;
  ClipPtr pops;
  ClipPtr boiling;
  ClipPtr kreakWheel;
  ClipPtr spark;
  ClipPtr scoringStar;
  ClipPtr scoring;
  ClipPtr alert;
  ClipPtr aplauds;
  ClipPtr OutOfMoves;
  ClipPtr boom;
  ClipPtr black_hole;
  ClipPtr coins;
  ClipPtr lightning;
  std::vector<ClipPtr> character;      // three short character voices
  ClipPtr bubble_cannon;
  ClipPtr leaf;
  ClipPtr wave;
};

/// Looping music.
struct MusicClips {
  ClipPtr mapTheme;    // cheerful, for the level map (16 s)
  ClipPtr levelTheme;  // calmer, for the bubble levels and riddles (12 s)
};

/// The village sound player's clips.
struct VillageClips {
  ClipPtr buttonClick;
  ClipPtr levelUp;
  ClipPtr coins;
  ClipPtr construction;
  ClipPtr buildingComplete;
  ClipPtr fireworks;
  ClipPtr spinWheel;
  ClipPtr attack;
  ClipPtr protectedAttack;
  ClipPtr explosionAttack;
};

/// Fresh sets of (not yet rendered) clips.
SoundClips makeSoundClips();
MusicClips makeMusicClips();
VillageClips makeVillageClips();

/// The run's shared sets, made on first use. The clips are immutable, so sharing them across the
/// whole process (and across test runtimes) is safe.
const SoundClips& soundClips();
const MusicClips& musicClips();
const VillageClips& villageClips();

/// Every clip of a set in slot order (arrays element by element).
std::vector<ClipPtr> allClips(const SoundClips& s);
std::vector<ClipPtr> allClips(const MusicClips& m);
std::vector<ClipPtr> allClips(const VillageClips& v);

/// Writes every clip of the three sets into `dir` as WAV files for listening: "<name>.wav" for the
/// sound bank (brackets kept, e.g. "combo[3].wav"), "music_<name>.wav" and "village_<name>.wav".
/// Creates the folder; returns the number of files written.
int writeAllClipsAsWav(const std::string& dir);

}  // namespace pv

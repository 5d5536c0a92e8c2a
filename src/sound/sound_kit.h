// Instruments and building blocks shared by the game's sound recipes: plucks, bells, pops, coin
// pings, claps, a tiny formant voice and a note sequencer for the music. Internal to src/sound.
#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/audio/synth.h"

namespace pv::soundkit {

using synth::Buffer;

/// Soft plucked note: triangle and sine, quick attack, exponential decay, gently low-passed.
Buffer pluck(float hz, float seconds, float brightness = 0.5f);
/// Bell or glass: a few inharmonic sine partials, the higher ones dying sooner.
Buffer bell(float hz, float seconds);
/// A pitched bubble pop: the pitch drops onto `hz` in the first milliseconds, then rings briefly.
Buffer pop(float hz, float seconds = 0.25f);
/// A small metallic coin ping.
Buffer coinPing(float hz, float seconds = 0.4f);
/// A low thump whose pitch falls from `fromHz` to `toHz`.
Buffer thud(float fromHz, float toHz, float seconds, float tau);
/// Band-passed noise with an exponential decay: ticks, snaps, claps, puffs.
Buffer noiseBurst(float seconds, float centreHz, float q, float tau, uint32_t seed);

/// Vowel shape for the voice: three formant centres (Hz) and their gains.
struct Vowel {
  float f1, f2, f3;
  float g1 = 1.f, g2 = 0.6f, g3 = 0.25f;
};
Vowel lerp(const Vowel& a, const Vowel& b, float u);
/// A cartoon voice: a buzzy source at pitch `hzAt`, shaped by formants that move from `from` to
/// `to` over the sound, with a soft envelope.
Buffer voice(float seconds, const synth::PitchCurve& hzAt, const Vowel& from, const Vowel& to,
             float breath = 0.05f, uint32_t seed = 7);

/// Warm chord pad: two detuned saws per note through a low-pass, slow attack and release.
Buffer pad(std::span<const float> hz, float seconds);

/// One note of a tune, in beats.
struct Note {
  float beat;
  float beats;
  float midi;
  float gain = 1.f;
};
using Instrument = std::function<Buffer(float hz, float seconds)>;
/// Renders `notes` with `instrument` into `dst` at `bpm`; `release` seconds are added to each note's
/// length so tails ring on. With `wrap`, tails past the end come round to the start (loops).
void sequence(Buffer& dst, std::span<const Note> notes, float bpm, const Instrument& instrument,
              float gain, float release = 0.f, bool wrap = true);

/// Deterministic pseudo-random numbers for placing grains (claps, bubbles, crackles).
class Dice {
 public:
  explicit Dice(uint32_t seed) : s_(seed ? seed : 1u) {}
  float uniform(float lo, float hi);
  uint32_t next();

 private:
  uint32_t s_;
};

}  // namespace pv::soundkit

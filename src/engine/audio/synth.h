// A small synthesizer for making sound effects and music in code: oscillators, envelopes, pitch
// sweeps, filters, mixing, and loudness normalisation.
//
// Everything works on mono float buffers at 44100 Hz, values nominally in [-1, 1]. Functions are
// pure apart from the buffer they are given, and noise takes an explicit seed, so a recipe renders
// the same samples on every run and every machine.
#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace pv::synth {

inline constexpr int kRate = 44100;
using Buffer = std::vector<float>;

/// Number of samples in `seconds` (0 for negative or NaN times).
size_t samplesFor(double seconds);
/// Frequency of a MIDI note number (69 = A4 = 440 Hz); fractional notes bend the pitch.
float midiHz(float note);

// ---- Oscillators -------------------------------------------------------------------------------

enum class Wave { Sine, Triangle, Square, Saw, Noise };

/// Pitch in Hz as a function of time in seconds since the start of the sound.
using PitchCurve = std::function<float(float t)>;

/// `wave` at a pitch that follows `hzAt`. Square and saw are band-limited (no harsh aliasing);
/// `duty` is the square's high fraction. Noise ignores the pitch and uses `seed`.
Buffer oscillator(Wave wave, float seconds, const PitchCurve& hzAt, float duty = 0.5f, uint32_t seed = 1);
/// A steady tone.
Buffer tone(Wave wave, float hz, float seconds);
/// A pitch glide from `fromHz` to `toHz` over the whole sound; exponential glides move evenly in
/// musical pitch, linear ones evenly in Hz.
Buffer sweep(Wave wave, float fromHz, float toHz, float seconds, bool exponential = true);
/// Pitch curve helpers: a glide (as sweep) and vibrato around a steady pitch (depth in semitones).
PitchCurve glide(float fromHz, float toHz, float seconds, bool exponential = true);
PitchCurve vibrato(float hz, float rateHz, float depthSemitones);
/// White noise in [-1, 1].
Buffer noise(float seconds, uint32_t seed);

// ---- Envelopes (multiply the buffer in place) -------------------------------------------------

/// Attack, decay to `sustain` (0..1), hold, and release over the last `release` seconds.
struct Adsr {
  float attack = 0.005f;
  float decay = 0.05f;
  float sustain = 0.7f;
  float release = 0.1f;
};
void applyAdsr(Buffer& b, const Adsr& env);
/// A short linear attack, then exponential decay with time constant `tau` seconds.
void applyDecay(Buffer& b, float attack, float tau);
/// Linear fades at both ends (clicks at the edges of a clip are the commonest harshness).
void applyFades(Buffer& b, float fadeIn, float fadeOut);
/// Amplitude modulation by a sine: gain swings between 1 − depth and 1.
void applyTremolo(Buffer& b, float rateHz, float depth);
/// Multiplies by an arbitrary gain curve of time.
void applyGain(Buffer& b, const std::function<float(float t)>& gainAt);
void scale(Buffer& b, float gain);

// ---- Filters (RBJ biquads, applied in place) --------------------------------------------------

enum class Filter { LowPass, HighPass, BandPass };
/// Fixed cutoff (band-pass: centre frequency). `q` 0.707 is the flattest response.
void filter(Buffer& b, Filter kind, float cutoffHz, float q = 0.707f);
/// Cutoff that moves with time (a swish, a wah); coefficients are updated every 32 samples.
void filterSweep(Buffer& b, Filter kind, const std::function<float(float t)>& cutoffAt, float q = 0.707f);
void lowPass(Buffer& b, float cutoffHz, float q = 0.707f);
void highPass(Buffer& b, float cutoffHz, float q = 0.707f);
void bandPass(Buffer& b, float centreHz, float q = 1.f);

// ---- Mixing ------------------------------------------------------------------------------------

Buffer silence(float seconds);
/// Adds `src` × `gain` into `dst` starting at `atSeconds`. `dst` grows to fit, unless `wrap` is
/// set: then whatever runs past the end is added at the start, which makes seamless loops.
void mixInto(Buffer& dst, const Buffer& src, float atSeconds, float gain = 1.f, bool wrap = false);
/// `a` followed by `b`.
Buffer concat(const Buffer& a, const Buffer& b);
/// Sum of several buffers (as long as the longest).
Buffer mix(std::initializer_list<std::reference_wrapper<const Buffer>> parts);

// ---- Loudness ----------------------------------------------------------------------------------

float peak(std::span<const float> b);
float rms(std::span<const float> b);
/// Loudest RMS over any window of `windowSeconds` (short sounds are judged by their body, not by
/// the silence around them).
float shortTermLoudness(std::span<const float> b, float windowSeconds = 0.05f);

/// Every clip of the game is normalised to one target, so that no sound is louder than another.
struct LoudnessTarget {
  float loudness = 0.2f;  // short-term RMS (about −14 dBFS)
  float ceiling = 0.9f;   // no sample beyond this (about −1 dBFS)
};
/// Scales to the target loudness; transients that would pass the ceiling are rounded off by a soft
/// limiter rather than clipped. Silent buffers are left alone.
void normalize(Buffer& b, const LoudnessTarget& target = {});
/// What every one-shot recipe ends with: DC removed, edge fades of a few ms, normalised.
void finish(Buffer& b, const LoudnessTarget& target = {});

}  // namespace pv::synth

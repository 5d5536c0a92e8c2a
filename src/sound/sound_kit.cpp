/*
 * Builds every instrument the same way: oscillator, tone or noise buffers are shaped by envelopes
 * and filters, then mixed into one Buffer returned by value. The helper partials does the work for
 * bell and coinPing, and pop takes its attack noise from noiseBurst. sequence knows nothing of
 * these instruments and calls whichever one it is handed, once per note. None of them calls
 * finish; the recipes do that after their own mixing.
 */
#include "sound/sound_kit.h"

#include <algorithm>
#include <cmath>

namespace pv::soundkit {
using namespace synth;

namespace {
// Sum of decaying sine partials; the shared core of bells and coins.
Buffer partials(float hz, float seconds, std::span<const float> ratio, std::span<const float> gain,
                std::span<const float> tau) {
  Buffer out(samplesFor(seconds), 0.f);
  for (size_t i = 0; i < ratio.size(); ++i) {
    // Partials near half the sample rate would alias, so they are dropped. With kRate at 44100 the
    // limit is 19845 Hz: a 4000 Hz bell keeps its 4.07 partial (16280 Hz) and loses the 5.4 one
    // (21600 Hz).
    if (hz * ratio[i] > 0.45f * kRate) continue;
    Buffer p = tone(Wave::Sine, hz * ratio[i], seconds);
    applyDecay(p, 0.0015f, tau[i]);
    mixInto(out, p, 0.f, gain[i]);
  }
  // The fade is capped at a fifth of the length, so a 0.05 s sound fades over 0.01 s, not 0.02 s.
  applyFades(out, 0.f, std::min(0.02f, seconds * 0.2f));
  return out;
}
}  // namespace

Buffer pluck(float hz, float seconds, float brightness) {
  Buffer tri = tone(Wave::Triangle, hz, seconds);
  Buffer octave = tone(Wave::Sine, hz * 2.f, seconds);
  mixInto(tri, octave, 0.f, 0.15f + 0.2f * brightness);
  applyDecay(tri, 0.003f, std::max(0.04f, seconds * 0.35f));
  // The cutoff follows the pitch, keeping the timbre alike across notes: twice hz at brightness 0,
  // five times at 0.5.
  lowPass(tri, hz * (2.f + 6.f * brightness));
  applyFades(tri, 0.f, std::min(0.03f, seconds * 0.2f));
  return tri;
}

Buffer bell(float hz, float seconds) {
  const float r[] = {1.f, 2.f, 2.76f, 4.07f, 5.4f};
  const float g[] = {1.f, 0.45f, 0.3f, 0.16f, 0.1f};
  const float t[] = {seconds * 0.4f, seconds * 0.25f, seconds * 0.16f, seconds * 0.1f, seconds * 0.06f};
  return partials(hz, seconds, r, g, t);
}

Buffer pop(float hz, float seconds) {
  // Starts at 1.5 times hz; the excess shrinks by a factor of e every 8 ms, leaving about 2.5%
  // after 24 ms.
  Buffer body = oscillator(Wave::Sine, seconds, [hz](float t) { return hz * (1.f + 0.5f * std::exp(-t / 0.008f)); });
  applyDecay(body, 0.001f, 0.08f);
  Buffer over = tone(Wave::Sine, hz * 2.f, seconds);
  applyDecay(over, 0.001f, 0.025f);
  mixInto(body, over, 0.f, 0.15f);
  // Seeding from the pitch makes equal notes come out identical while different notes vary.
  mixInto(body, noiseBurst(0.02f, 3000.f, 1.f, 0.003f, static_cast<uint32_t>(hz)), 0.f, 0.25f);
  applyFades(body, 0.f, 0.02f);
  return body;
}

Buffer coinPing(float hz, float seconds) {
  // Decay times are tuned for 0.4 s and scale from there: 0.35 s gives k = 0.875, so 0.18 becomes
  // 0.1575.
  const float k = seconds / 0.4f;
  const float r[] = {1.f, 2.42f, 3.95f, 5.3f};
  const float g[] = {1.f, 0.45f, 0.3f, 0.15f};
  const float t[] = {0.18f * k, 0.1f * k, 0.07f * k, 0.05f * k};
  Buffer out = partials(hz, seconds, r, g, t);
  Buffer edge = tone(Wave::Square, hz, std::min(seconds, 0.05f));
  applyDecay(edge, 0.001f, 0.012f);
  lowPass(edge, hz * 3.f);
  mixInto(out, edge, 0.f, 0.15f);
  return out;
}

Buffer thud(float fromHz, float toHz, float seconds, float tau) {
  Buffer b = oscillator(Wave::Sine, seconds, glide(fromHz, toHz, seconds * 0.5f));
  applyDecay(b, 0.002f, tau);
  applyFades(b, 0.f, std::min(0.02f, seconds * 0.2f));
  return b;
}

Buffer noiseBurst(float seconds, float centreHz, float q, float tau, uint32_t seed) {
  Buffer n = noise(seconds, seed);
  bandPass(n, centreHz, q);
  applyDecay(n, 0.0005f, tau);
  return n;
}

Vowel lerp(const Vowel& a, const Vowel& b, float u) {
  auto m = [u](float x, float y) { return x + (y - x) * u; };
  return {m(a.f1, b.f1), m(a.f2, b.f2), m(a.f3, b.f3), m(a.g1, b.g1), m(a.g2, b.g2), m(a.g3, b.g3)};
}

Buffer voice(float seconds, const PitchCurve& hzAt, const Vowel& from, const Vowel& to, float breath,
             uint32_t seed) {
  Buffer src = oscillator(Wave::Saw, seconds, hzAt);
  Buffer air = noise(seconds, seed);
  mixInto(src, air, 0.f, breath);
  // A zero length goes straight to the target vowel, which avoids dividing by zero.
  auto shape = [&](float t) { return lerp(from, to, seconds > 0.f ? std::clamp(t / seconds, 0.f, 1.f) : 1.f); };
  Buffer out(src.size(), 0.f);
  struct Band {
    float Vowel::*f;
    float Vowel::*g;
    float q;
  };
  for (Band band : {Band{&Vowel::f1, &Vowel::g1, 5.f}, Band{&Vowel::f2, &Vowel::g2, 8.f},
                    Band{&Vowel::f3, &Vowel::g3, 10.f}}) {
    // Each band filters its own copy of the source, so the formants add up in parallel; chained
    // band-passes would cancel one another.
    Buffer f = src;
    filterSweep(f, Filter::BandPass, [&](float t) { return shape(t).*band.f; }, band.q);
    applyGain(f, [&](float t) { return shape(t).*band.g; });
    mixInto(out, f, 0.f);
  }
  applyAdsr(out, {0.025f, 0.05f, 0.85f, std::min(0.08f, seconds * 0.3f)});
  return out;
}

Buffer pad(std::span<const float> hz, float seconds) {
  Buffer out(samplesFor(seconds), 0.f);
  for (float f : hz) {
    // Detuning by 0.3% each way makes the saws beat slowly: around 440 Hz they lie 2.64 Hz apart.
    mixInto(out, tone(Wave::Saw, f * 0.997f, seconds), 0.f, 0.5f);
    mixInto(out, tone(Wave::Saw, f * 1.003f, seconds), 0.f, 0.5f);
    mixInto(out, tone(Wave::Sine, f, seconds), 0.f, 0.6f);
  }
  lowPass(out, 1100.f, 0.6f);
  applyAdsr(out, {std::min(0.5f, seconds * 0.3f), 0.3f, 0.8f, std::min(0.8f, seconds * 0.4f)});
  return out;
}

void sequence(Buffer& dst, std::span<const Note> notes, float bpm, const Instrument& instrument,
              float gain, float release, bool wrap) {
  // bpm must not be zero. At 120 a beat is 0.5 s, so a note at beat 3 lasting 2 beats with release
  // 0.25 starts at 1.5 s and is rendered for 1.25 s.
  const float beat = 60.f / bpm;
  for (const Note& n : notes) {
    Buffer b = instrument(midiHz(n.midi), n.beats * beat + release);
    mixInto(dst, b, n.beat * beat, gain * n.gain, wrap);
  }
}

uint32_t Dice::next() {
  // Xorshift never leaves a zero state, which is why the constructor replaces seed 0 with 1.
  s_ ^= s_ << 13;
  s_ ^= s_ >> 17;
  s_ ^= s_ << 5;
  return s_;
}

float Dice::uniform(float lo, float hi) {
  // A float holds 24-bit integers exactly, so the fraction runs from 0 to 1 inclusive.
  return lo + (hi - lo) * static_cast<float>(next() & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

}  // namespace pv::soundkit

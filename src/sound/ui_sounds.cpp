// Menu and popup sounds: short and light, so that they never tire on the hundredth tap.
#include <cmath>

#include "sound/sound_kit.h"
#include "sound/sound_recipes.h"

namespace pv::recipes {
using namespace synth;
using namespace soundkit;

Buffer click() {
  // A wooden block: a low "tok" whose pitch settles, one inharmonic overtone, and a tiny tick.
  Buffer body = oscillator(Wave::Sine, 0.09f, glide(1180.f, 980.f, 0.02f));
  applyDecay(body, 0.0005f, 0.013f);
  Buffer over = tone(Wave::Sine, 2650.f, 0.09f);
  applyDecay(over, 0.0005f, 0.006f);
  mixInto(body, over, 0.f, 0.45f);
  mixInto(body, noiseBurst(0.03f, 3200.f, 1.5f, 0.003f, 11), 0.f, 0.5f);
  finish(body);
  return body;
}

namespace {
// Air through a band-pass whose centre glides, plus a glassy shimmer that follows it.
Buffer swish(float fromHz, float toHz, float peakAt, uint32_t seed) {
  const float len = 0.38f;
  Buffer air = noise(len, seed);
  filterSweep(air, Filter::BandPass, glide(fromHz, toHz, len), 2.2f);
  Buffer glass = oscillator(Wave::Sine, len, glide(fromHz * 2.2f, toHz * 0.8f, len));
  Buffer glass2 = oscillator(Wave::Sine, len, glide(fromHz * 3.3f, toHz * 1.2f, len));
  mixInto(glass, glass2, 0.f, 0.6f);
  mixInto(air, glass, 0.f, 0.12f);
  applyGain(air, [=](float t) {
    const float u = t / len;
    const float e = u < peakAt ? u / peakAt : (1.f - u) / (1.f - peakAt);
    return e * e;
  });
  finish(air);
  return air;
}
}  // namespace

Buffer swishOpen() { return swish(600.f, 4200.f, 0.65f, 21); }
Buffer swishClose() { return swish(4200.f, 600.f, 0.35f, 22); }

Buffer readygo() {
  // "Ready": two calm notes. "Go!": a bright major chord a fifth and an octave up.
  Buffer out = silence(1.5f);
  mixInto(out, bell(midiHz(79), 0.3f), 0.f, 0.8f);
  mixInto(out, pluck(midiHz(79), 0.3f, 0.6f), 0.f, 0.6f);
  mixInto(out, bell(midiHz(79), 0.3f), 0.36f, 0.8f);
  mixInto(out, pluck(midiHz(79), 0.3f, 0.6f), 0.36f, 0.6f);
  for (float n : {84.f, 88.f, 91.f}) {
    Buffer b = bell(midiHz(n), 0.75f);
    Buffer sq = tone(Wave::Square, midiHz(n), 0.75f);
    lowPass(sq, 2500.f);
    applyAdsr(sq, {0.01f, 0.15f, 0.5f, 0.35f});
    mixInto(b, sq, 0.f, 0.25f);
    mixInto(out, b, 0.72f, 0.5f);
  }
  finish(out);
  return out;
}

Buffer alert() {
  // Two soft tones, twice, like a gentle doorbell warning.
  Buffer out;
  const float notes[] = {81.f, 76.f, 81.f, 76.f};
  for (int i = 0; i < 4; ++i) {
    Buffer n = tone(Wave::Triangle, midiHz(notes[i]), 0.17f);
    Buffer sq = tone(Wave::Square, midiHz(notes[i]), 0.17f);
    lowPass(sq, 1800.f);
    mixInto(n, sq, 0.f, 0.3f);
    applyAdsr(n, {0.01f, 0.04f, 0.7f, 0.06f});
    mixInto(out, n, 0.18f * static_cast<float>(i));
  }
  finish(out);
  return out;
}

Buffer hit() {
  // A star lands: a soft low thump under a short ding.
  Buffer out = thud(190.f, 70.f, 0.22f, 0.06f);
  mixInto(out, bell(midiHz(88), 0.5f), 0.005f, 0.35f);
  finish(out);
  return out;
}

Buffer scoringStar() {
  // A twinkle: two high bell notes and a quick glint gliding up.
  Buffer out = bell(midiHz(95), 0.55f);
  mixInto(out, bell(midiHz(100), 0.5f), 0.08f, 0.8f);
  Buffer glint = sweep(Wave::Sine, 2500.f, 5200.f, 0.18f);
  applyDecay(glint, 0.01f, 0.05f);
  mixInto(out, glint, 0.03f, 0.25f);
  finish(out);
  return out;
}

Buffer scoring() {
  // The score counting up: a roll of small ticks climbing in pitch.
  Buffer out = silence(1.0f);
  const int ticks = 16;
  for (int i = 0; i < ticks; ++i) {
    const float u = static_cast<float>(i) / (ticks - 1);
    Buffer t = tone(Wave::Triangle, 700.f * std::pow(2.f, u * 1.2f), 0.06f);
    applyDecay(t, 0.001f, 0.015f);
    mixInto(out, t, 0.055f * static_cast<float>(i), 0.6f + 0.4f * u);
  }
  finish(out);
  return out;
}

}  // namespace pv::recipes

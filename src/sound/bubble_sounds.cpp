// Sounds of the bubble field: pops, the combo scale, bugs, powers and the cannon.
#include <algorithm>
#include <cmath>

#include "sound/sound_kit.h"
#include "sound/sound_recipes.h"

namespace pv::recipes {
using namespace synth;
using namespace soundkit;

Buffer combo(int i) {
  // A major pentatonic climb, so that any run of combo steps sounds like a little tune.
  const float scale[kComboSteps] = {72, 74, 76, 79, 81, 84, 86, 88};
  const int step = std::clamp(i, 0, kComboSteps - 1);
  Buffer b = pop(midiHz(scale[step]), 0.3f);
  finish(b);
  return b;
}

Buffer pops() {
  // A plain bubble burst: a quick downward blip and a wet snap, barely pitched.
  Buffer b = oscillator(Wave::Sine, 0.13f, glide(1300.f, 320.f, 0.04f));
  applyDecay(b, 0.0008f, 0.025f);
  mixInto(b, noiseBurst(0.05f, 2200.f, 0.9f, 0.006f, 71), 0.f, 0.6f);
  finish(b);
  return b;
}

Buffer bug() {
  // A buzzing beetle: a wobbling saw through a nasal band-pass, with wing flutter.
  Buffer b = oscillator(Wave::Saw, 0.75f, [](float t) {
    return 180.f * std::pow(2.f, std::sin(6.28318f * 23.f * t) / 12.f + 0.1f * std::sin(6.28318f * 2.f * t));
  });
  bandPass(b, 1200.f, 0.8f);
  applyTremolo(b, 38.f, 0.5f);
  applyAdsr(b, {0.08f, 0.1f, 0.85f, 0.2f});
  finish(b);
  return b;
}

Buffer bugDissapier() {
  // The buzz speeds up and flies off, then a soft poof and a sparkle.
  Buffer buzz = oscillator(Wave::Saw, 0.35f, glide(200.f, 900.f, 0.35f));
  bandPass(buzz, 1500.f, 0.8f);
  applyTremolo(buzz, 40.f, 0.5f);
  applyAdsr(buzz, {0.03f, 0.05f, 0.9f, 0.08f});
  Buffer out = buzz;
  Buffer poof = noise(0.3f, 81);
  lowPass(poof, 1800.f);
  applyDecay(poof, 0.005f, 0.07f);
  mixInto(out, poof, 0.33f, 0.8f);
  mixInto(out, bell(midiHz(96), 0.3f), 0.36f, 0.35f);
  finish(out);
  return out;
}

Buffer boiling() {
  // Bubbling: many small upward chirps at random over a low simmer.
  Dice dice(91);
  Buffer out = silence(1.6f);
  for (int i = 0; i < 45; ++i) {
    const float f = dice.uniform(250.f, 700.f);
    Buffer c = oscillator(Wave::Sine, 0.06f, glide(f, f * 1.8f, 0.025f));
    applyDecay(c, 0.001f, 0.018f);
    mixInto(out, c, dice.uniform(0.02f, 1.5f), dice.uniform(0.3f, 1.f));
  }
  Buffer simmer = noise(1.6f, 92);
  lowPass(simmer, 300.f);
  mixInto(out, simmer, 0.f, 0.35f);
  out.resize(samplesFor(1.6f));
  applyAdsr(out, {0.1f, 0.1f, 1.f, 0.3f});
  finish(out);
  return out;
}

Buffer kreakWheel() {
  // A creaking wheel: stick-slip pulses at a wandering rate, ringing two wooden resonances.
  const float len = 0.9f;
  Buffer pulses(samplesFor(len), 0.f);
  Dice dice(101);
  float t = 0.f;
  while (t < len) {
    const size_t i = samplesFor(t);
    if (i < pulses.size()) pulses[i] = dice.uniform(0.6f, 1.f);
    const float rate = 35.f + 35.f * std::sin(3.14159f * t / len);  // slows, speeds up, slows
    t += 1.f / rate * dice.uniform(0.85f, 1.15f);
  }
  Buffer a = pulses, b = pulses;
  bandPass(a, 850.f, 8.f);
  bandPass(b, 1900.f, 6.f);
  mixInto(a, b, 0.f, 0.6f);
  applyAdsr(a, {0.05f, 0.1f, 0.9f, 0.2f});
  finish(a);
  return a;
}

Buffer spark() {
  // An electric crackle with a falling zap.
  Buffer out = silence(0.4f);
  Dice dice(111);
  for (int i = 0; i < 22; ++i) {
    const float u = dice.uniform(0.f, 1.f);
    Buffer c = noiseBurst(0.008f, dice.uniform(3000.f, 7000.f), 1.5f, 0.001f, dice.next());
    mixInto(out, c, 0.3f * u * u, dice.uniform(0.4f, 1.f));
  }
  Buffer zap = sweep(Wave::Saw, 3000.f, 800.f, 0.12f);
  lowPass(zap, 5000.f);
  applyDecay(zap, 0.001f, 0.04f);
  mixInto(out, zap, 0.f, 0.35f);
  out.resize(samplesFor(0.4f));
  finish(out);
  return out;
}

Buffer boom() {
  // A round, soft explosion: noise closing from bright to dark over a falling thump.
  Buffer blast = noise(1.2f, 121);
  filterSweep(blast, Filter::LowPass, [](float t) { return 200.f + 2300.f * std::exp(-t / 0.15f); });
  applyDecay(blast, 0.003f, 0.28f);
  mixInto(blast, thud(90.f, 35.f, 0.6f, 0.18f), 0.f, 0.9f);
  finish(blast);
  return blast;
}

Buffer blackHole() {
  // Everything swirling down a drain: a falling tone that wobbles faster and faster.
  const float len = 1.6f;
  Buffer tone = sweep(Wave::Sine, 900.f, 60.f, len);
  double phase = 0.0;
  for (size_t i = 0; i < tone.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    phase += (4.0 + 16.0 * t / len) / kRate;
    tone[i] *= 0.6f + 0.4f * static_cast<float>(std::sin(6.283185307 * phase));
  }
  Buffer air = noise(len, 131);
  filterSweep(air, Filter::LowPass, glide(3000.f, 150.f, len), 2.f);
  mixInto(tone, air, 0.f, 0.5f);
  applyGain(tone, [len](float t) { return std::min(1.f, t / 0.3f) * std::min(1.f, (len - t) / 0.15f); });
  finish(tone);
  return tone;
}

Buffer lightning() {
  // A sharp double crack, then thunder rolling off in the distance.
  Buffer out = silence(1.5f);
  for (float at : {0.f, 0.05f}) {
    Buffer crack = noise(0.12f, 141 + static_cast<uint32_t>(at * 100));
    highPass(crack, 1500.f);
    lowPass(crack, 7000.f);
    applyDecay(crack, 0.0005f, 0.025f);
    mixInto(out, crack, at, at == 0.f ? 1.f : 0.7f);
  }
  Buffer rumble = noise(1.4f, 143);
  lowPass(rumble, 160.f);
  lowPass(rumble, 160.f);
  // Slow random swells make the thunder roll rather than hiss.
  Buffer swell = noise(1.4f, 144);
  lowPass(swell, 6.f);
  const float sp = std::max(peak(swell), 1e-6f);
  for (size_t i = 0; i < rumble.size(); ++i) rumble[i] *= 0.5f + 0.5f * std::abs(swell[i]) / sp;
  applyDecay(rumble, 0.06f, 0.45f);
  mixInto(out, rumble, 0.08f, 3.f);
  out.resize(samplesFor(1.5f));
  finish(out);
  return out;
}

Buffer bubbleCannon() {
  // The launcher: a deep "thoomp" with a puff of air.
  Buffer out = thud(170.f, 55.f, 0.4f, 0.08f);
  mixInto(out, noiseBurst(0.2f, 800.f, 0.7f, 0.04f, 151), 0.f, 0.5f);
  Buffer pip = sweep(Wave::Sine, 500.f, 900.f, 0.08f);
  applyDecay(pip, 0.002f, 0.025f);
  mixInto(out, pip, 0.01f, 0.2f);
  finish(out);
  return out;
}

Buffer leaf() {
  // A leaf brushing past: soft high rustle in little grains, swelling and fading.
  const float len = 0.7f;
  Buffer r = noise(len, 161);
  highPass(r, 2000.f);
  bandPass(r, 4000.f, 0.7f);
  Buffer grains = noise(len, 162);
  lowPass(grains, 30.f);
  const float gp = std::max(peak(grains), 1e-6f);
  for (size_t i = 0; i < r.size(); ++i) r[i] *= 0.3f + 0.7f * std::abs(grains[i]) / gp;
  applyGain(r, [len](float t) { return std::sin(3.14159f * t / len); });
  finish(r);
  return r;
}

Buffer wave() {
  // A wave rolling in: the noise brightens as it rises, fizzes at the crest, darkens as it falls.
  const float len = 1.8f;
  Buffer w = noise(len, 171);
  filterSweep(w, Filter::LowPass, [](float t) {
    const float crest = std::exp(-(t - 0.75f) * (t - 0.75f) / 0.12f);
    return 300.f + 1600.f * crest;
  });
  applyGain(w, [len](float t) { return t < 0.75f ? t / 0.75f : std::pow((len - t) / (len - 0.75f), 1.5f); });
  Buffer fizz = noise(len, 172);
  highPass(fizz, 5000.f);
  applyGain(fizz, [](float t) { return std::exp(-(t - 0.85f) * (t - 0.85f) / 0.03f); });
  mixInto(w, fizz, 0.f, 0.15f);
  finish(w);
  return w;
}

}  // namespace pv::recipes

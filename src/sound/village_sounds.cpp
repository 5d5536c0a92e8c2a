// Village sounds: building, the wheel of fortune, raids and celebrations.
#include <cmath>

#include "sound/sound_kit.h"
#include "sound/sound_recipes.h"

namespace pv::recipes {
using namespace synth;
using namespace soundkit;

Buffer villageButtonClick() {
  // A light plastic tick with a small pop under it (the bubble levels use the wooden click).
  Buffer out = noiseBurst(0.03f, 4500.f, 2.f, 0.002f, 211);
  mixInto(out, pop(midiHz(81), 0.12f), 0.f, 0.7f);
  finish(out);
  return out;
}

Buffer villageLevelUp() {
  // A quick bright fanfare: five notes up to the top, then a shimmer.
  Buffer out = silence(1.3f);
  int i = 0;
  for (float n : {72.f, 76.f, 79.f, 84.f, 88.f}) {
    Buffer sq = tone(Wave::Square, midiHz(n), 0.35f);
    lowPass(sq, 3000.f);
    applyAdsr(sq, {0.005f, 0.08f, 0.5f, 0.15f});
    mixInto(sq, bell(midiHz(n), 0.35f), 0.f, 0.5f);
    mixInto(out, sq, 0.07f * static_cast<float>(i++), 0.5f);
  }
  mixInto(out, bell(midiHz(100), 0.8f), 0.35f, 0.3f);
  out.resize(samplesFor(1.3f));
  finish(out);
  return out;
}

Buffer villageCoins() {
  Buffer out = silence(0.7f);
  int i = 0;
  for (float n : {86.f, 91.f, 95.f}) mixInto(out, coinPing(midiHz(n), 0.35f), 0.09f * static_cast<float>(i++));
  finish(out);
  return out;
}

Buffer villageConstruction() {
  // Three hammer knocks on wood.
  Buffer out = silence(0.8f);
  for (int i = 0; i < 3; ++i) {
    Buffer k = thud(420.f, 260.f, 0.12f, 0.03f);
    mixInto(k, noiseBurst(0.05f, 1600.f, 1.2f, 0.006f, 221 + static_cast<uint32_t>(i)), 0.f, 0.6f);
    mixInto(out, k, 0.22f * static_cast<float>(i), 1.f - 0.1f * static_cast<float>(i));
  }
  finish(out);
  return out;
}

Buffer villageBuildingComplete() {
  // A warm chord swells while a bell melody climbs to the octave.
  Buffer out = silence(1.8f);
  const float chord[] = {midiHz(60), midiHz(64), midiHz(67)};
  mixInto(out, pad(chord, 1.6f), 0.f, 0.3f);
  int i = 0;
  for (float n : {79.f, 84.f, 88.f, 91.f}) mixInto(out, bell(midiHz(n), 0.7f), 0.18f * static_cast<float>(i++), 0.5f);
  out.resize(samplesFor(1.8f));
  finish(out);
  return out;
}

Buffer villageFireworks() {
  // A rocket whistling up, a soft burst, and glittering crackles falling.
  Buffer out = silence(2.2f);
  Buffer whistle = sweep(Wave::Sine, 700.f, 2200.f, 0.6f);
  Buffer hiss = noise(0.6f, 231);
  bandPass(hiss, 3000.f, 1.f);
  mixInto(whistle, hiss, 0.f, 0.3f);
  applyAdsr(whistle, {0.05f, 0.1f, 0.8f, 0.1f});
  mixInto(out, whistle, 0.f, 0.5f);
  Buffer burst = noise(0.8f, 232);
  filterSweep(burst, Filter::LowPass, [](float t) { return 300.f + 3000.f * std::exp(-t / 0.08f); });
  applyDecay(burst, 0.002f, 0.2f);
  mixInto(out, burst, 0.62f, 1.f);
  Dice dice(233);
  for (int i = 0; i < 40; ++i)
    mixInto(out, noiseBurst(0.01f, dice.uniform(3000.f, 8000.f), 2.f, 0.0015f, dice.next()),
            dice.uniform(0.75f, 2.0f), dice.uniform(0.2f, 0.6f));
  out.resize(samplesFor(2.2f));
  finish(out);
  return out;
}

Buffer villageSpinWheel() {
  // A ratchet slowing down: ticks drawing further apart until the wheel stops.
  Buffer out = silence(2.6f);
  float t = 0.f, gap = 0.04f;
  while (t < 2.4f) {
    Buffer k = noiseBurst(0.03f, 2500.f, 2.f, 0.003f, 241 + static_cast<uint32_t>(t * 1000));
    mixInto(k, click(), 0.f, 0.25f);
    mixInto(out, k, t, 1.f);
    t += gap;
    gap *= 1.08f;
  }
  out.resize(samplesFor(2.6f));
  finish(out);
  return out;
}

Buffer villageAttack() {
  // A low brass stab with a drum: someone is coming.
  Buffer out = silence(1.1f);
  for (float n : {50.f, 57.f, 62.f}) {
    Buffer s = tone(Wave::Saw, midiHz(n), 1.f);
    filterSweep(s, Filter::LowPass, [](float t) { return 300.f + 2000.f * std::exp(-t / 0.2f); }, 1.5f);
    applyAdsr(s, {0.02f, 0.2f, 0.6f, 0.4f});
    mixInto(out, s, 0.f, 0.35f);
  }
  mixInto(out, thud(110.f, 50.f, 0.5f, 0.12f), 0.f, 0.8f);
  finish(out);
  return out;
}

Buffer villageProtectedAttack() {
  // The shield holds: a deep metal "bwong" with a bright shimmer.
  Buffer out = bell(midiHz(55), 1.1f);
  mixInto(out, bell(midiHz(79), 0.8f), 0.f, 0.3f);
  Buffer shimmer = noise(0.6f, 251);
  highPass(shimmer, 6000.f);
  applyDecay(shimmer, 0.005f, 0.15f);
  mixInto(out, shimmer, 0.f, 0.12f);
  finish(out);
  return out;
}

Buffer villageExplosionAttack() {
  // A bigger blast than the bubble bomb, with debris ticking down afterwards.
  Buffer out = noise(1.9f, 261);
  filterSweep(out, Filter::LowPass, [](float t) { return 150.f + 3500.f * std::exp(-t / 0.2f); });
  applyDecay(out, 0.002f, 0.4f);
  mixInto(out, thud(80.f, 30.f, 0.9f, 0.3f), 0.f, 1.f);
  Dice dice(262);
  for (int i = 0; i < 18; ++i)
    mixInto(out, noiseBurst(0.03f, dice.uniform(800.f, 2500.f), 1.5f, 0.005f, dice.next()),
            dice.uniform(0.3f, 1.6f), dice.uniform(0.1f, 0.3f));
  out.resize(samplesFor(1.9f));
  finish(out);
  return out;
}

}  // namespace pv::recipes

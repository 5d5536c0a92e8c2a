// Rewards and outcomes: coins, wins, losses, applause and the powerups.
#include <cmath>

#include "sound/sound_kit.h"
#include "sound/sound_recipes.h"

namespace pv::recipes {
using namespace synth;
using namespace soundkit;

Buffer coins() {
  // The classic two-step coin: a short low ping, then the higher one that rings.
  Buffer out = coinPing(midiHz(83), 0.12f);
  mixInto(out, coinPing(midiHz(88), 0.45f), 0.075f);
  finish(out);
  return out;
}

Buffer coinsRec() {
  // A handful of coins landing: pings scattered over 0.7 s, mostly climbing.
  const float scale[] = {88, 90, 92, 95, 97, 100, 102, 104};
  Dice dice(31);
  Buffer out = silence(1.1f);
  for (int i = 0; i < 9; ++i) {
    const float at = 0.08f * static_cast<float>(i) + dice.uniform(0.f, 0.03f);
    const float note = scale[(i + dice.next() % 2) % 8];
    mixInto(out, coinPing(midiHz(note), 0.35f), at, dice.uniform(0.55f, 0.9f));
  }
  Buffer shimmer = noise(0.8f, 32);
  highPass(shimmer, 6000.f);
  applyAdsr(shimmer, {0.05f, 0.1f, 0.5f, 0.4f});
  mixInto(out, shimmer, 0.f, 0.05f);
  finish(out);
  return out;
}

namespace {
Buffer melodyNote(float hz, float seconds) {
  Buffer b = pluck(hz, seconds, 0.6f);
  mixInto(b, bell(hz, seconds), 0.f, 0.35f);
  return b;
}
}  // namespace

Buffer winSound() {
  // Up the major chord, a turn at the top, and a held chord underneath.
  const Note tune[] = {{0.f, 0.5f, 72}, {0.5f, 0.5f, 76}, {1.f, 0.5f, 79}, {1.5f, 0.75f, 84},
                       {2.25f, 0.25f, 83}, {2.5f, 2.f, 84}};
  Buffer out = silence(2.2f);
  sequence(out, tune, 180.f, melodyNote, 0.7f, 0.25f, false);
  const float chord[] = {midiHz(60), midiHz(64), midiHz(67), midiHz(72)};
  Buffer p = pad(chord, 1.3f);
  mixInto(out, p, 0.83f, 0.25f);
  out.resize(samplesFor(2.2f));
  finish(out);
  return out;
}

Buffer gameOver() {
  // Four notes sinking by semitones, the last one drooping with a slow wobble.
  Buffer out = silence(2.1f);
  const float notes[] = {67, 66, 65, 64};
  for (int i = 0; i < 4; ++i) {
    const bool last = i == 3;
    const float len = last ? 1.1f : 0.32f;
    const float hz = midiHz(notes[i]);
    auto pitch = last ? PitchCurve([hz](float t) {
      return hz * std::pow(2.f, (0.35f * std::sin(6.28318f * 5.f * t) - 1.5f * t) / 12.f);
    })
                      : PitchCurve([hz](float) { return hz; });
    Buffer n = oscillator(Wave::Square, len, pitch);
    // A muted horn: the filter opens on each note and closes as it fades.
    filterSweep(n, Filter::LowPass, [](float t) { return 400.f + 1400.f * std::exp(-t / 0.15f); }, 1.2f);
    applyAdsr(n, {0.02f, 0.1f, 0.75f, last ? 0.5f : 0.08f});
    mixInto(out, n, 0.34f * static_cast<float>(i));
  }
  out.resize(samplesFor(2.1f));
  finish(out);
  return out;
}

Buffer outOfMoves() {
  // "Uh-oh": two voiced syllables, the second a third lower and falling.
  const Vowel uh{600, 1200, 2500}, oh{450, 800, 2500, 1.f, 0.5f, 0.2f};
  Buffer out = voice(0.22f, glide(midiHz(76), midiHz(77), 0.22f), uh, uh);
  mixInto(out, voice(0.5f, glide(midiHz(72), midiHz(69), 0.5f), oh, oh), 0.28f);
  finish(out);
  return out;
}

Buffer aplauds() {
  // A short round of applause: many tiny claps, dense at first, thinning out.
  Dice dice(41);
  Buffer out = silence(2.2f);
  for (int i = 0; i < 140; ++i) {
    // More claps early: squaring a uniform number leans the times towards the start.
    const float u = dice.uniform(0.f, 1.f);
    const float at = 0.05f + 2.f * u * u;
    Buffer c = noiseBurst(0.04f, dice.uniform(900.f, 2200.f), 1.3f, dice.uniform(0.004f, 0.008f), dice.next());
    mixInto(out, c, at, dice.uniform(0.4f, 1.f) * (1.f - 0.4f * u));
  }
  Buffer bed = noise(2.2f, 42);
  bandPass(bed, 1500.f, 0.5f);
  applyAdsr(bed, {0.08f, 0.3f, 0.5f, 1.4f});
  mixInto(out, bed, 0.f, 0.12f);
  out.resize(samplesFor(2.2f));
  lowPass(out, 7000.f);  // real hands are bright, but a game's applause should not hiss
  applyFades(out, 0.f, 0.5f);
  finish(out);
  return out;
}

Buffer powerupFill() {
  // Charging up: a filtered saw climbing two octaves, crowned by a quick arpeggio.
  Buffer rise = sweep(Wave::Saw, 200.f, 800.f, 0.7f);
  filterSweep(rise, Filter::LowPass, glide(500.f, 4000.f, 0.7f), 1.5f);
  applyAdsr(rise, {0.1f, 0.1f, 0.8f, 0.1f});
  Buffer out = silence(1.0f);
  mixInto(out, rise, 0.f, 0.5f);
  int i = 0;
  for (float n : {84.f, 88.f, 91.f, 96.f}) mixInto(out, bell(midiHz(n), 0.3f), 0.6f + 0.06f * static_cast<float>(i++), 0.4f);
  out.resize(samplesFor(1.0f));
  finish(out);
  return out;
}

namespace {
Buffer fireClick() {
  // A flame catching: a rising whoosh with crackles and a warm low swell.
  Buffer whoosh = noise(0.6f, 51);
  filterSweep(whoosh, Filter::LowPass, glide(300.f, 3000.f, 0.4f), 1.f);
  applyAdsr(whoosh, {0.15f, 0.15f, 0.5f, 0.25f});
  Buffer out = whoosh;
  Dice dice(52);
  for (int i = 0; i < 14; ++i)
    mixInto(out, noiseBurst(0.01f, dice.uniform(2000.f, 5000.f), 2.f, 0.0015f, dice.next()),
            dice.uniform(0.05f, 0.5f), dice.uniform(0.3f, 0.8f));
  Buffer low = sweep(Wave::Sine, 100.f, 200.f, 0.6f);
  applyAdsr(low, {0.1f, 0.2f, 0.5f, 0.25f});
  mixInto(out, low, 0.f, 0.4f);
  return out;
}

Buffer growClick() {
  // Something sprouting: a bubbly "bwoop" gliding up, with a wobble.
  Buffer out = oscillator(Wave::Sine, 0.5f, [](float t) {
    return 300.f * std::pow(3.f, std::min(t / 0.4f, 1.f)) * (1.f + 0.03f * std::sin(6.28318f * 18.f * t));
  });
  Buffer over = oscillator(Wave::Triangle, 0.5f, glide(600.f, 1800.f, 0.4f));
  mixInto(out, over, 0.f, 0.2f);
  applyAdsr(out, {0.02f, 0.1f, 0.7f, 0.15f});
  return out;
}

Buffer waterClick() {
  // Three droplets (each a quick upward blip) over a small splash.
  Buffer out = silence(0.5f);
  const float base[] = {600.f, 800.f, 700.f};
  for (int i = 0; i < 3; ++i) {
    Buffer d = oscillator(Wave::Sine, 0.12f, glide(base[i], base[i] * 2.3f, 0.03f));
    applyDecay(d, 0.001f, 0.03f);
    mixInto(out, d, 0.1f * static_cast<float>(i), 0.8f);
  }
  Buffer splash = noise(0.3f, 61);
  lowPass(splash, 2500.f);
  applyDecay(splash, 0.005f, 0.07f);
  mixInto(out, splash, 0.f, 0.3f);
  return out;
}

Buffer tripleClick() {
  // Three quick pips stepping up: one, two, three.
  Buffer out = silence(0.45f);
  int i = 0;
  for (float n : {88.f, 91.f, 96.f}) mixInto(out, pluck(midiHz(n), 0.2f, 0.7f), 0.08f * static_cast<float>(i++));
  return out;
}
}  // namespace

Buffer powerupClick(int kind) {
  Buffer b;
  switch (kind) {
    case 0: b = fireClick(); break;
    case 1: b = growClick(); break;
    case 2: b = waterClick(); break;
    default: b = tripleClick(); break;
  }
  finish(b);
  return b;
}

}  // namespace pv::recipes

// The two music loops. Each is a whole number of bars; every note's tail that rings past the end
// is folded back to the start, so the loop repeats without a seam or a click.
#include <array>
#include <vector>

#include "sound/sound_kit.h"
#include "sound/sound_recipes.h"

namespace pv::recipes {
using namespace synth;
using namespace soundkit;

namespace {

// The release is capped at 40% of the note, so that a short note still has time to sound before it
// fades: at 0.225 s it releases over 0.09 s instead of 0.15 s.
Buffer bassNote(float hz, float seconds) {
  Buffer b = tone(Wave::Sine, hz, seconds);
  mixInto(b, tone(Wave::Triangle, hz * 2.f, seconds), 0.f, 0.25f);
  applyAdsr(b, {0.01f, 0.15f, 0.6f, std::min(0.15f, seconds * 0.4f)});
  return b;
}

Buffer leadNote(float hz, float seconds) {
  Buffer b = oscillator(Wave::Triangle, seconds, vibrato(hz, 5.5f, 0.12f));
  Buffer sq = tone(Wave::Square, hz, seconds);
  // The cutoff follows the pitch, at three times the note's frequency, so high and low notes keep
  // the same tone colour. A fixed cutoff would dull the high ones.
  lowPass(sq, hz * 3.f);
  mixInto(b, sq, 0.f, 0.18f);
  applyAdsr(b, {0.015f, 0.12f, 0.65f, std::min(0.12f, seconds * 0.4f)});
  return b;
}

Buffer kick() { return thud(130.f, 45.f, 0.28f, 0.07f); }
// The seed picks the noise. Callers pass a new one for each hit, so that repeated hats are not
// identical copies.
Buffer hat(uint32_t seed) {
  Buffer h = noise(0.06f, seed);
  highPass(h, 7000.f);
  applyDecay(h, 0.0005f, 0.012f);
  return h;
}

/// Chord tones of one bar (MIDI notes).
struct Bar {
  std::array<float, 4> tones;
  // How many entries of `tones` are in use. A triad leaves the fourth at 0, which is not a chord
  // tone, so index patterns must stay below this count.
  int count;
};

}  // namespace

Buffer mapTheme() {
  constexpr float bpm = 120.f;
  constexpr int bars = 8;
  // 8 bars of 4 beats at 0.5 s make 16 s. This length is the loop point that tails fold around, so
  // it has to be exact.
  Buffer out = silence(bars * 4 * 60.f / bpm);
  // C, Am, F, G, C, Am, F–G, C
  const Bar chords[bars * 2] = {{{60, 64, 67}, 3}, {{60, 64, 67}, 3}, {{57, 60, 64}, 3}, {{57, 60, 64}, 3},
                                {{53, 57, 60}, 3}, {{53, 57, 60}, 3}, {{55, 59, 62}, 3}, {{55, 59, 62}, 3},
                                {{60, 64, 67}, 3}, {{60, 64, 67}, 3}, {{57, 60, 64}, 3}, {{57, 60, 64}, 3},
                                {{53, 57, 60}, 3}, {{55, 59, 62}, 3}, {{60, 64, 67}, 3}, {{60, 64, 67}, 3}};
  std::vector<Note> bass, arp;
  for (int half = 0; half < bars * 2; ++half) {
    const Bar& c = chords[half];
    // There is one chord entry per half bar, so that a bar can change chord midway. Entry 13, the
    // G after F, starts at beat 26.
    const float at = 2.f * static_cast<float>(half);
    bass.push_back({at, 0.9f, c.tones[0] - 12.f});
    bass.push_back({at + 1.f, 0.45f, c.tones[0]});
    const int pattern[4] = {0, 2, 1, 2};
    // Four eighth notes an octave above the chord, the first accented. Over C (60, 64, 67) they
    // are 72, 79, 76, 79.
    for (int e = 0; e < 4; ++e) arp.push_back({at + 0.5f * static_cast<float>(e), 0.5f, c.tones[pattern[e]] + 12.f, e == 0 ? 1.f : 0.75f});
  }
  // Start and length are in beats, then the MIDI note. The last note ends at beat 31, leaving one
  // beat of rest before the repeat.
  const Note melody[] = {
      {0, 1, 76},     {1, 1, 79},     {2, 1.5f, 84},  {3.5f, 0.5f, 83}, {4, 1, 81},   {5, 1, 79},
      {6, 2, 76},     {8, 0.5f, 77},  {8.5f, 0.5f, 77}, {9, 1, 81},     {10, 1, 84},  {11, 1, 81},
      {12, 3, 79},    {15, 1, 74},    {16, 1, 76},    {17, 1, 79},      {18, 1, 84},  {19, 1, 88},
      {20, 1, 86},    {21, 1, 84},    {22, 2, 81},    {24, 1, 81},      {25, 1, 79},  {26, 1, 77},
      {27, 1, 74},    {28, 3, 72}};
  sequence(out, bass, bpm, bassNote, 0.55f, 0.1f);
  sequence(out, arp, bpm, [](float hz, float s) { return pluck(hz, s, 0.4f); }, 0.22f, 0.2f);
  sequence(out, melody, bpm, leadNote, 0.4f, 0.15f);
  const float beat = 60.f / bpm;
  for (int b = 0; b < bars * 4; ++b) {
    const float at = static_cast<float>(b) * beat;
    // Kick on even beats, a noise snap on odd ones, and a hat half a beat after each.
    if (b % 2 == 0) mixInto(out, kick(), at, 0.45f, true);
    else mixInto(out, noiseBurst(0.08f, 1800.f, 1.2f, 0.02f, 200 + static_cast<uint32_t>(b)), at, 0.18f, true);
    mixInto(out, hat(300 + static_cast<uint32_t>(b)), at + 0.5f * beat, 0.12f, true);
  }
  // Comes after all the mixing, so that the level takes in the folded tails. A fade at either end
  // would be heard as a dip at every repeat.
  normalize(out);
  return out;
}

Buffer levelTheme() {
  constexpr float bpm = 80.f;
  constexpr int bars = 4;
  const float beat = 60.f / bpm;
  // 4 bars of 4 beats at 0.75 s make 12 s.
  Buffer out = silence(bars * 4 * beat);
  // Fmaj7, Em7, Dm7, Cmaj7: a slow walk down that never quite settles, easy to hear for minutes.
  const Bar chords[bars] = {{{53, 57, 60, 64}, 4}, {{52, 55, 59, 62}, 4}, {{50, 53, 57, 60}, 4}, {{48, 52, 55, 59}, 4}};
  std::vector<Note> bass, arp;
  for (int b = 0; b < bars; ++b) {
    const Bar& c = chords[b];
    const float at = 4.f * static_cast<float>(b);
    std::vector<float> hz;
    for (int k = 0; k < c.count; ++k) hz.push_back(midiHz(c.tones[k]));
    // The pad lasts 3.9 s in a 3 s bar, so neighbouring chords overlap. The last one starts at 9 s
    // and its final 0.9 s wraps under the first chord.
    mixInto(out, pad(hz, 4.f * beat + 0.9f), at * beat, 0.12f, true);
    bass.push_back({at, 3.8f, c.tones[0] - 12.f});
    const int pattern[8] = {0, 1, 2, 3, 2, 1, 2, 3};
    // The pattern reads all four tones, so each chord here needs a count of 4. Notes 0 and 4, the
    // starts of the half bars, are accented.
    for (int e = 0; e < 8; ++e) arp.push_back({at + 0.5f * static_cast<float>(e), 0.5f, c.tones[pattern[e]] + 12.f, e % 4 == 0 ? 1.f : 0.7f});
  }
  const Note melody[] = {{0, 2.5f, 81},  {2.5f, 1.5f, 84}, {4, 2, 83},  {6, 2, 79},
                         {8, 2.5f, 81},  {10.5f, 1.5f, 77}, {12, 2, 76}, {14, 2, 79}};
  sequence(out, bass, bpm, bassNote, 0.45f, 0.3f);
  sequence(out, arp, bpm, [](float hz, float s) { return pluck(hz, s, 0.2f); }, 0.2f, 0.35f);
  sequence(out, melody, bpm, [](float hz, float s) { return bell(hz, s); }, 0.22f, 0.6f);
  // 32 soft hats, one every 0.375 s, with those between the beats quieter.
  for (int e = 0; e < bars * 8; ++e)
    mixInto(out, hat(400 + static_cast<uint32_t>(e)), 0.5f * static_cast<float>(e) * beat, e % 2 ? 0.03f : 0.05f, true);
  normalize(out);
  return out;
}

}  // namespace pv::recipes

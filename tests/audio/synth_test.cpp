/*
 * Builds short buffers with the synth's generators, filters, envelopes and mixers and compares
 * them with figures worked out from theory: pitch, RMS level, gain in dB, exact sample values.
 * Pitch and band energy come from the helpers in signal_analysis.h. Its band measurement runs the
 * synth's own band-pass and RMS, so a change to either can also move the aliasing and filter sweep
 * results. Expected lengths assume 44100 samples a second, so 0.5 s is 22050.
 */
#include "engine/audio/synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numeric>

#include "audio/signal_analysis.h"

using namespace pv::synth;

TEST(Synth, OscillatorsSoundAtTheirPitch) {
  const Wave waves[] = {Wave::Sine, Wave::Triangle, Wave::Square, Wave::Saw};
  for (Wave w : waves) {
    for (float hz : {110.f, 440.f, 1760.f}) {
      Buffer b = tone(w, hz, 0.5f);
      ASSERT_EQ(b.size(), 22050u);
      // Skips the first 0.1 s. The lowest pitch searched, 60 Hz, has a lag of 735 samples and the
      // helper returns 0 for fewer than twice that, so the 4096 samples given are enough.
      EXPECT_NEAR(pvtest::autocorrelationHz(std::span<const float>(b).subspan(4410, 4096), 60.f, 4000.f), hz, hz * 0.01f)
          << int(w) << " at " << hz;
      EXPECT_LE(peak(b), 1.1f) << "band-limiting may overshoot a little, never much";
      // Half a second holds whole periods of each pitch (55 at 110 Hz, 220 at 440 Hz, 880 at 1760
      // Hz), so the mean shows a real offset and not a cut-off cycle.
      EXPECT_NEAR(std::accumulate(b.begin(), b.end(), 0.0) / b.size(), 0.0, 0.01) << "no DC offset";
    }
  }
}

TEST(Synth, BandLimitedWavesFoldLittleEnergyBackIntoTheAudibleBand) {
  // The 11th and 13th harmonics of a 3.5 kHz square (38.5 and 45.5 kHz) fold back to 5.6 and
  // 1.4 kHz, where a square has no harmonics of its own: what is there is aliasing, the harshness
  // of naive digital waves. Ours must leave far less there than a naive square does.
  Buffer naive(samplesFor(0.5));
  for (size_t i = 0; i < naive.size(); ++i) naive[i] = std::fmod(i * 3500.0 / kRate, 1.0) < 0.5 ? 1.f : -1.f;
  const Buffer ours = tone(Wave::Square, 3500.f, 0.5f);
  for (float alias : {1400.f, 5600.f}) {
    // A Q of 30 keeps the measured band narrow, about 47 Hz wide at 1.4 kHz, so that the strong
    // fundamental at 3.5 kHz hardly leaks into the reading.
    EXPECT_LT(pvtest::bandRms(ours, alias, 30.f), 0.35f * pvtest::bandRms(naive, alias, 30.f)) << alias;
  }
  EXPECT_NEAR(pvtest::bandRms(ours, 3500.f, 30.f), pvtest::bandRms(naive, 3500.f, 30.f), 0.05f)
      << "the fundamental is untouched";
}

TEST(Synth, SweepsGlideBetweenTheirEnds) {
  Buffer up = sweep(Wave::Sine, 200.f, 800.f, 1.f);
  const auto s = std::span<const float>(up);
  // A window of 2205 samples lasts 0.05 s, so its average pitch is that of its middle, 0.025 s in.
  // The glide covers a ratio of 4 in one second: 200 * 4^0.025 is about 207 Hz here, and 800 *
  // 4^-0.025 about 773 Hz at the other end.
  EXPECT_NEAR(pvtest::zeroCrossingHz(s.subspan(0, 2205)), 200.f * std::pow(4.f, 0.025f), 8.f);
  EXPECT_NEAR(pvtest::zeroCrossingHz(s.subspan(up.size() - 2205)), 800.f * std::pow(4.f, -0.025f), 20.f);
  // An exponential glide passes the geometric middle (400 Hz) halfway; a linear one the arithmetic (500 Hz).
  EXPECT_NEAR(pvtest::zeroCrossingHz(s.subspan(22050 - 1100, 2205)), 400.f, 10.f);
  Buffer lin = sweep(Wave::Sine, 200.f, 800.f, 1.f, false);
  EXPECT_NEAR(pvtest::zeroCrossingHz(std::span<const float>(lin).subspan(22050 - 1100, 2205)), 500.f, 10.f);
}

TEST(Synth, NoiseIsRepeatableForASeedAndDiffersBetweenSeeds) {
  Buffer a = noise(0.2f, 5), b = noise(0.2f, 5), c = noise(0.2f, 6);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  EXPECT_LE(peak(a), 1.f);
  // The mean square of a uniform value in [-1, 1] is 1/3, which makes the RMS about 0.577.
  EXPECT_NEAR(rms(a), 1.f / std::sqrt(3.f), 0.02f) << "uniform in [-1, 1]";
  EXPECT_FALSE(noise(0.1f, 0).empty()) << "seed 0 still makes noise";
  // A buffer of the right length could still be all zeros if the generator stuck at seed 0, so the
  // level is checked as well.
  EXPECT_GT(rms(noise(0.1f, 0)), 0.3f);
}

TEST(Synth, FiltersPassAndStopWhereTheyShould) {
  struct Case {
    Filter kind;
    float cutoff;
    float hz;
    float minGainDb, maxGainDb;
  };
  // The -200 dB entries leave the lower side open: in a stop band only the upper limit matters. In
  // a pass band both limits count, so a filter that boosts fails too.
  const Case cases[] = {
      {Filter::LowPass, 1000.f, 200.f, -1.f, 0.5f},    {Filter::LowPass, 1000.f, 8000.f, -200.f, -30.f},
      {Filter::HighPass, 1000.f, 8000.f, -1.f, 0.5f},  {Filter::HighPass, 1000.f, 100.f, -200.f, -30.f},
      {Filter::BandPass, 2000.f, 2000.f, -1.f, 0.5f},  {Filter::BandPass, 2000.f, 200.f, -200.f, -12.f},
  };
  for (const Case& c : cases) {
    Buffer b = tone(Wave::Sine, c.hz, 0.5f);
    // Taken over the same stretch as the level after filtering, so that the ratio holds the
    // filter's gain alone.
    const float before = rms(std::span<const float>(b).subspan(4410));
    filter(b, c.kind, c.cutoff, c.kind == Filter::BandPass ? 2.f : 0.707f);
    const float after = rms(std::span<const float>(b).subspan(4410));  // past the filter's settling
    const float db = 20.f * std::log10(after / before);
    EXPECT_GE(db, c.minGainDb) << int(c.kind) << " " << c.hz;
    EXPECT_LE(db, c.maxGainDb) << int(c.kind) << " " << c.hz;
  }
}

TEST(Synth, AFilterSweepFollowsItsCutoff) {
  // Noise through a low-pass that opens: the first half is darker than the second.
  Buffer n = noise(1.f, 3);
  // Halfway through, the cutoff is still below the 6 kHz band measured next: about 1.5 kHz if the
  // glide is exponential, 4.15 kHz if it is linear.
  filterSweep(n, Filter::LowPass, glide(300.f, 8000.f, 1.f));
  const auto s = std::span<const float>(n);
  EXPECT_LT(pvtest::bandRms(s.subspan(0, 22050), 6000.f), 0.3f * pvtest::bandRms(s.subspan(22050), 6000.f));
}

TEST(Synth, EnvelopesShapeTheLevel) {
  Buffer b(samplesFor(1.0), 1.f);
  applyAdsr(b, {0.1f, 0.1f, 0.5f, 0.2f});
  EXPECT_EQ(b.front(), 0.f);
  EXPECT_NEAR(b[samplesFor(0.1)], 1.f, 0.01f);
  EXPECT_NEAR(b[samplesFor(0.5)], 0.5f, 0.01f);
  // The release fills the last 0.2 s, so 0.9 s is its midpoint and the sustain level of 0.5 has
  // fallen to 0.25.
  EXPECT_NEAR(b[samplesFor(0.9)], 0.25f, 0.01f);
  EXPECT_NEAR(b.back(), 0.f, 1e-4f);

  Buffer d(samplesFor(1.0), 1.f);
  applyDecay(d, 0.f, 0.1f);
  EXPECT_NEAR(d[samplesFor(0.1)], std::exp(-1.f), 0.01f);
  EXPECT_NEAR(d[samplesFor(0.3)], std::exp(-3.f), 0.01f);

  Buffer f(1000, 1.f);
  applyFades(f, 0.005f, 0.005f);
  EXPECT_EQ(f.front(), 0.f);
  EXPECT_EQ(f.back(), 0.f);
  // Each fade covers about 220 of the 1000 samples, so the middle belongs to neither and must be
  // untouched.
  EXPECT_EQ(f[500], 1.f);
  Buffer tiny(10, 1.f);
  applyFades(tiny, 1.f, 1.f);  // fades longer than the sound are cut to it
  EXPECT_EQ(tiny.front(), 0.f);
}

TEST(Synth, MixingPlacesGrowsAndWraps) {
  Buffer dst(10, 0.f);
  const Buffer src(6, 1.f);
  Buffer grown = dst;
  mixInto(grown, src, 8.f / kRate, 0.5f);
  ASSERT_EQ(grown.size(), 14u);
  EXPECT_EQ(grown[7], 0.f);
  EXPECT_EQ(grown[8], 0.5f);
  EXPECT_EQ(grown[13], 0.5f);

  Buffer looped = dst;
  mixInto(looped, src, 8.f / kRate, 1.f, true);
  ASSERT_EQ(looped.size(), 10u) << "a loop keeps its length";
  // The source lands on samples 8 to 13; past the end of the 10 these wrap, so 10 to 13 become 0
  // to 3.
  EXPECT_EQ(looped, (Buffer{1, 1, 1, 1, 0, 0, 0, 0, 1, 1}));

  EXPECT_EQ(concat(Buffer{1, 2}, Buffer{3}), (Buffer{1, 2, 3}));
  const Buffer two{1, 1}, three{1, 1, 1};
  EXPECT_EQ(mix({two, three}), (Buffer{2, 2, 1}));
  // Converting a negative or NaN double to an unsigned size is undefined in C++, so such lengths
  // have to be caught and give 0.
  EXPECT_EQ(samplesFor(-1.0), 0u);
  EXPECT_EQ(samplesFor(std::numeric_limits<double>::quiet_NaN()), 0u);
  EXPECT_NEAR(midiHz(69), 440.f, 1e-3f);
  EXPECT_NEAR(midiHz(81), 880.f, 1e-3f);
}

TEST(Synth, NormalisedSoundsShareOneLoudnessAndStayUnderTheCeiling) {
  const LoudnessTarget target;
  Buffer quiet = tone(Wave::Sine, 440.f, 0.5f);
  scale(quiet, 0.01f);
  Buffer loud = tone(Wave::Saw, 220.f, 0.5f);
  scale(loud, 3.f);
  Buffer shortBlip = tone(Wave::Triangle, 1000.f, 0.03f);  // shorter than the loudness window
  Buffer burst = silence(1.f);
  Buffer spike = noise(0.02f, 9);
  // Averaged over the whole second, 0.02 s of noise would read about 17 dB too low (a factor of
  // sqrt(0.02), or 0.14), and the gain would come out far too high.
  mixInto(burst, spike, 0.5f);  // mostly silence: judged by its body, not by its average
  for (Buffer* b : {&quiet, &loud, &shortBlip, &burst}) {
    normalize(*b, target);
    EXPECT_LE(peak(*b), target.ceiling);
    EXPECT_NEAR(shortTermLoudness(*b), target.loudness, target.loudness * 0.15f);
  }
  Buffer spiky(4410, 0.f);
  spiky[100] = 1.f;  // one lone sample: cannot reach the loudness without gross distortion
  normalize(spiky, target);
  EXPECT_LE(peak(spiky), target.ceiling);

  Buffer quietness = silence(0.5f);
  // A gain computed as target over measured loudness would divide by zero here.
  normalize(quietness, target);
  EXPECT_EQ(peak(quietness), 0.f) << "silence stays silence";
}

TEST(Synth, FinishedSoundsStartAndEndInSilence) {
  Buffer b = tone(Wave::Square, 300.f, 0.3f);
  for (float& s : b) s += 0.3f;  // a DC offset too
  finish(b);
  EXPECT_EQ(b.front(), 0.f);
  EXPECT_EQ(b.back(), 0.f);
  // Leaves out the first 0.1 s, where removing the offset may still be settling. The remaining 0.2
  // s holds 60 periods of 300 Hz, so the wave itself averages out.
  EXPECT_NEAR(std::accumulate(b.begin() + 4410, b.end(), 0.0) / (b.size() - 4410), 0.0, 0.02);
  EXPECT_LE(peak(b), LoudnessTarget{}.ceiling);
}

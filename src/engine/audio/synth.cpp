/*
 * Renders sound as float buffers: oscillators fill them, envelopes, gain and filters rework them
 * in place, and mixing adds them together. Times in seconds become sample counts through
 * samplesFor(), and curves are handed the time i / kRate of the sample at hand. Each oscillator or
 * filter call starts with fresh phase or filter state, so two buffers rendered separately and
 * joined do not continue one wave. A gain change after finish() would undo its levelling.
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pv::synth {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Smooths the jump of a saw or square over one sample, which removes most of the aliasing that
// makes naive digital waves sound harsh.
double polyBlep(double t, double dt) {
  // Just after the jump the result climbs from -1 to 0, and just before it from 0 to 1. A raw saw
  // at phase 0 is -1, and subtracting -1 gives 0, the middle of its jump. With dt 0 neither branch
  // is taken, so nothing divides by zero.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

// Sine from a table with linear interpolation: error below 1e-7, several times faster than
// std::sin, which dominated the rendering of tunes made of many notes.
class SineTable {
 public:
  static constexpr int kSize = 4096;
  SineTable() {
    // Fills one entry more than kSize, closing the cycle, because at() reads t_[i + 1] even when i
    // is 4095.
    for (int i = 0; i <= kSize; ++i) t_[i] = static_cast<float>(std::sin(kTwoPi * i / kSize));
  }
  /// `phase` in [0, 1).
  float at(double phase) const {
    const double x = phase * kSize;
    const int i = static_cast<int>(x);
    const float f = static_cast<float>(x - i);
    return t_[i] + (t_[i + 1] - t_[i]) * f;
  }

 private:
  float t_[kSize + 1];
};

const SineTable& sineTable() {
  static const SineTable table;
  return table;
}

struct Xorshift {
  uint32_t s;
  // A state of 0 would stay 0 through every shift and xor, so seed 0 is swapped for a fixed
  // non-zero one.
  explicit Xorshift(uint32_t seed) : s(seed ? seed : 0x9e3779b9u) {}
  float next() {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return static_cast<float>(s) / 2147483648.f - 1.f;
  }
};

// A second-order filter that remembers its last two inputs and outputs. set() replaces only the
// coefficients, so filterSweep() can retune it mid-buffer without losing that history.
struct Biquad {
  double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

  void set(Filter kind, double hz, double q) {
    // Keeps the cutoff above zero and below half the sample rate (0.45 * 44100 = 19845 Hz); the
    // floor on q keeps the division for alpha finite.
    hz = std::clamp(hz, 10.0, 0.45 * kRate);
    q = std::max(q, 0.05);
    const double w0 = kTwoPi * hz / kRate;
    const double c = std::cos(w0), alpha = std::sin(w0) / (2.0 * q);
    double nb0 = 1, nb1 = 0, nb2 = 0;
    switch (kind) {
      case Filter::LowPass: nb0 = (1 - c) / 2; nb1 = 1 - c; nb2 = (1 - c) / 2; break;
      case Filter::HighPass: nb0 = (1 + c) / 2; nb1 = -(1 + c); nb2 = (1 + c) / 2; break;
      case Filter::BandPass: nb0 = alpha; nb1 = 0; nb2 = -alpha; break;
    }
    const double a0 = 1 + alpha;
    b0 = nb0 / a0; b1 = nb1 / a0; b2 = nb2 / a0;
    a1 = -2 * c / a0; a2 = (1 - alpha) / a0;
  }
  float run(float x) {
    double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1; x1 = x;
    y2 = y1; y1 = y;
    return static_cast<float>(y);
  }
};

}  // namespace

size_t samplesFor(double seconds) {
  if (!(seconds > 0.0)) return 0;
  return static_cast<size_t>(std::llround(seconds * kRate));
}

float midiHz(float note) { return 440.f * std::pow(2.f, (note - 69.f) / 12.f); }

namespace {

// One loop per wave shape, with the pitch source inlined: tunes are thousands of notes, and a
// branch or an indirect call per sample was most of their cost.
template <Wave W, class Pitch>
void runOscillator(Buffer& out, const Pitch& hzAt, double duty) {
  const SineTable& sine = sineTable();
  double phase = 0.0;
  for (size_t i = 0; i < out.size(); ++i) {
    double dt = static_cast<double>(hzAt(static_cast<float>(i) / kRate)) / kRate;
    // The 0.49 cap keeps the pitch under half the sample rate, and makes the single subtraction
    // below enough to bring phase back into [0, 1), the range the sine table needs.
    dt = dt >= 0.0 ? std::min(dt, 0.49) : 0.0;  // negative and NaN pitches hold still
    double v;
    if constexpr (W == Wave::Sine) {
      v = sine.at(phase);
    } else if constexpr (W == Wave::Triangle) {
      v = 1.0 - 4.0 * std::abs(phase - 0.5);
    } else if constexpr (W == Wave::Saw) {
      v = 2.0 * phase - 1.0 - polyBlep(phase, dt);
    } else {
      // Distance past the falling edge, wrapped into [0, 1) so that polyBlep can smooth that edge
      // too: with duty 0.25, phase 0.2 gives -0.05, then 0.95.
      double fall = phase - duty;
      if (fall < 0.0) fall += 1.0;
      v = (phase < duty ? 1.0 : -1.0) + polyBlep(phase, dt) - polyBlep(fall, dt);
    }
    out[i] = static_cast<float>(v);
    phase += dt;
    if (phase >= 1.0) phase -= 1.0;
  }
}

template <class Pitch>
Buffer oscillate(Wave wave, float seconds, const Pitch& hzAt, float duty, uint32_t seed) {
  Buffer out(samplesFor(seconds));
  const double d = std::clamp(duty, 0.05f, 0.95f);
  switch (wave) {
    case Wave::Sine: runOscillator<Wave::Sine>(out, hzAt, d); break;
    case Wave::Triangle: runOscillator<Wave::Triangle>(out, hzAt, d); break;
    case Wave::Square: runOscillator<Wave::Square>(out, hzAt, d); break;
    case Wave::Saw: runOscillator<Wave::Saw>(out, hzAt, d); break;
    case Wave::Noise: {
      Xorshift rng(seed);
      for (float& s : out) s = rng.next();
      break;
    }
  }
  return out;
}

}  // namespace

Buffer oscillator(Wave wave, float seconds, const PitchCurve& hzAt, float duty, uint32_t seed) {
  // Calling an empty std::function throws, so a missing curve becomes a constant 0 Hz, which holds
  // the phase at its start.
  if (!hzAt) return oscillate(wave, seconds, [](float) { return 0.f; }, duty, seed);
  return oscillate(wave, seconds, hzAt, duty, seed);
}

Buffer tone(Wave wave, float hz, float seconds) {
  return oscillate(wave, seconds, [hz](float) { return hz; }, 0.5f, 1);
}

PitchCurve glide(float fromHz, float toHz, float seconds, bool exponential) {
  return [=](float t) {
    const float u = seconds > 0.f ? std::clamp(t / seconds, 0.f, 1.f) : 1.f;
    // Equal times give equal ratios: 220 to 880 Hz passes 440 at the halfway point. A ratio needs
    // both ends above zero, so other pitches take the linear path.
    if (exponential && fromHz > 0.f && toHz > 0.f) return fromHz * std::pow(toHz / fromHz, u);
    return fromHz + (toHz - fromHz) * u;
  };
}

PitchCurve vibrato(float hz, float rateHz, float depthSemitones) {
  return [=](float t) {
    return hz * std::exp2(depthSemitones * std::sin(static_cast<float>(kTwoPi) * rateHz * t) / 12.f);
  };
}

Buffer sweep(Wave wave, float fromHz, float toHz, float seconds, bool exponential) {
  return oscillator(wave, seconds, glide(fromHz, toHz, seconds, exponential));
}

Buffer noise(float seconds, uint32_t seed) {
  return oscillator(Wave::Noise, seconds, [](float) { return 0.f; }, 0.5f, seed);
}

void applyAdsr(Buffer& b, const Adsr& env) {
  const float len = static_cast<float>(b.size()) / kRate;
  // When the sound is shorter than its release this is 0, and the release factor starts part-way
  // down: 0.05 s with a 0.1 s release begins at 0.5.
  const float relStart = std::max(0.f, len - env.release);
  applyGain(b, [&](float t) {
    float g;
    // A zero attack or decay makes its time range empty, so the division inside is never reached.
    if (t < env.attack)
      g = t / env.attack;
    else if (t < env.attack + env.decay)
      g = 1.f - (1.f - env.sustain) * (t - env.attack) / env.decay;
    else
      g = env.sustain;
    if (t >= relStart && env.release > 0.f) g *= std::max(0.f, (len - t) / env.release);
    return g;
  });
}

void applyDecay(Buffer& b, float attack, float tau) {
  const size_t a = std::min(samplesFor(attack), b.size());
  for (size_t i = 0; i < a; ++i) b[i] *= static_cast<float>(i) / static_cast<float>(a);
  // Exponential decay as a running product: one multiply a sample instead of an exp().
  const double k = std::exp(-1.0 / (std::max(tau, 1e-4f) * kRate));
  double g = 1.0;
  for (size_t i = a; i < b.size(); ++i, g *= k) b[i] *= static_cast<float>(g);
}

void applyFades(Buffer& b, float fadeIn, float fadeOut) {
  const size_t in = std::min(samplesFor(fadeIn), b.size());
  const size_t out = std::min(samplesFor(fadeOut), b.size());
  for (size_t i = 0; i < in; ++i) b[i] *= static_cast<float>(i) / static_cast<float>(in);
  // Counts back from the last sample, which ends at exactly 0. In a clip shorter than both fades
  // together they overlap and multiply.
  for (size_t i = 0; i < out; ++i) b[b.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

void applyTremolo(Buffer& b, float rateHz, float depth) {
  applyGain(b, [=](float t) {
    return 1.f - depth * 0.5f * (1.f + std::sin(static_cast<float>(kTwoPi) * rateHz * t));
  });
}

void applyGain(Buffer& b, const std::function<float(float t)>& gainAt) {
  for (size_t i = 0; i < b.size(); ++i) b[i] *= gainAt(static_cast<float>(i) / kRate);
}

void scale(Buffer& b, float gain) {
  for (float& s : b) s *= gain;
}

void filter(Buffer& b, Filter kind, float cutoffHz, float q) {
  Biquad f;
  f.set(kind, cutoffHz, q);
  for (float& s : b) s = f.run(s);
}

void filterSweep(Buffer& b, Filter kind, const std::function<float(float t)>& cutoffAt, float q) {
  Biquad f;
  for (size_t i = 0; i < b.size(); ++i) {
    if (i % 32 == 0) f.set(kind, cutoffAt(static_cast<float>(i) / kRate), q);
    b[i] = f.run(b[i]);
  }
}

void lowPass(Buffer& b, float cutoffHz, float q) { filter(b, Filter::LowPass, cutoffHz, q); }
void highPass(Buffer& b, float cutoffHz, float q) { filter(b, Filter::HighPass, cutoffHz, q); }
void bandPass(Buffer& b, float centreHz, float q) { filter(b, Filter::BandPass, centreHz, q); }

Buffer silence(float seconds) { return Buffer(samplesFor(seconds), 0.f); }

void mixInto(Buffer& dst, const Buffer& src, float atSeconds, float gain, bool wrap) {
  const size_t at = samplesFor(atSeconds);
  if (wrap) {
    if (dst.empty()) return;
    // A start past the end wraps too. With 10 samples in dst, 8 from src placed at 7 go in as a
    // run of 3, then a run of 5 from index 0; a longer src laps again.
    size_t d = at % dst.size();
    for (size_t i = 0; i < src.size();) {
      const size_t run = std::min(src.size() - i, dst.size() - d);
      for (size_t k = 0; k < run; ++k) dst[d + k] += src[i + k] * gain;
      i += run;
      d = 0;
    }
    return;
  }
  if (dst.size() < at + src.size()) dst.resize(at + src.size(), 0.f);
  for (size_t i = 0; i < src.size(); ++i) dst[at + i] += src[i] * gain;
}

Buffer concat(const Buffer& a, const Buffer& b) {
  Buffer out = a;
  out.insert(out.end(), b.begin(), b.end());
  return out;
}

Buffer mix(std::initializer_list<std::reference_wrapper<const Buffer>> parts) {
  Buffer out;
  for (const Buffer& p : parts) mixInto(out, p, 0.f);
  return out;
}

float peak(std::span<const float> b) {
  float p = 0.f;
  for (float s : b) p = std::max(p, std::abs(s));
  return p;
}

float rms(std::span<const float> b) {
  if (b.empty()) return 0.f;
  double sum = 0.0;
  for (float s : b) sum += static_cast<double>(s) * s;
  return static_cast<float>(std::sqrt(sum / static_cast<double>(b.size())));
}

float shortTermLoudness(std::span<const float> b, float windowSeconds) {
  const size_t n = std::max<size_t>(1, samplesFor(windowSeconds));
  if (b.size() <= n) return rms(b);
  double sum = 0.0;
  for (size_t i = 0; i < n; ++i) sum += static_cast<double>(b[i]) * b[i];
  double best = sum;
  for (size_t i = n; i < b.size(); ++i) {
    // Slides the window by one sample, adding the square that enters and removing the one that
    // leaves, so the cost per sample does not depend on the window length.
    sum += static_cast<double>(b[i]) * b[i] - static_cast<double>(b[i - n]) * b[i - n];
    best = std::max(best, sum);
  }
  return static_cast<float>(std::sqrt(std::max(0.0, best) / static_cast<double>(n)));
}

void normalize(Buffer& b, const LoudnessTarget& target) {
  const float loud = shortTermLoudness(b);
  const float pk = peak(b);
  // Near-silence is left alone as well, since the gain for it would be enormous; the negated test
  // also catches a NaN loudness.
  if (!(loud > 1e-6f) || !(pk > 0.f)) return;
  // Spiky sounds would need heavy limiting to reach the loudness; let them fall a little short
  // instead of squashing them into distortion.
  const float gain = std::min(target.loudness / loud, 2.f * target.ceiling / pk);
  const float c = target.ceiling;
  const float knee = 0.6f * c;
  for (float& s : b) {
    float x = s * gain;
    const float a = std::abs(x);
    // With the defaults the knee is 0.54. A buffer of loudness 0.05 and peak 0.9 gets gain min(4,
    // 2) = 2, so its peak becomes 1.8 and is bent to 0.54 + 0.36 * tanh(3.5), about 0.899. As tanh
    // does not pass 1, the result stays within the ceiling.
    if (a > knee) x = std::copysign(knee + (c - knee) * std::tanh((a - knee) / (c - knee)), x);
    s = x;
  }
}

void finish(Buffer& b, const LoudnessTarget& target) {
  // The order matters: filtering first lets the fades bring the filtered edges to zero, and
  // normalising last measures the samples as they will be heard.
  highPass(b, 25.f);
  applyFades(b, 0.001f, 0.006f);
  normalize(b, target);
}

}  // namespace pv::synth

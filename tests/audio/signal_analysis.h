// Measurements on sounds for tests: pitch, band energies, and a fingerprint to tell sounds apart.
#pragma once
#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/synth.h"

namespace pvtest {

inline std::vector<float> floatsOf(const pv::AudioClip& c, int channel = 0) {
  std::vector<float> out(c.frames());
  for (size_t i = 0; i < out.size(); ++i) out[i] = c.sampleAt(i, channel);
  return out;
}

/// Pitch by counting upward zero crossings (good for clean periodic tones).
inline float zeroCrossingHz(std::span<const float> s, int rate = 44100) {
  int crossings = 0;
  size_t first = 0, last = 0;
  for (size_t i = 1; i < s.size(); ++i) {
    if (s[i - 1] < 0.f && s[i] >= 0.f) {
      if (crossings == 0) first = i;
      last = i;
      ++crossings;
    }
  }
  if (crossings < 2) return 0.f;
  return static_cast<float>(crossings - 1) * rate / static_cast<float>(last - first);
}

/// Pitch by normalised autocorrelation over [minHz, maxHz]; robust to overtones and noise.
inline float autocorrelationHz(std::span<const float> s, float minHz = 80.f, float maxHz = 3000.f, int rate = 44100) {
  const size_t minLag = static_cast<size_t>(rate / maxHz), maxLag = static_cast<size_t>(rate / minHz);
  if (s.size() < 2 * maxLag) return 0.f;
  const size_t n = s.size() - maxLag;
  std::vector<double> r(maxLag + 2, 0.0);
  for (size_t lag = minLag; lag <= maxLag + 1; ++lag) {
    double num = 0, e0 = 0, e1 = 0;
    for (size_t i = 0; i < n; ++i) {
      num += double(s[i]) * s[i + lag];
      e0 += double(s[i]) * s[i];
      e1 += double(s[i + lag]) * s[i + lag];
    }
    r[lag] = num / std::sqrt(std::max(e0 * e1, 1e-20));
  }
  // The first peak that comes close to the best one is the period (later ones are its multiples).
  const double best = *std::max_element(r.begin() + minLag, r.begin() + maxLag + 1);
  for (size_t lag = minLag + 1; lag <= maxLag; ++lag) {
    if (r[lag] >= 0.9 * best && r[lag] >= r[lag - 1] && r[lag] >= r[lag + 1]) {
      // Parabolic interpolation between the neighbouring lags for sub-sample precision.
      const double a = r[lag - 1], b = r[lag], c = r[lag + 1];
      const double den = a - 2 * b + c;
      const double off = den != 0 ? 0.5 * (a - c) / den : 0.0;
      return static_cast<float>(rate / (static_cast<double>(lag) + off));
    }
  }
  return 0.f;
}

/// Energy (RMS) of the signal in a band, measured with the synth's own band-pass.
inline float bandRms(std::span<const float> s, float centreHz, float q = 2.f) {
  pv::synth::Buffer b(s.begin(), s.end());
  pv::synth::bandPass(b, centreHz, q);
  return pv::synth::rms(b);
}

/// A sound's fingerprint: the share of energy in 12 octave-ish bands, the loudness envelope over
/// 12 slices of its length, and its length. Vectors of unit length, so distances compare shapes.
inline std::vector<float> fingerprint(std::span<const float> s) {
  std::vector<float> f;
  float total = 0.f;
  std::vector<float> bands;
  for (float hz = 60.f; hz < 16000.f; hz *= 1.65f) bands.push_back(bandRms(s, hz, 1.2f));
  for (float v : bands) total += v * v;
  total = std::sqrt(std::max(total, 1e-12f));
  for (float v : bands) f.push_back(v / total);
  std::vector<float> env;
  const size_t slices = 12;
  float etotal = 0.f;
  for (size_t k = 0; k < slices; ++k) {
    const size_t a = s.size() * k / slices, b = s.size() * (k + 1) / slices;
    env.push_back(pv::synth::rms(s.subspan(a, b - a)));
    etotal += env.back() * env.back();
  }
  etotal = std::sqrt(std::max(etotal, 1e-12f));
  for (float v : env) f.push_back(v / etotal);
  f.push_back(std::log2(static_cast<float>(s.size()) / 44100.f + 0.05f) * 0.3f);
  return f;
}

inline float distance(const std::vector<float>& a, const std::vector<float>& b) {
  float d = 0.f;
  for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) d += (a[i] - b[i]) * (a[i] - b[i]);
  return std::sqrt(d);
}

}  // namespace pvtest

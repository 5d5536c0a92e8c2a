// The one seedable random source of the run. Gameplay draws through `pv::rng()`; the runtime seeds it
// (`--seed`, or a fixed seed in tests) so that a run is repeatable for a given seed and script.
#pragma once
#include <cstdint>
#include <random>

namespace pv {

class Random {
 public:
  explicit Random(uint64_t seed = 1) : eng_(seed) {}
  void seed(uint64_t s) { eng_.seed(s); }
  /// Whole number in [minInclusive, maxExclusive); gives minInclusive when the range is empty.
  int range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(eng_);
  }
  /// Number in [minInclusive, maxInclusive] (both ends can occur).
  float range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    // nextafter makes the upper end reachable, as the game's draw tables expect.
    return std::uniform_real_distribution<float>(
        minInclusive, std::nextafter(maxInclusive, maxInclusive + 1.f))(eng_);
  }
  /// Number in [0, 1].
  float value() { return range(0.f, 1.f); }
  std::mt19937_64& engine() { return eng_; }

 private:
  std::mt19937_64 eng_;
};

/// The run's random source.
Random& rng();

}  // namespace pv

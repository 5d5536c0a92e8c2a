/*
 * Holds the run's single generator, built with seed 1 on first use.
 */
#include "engine/core/random.h"

namespace pv {
Random& rng() {
  static Random r{1};
  return r;
}
}  // namespace pv

#include "economy/economy_keys.h"

#include <cstdint>
#include <fmt/format.h>

namespace pv::prefkeys {

std::string starsCountKey(int level) {
  // The "000" pattern pads the magnitude and keeps the sign in front ("-007"); fmt's {:03} would
  // count the sign as a digit.
  int64_t v = level;
  if (v < 0) return fmt::format("Level.-{:03}.StarsCount", -v);
  return fmt::format("Level.{:03}.StarsCount", v);
}

std::string scoreKey(int level) { return "Score" + std::to_string(level); }

}  // namespace pv::prefkeys

// Size of an output or image in whole pixels.
#pragma once

namespace pv {

struct PixelSize {
  int w = 0, h = 0;
  constexpr bool operator==(const PixelSize&) const = default;
};

}  // namespace pv

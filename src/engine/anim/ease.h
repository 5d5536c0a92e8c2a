// Easing functions: map a pass's linear progress t in [0, 1] to the eased progress.
//
// Every ease gives exactly 0 at t = 0 and exactly 1 at t = 1; the Back and Elastic families leave
// [0, 1] in between (overshoot, used for pop-ins), the others stay inside it. Input outside [0, 1]
// is clamped. Pure functions, callable from anywhere.
#pragma once
#include <optional>
#include <string_view>

namespace pv {

enum class Ease {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InSine, OutSine, InOutSine,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

/// Number of Ease values (for tables and loops over every ease).
inline constexpr int kEaseCount = int(Ease::InOutBounce) + 1;

float ease(Ease e, float t);

/// The enumerator's name without the prefix ("OutBack"), for tuning data and logs.
std::string_view easeName(Ease e);
/// Inverse of easeName; nullopt for an unknown name (callers choose their fallback).
std::optional<Ease> parseEase(std::string_view name);

}  // namespace pv

/*
 * Maps progress to eased progress by building most curves from one "in" shape per family: out()
 * turns it around and inOut() joins two half-size copies. ease() settles both ends before it
 * dispatches, so the shapes it calls start from progress strictly between 0 and 1. The name table
 * turns enumerators into text and back, and depends on the enum's order.
 */
#include "engine/anim/ease.h"

#include <algorithm>
#include <cmath>

#include "engine/core/vec2.h"

namespace pv {
namespace {

// Robert Penner's equations, written on normalised time.
constexpr float kBack = 1.70158f;
// inOut halves its shape, so the dip must be twice as deep beforehand: this constant dips to about
// -0.2, which becomes the -0.1 that kBack gives on its own.
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas with one curvature, each shifted to its lowest point and raised so that
// neighbours meet at 1. The second has its low point 0.75 at t = 1.5 / d, and half a unit of 1 / d
// to either side adds 0.25.
float outBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1.f / d) return n * t * t;
  if (t < 2.f / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
  if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// The second half is the first turned about (0.5, 0.5); they meet because in(1) is 1. With inQuad,
// t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
float inOut(float (*in)(float), float t) {
  return t < 0.5f ? in(2.f * t) * 0.5f : 1.f - in(2.f - 2.f * t) * 0.5f;
}

float inQuad(float t) { return t * t; }
float inCubic(float t) { return t * t * t; }
float inQuart(float t) { return t * t * t * t; }
float inQuint(float t) { return t * t * t * t * t; }
float inSine(float t) { return 1.f - std::cos(t * kPi * 0.5f); }
// The test for 0 is needed because the power alone would give 2^-10 there, not 0.
float inExpo(float t) { return t <= 0.f ? 0.f : std::pow(2.f, 10.f * t - 10.f); }
float inCirc(float t) { return 1.f - std::sqrt(std::max(0.f, 1.f - t * t)); }
// Negative until t = kBack / (kBack + 1), about 0.63, which is the pull back before the move.
float inBack(float t) { return t * t * ((kBack + 1.f) * t - kBack); }
float inBackInOut(float t) { return t * t * ((kBackInOut + 1.f) * t - kBackInOut); }
float inElastic(float t) {
  if (t <= 0.f) return 0.f;
  if (t >= 1.f) return 1.f;
  return -std::pow(2.f, 10.f * t - 10.f) * std::sin((t * 10.f - 10.75f) * (2.f * kPi / 3.f));
}
float inOutElastic(float t) {
  // Its own form: two mirrored InElastic halves with this period would not meet at t = 0.5.
  constexpr float c = 2.f * kPi / 4.5f;
  // At t = 0.5 the sine's argument is -1.125 * c, a quarter turn backwards, so this half and the
  // next both give 0.5.
  if (t < 0.5f) return -std::pow(2.f, 20.f * t - 10.f) * std::sin((20.f * t - 11.125f) * c) * 0.5f;
  return std::pow(2.f, -20.f * t + 10.f) * std::sin((20.f * t - 11.125f) * c) * 0.5f + 1.f;
}
float inBounce(float t) { return 1.f - outBounce(1.f - t); }
float out(float (*in)(float), float t) { return 1.f - in(1.f - t); }

// Indexed by the enum's integer value, so the order must match Ease exactly; a new ease needs its
// name at the same position.
constexpr std::string_view kNames[kEaseCount] = {
    "Linear",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InQuint", "OutQuint", "InOutQuint",
    "InSine", "OutSine", "InOutSine",
    "InExpo", "OutExpo", "InOutExpo",
    "InCirc", "OutCirc", "InOutCirc",
    "InBack", "OutBack", "InOutBack",
    "InElastic", "OutElastic", "InOutElastic",
    "InBounce", "OutBounce", "InOutBounce",
};

}  // namespace

float ease(Ease e, float t) {
  // NaN progress would otherwise spread into every transform it drives.
  if (!(t > 0.f)) return 0.f;
  if (t >= 1.f) return 1.f;
  switch (e) {
    case Ease::Linear: return t;
    case Ease::InQuad: return inQuad(t);
    case Ease::OutQuad: return out(inQuad, t);
    case Ease::InOutQuad: return inOut(inQuad, t);
    case Ease::InCubic: return inCubic(t);
    case Ease::OutCubic: return out(inCubic, t);
    case Ease::InOutCubic: return inOut(inCubic, t);
    case Ease::InQuart: return inQuart(t);
    case Ease::OutQuart: return out(inQuart, t);
    case Ease::InOutQuart: return inOut(inQuart, t);
    case Ease::InQuint: return inQuint(t);
    case Ease::OutQuint: return out(inQuint, t);
    case Ease::InOutQuint: return inOut(inQuint, t);
    case Ease::InSine: return inSine(t);
    case Ease::OutSine: return out(inSine, t);
    case Ease::InOutSine: return inOut(inSine, t);
    case Ease::InExpo: return inExpo(t);
    case Ease::OutExpo: return out(inExpo, t);
    case Ease::InOutExpo: return inOut(inExpo, t);
    case Ease::InCirc: return inCirc(t);
    case Ease::OutCirc: return out(inCirc, t);
    case Ease::InOutCirc: return inOut(inCirc, t);
    case Ease::InBack: return inBack(t);
    case Ease::OutBack: return out(inBack, t);
    case Ease::InOutBack: return inOut(inBackInOut, t);
    case Ease::InElastic: return inElastic(t);
    case Ease::OutElastic: return out(inElastic, t);
    case Ease::InOutElastic: return inOutElastic(t);
    case Ease::InBounce: return inBounce(t);
    case Ease::OutBounce: return outBounce(t);
    case Ease::InOutBounce: return inOut(inBounce, t);
  }
  // Reached only by a value outside the enum, which then behaves as Linear.
  return t;
}

std::string_view easeName(Ease e) {
  int i = int(e);
  return i >= 0 && i < kEaseCount ? kNames[i] : std::string_view("Linear");
}

// Exact, case-sensitive match: "OutBack" is found, "outBack" gives nullopt.
std::optional<Ease> parseEase(std::string_view name) {
  for (int i = 0; i < kEaseCount; ++i)
    if (kNames[i] == name) return Ease(i);
  return std::nullopt;
}

}  // namespace pv

/*
 * Pure functions for the countdown: they keep no state between calls, and lifeTimerTick changes
 * only the caller's `rest`.
 */
#include "economy/life_timer_math.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fmt/format.h>

namespace pv {

double lifeRestoreSeconds(float hours, float minutes, float seconds) {
  return double(hours) * 3600.0 + double(minutes) * 60.0 + double(seconds);
}

bool lifeTimerTick(float& rest, int lives, int cap, float T, double t) {
  if (rest <= 0.f) rest = T;
  // A long tick leaves no credit: rest 0, T 900 and t 2700 give -1800, so one life is due and rest
  // returns to 900.
  rest = float(double(rest) - t);
  if (rest <= 1.f && lives < cap) {
    rest = T;
    return true;
  }
  return false;
}

bool lifeTimerRefillsAll(double elapsed, int lives, int cap, float T) {
  return elapsed > double(T) * (double(cap) - double(lives));
}

std::string lifeTimerText(float rest, int lives, int cap, float hoursSetting) {
  if (lives >= cap) return "   FULL";
  // Clamped so that a damaged stored timer cannot overflow the integer parts.
  double r = std::isfinite(rest) ? std::clamp(double(rest), 0.0, 1e9) : 0.0;
  int64_t whole = int64_t(std::floor(r));
  if (hoursSetting > 0.f)
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600, (whole / 60) % 60, whole % 60);
  // The same 3725 s reads 62:05 here and 01:02:05 in the form above.
  return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

}  // namespace pv

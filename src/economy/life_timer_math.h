// The arithmetic of the life timer, apart from the component that drives it (economy/
// life_refill.h), so that the rules can be checked on their own.
//
// T is the restore time of one life in seconds; `rest` is `restLifeTimer`, the seconds left until
// the next life. A single tick gives at most one life, however long it is.
#pragma once
#include <string>

namespace pv {

/// The restore time the timer uses before it has read the economy's settings.
inline constexpr float kDefaultLifeRestoreSeconds = 900.f;

/// hours · 3600 + minutes · 60 + seconds.
double lifeRestoreSeconds(float hours, float minutes, float seconds);

/// Tick by `t` seconds: a timer at 0 or below restarts at T, then loses t. Returns true when a life
/// is due (the timer is down to 1 s or less while `lifes` < `cap`); `rest` is then back at T and the
/// caller adds the life.
bool lifeTimerTick(float& rest, int lives, int cap, float T, double t);

/// Whether `elapsed` seconds away are enough to refill every missing life: elapsed > T × (cap − lifes).
bool lifeTimerRefillsAll(double elapsed, int lives, int cap, float T);

/// The label text: "   FULL" (three spaces) with full lives; otherwise `rest` rounded down as
/// "{0:00}:{1:00}:{2:00}" (hours, minutes, seconds) when `hoursSetting` is above 0, else as
/// "{0:00}:{1:00}" (minutes, seconds; minutes are not wrapped at 60). A negative timer reads as 0.
std::string lifeTimerText(float rest, int lives, int cap, float hoursSetting);

}  // namespace pv

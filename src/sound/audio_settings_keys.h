// Preference-store keys of the sound and notification switches and the values they hold.
#pragma once

namespace pv::audiokeys {

inline constexpr const char* kSound = "Sound";  // int: 1 sound effects on, 0 off
inline constexpr const char* kMusic = "Music";  // float: music volume, 1.0 on, 0.0 off
// ints: 1 while that kind of notification is switched off, 0 while on
inline constexpr const char* kNotificationReward = "NotificationReward";
inline constexpr const char* kNotificationStatusVillage = "NotificationStatusVillage";

/// Values of the mixer's "soundVolume", in dB.
inline constexpr float kSoundOnDb = 1.0f;
inline constexpr float kSoundOffDb = -80.0f;

}  // namespace pv::audiokeys

// The riddle schedule: which of the twelve riddles is played at which level number, and the
// analytics events that go with it. The level-start popup asks it whether a riddle is due, the
// riddle scene keeps the variant it names, and the result windows report its events.
//
// Riddles are numbered 1..12. The preference integer "success" counts riddles passed, so it is also
// the 0-based index of the next riddle. Pure data and lookups; callable from anywhere.
#pragma once
#include <optional>
#include <string>

namespace pv::riddles {

/// How many riddles there are.
inline constexpr int kRiddleCount = 12;
/// The preference integer that counts the riddles passed (default 0).
inline constexpr const char* kRiddlesPassedKey = "success";
/// The scene that holds every riddle variant.
inline constexpr const char* kRiddleScene = "riddle";

/// The level number ("OpenLevel") at which riddle `riddle` (1..12) is played; 0 outside 1..12.
int levelOfRiddle(int riddle);
/// The riddle (1..12) played at level number `level`, if any. Level 0 gives nothing: riddle 1's
/// pass event is keyed on "OpenLevel" 0, see `passEventForLevel`.
std::optional<int> riddleAtLevel(int level);
/// The riddle due next after `success` riddles passed (success + 1), or nothing from 12 on or below 0.
std::optional<int> nextRiddle(int success);

/// "riddle1" … "riddle12": reported when a riddle is started from the level-start popup.
std::string startEvent(int riddle);
/// The pass event for the "OpenLevel" value read when the win window opens: 0 gives "riddle1_pass",
/// the level numbers of riddles 2..12 give theirs; any other value gives nothing.
std::optional<std::string> passEventForLevel(int openLevel);
/// The fail event for the "OpenLevel" value read when the game-over window opens: the level numbers
/// of riddles 1..12 (1, 3, 8, …) give theirs; any other value gives nothing.
std::optional<std::string> failEventForLevel(int openLevel);
/// The level number named by the first "playing level" event of `next` for the "success" value it
/// stores: 2..12 give the level numbers of riddles 2..12, any other value gives 1.
int nextLevelForSuccess(int storedSuccess);

}  // namespace pv::riddles

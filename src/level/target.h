// The pet counter of a level: how many pets are to be rescued and how many have been so far.
//
// Plain records owned by the level's `TargetManager` (target_manager.h); main thread only.
#pragma once

namespace pv {

/// The target of a level, as the MODE line of its file gives it. Only RescuePets levels can be
/// played. A MODE line may hold any number; values outside the three are kept as they are.
enum class TargetType : int { Top = 0, Round = 1, RescuePets = 2 };

/// "Top", "Round", "RescuePets", or "?" for any other value.
const char* targetTypeName(TargetType t);

/// The interface of a target counter.
class TargetCheck {
 public:
  virtual ~TargetCheck() = default;
  virtual bool checkTargetComplete() const = 0;
};

/// Counts rescued pets against the number to rescue.
class Target : public TargetCheck {
 public:
  int target_count = 0;        // pets rescued so far
  int total_target_count = 0;  // pets to rescue

  /// Adds `inc` to the rescued count; no upper bound (saturates instead of overflowing).
  virtual void addTargetCount(int inc);
  /// True once the rescued count has reached the total (at once for a total of 0).
  bool checkTargetComplete() const override;
};

/// The counter of RescuePets levels. Same rule as `Target`.
class PetTarget : public Target {
 public:
  bool checkTargetComplete() const override;
};

}  // namespace pv

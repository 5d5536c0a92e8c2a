// The target of the level being played: its type and, for RescuePets levels, the pet counter.
//
// `LevelRecord` (level_record.h) owns the one manager at a time and replaces it at every MODE line it
// reads, so the count restarts at 0 whenever a level is entered. Main thread only.
#pragma once
#include <memory>

#include "level/target.h"

namespace pv {

class TargetManager {
 public:
  /// Stores the type and creates the counter: a `PetTarget` for RescuePets, none otherwise. For Top
  /// and Round it logs the error "Please add some cubs to the level!" (such levels cannot be played).
  explicit TargetManager(TargetType type);

  TargetType getTarget() const { return targetType; }
  /// The counter's values; 0 without a counter.
  int getTargetCount() const;
  int getTotalTargetCount() const;
  /// Without a counter these change nothing.
  void addTargetCount(int inc);
  void setTotalTargetCount(int n);
  /// The counter's test. Without a counter the target can never be completed.
  bool checkTargetComplete() const;

  std::unique_ptr<Target> target;  // the counter, or none for every type but RescuePets
  TargetType targetType;
};

}  // namespace pv

/*
 * Forwards counter calls to an optional Target, which the constructor creates for RescuePets and
 * leaves null otherwise.
 */
#include "level/target_manager.h"

#include "engine/core/log.h"

namespace pv {

TargetManager::TargetManager(TargetType type) : targetType(type) {
  if (type == TargetType::RescuePets) {
    target = std::make_unique<PetTarget>();
  } else if (type == TargetType::Top || type == TargetType::Round) {
    log::error("Please add some cubs to the level!");
  }
}

int TargetManager::getTargetCount() const { return target ? target->target_count : 0; }
int TargetManager::getTotalTargetCount() const { return target ? target->total_target_count : 0; }

void TargetManager::addTargetCount(int inc) {
  if (target) target->addTargetCount(inc);
}

void TargetManager::setTotalTargetCount(int n) {
  if (target) target->total_target_count = n;
}

// The null test comes first, so a manager without a counter answers false although both its counts
// read 0, where a real counter with a total of 0 answers true.
bool TargetManager::checkTargetComplete() const { return target && target->checkTargetComplete(); }

}  // namespace pv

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

int TargetManager::GetTargetCount() const { return target ? target->target_count : 0; }
int TargetManager::GetTotalTargetCount() const { return target ? target->total_target_count : 0; }

void TargetManager::AddTargetCount(int inc) {
  if (target) target->AddTargetCount(inc);
}

void TargetManager::SetTotalTargetCount(int n) {
  if (target) target->total_target_count = n;
}

bool TargetManager::CheckTargetComplete() const { return target && target->CheckTargetComplete(); }

}  // namespace pv

/*
 * Names target types and keeps the rescued count of a level, testing it against the total.
 */
#include "level/target.h"

#include <limits>

namespace pv {

const char* targetTypeName(TargetType t) {
  switch (t) {
    case TargetType::Top: return "Top";
    case TargetType::Round: return "Round";
    case TargetType::RescuePets: return "RescuePets";
  }
  return "?";
}

void Target::addTargetCount(int inc) {
  // The sum is made in long long, since int overflow is undefined; 2147483647 plus 1 then clamps
  // back to 2147483647.
  long long n = static_cast<long long>(target_count) + inc;
  if (n > std::numeric_limits<int>::max()) n = std::numeric_limits<int>::max();
  if (n < std::numeric_limits<int>::min()) n = std::numeric_limits<int>::min();
  target_count = static_cast<int>(n);
}

bool Target::checkTargetComplete() const { return target_count >= total_target_count; }

bool PetTarget::checkTargetComplete() const { return target_count >= total_target_count; }

}  // namespace pv

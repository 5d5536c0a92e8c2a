// RiddlePlan: on a variant's root, the designer's record of how the variant plays: the pull order
// that wins ("solution") and one that loses ("wrong"), each a list of pin names with the seconds to
// wait before the pull. The autoplay bot and the variant tests read it; the game itself never does.
#pragma once
#include <string>
#include <vector>

#include "engine/object/component.h"

namespace pv::riddles {

struct PullStep {
  std::string pin;     // the pin object's name within the variant
  float delay = 0.f;   // seconds of game time to wait before this pull
};

class RiddlePlan : public Component {
 public:
  std::vector<PullStep> solution;
  std::vector<PullStep> wrong;
};

}  // namespace pv::riddles

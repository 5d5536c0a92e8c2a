// LavaManager: on the parent object of a variant's lava pieces. When the scene starts it collects
// its object's direct children (in child order) into `lavaPieces`, and it listens to both
// end notifications of the scene's RiddleJudge: each one starts a pass that removes the pieces one
// by one, `destroyLavaDelay` seconds apart. A second notification starts a second pass; pieces
// already gone are skipped.
#pragma once
#include <vector>

#include "engine/object/component.h"
#include "riddles/riddle_judge.h"

namespace pv::riddles {

class LavaManager : public Component {
 public:
  std::vector<ObjectHandle> lavaPieces;
  float destroyLavaDelay = 0.01f;  // seconds of game time
  Ref<RiddleJudge> gameManager;

  void startDestroyLavas();

 protected:
  void onStart() override;
  void onDisable() override;

 private:
  RiddleJudge::Listener listener_;
};

}  // namespace pv::riddles

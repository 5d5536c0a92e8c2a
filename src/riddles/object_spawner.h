// ObjectSpawner: fills a variant's treasure box when the scene starts. Each of `amountObjects`
// pieces gets x drawn uniformly between the local x of the left and right bound markers and y
// between the local y of the top and bottom markers (both ends included), a template drawn
// uniformly from `prefabs`, no rotation, and `parentCollectObjects` as its parent with
// local position (x, y). Draws come from the run's random source, so a seed repeats a layout.
//
// Missing markers count as position 0; no templates or no parent spawn nothing (logged).
#pragma once
#include <vector>

#include "engine/object/component.h"
#include "engine/scene/object_template.h"

namespace pv::riddles {

class ObjectSpawner : public Component {
 public:
  ObjectHandle spawnLeftBoundPosition, spawnRightBoundPosition;
  ObjectHandle spawnTopBoundPosition, spawnBottomBoundPosition;
  ObjectHandle parentCollectObjects;
  std::vector<ObjectTemplate> prefabs;
  int amountObjects = 0;

  /// The pieces made by the last spawn, in creation order.
  const std::vector<ObjectHandle>& spawned() const { return spawned_; }

 protected:
  void onStart() override;

 private:
  std::vector<ObjectHandle> spawned_;
};

}  // namespace pv::riddles

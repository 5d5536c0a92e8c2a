/*
 * Leaves one riddle variant in the scene by letting each variant compare its own number with the
 * clamped count of passed riddles.
 */
#include "riddles/riddle_variant_level.h"

#include <algorithm>

#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "engine/store/pref_store.h"
#include "level/riddle_schedule.h"

namespace pv::riddles {

int RiddleVariantLevel::keptRiddleNumber(int success) { return std::clamp(success, 0, kRiddleCount - 1); }

void RiddleVariantLevel::onWake() {
  const int success = scene().engine().prefs().getInt(kRiddlesPassedKey, 0);
  const int kept = keptRiddleNumber(success);
  if (kept != riddleNumber) {
    scene().destroyImmediate(&object());
    return;
  }
  // Only the kept variant gets this far, so an out-of-range value is not logged again by each
  // removed one.
  if (kept != success) log::warn("riddle: \"{}\" is {}, outside 0..{}; riddle {} is shown", kRiddlesPassedKey, success,
                                 kRiddleCount - 1, kept + 1);
}

}  // namespace pv::riddles

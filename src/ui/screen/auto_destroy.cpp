/*
 * Hands the object and its delay to the scene on enabling; no countdown runs here.
 */
#include "ui/screen/auto_destroy.h"

#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"

namespace pv {

void AutoDestroy::onEnable() { scene().destroy(&object(), sec); }

void AutoDestroy::hide() { object().setActive(false); }

}  // namespace pv

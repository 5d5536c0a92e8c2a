// The painters of the five backdrops (internal to the art folder); each fills the whole target.
#pragma once
#include "engine/render/painter.h"

namespace pv::art::backdrop {

void meadow(Painter& p, float w, float h);
void beach(Painter& p, float w, float h);
void forest(Painter& p, float w, float h);
void snow(Painter& p, float w, float h);
void nightTown(Painter& p, float w, float h);

}  // namespace pv::art::backdrop

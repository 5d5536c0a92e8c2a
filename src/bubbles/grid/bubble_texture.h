// The picture of a bubble kind.
//
// The kind's painted sprite from the bubble art (shared by every bubble of that kind). The texture's
// sample at (0.6, 0.6) is the bubble's own colour: the aim dots take their colour from it. Main
// thread only.
#pragma once
#include "engine/render/texture.h"
#include "level/item_kind.h"

namespace pv {

/// The shared texture of `kind`; valid for the whole run.
const Texture& bubbleTextureFor(const ItemKind& kind);


}  // namespace pv

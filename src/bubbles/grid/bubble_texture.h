// The picture of a bubble kind.
//
// For now every kind is drawn as a plain glossy circle of its colour (stone grey for Unbreakable,
// pearl white for kinds whose colour is drawn at build time), painted once per colour and shared by
// every bubble of that colour. The bubble art replaces the body of this one function; callers keep
// calling it. The texture's sample at (0.6, 0.6) is the bubble's own colour: the aim dots take their
// colour from it. Main thread only.
#pragma once
#include "bubbles/item_kind.h"
#include "engine/render/texture.h"

namespace pv {

/// The shared texture of `kind`; valid for the whole run.
const Texture& bubbleTextureFor(const ItemKind& kind);

/// The display colour of a bubble colour (the game's six bubble colours, grey stone, pearl).
Color bubbleDisplayColor(ItemColor c);

}  // namespace pv

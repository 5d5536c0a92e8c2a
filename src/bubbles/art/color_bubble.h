// The six ordinary colour bubbles, each with its white symbol.
#pragma once
#include "bubbles/item_kind.h"
#include "engine/render/image.h"

namespace pv::art {

/// A kBubblePx bubble of a plain colour with its symbol; any other colour gives a grey bubble
/// without a symbol.
Image paintColorBubble(ItemColor c);

}  // namespace pv::art

// The six ordinary colour bubbles, each with its white symbol.
#pragma once
#include "engine/render/image.h"
#include "level/item_kind.h"

namespace pv::art {

/// A kBubblePx bubble of a plain colour with its symbol; any other colour gives a grey bubble
/// without a symbol.
Image paintColorBubble(ItemColor c);

}  // namespace pv::art

#include "bubbles/grid/bubble_texture.h"

#include <string>

#include "art/bubble_art.h"

namespace pv {

const Texture& bubbleTextureFor(const ItemKind& kind) {
  // The kind's own picture (pets, specials); plain bubbles by colour, since a bubble built with the
  // random colour is given the kind of the colour it drew.
  if (!kind.sprite.empty() && kind.sprite != "None") return BubbleArt::sprite(kind.sprite);
  switch (kind.color) {
    case ItemColor::BLUE: return BubbleArt::sprite("bubble_blue");
    case ItemColor::GREEN: return BubbleArt::sprite("bubble_green");
    case ItemColor::RED: return BubbleArt::sprite("bubble_red");
    case ItemColor::VIOLET: return BubbleArt::sprite("bubble_violet");
    case ItemColor::YELLOW: return BubbleArt::sprite("bubble_yellow");
    case ItemColor::ORANGE: return BubbleArt::sprite("bubble_orange");
    case ItemColor::Unbreakable: return BubbleArt::sprite("bubble_stone");
    default: return BubbleArt::sprite("bubble_random");
  }
}

}  // namespace pv

#include "art/color_bubble.h"

#include "art/art_kit.h"
#include "art/bubble_symbol.h"

namespace pv::art {

Image paintColorBubble(ItemColor c) {
  Image img = blankBubbleImage();
  Painter p(img);
  Color base = paletteColor(c);
  bubbleShadow(p, kBubbleCentre, kBubbleRadius);
  bubbleBody(p, kBubbleCentre, kBubbleRadius, base);
  if (auto sym = symbolFor(c)) {
    // Yellow is light enough that a white symbol needs a deeper shadow to stand out.
    float shadowAlpha = c == ItemColor::YELLOW ? 0.75f : 0.5f;
    paintSymbol(p, *sym, kSymbolCentre, kSymbolHalfSize, Color::white(), darken(base, 0.45f).withAlpha(shadowAlpha),
                lighten(base, 0.35f));
  }
  bubbleGloss(p, kBubbleCentre, kBubbleRadius);
  return img;
}

}  // namespace pv::art

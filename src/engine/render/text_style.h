// How a piece of text looks: font, size, colours, outline, alignment and wrapping.
#pragma once
#include <memory>

#include "engine/core/color.h"

namespace pv {

class Font;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
  std::shared_ptr<Font> font;  // nullptr: the text cache's default font (DejaVu Sans)
  float size = 32.f;           // em size in output pixels; rounded to whole pixels
  Color color = Color::white();
  float outlineWidth = 0.f;    // pixels around every glyph; 0 for none
  Color outlineColor = Color::black();
  HAlign align = HAlign::Left; // lines within the block, and the block within a box
  float wrapWidth = 0.f;       // pixels; 0 breaks lines only at '\n'
  float lineSpacing = 1.f;     // multiple of the font's line skip
};

}  // namespace pv

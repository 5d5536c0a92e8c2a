// Line breaking and block size for a text, shared by measuring and rendering so both agree.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace pv {

class Font;

struct TextLine {
  std::string text;
  int width = 0;  // pixels, without the outline
};

struct TextLayout {
  std::vector<TextLine> lines;
  int width = 0, height = 0;  // the whole block including the outline on every side
  int textWidth = 0;          // widest line
  int lineStep = 0;           // baseline to baseline
  int outline = 0;
};

/// Breaks `text` at '\n' and, when `wrapWidth` > 0, between words so that each line (with its
/// outline) fits the width; a word wider than the width is broken between characters. Spaces at a
/// break are dropped. Empty text gives no lines and a 0×0 block.
TextLayout layoutText(Font& font, std::string_view text, int px, int outline, float wrapWidth, float lineSpacing);

}  // namespace pv

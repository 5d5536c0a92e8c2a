#include "engine/ui/ui_text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/font.h"

namespace pv {

std::shared_ptr<Font> uiFont(bool bold) {
  // Loaded once: a missing font is reported once by Font, not on every frame.
  static std::shared_ptr<Font> regular = Font::dejaVuSans();
  static std::shared_ptr<Font> heavy = Font::dejaVuSansBold();
  return bold ? heavy : regular;
}

TextStyle UIText::styleFor(float canvasScale) const {
  TextStyle st;
  st.font = font ? font : uiFont(bold);
  float px = std::isfinite(fontSize) ? fontSize * canvasScale : 0.f;
  st.size = std::clamp(std::round(px), 1.f, 1024.f);
  // Alpha is applied when drawing (with group alpha and state tints); the colour is baked so that an
  // outline of another colour keeps its own.
  st.color = color.withAlpha(1.f);
  st.outlineWidth = outlineWidth > 0 ? std::max(1.f, std::round(outlineWidth * canvasScale)) : 0.f;
  st.outlineColor = outlineColor;
  st.align = align;
  st.lineSpacing = std::isfinite(lineSpacing) && lineSpacing > 0 ? lineSpacing : 1.f;
  return st;
}

}  // namespace pv

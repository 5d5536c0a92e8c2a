// UIText: a UTF-8 text inside its UIRect.
//
// Sizes are reference pixels and scale with the canvas; the text is rendered at its size in output
// pixels (DejaVu Sans, or DejaVu Sans Bold with `bold`), so it stays crisp at 540×960 as at
// 1080×1920. `wrap` breaks lines to the rect's width; `shrinkToFit` lowers the size (down to
// `minFontSize`) until the text fits the rect, which is how every label fits its box at every window
// size. Texts do not catch presses unless `raycastTarget` is set.
#pragma once
#include <memory>
#include <string>

#include "engine/render/renderer.h"
#include "engine/render/text_style.h"
#include "engine/ui/ui_graphic.h"

namespace pv {

class Font;

class UIText : public UIGraphic {
 public:
  UIText() { raycastTarget = false; }

  std::string text;
  float fontSize = 40.f;  // reference pixels
  bool bold = false;
  std::shared_ptr<Font> font;  // overrides the DejaVu face chosen by `bold`
  HAlign align = HAlign::Center;
  VAlign valign = VAlign::Middle;
  Color outlineColor = Color::black();
  float outlineWidth = 0.f;  // reference pixels; 0 for none
  bool wrap = false;
  bool shrinkToFit = false;
  float minFontSize = 12.f;  // reference pixels
  float lineSpacing = 1.f;

  /// The style this text is drawn with at `canvasScale` output pixels per reference pixel (the font
  /// is resolved, sizes are whole output pixels).
  TextStyle styleFor(float canvasScale) const;
  /// Where the text was last drawn (output pixels), empty before the first draw. For tests and carets.
  Rect lastDrawnRect() const { return drawn_; }
  void setLastDrawnRect(const Rect& r) const { drawn_ = r; }

 private:
  mutable Rect drawn_{};
};

/// DejaVu Sans or DejaVu Sans Bold, loaded once per process; nullptr if the fonts are missing (the
/// text cache then falls back to its own default font).
std::shared_ptr<Font> uiFont(bool bold);

}  // namespace pv

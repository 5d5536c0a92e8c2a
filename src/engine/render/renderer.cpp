/*
 * Places text by fetching it as a ready-made texture from a cache and handing that to the
 * backend's drawTexture. The cache is created on first use unless one was shared in beforehand.
 */
#include "engine/render/renderer.h"

#include <cmath>

#include "engine/render/text_cache.h"

namespace pv {

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

TextCache& Renderer::textCache() {
  if (!text_) text_ = std::make_shared<TextCache>();
  return *text_;
}

void Renderer::setTextCache(std::shared_ptr<TextCache> cache) { text_ = std::move(cache); }

Rect Renderer::drawText(std::string_view text, const TextStyle& style, const Rect& box, const TextPlacement& place) {
  ++stats_.texts;
  if (text.empty()) return {box.x, box.y, 0.f, 0.f};
  TextCache& cache = textCache();
  TextStyle st = style;
  if (place.wrap) st.wrapWidth = std::max(1.f, box.w);
  // Wrapping must be settled first, since the fitted size depends on the wrap width in st.
  if (place.shrinkToFit) st.size = cache.fitSize(text, st, {box.w, box.h}, place.minSize);
  Texture tex = cache.get(text, st);
  if (!tex) return {box.x, box.y, 0.f, 0.f};
  float w = float(tex.width()), h = float(tex.height());
  float x = box.x, y = box.y;
  // Oversized text overhangs both sides equally: 120 in a box of 100 starts 10 pixels to the left.
  if (st.align == HAlign::Center) x += (box.w - w) * 0.5f;
  else if (st.align == HAlign::Right) x += box.w - w;
  if (place.valign == VAlign::Middle) y += (box.h - h) * 0.5f;
  else if (place.valign == VAlign::Bottom) y += box.h - h;
  Rect dst{std::round(x), std::round(y), w, h};
  DrawParams p;
  p.tint = place.tint;
  drawTexture(tex, dst, p);
  return dst;
}

}  // namespace pv

/*
 * Turns strings into textures and reuses them. A request picks a font, rounds the style into a
 * key, and then either moves the matching entry to the front of the list or lays the text out,
 * draws it line by line into an image and stores the result. The list holds the recency order and
 * the hash index points into it, so the two change together, along with the byte total. Measuring
 * and size fitting run the same layout without drawing, and fitted sizes have a map of their own.
 */
#include "engine/render/text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/log.h"
#include "engine/render/font.h"
#include "engine/render/pixel_ops.h"

namespace pv {
namespace {

// When this many fit results are held, fitSize empties the whole map before adding another, which
// bounds memory without tracking use.
constexpr size_t kMaxFits = 1024;

// Red goes in the lowest byte and alpha in the highest, and unpack must mirror this: r=1, g=2,
// b=0, a=255 gives 0xFF000201.
uint32_t pack(Color c) {
  Rgba8 p = Rgba8::from(c);
  return uint32_t(p.r) | uint32_t(p.g) << 8 | uint32_t(p.b) << 16 | uint32_t(p.a) << 24;
}

Color unpack(uint32_t v) { return Color::rgba8(uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)); }

// NaN and infinity are replaced before rounding because lround has no defined result for them;
// they end up as size 1.
int pixelSize(float size) { return std::clamp(int(std::lround(std::isfinite(size) ? size : 0.f)), 1, Font::kMaxPixelSize); }

// Renders one line with SDL_ttf and composites it onto the block.
void drawLine(Image& block, TTF_Font* face, const std::string& text, Color color, int x, int y) {
  if (!face || text.empty()) return;
  // Glyphs are rendered opaque and the colour's own alpha is applied once, in compositeOver.
  SDL_Color fg{color.r8(), color.g8(), color.b8(), 255};
  SDL_Surface* s = TTF_RenderUTF8_Blended(face, text.c_str(), fg);
  if (!s) return;
  // RGBA32 means bytes in R, G, B, A order on either endianness. The pitch is passed along below
  // because SDL may pad rows.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  if (!rgba) return;
  Image line = Image::fromPixels(rgba->w, rgba->h, static_cast<const uint8_t*>(rgba->pixels), size_t(rgba->pitch));
  SDL_FreeSurface(rgba);
  compositeOver(block, line, x, y, color.a);
}

}  // namespace

size_t TextCache::KeyHash::operator()(const Key& k) const {
  size_t h = std::hash<std::string>()(k.text);
  auto mix = [&h](uint64_t v) { h ^= std::hash<uint64_t>()(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
  mix(k.font);
  // Going through uint32_t keeps a negative int from sign-extending over the other half of the
  // 64-bit value.
  mix(uint64_t(uint32_t(k.px)) | uint64_t(uint32_t(k.outline)) << 32);
  mix(uint64_t(uint32_t(k.wrap)) | uint64_t(uint32_t(k.align)) << 32);
  mix(uint64_t(uint32_t(k.spacing)));
  mix(uint64_t(k.color) | uint64_t(k.outlineColor) << 32);
  return h;
}

size_t TextCache::FitKeyHash::operator()(const FitKey& k) const {
  size_t h = KeyHash()(k.key);
  return h ^ (std::hash<uint64_t>()(uint64_t(uint32_t(k.boxW)) | uint64_t(uint32_t(k.boxH)) << 32) + 0x9e3779b97f4a7c15ull +
              (h << 6) + (h >> 2) + size_t(k.minPx));
}

TextCache::TextCache(std::shared_ptr<Font> defaultFont, Limits limits)
    : default_(std::move(defaultFont)), limits_(limits) {
  // A limit of zero becomes one, in line with evictToLimits, which keeps the newest entry.
  limits_.maxEntries = std::max<size_t>(1, limits_.maxEntries);
}

void TextCache::setDefaultFont(std::shared_ptr<Font> font) {
  default_ = std::move(font);
  // Passing nullptr re-arms the lazy load in defaultFont. Cached textures can stay, since their
  // keys carry the font id.
  defaultTried_ = default_ != nullptr;
}

std::shared_ptr<Font> TextCache::defaultFont() {
  if (!default_ && !defaultTried_) {
    // Set before the attempt, so a failed load is not repeated on every request.
    defaultTried_ = true;
    default_ = Font::dejaVuSans();  // logs the reason when it fails
  }
  return default_;
}

// The pointer is borrowed from the style or from default_, so it must not outlive the call that
// asked for it.
Font* TextCache::fontFor(const TextStyle& style) {
  if (style.font) return style.font.get();
  return defaultFont().get();
}

// Rounds the style so that requests with the same pixels share an entry: size 31.6 becomes 32 and
// line spacing 1.25 becomes 1250. Rendering reads these rounded values, not the style.
TextCache::Key TextCache::keyFor(std::string_view text, const TextStyle& s, Font& font) const {
  Key k;
  k.text.assign(text);
  k.font = font.id();
  k.px = pixelSize(s.size);
  k.outline = std::clamp(int(std::lround(std::isfinite(s.outlineWidth) ? s.outlineWidth : 0.f)), 0, k.px);
  // Zero means no wrapping, so a width such as 0.4 is raised to 1 instead of being floored to 0.
  k.wrap = s.wrapWidth > 0.f && std::isfinite(s.wrapWidth) ? std::max(1, int(std::floor(std::min(s.wrapWidth, 1e6f)))) : 0;
  k.align = int(s.align);
  k.spacing = int(std::lround(std::clamp(std::isfinite(s.lineSpacing) ? s.lineSpacing : 1.f, 0.f, 100.f) * 1000.f));
  k.color = pack(s.color);
  // Without an outline its colour is dropped, so styles that differ only there share an entry.
  k.outlineColor = k.outline > 0 ? pack(s.outlineColor) : 0;
  return k;
}

TextLayout TextCache::layout(std::string_view text, const TextStyle& style) {
  Font* font = fontFor(style);
  if (!font || text.empty()) return {};
  // Only the numeric fields are needed here, so the text is not copied. Using the rounded values
  // keeps measured sizes equal to rendered ones.
  Key k = keyFor({}, style, *font);
  return layoutText(*font, text, k.px, k.outline, float(k.wrap), float(k.spacing) / 1000.f);
}

Vec2 TextCache::measure(std::string_view text, const TextStyle& style) {
  TextLayout lay = layout(text, style);
  return {float(lay.width), float(lay.height)};
}

Texture TextCache::get(std::string_view text, const TextStyle& style) {
  Font* font = fontFor(style);
  if (!font || text.empty()) return {};
  Key key = keyFor(text, style, *font);
  if (auto it = index_.find(key); it != index_.end()) {
    ++stats_.hits;
    // splice relinks the node without invalidating iterators, so index_ needs no update.
    entries_.splice(entries_.begin(), entries_, it->second);
    return it->second->texture;
  }
  ++stats_.misses;
  TextLayout lay = layoutText(*font, text, key.px, key.outline, float(key.wrap), float(key.spacing) / 1000.f);
  Texture tex(render(lay, *font, key), "text");
  if (!tex) return {};
  entries_.push_front({key, tex});
  index_.emplace(std::move(key), entries_.begin());
  bytes_ += tex.image().byteSize();
  evictToLimits();
  return tex;
}

Image TextCache::render(const TextLayout& lay, Font& font, const Key& key) {
  if (lay.width <= 0 || lay.height <= 0) return {};
  Image block(lay.width, lay.height);
  Color color = unpack(key.color), outlineColor = unpack(key.outlineColor);
  for (size_t i = 0; i < lay.lines.size(); ++i) {
    const TextLine& line = lay.lines[i];
    int slack = lay.textWidth - line.width;
    int x = key.align == int(HAlign::Center) ? slack / 2 : key.align == int(HAlign::Right) ? slack : 0;
    int y = int(i) * lay.lineStep;
    // The outline goes down first and the fill on top, shifted by the outline width because
    // outlined glyphs extend that far to the left and above.
    if (key.outline > 0) drawLine(block, font.face(key.px, key.outline), line.text, outlineColor, x, y);
    drawLine(block, font.face(key.px), line.text, color, x + key.outline, y + key.outline);
  }
  return block;
}

void TextCache::evictToLimits() {
  // The newest entry always stays, even if it alone is over the byte limit.
  while (entries_.size() > 1 && (entries_.size() > limits_.maxEntries || bytes_ > limits_.maxBytes)) {
    Entry& last = entries_.back();
    bytes_ -= last.texture.image().byteSize();
    // `last` lives in the list node, so its key must be used before pop_back frees it.
    index_.erase(last.key);
    entries_.pop_back();
    ++stats_.evictions;
  }
}

float TextCache::fitSize(std::string_view text, const TextStyle& style, Vec2 box, float minSize) {
  Font* font = fontFor(style);
  if (!font || text.empty()) return style.size;
  // The floor never exceeds the style's size, so a larger minSize simply yields the style's size.
  int hi = pixelSize(style.size), lo = std::min(hi, pixelSize(minSize));
  auto boxPx = [](float v) { return std::isfinite(v) ? int(std::lround(std::clamp(v, 0.f, 1e6f))) : 0; };
  FitKey fk{keyFor(text, style, *font), boxPx(box.x), boxPx(box.y), lo};
  fk.key.color = fk.key.outlineColor = 0;
  if (auto it = fits_.find(fk); it != fits_.end()) return it->second;
  const Key& key = fk.key;

  auto fits = [&](int px) {
    TextLayout lay = layoutText(*font, text, px, std::min(key.outline, px), float(key.wrap), float(key.spacing) / 1000.f);
    return lay.width <= fk.boxW && lay.height <= fk.boxH;
  };
  // Binary search that assumes larger sizes take more room. With lo 8, hi 32 and 21 the largest
  // that fits, it tries 20, 26, 23, 21, 22 and returns 21. The floor is not tested, so it is
  // returned even when the text overflows the box at that size.
  int best = lo;
  if (fits(hi)) {
    best = hi;
  } else {
    // Invariant: `best` fits (or is the floor), `hi` does not.
    while (hi - best > 1) {
      int mid = (best + hi) / 2;
      if (fits(mid)) best = mid;
      else hi = mid;
    }
  }
  if (fits_.size() >= kMaxFits) fits_.clear();
  fits_.emplace(std::move(fk), float(best));
  return float(best);
}

// Statistics, limits and the default font are kept.
void TextCache::clear() {
  entries_.clear();
  index_.clear();
  fits_.clear();
  bytes_ = 0;
}

}  // namespace pv

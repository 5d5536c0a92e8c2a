// Rendered text: strings become textures, kept in a least-recently-used cache.
//
// Text is rendered with SDL_ttf's blended (anti-aliased, alpha) mode at its final pixel size, so it
// should be drawn unscaled at whole-pixel positions to stay crisp. Entries are keyed by everything
// that changes the pixels (text, font, size, colours, outline, wrap width, alignment, line spacing);
// the cache holds at most `maxEntries` textures and `maxBytes` of pixels. A returned Texture stays
// valid after its entry is evicted. Main thread only.
#pragma once
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/vec2.h"
#include "engine/render/text_layout.h"
#include "engine/render/text_style.h"
#include "engine/render/texture.h"

namespace pv {

struct TextCacheLimits {
  size_t maxEntries = 256;
  size_t maxBytes = size_t(32) << 20;
};

class TextCache {
 public:
  using Limits = TextCacheLimits;
  struct Stats {
    uint64_t hits = 0, misses = 0, evictions = 0;
  };

  /// `defaultFont` is used for styles without a font; nullptr loads DejaVu Sans at first need.
  explicit TextCache(std::shared_ptr<Font> defaultFont = nullptr, Limits limits = {});

  void setDefaultFont(std::shared_ptr<Font> font);
  /// nullptr if no font could be loaded (the reason is logged once).
  std::shared_ptr<Font> defaultFont();

  /// Texture of the text; empty for empty text or when no font is available.
  Texture get(std::string_view text, const TextStyle& style);
  /// Size in pixels of the texture `get` would return, without rendering it.
  Vec2 measure(std::string_view text, const TextStyle& style);
  /// Line breaks and sizes for the text in this style.
  TextLayout layout(std::string_view text, const TextStyle& style);
  /// Largest whole-pixel size, at most `style.size` and at least `minSize`, at which the text fits
  /// `box` (pixels). Wrapping follows `style.wrapWidth`. Results are remembered.
  float fitSize(std::string_view text, const TextStyle& style, Vec2 box, float minSize = 8.f);

  size_t size() const { return entries_.size(); }
  size_t bytes() const { return bytes_; }
  const Limits& limits() const { return limits_; }
  const Stats& stats() const { return stats_; }
  void clear();

 private:
  struct Key {
    std::string text;
    uint64_t font = 0;
    int px = 0, outline = 0, wrap = 0, align = 0, spacing = 0;
    uint32_t color = 0, outlineColor = 0;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };
  struct FitKey {
    Key key;  // colours zeroed: they do not change the size
    int boxW = 0, boxH = 0, minPx = 0;
    bool operator==(const FitKey&) const = default;
  };
  struct FitKeyHash {
    size_t operator()(const FitKey& k) const;
  };
  struct Entry {
    Key key;
    Texture texture;
  };

  Font* fontFor(const TextStyle& style);
  Key keyFor(std::string_view text, const TextStyle& style, Font& font) const;
  Image render(const TextLayout& lay, Font& font, const Key& key);
  void evictToLimits();

  std::shared_ptr<Font> default_;
  bool defaultTried_ = false;
  Limits limits_;
  Stats stats_;
  std::list<Entry> entries_;  // most recently used first
  std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;
  size_t bytes_ = 0;
  std::unordered_map<FitKey, float, FitKeyHash> fits_;
};

}  // namespace pv

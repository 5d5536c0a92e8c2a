// CPU image: 8-bit RGBA pixels with straight (not premultiplied) alpha, rows top to bottom.
//
// Every sprite keeps its pixels here even after a renderer has uploaded them, because gameplay reads
// them back (the aim line takes its colour from a bubble texture). Images are plain values: copying
// one copies its pixels; share them through `Texture` instead.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/color.h"

namespace pv {

struct Rgba8 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  constexpr bool operator==(const Rgba8&) const = default;
  static constexpr Rgba8 from(Color c) { return {c.r8(), c.g8(), c.b8(), c.a8()}; }
  constexpr Color color() const { return Color::rgba8(r, g, b, a); }
};
static_assert(sizeof(Rgba8) == 4);

class Image {
 public:
  /// Largest width or height accepted; bigger requests give an empty image (and a logged error).
  static constexpr int kMaxSide = 16384;

  Image() = default;
  /// A w×h image filled with `fill` (transparent black by default).
  Image(int w, int h, Color fill = Color::clear());

  /// Copies `w`×`h` RGBA8 pixels (straight alpha, top row first). `strideBytes` 0 means tightly packed.
  static Image fromPixels(int w, int h, const uint8_t* rgba, size_t strideBytes = 0);

  /// Loads any raster format SDL_image reads (PNG first of all) from a file or from memory. A path
  /// ending in ".svg" is rasterised at its own size. On failure: nullopt, and `error` says why.
  static std::optional<Image> load(const std::string& path, std::string* error = nullptr);
  static std::optional<Image> loadMemory(std::span<const uint8_t> bytes, std::string* error = nullptr);

  /// Rasterises an SVG at a pixel size. `h` 0 keeps the aspect from `w` (and `w` 0 from `h`); both 0
  /// gives the document's own size; both set fits the drawing inside w×h, centred, aspect kept.
  /// Gradients need percentage or userSpaceOnUse coordinates; focal points are ignored.
  static std::optional<Image> loadSvg(const std::string& path, int w, int h = 0, std::string* error = nullptr);
  static std::optional<Image> loadSvgMemory(std::span<const uint8_t> bytes, int w, int h = 0,
                                            std::string* error = nullptr);

  /// Writes a PNG through a temporary file in the same folder, flushed and renamed over `path`, so a
  /// crash never leaves a half-written file. False (and `error`) on failure; the old file stays.
  bool savePng(const std::string& path, std::string* error = nullptr) const;

  int width() const { return w_; }
  int height() const { return h_; }
  bool empty() const { return w_ == 0 || h_ == 0; }
  size_t byteSize() const { return px_.size() * sizeof(Rgba8); }

  Rgba8* pixels() { return px_.data(); }
  const Rgba8* pixels() const { return px_.data(); }
  const uint8_t* bytes() const { return reinterpret_cast<const uint8_t*>(px_.data()); }
  /// Pixel access, (0, 0) is the top-left pixel. Callers keep x, y inside the image.
  Rgba8& at(int x, int y) { return px_[size_t(y) * size_t(w_) + size_t(x)]; }
  const Rgba8& at(int x, int y) const { return px_[size_t(y) * size_t(w_) + size_t(x)]; }
  /// As `at`, but out-of-range coordinates give transparent black.
  Color pixel(int x, int y) const;

  void fill(Color c);

  /// Bilinear lookup at normalised texture coordinates: u to the right, v up from the bottom edge,
  /// both clamped to [0, 1]; (0, 0) is the bottom-left pixel. Interpolates in premultiplied alpha so
  /// transparent neighbours do not darken the colour. An empty image gives transparent black.
  Color sample(float u, float v) const;

  bool operator==(const Image&) const = default;

 private:
  int w_ = 0, h_ = 0;
  std::vector<Rgba8> px_;
};

}  // namespace pv

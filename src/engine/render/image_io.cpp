// Image files: decoding through SDL_image, PNG writing with an atomic replace.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "engine/core/error_out.h"
#include "engine/core/log.h"
#include "engine/render/image.h"

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace pv {
namespace {

// Decodes image files into Image values and writes them back as PNG. Raster input goes from
// readFile through loadMemory to fromSurface, which converts the SDL surface to RGBA and frees it.
// Names ending in .svg, in upper or lower case, branch off to loadSvg, where loadSvgMemory
// rasterises once to learn the document's own size and, if a size was requested, a second time at
// the matching scale. savePng writes a temporary file beside the target and renames it over the
// target once the write has succeeded. Failures come back as an empty optional or false, with text
// in the caller's error string.
bool endsWithSvg(const std::string& path) {
  if (path.size() < 4) return false;
  std::string ext = path.substr(path.size() - 4);
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return ext == ".svg";
}

// Takes ownership of `s`.
std::optional<Image> fromSurface(SDL_Surface* s, std::string* error) {
  if (s == nullptr) return std::nullopt;
  // A surface already in RGBA32 is used as it is, so `rgba` may be the same pointer as `s`; the
  // checks below keep it from being freed twice.
  SDL_Surface* rgba = s->format->format == SDL_PIXELFORMAT_RGBA32 ? s : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  if (rgba == nullptr) {
    setError(error, std::string("cannot convert image: ") + SDL_GetError());
    SDL_FreeSurface(s);
    return std::nullopt;
  }
  if (rgba->w > Image::kMaxSide || rgba->h > Image::kMaxSide) {
    setError(error, "image too large");
    if (rgba != s) SDL_FreeSurface(rgba);
    SDL_FreeSurface(s);
    return std::nullopt;
  }
  SDL_LockSurface(rgba);
  // The pitch is passed along because SDL may pad rows beyond w * 4 bytes.
  Image img = Image::fromPixels(rgba->w, rgba->h, static_cast<const uint8_t*>(rgba->pixels), size_t(rgba->pitch));
  SDL_UnlockSurface(rgba);
  if (rgba != s) SDL_FreeSurface(rgba);
  SDL_FreeSurface(s);
  if (img.empty()) {
    setError(error, "image has no pixels");
    return std::nullopt;
  }
  return img;
}

std::optional<std::vector<uint8_t>> readFile(const std::string& path, std::string* error) {
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  if (rw == nullptr) {
    setError(error, "cannot open '" + path + "': " + SDL_GetError());
    return std::nullopt;
  }
  Sint64 size = SDL_RWsize(rw);
  std::vector<uint8_t> bytes;
  // SDL_RWsize is negative when the size is unknown; that case and a zero size both leave `bytes`
  // empty and end in the error below.
  if (size > 0) {
    bytes.resize(size_t(size));
    size_t got = SDL_RWread(rw, bytes.data(), 1, bytes.size());
    // Drop the tail that a short read did not fill, so callers see just the bytes that arrived.
    bytes.resize(got);
  }
  SDL_RWclose(rw);
  if (bytes.empty()) {
    setError(error, "'" + path + "' is empty");
    return std::nullopt;
  }
  return bytes;
}

// SDL_image 2.6 leaks its parse result when a document has no size, which is what any non-SVG
// input parses to; refuse input with no <svg element before handing it over.
bool looksLikeSvg(std::span<const uint8_t> bytes) {
  std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return text.find("<svg") != std::string_view::npos;
}

// Zero for both sides means the document's own size; zero for one side lets SDL_image derive it
// from the other and keep the aspect. The caller owns the returned surface, which is null on
// failure. IMG_LoadSizedSVG_RW leaves the stream open, hence the explicit close.
SDL_Surface* rasteriseSvg(std::span<const uint8_t> bytes, int w, int h) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  if (rw == nullptr) return nullptr;
  SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
  SDL_RWclose(rw);
  return s;
}

// Copies `src` into a w×h transparent image with its top-left at (x, y).
Image placed(const Image& src, int w, int h, int x, int y) {
  Image out(w, h);
  for (int py = 0; py < src.height(); ++py) {
    int ty = py + y;
    // Source pixels that land outside the output are skipped, so this crops as well as pads, and
    // negative offsets work.
    if (ty < 0 || ty >= h) continue;
    for (int px = 0; px < src.width(); ++px) {
      int tx = px + x;
      if (tx >= 0 && tx < w) out.at(tx, ty) = src.at(px, py);
    }
  }
  return out;
}

// The temporary file sits in the target's own directory, which keeps the final rename within one
// file system. The process id keeps two processes saving the same path from writing into each
// other's file.
std::string tempPathFor(const std::string& path) {
#if defined(__unix__) || defined(__APPLE__)
  return path + ".tmp-" + std::to_string(::getpid());
#else
  return path + ".tmp";
#endif
}

}  // namespace

std::optional<Image> Image::load(const std::string& path, std::string* error) {
  if (endsWithSvg(path)) return loadSvg(path, 0, 0, error);
  auto bytes = readFile(path, error);
  if (!bytes) return std::nullopt;
  // The inner message is collected separately so that the path can be put in front of it.
  std::string why;
  auto img = loadMemory(*bytes, &why);
  if (!img) setError(error, "cannot decode '" + path + "': " + why);
  return img;
}

std::optional<Image> Image::loadMemory(std::span<const uint8_t> bytes, std::string* error) {
  if (bytes.empty()) {
    setError(error, "no image data");
    return std::nullopt;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  // The 1 hands the stream to SDL_image, which closes it on success and on failure, so there is no
  // SDL_RWclose here.
  SDL_Surface* s = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (s == nullptr) {
    setError(error, SDL_GetError());
    return std::nullopt;
  }
  return fromSurface(s, error);
}

std::optional<Image> Image::loadSvg(const std::string& path, int w, int h, std::string* error) {
  auto bytes = readFile(path, error);
  if (!bytes) return std::nullopt;
  std::string why;
  auto img = loadSvgMemory(*bytes, w, h, &why);
  if (!img) setError(error, "cannot rasterise '" + path + "': " + why);
  return img;
}

std::optional<Image> Image::loadSvgMemory(std::span<const uint8_t> bytes, int w, int h, std::string* error) {
  if (bytes.empty()) {
    setError(error, "no SVG data");
    return std::nullopt;
  }
  if (!looksLikeSvg(bytes)) {
    setError(error, "not an SVG document (no <svg> element)");
    return std::nullopt;
  }
  // Zero means "derive this side", and negative requests are treated the same way.
  w = std::clamp(w, 0, kMaxSide);
  h = std::clamp(h, 0, kMaxSide);
  // SDL_image rounds the scaled size up, so float error can add a stray pixel row or column (a
  // request of 30 rows may come back as 31). Work out the exact size from the document's own size
  // and rasterise into that.
  auto natural = fromSurface(rasteriseSvg(bytes, 0, 0), nullptr);
  if (!natural) {
    setError(error, std::string("not a readable SVG document: ") + SDL_GetError());
    return std::nullopt;
  }
  if (w == 0 && h == 0) return natural;
  double nw = natural->width(), nh = natural->height();
  // With both sides given, the smaller ratio makes the drawing fit inside the request. A 200x100
  // document asked for at 100x100 gets min(0.5, 1) = 0.5, so dw x dh is 100x50 and the output
  // stays 100x100.
  double scale = (w > 0 && h > 0) ? std::min(w / nw, h / nh) : (w > 0 ? w / nw : h / nh);
  // At least one pixel per side: a 1000x1 document at width 100 would otherwise round to a height
  // of 0.
  int dw = std::max(1, int(std::lround(nw * scale))), dh = std::max(1, int(std::lround(nh * scale)));
  int ow = w > 0 ? w : dw, oh = h > 0 ? h : dh;
  // Sides given by the caller are already clamped, so it is a side derived from the aspect that
  // can exceed the limit here.
  if (ow > kMaxSide || oh > kMaxSide) {
    setError(error, "requested SVG size too large");
    return std::nullopt;
  }
  // Request along the limiting side so SDL uses the same scale.
  bool byWidth = (w > 0 && h > 0) ? (w / nw <= h / nh) : (w > 0);
  auto drawn = fromSurface(rasteriseSvg(bytes, byWidth ? dw : 0, byWidth ? 0 : dh), error);
  if (!drawn) return std::nullopt;
  if (drawn->width() == ow && drawn->height() == oh) return drawn;
  // Centres the drawing in transparent margins: the 100x50 drawing in a 100x100 output starts at y
  // = 25. When a side was derived, its offset is 0 and a stray extra row or column falls outside
  // and is cut off.
  return placed(*drawn, ow, oh, (ow - dw) / 2, (oh - dh) / 2);
}

bool Image::savePng(const std::string& path, std::string* error) const {
  if (empty()) {
    setError(error, "cannot save an empty image");
    return false;
  }
  // The surface borrows px_ instead of copying it, so this image must stay unchanged until the
  // surface is freed. SDL_FreeSurface leaves borrowed pixels alone.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba8*>(px_.data()), w_, h_, 32, w_ * 4,
                                                      SDL_PIXELFORMAT_RGBA32);
  if (s == nullptr) {
    setError(error, std::string("cannot wrap pixels: ") + SDL_GetError());
    return false;
  }
  namespace fs = std::filesystem;
  std::string tmp = tempPathFor(path);
  int rc = IMG_SavePNG(s, tmp.c_str());
  SDL_FreeSurface(s);
  std::error_code ec;
  if (rc != 0) {
    setError(error, "cannot write '" + path + "': " + SDL_GetError());
    fs::remove(tmp, ec);
    return false;
  }
#if defined(__unix__) || defined(__APPLE__)
  // IMG_SavePNG closes the file without syncing it; sync before the rename so a power cut cannot
  // leave a renamed but empty file.
  int fd = ::open(tmp.c_str(), O_RDONLY);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
#endif
  // The rename replaces an existing file, so the old picture stays in place until the new one is
  // complete.
  fs::rename(tmp, path, ec);
  if (ec) {
    // Read the message before the next call, since remove() overwrites `ec`.
    setError(error, "cannot replace '" + path + "': " + ec.message());
    fs::remove(tmp, ec);
    return false;
  }
  return true;
}

}  // namespace pv

/*
 * Opens font faces over one in-memory copy of the font file and measures text with them. Loading
 * from a path reads the bytes and passes them to fromMemory, which starts SDL_ttf if needed and
 * tests the font by opening it at 16 pixels. Measurements get their handle from face(), a small
 * least-recently-used cache keyed by clamped size and outline.
 */
#include "engine/render/font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <atomic>
#include <fstream>

#include "engine/core/error_out.h"
#include "engine/core/log.h"

namespace pv {
namespace {

constexpr size_t kMaxOpenFaces = 24;
std::atomic<uint64_t> g_nextId{1};

bool ensureTtf(std::string* error) {
  if (TTF_WasInit() > 0) return true;
  if (TTF_Init() != 0) {
    setError(error, std::string("cannot start the font renderer: ") + TTF_GetError());
    return false;
  }
  return true;
}

// Logs the failure as well as returning it, so it is visible even when the caller passes no error
// string.
std::shared_ptr<Font> systemFont(const char* file, std::string* error) {
  std::string path = std::string(Font::kDejaVuDir) + file;
  std::string why;
  auto f = Font::load(path, &why);
  if (!f) {
    setError(error, why + " (the DejaVu fonts come with the fonts-dejavu-core package)");
    log::error("{} (the DejaVu fonts come with the fonts-dejavu-core package)", why);
  }
  return f;
}

}  // namespace

Font::Font(std::vector<uint8_t> bytes, std::string name)
    : bytes_(std::move(bytes)), name_(std::move(name)), id_(g_nextId++) {}

// Runs before the members are destroyed, so bytes_ still exists while the faces that read from it
// are closed.
Font::~Font() {
  for (auto& f : faces_) TTF_CloseFont(f.font);
}

std::shared_ptr<Font> Font::load(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    setError(error, "font file not found: " + path);
    return nullptr;
  }
  in.seekg(0, std::ios::end);
  std::streamoff size = in.tellg();
  in.seekg(0, std::ios::beg);
  // A failed tellg gives -1 and so an empty buffer; the stream test below then reports it. A file
  // of zero length passes that test and is refused in fromMemory.
  std::vector<uint8_t> bytes(size > 0 ? size_t(size) : 0);
  if (!bytes.empty()) in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
  if (!in) {
    setError(error, "cannot read font file: " + path);
    return nullptr;
  }
  std::string why;
  auto f = fromMemory(std::move(bytes), path, &why);
  if (!f) setError(error, why);
  return f;
}

std::shared_ptr<Font> Font::fromMemory(std::vector<uint8_t> bytes, std::string name, std::string* error) {
  if (!ensureTtf(error)) return nullptr;
  if (bytes.empty()) {
    setError(error, "font file is empty: " + name);
    return nullptr;
  }
  // The constructor is private, so make_shared could not call it.
  std::shared_ptr<Font> f(new Font(std::move(bytes), std::move(name)));
  if (f->face(16) == nullptr) {
    setError(error, "not a usable font: " + f->name_ + ": " + TTF_GetError());
    return nullptr;
  }
  return f;
}

std::shared_ptr<Font> Font::dejaVuSans(std::string* error) { return systemFont("DejaVuSans.ttf", error); }
std::shared_ptr<Font> Font::dejaVuSansBold(std::string* error) { return systemFont("DejaVuSans-Bold.ttf", error); }

// Clamping comes before the lookup, so out-of-range requests share an entry: 5000 and 1024 pixels
// both find the 1024 face. tick_ rises on each call and orders the entries by last use.
TTF_Font* Font::face(int px, int outline) {
  px = std::clamp(px, 1, kMaxPixelSize);
  outline = std::clamp(outline, 0, px);
  ++tick_;
  for (auto& f : faces_)
    if (f.px == px && f.outline == outline) {
      f.lastUse = tick_;
      return f.font;
    }
  // When 24 faces are open, a request for another pair closes the one with the lowest lastUse, and
  // handles to that face become invalid. This happens before the new face is opened, even if
  // opening then fails.
  if (faces_.size() >= kMaxOpenFaces) {
    auto oldest = std::min_element(faces_.begin(), faces_.end(),
                                   [](const Face& a, const Face& b) { return a.lastUse < b.lastUse; });
    TTF_CloseFont(oldest->font);
    faces_.erase(oldest);
  }
  // The stream reads bytes_ directly without copying, so the buffer must not change or move while
  // a face is open. The argument 1 below hands the stream to SDL_ttf to close.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes_.data(), int(bytes_.size()));
  TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, px) : nullptr;
  if (font == nullptr) return nullptr;
  TTF_SetFontKerning(font, 1);
  if (outline > 0) TTF_SetFontOutline(font, outline);
  faces_.push_back({px, outline, font, tick_});
  return font;
}

Font::Metrics Font::metrics(int px) {
  TTF_Font* f = face(px);
  if (!f) return {};
  return {TTF_FontHeight(f), TTF_FontAscent(f), TTF_FontLineSkip(f)};
}

int Font::lineWidth(std::string_view utf8, int px) {
  if (utf8.empty()) return 0;
  TTF_Font* f = face(px);
  if (!f) return 0;
  // A string_view need not end in NUL, which SDL_ttf requires. Reusing the member saves an
  // allocation once it has grown.
  scratch_.assign(utf8);
  int w = 0, h = 0;
  if (TTF_SizeUTF8(f, scratch_.c_str(), &w, &h) != 0) return 0;
  return w;
}

}  // namespace pv

// A TrueType font face loaded once, opened by SDL_ttf at each pixel size it is asked for.
//
// Sizes are the em size in output pixels. The font file's bytes stay in memory for the font's life
// and every size shares them; open sizes beyond a small number are closed least recently used
// first. Main thread only.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace pv {

class Font {
 public:
  static constexpr const char* kDejaVuDir = "/usr/share/fonts/truetype/dejavu/";
  static constexpr int kMaxPixelSize = 1024;

  /// Reads a .ttf/.otf file. nullptr on failure, with `error` naming the file and the reason.
  static std::shared_ptr<Font> load(const std::string& path, std::string* error = nullptr);
  static std::shared_ptr<Font> fromMemory(std::vector<uint8_t> bytes, std::string name, std::string* error = nullptr);
  /// DejaVu Sans (body text) and DejaVu Sans Bold (titles and numbers) from the system font folder;
  /// nullptr with a message saying which package provides them when they are missing. Each call
  /// reads the file again: load once and share the result.
  static std::shared_ptr<Font> dejaVuSans(std::string* error = nullptr);
  static std::shared_ptr<Font> dejaVuSansBold(std::string* error = nullptr);

  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  ~Font();

  const std::string& name() const { return name_; }
  /// Unique within the process; text caches key on it.
  uint64_t id() const { return id_; }

  struct Metrics {
    int height = 0;    // ascent + descent
    int ascent = 0;
    int lineSkip = 0;  // recommended distance between baselines
  };
  Metrics metrics(int px);
  /// Advance width in pixels of a single line of UTF-8 text (no outline).
  int lineWidth(std::string_view utf8, int px);

  /// SDL_ttf handle for a size and outline width, opened on first use and owned by the font;
  /// valid until the next call that opens a different size. nullptr if SDL_ttf fails.
  TTF_Font* face(int px, int outline = 0);

 private:
  Font(std::vector<uint8_t> bytes, std::string name);

  struct Face {
    int px = 0, outline = 0;
    TTF_Font* font = nullptr;
    uint64_t lastUse = 0;
  };
  std::vector<uint8_t> bytes_;
  std::string name_;
  uint64_t id_;
  std::vector<Face> faces_;
  uint64_t tick_ = 0;
  std::string scratch_;  // NUL-terminated copy for SDL_ttf
};

}  // namespace pv

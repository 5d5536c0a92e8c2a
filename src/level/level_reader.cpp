// The two readings of a level file: the full reading of the level scene and the header reading of
// level selection.
#include <algorithm>
#include <initializer_list>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "level/level_record.h"
#include "level/level_text.h"

namespace pv {
namespace {

using leveltext::IntStatus;
using leveltext::quote;

bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// One reading in progress: where it is and what it has met, so that every fault can name its line.
struct LevelLineReader {
  std::string_view file;
  ReadResult result;
  int line = 0;

  bool fail(std::string reason) {
    result.error = LevelError{std::string(file), line, std::move(reason)};
    return false;
  }

  bool parse(std::string_view piece, int32_t& out, std::string_view what) {
    switch (leveltext::parseInt(piece, out)) {
      case IntStatus::Ok: return true;
      case IntStatus::OutOfRange:
        return fail(std::string(what) + ": number out of range: " + quote(leveltext::trim(piece)));
      case IntStatus::NotInteger: break;
    }
    return fail(std::string(what) + ": not a decimal integer: " + quote(leveltext::trim(piece)));
  }

  // The value part of a key line: the line without any occurrence of the key's word, trimmed.
  static std::string valueOf(std::string_view text, std::string_view word) {
    return std::string(leveltext::trim(leveltext::removeAll(text, word)));
  }

  bool single(std::string_view text, std::string_view word, int32_t& out) {
    std::string value = valueOf(text, word);
    return parse(value, out, word);
  }

  // Reads the "/"-separated fields of a key line one by one and hands each to `store` as soon as it
  // is read, so that a fault in a later field leaves the earlier ones stored.
  template <class Store>
  bool fields(std::string_view text, std::string_view word, size_t count, Store store) {
    std::string value = valueOf(text, word);
    auto pieces = leveltext::splitFields(value, '/', /*dropWhite=*/false);
    for (size_t i = 0; i < count; ++i) {
      if (i >= pieces.size())
        return fail(std::string(word) + ": too few fields: needs " + std::to_string(count) + ", found " +
                    std::to_string(pieces.size()));
      int32_t v = 0;
      if (!parse(pieces[i], v, word)) return false;
      store(i, v);
    }
    return true;
  }
};

bool paletteHolds(ItemColor c) {
  return std::any_of(LevelRecord::colorsDict.begin(), LevelRecord::colorsDict.end(),
                     [c](const auto& kv) { return kv.second == c; });
}

// Yellow and red, then distinct colours drawn from blue, green and violet. Only three colours are
// left to draw, so a colour count above 5 gives five colours instead of drawing for ever.
void buildFallbackPalette() {
  auto& dict = LevelRecord::colorsDict;
  dict[0] = ItemColor::YELLOW;
  dict[1] = ItemColor::RED;
  constexpr ItemColor kDraw[] = {ItemColor::BLUE, ItemColor::GREEN, ItemColor::VIOLET};
  int extra = LevelRecord::colors - 2;
  if (extra > 3) {
    log::warn("COLOR LIMIT {} is more than the fallback palette can hold; using 5 colours", LevelRecord::colors);
    extra = 3;
  }
  for (int i = 0; i < extra; ++i) {
    ItemColor c;
    do {
      c = kDraw[rng().range(0, 3)];
    } while (paletteHolds(c));
    dict[i + 2] = c;
  }
}

// Only rescue-pets levels can be played; anything else is reported at the MODE line that set it.
void requireRescuePets(LevelLineReader& rd, int modeLine) {
  rd.line = modeLine;
  if (!LevelRecord::targetManager) {
    rd.fail("no MODE line: the level has no target");
  } else if (LevelRecord::targetManager->getTarget() != TargetType::RescuePets) {
    rd.fail("MODE " + std::to_string(static_cast<int>(LevelRecord::targetManager->getTarget())) +
            ": only rescue-pets levels (MODE 2) can be played");
  }
}

}  // namespace

ReadResult LevelRecord::processGameDataFromString(std::string_view text, std::string_view file) {
  LevelLineReader rd{file, {}, 0};
  ReadResult& res = rd.result;
  colorsDict.clear();
  map.fill(0);
  int paletteKey = 0;
  int row = 0;
  int pets = 0;
  int modeLine = 0;

  for (const auto& ln : leveltext::splitLines(text)) {
    rd.line = ln.number;
    std::string_view t = ln.text;
    bool ok = true;
    if (startsWith(t, "MODE ")) {
      int32_t v = 0;
      ok = rd.single(t, "MODE", v);
      if (ok) {
        setTarget(static_cast<TargetType>(v));
        res.keys.mode = true;
        modeLine = ln.number;
      }
    } else if (startsWith(t, "SIZE ")) {
      res.keys.size = true;
      ok = rd.fields(t, "SIZE", 2, [](size_t i, int32_t v) { (i == 0 ? maxCols : maxRows) = v; });
    } else if (startsWith(t, "LIMIT ")) {
      res.keys.limit = true;
      // The first number is read past: only the move count after "/" is used.
      ok = rd.fields(t, "LIMIT", 2, [](size_t i, int32_t v) {
        if (i == 1) limitAmount(static_cast<float>(v));
      });
    } else if (startsWith(t, "COLOR LIMIT ")) {
      res.keys.colorLimit = true;
      int32_t v = 0;
      ok = rd.single(t, "COLOR LIMIT", v);
      if (ok) colors = v;
    } else if (startsWith(t, "STARS ")) {
      res.keys.stars = true;
      ok = rd.fields(t, "STARS", 3, [](size_t i, int32_t v) { (i == 0 ? star1 : i == 1 ? star2 : star3) = v; });
    } else if (startsWith(t, "POWERUPS ")) {
      res.keys.powerups = true;
      ok = rd.fields(t, "POWERUPS", 4, [](size_t i, int32_t v) { powerups[i] = v; });
    } else {
      auto codes = leveltext::splitFields(t, ' ', /*dropWhite=*/true);
      for (size_t j = 0; ok && j < codes.size(); ++j) {
        int32_t v = 0;
        auto where = [&] { return "grid row " + std::to_string(row + 1) + ", code " + std::to_string(j + 1); };
        if (leveltext::parseInt(codes[j], v) != IntStatus::Ok) {
          rd.parse(codes[j], v, where());  // again, only to word the fault
          ok = false;
          break;
        }
        const ItemKind* k = items_.find(v);
        if (!k) {
          ok = rd.fail(where() + ": cell code " + std::to_string(v) + " is not in the item table" +
                       (items_.empty() ? " (no item table loaded)" : ""));
          break;
        }
        bool paletteType = k->itemType == ItemTypes::Simple || k->itemType == ItemTypes::Cub;
        bool paletteColor = k->color != ItemColor::random && k->color != ItemColor::Unbreakable;
        if (v >= 1 && paletteType && paletteColor && !paletteHolds(k->color)) colorsDict[paletteKey++] = k->color;
        if (v >= 1 && k->itemType == ItemTypes::Cub) ++pets;
        int64_t index = int64_t(maxCols) * row + int64_t(j);
        if (index < 0 || index >= kMapSize) {
          ok = rd.fail(where() + ": cell index " + std::to_string(index) + " is outside the " +
                       std::to_string(kMapSize) + "-cell map (SIZE " + std::to_string(maxCols) + " columns, " +
                       "at most " + std::to_string(kRows) + " rows)");
          break;
        }
        map[static_cast<size_t>(index)] = v;
      }
      if (ok) {
        ++row;
        res.gridLines = row;
      }
    }
    if (!ok) return finish(std::move(res));
  }

  // A file without a MODE line keeps the earlier target type, but its counter must not carry the
  // rescued pets of the level read before.
  if (!res.keys.mode && targetManager) setTarget(targetManager->getTarget());
  if (colorsDict.empty()) buildFallbackPalette();
  setTotalTargetCount(pets);

  requireRescuePets(rd, modeLine);
  return finish(std::move(res));
}

ReadResult LevelRecord::processDataFromString(std::string_view text, std::string_view file) {
  LevelLineReader rd{file, {}, 0};
  ReadResult& res = rd.result;
  colorsDict.clear();
  int modeLine = 0;
  for (const auto& ln : leveltext::splitLines(text)) {
    if (!startsWith(ln.text, "MODE ")) continue;
    rd.line = ln.number;
    int32_t v = 0;
    if (!rd.single(ln.text, "MODE", v)) return finish(std::move(res));
    setTarget(static_cast<TargetType>(v));
    res.keys.mode = true;
    modeLine = ln.number;
  }
  requireRescuePets(rd, modeLine);
  return finish(std::move(res));
}

}  // namespace pv

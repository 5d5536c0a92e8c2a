// libFuzzer target for the level file readers: the input is a level file's text, read by the full
// reading and by the header reading. Neither may crash, hang or write outside the cell map, and the
// record must stay sound afterwards: moves never negative, palette keys 0..n-1 with no colour twice,
// pets counted only for a rescue-pets level.
//
// Byte 0 of the input picks the state the readings start from (bit 0: a fresh record; bit 1: a
// rescue-pets target manager already exists), so both the first reading after start-up and a
// reading over an earlier level are covered.
#include <cstdint>
#include <set>
#include <string_view>

#include "engine/core/log.h"
#include "level/item_kind.h"
#include "level/level_record.h"

namespace {

void check(bool ok) {
  if (!ok) __builtin_trap();
}

pv::ItemKindTable table() {
  using pv::ItemColor;
  using pv::ItemTypes;
  std::vector<pv::ItemKind> kinds;
  auto add = [&](int code, ItemColor c, ItemTypes t) {
    pv::ItemKind k("s", c, t);
    k.code = code;
    k.name = std::to_string(code);
    kinds.push_back(k);
  };
  add(0, ItemColor::None, ItemTypes::Simple);
  for (int c = 1; c <= 6; ++c) add(c, ItemColor(c), ItemTypes::Simple);
  add(7, ItemColor::random, ItemTypes::Simple);
  add(8, ItemColor::Unbreakable, ItemTypes::Simple);
  add(9, ItemColor::RED, ItemTypes::Rotation);
  for (int c = 1; c <= 6; ++c) add(10 + c, ItemColor(c), ItemTypes::Cub);
  add(21, ItemColor::random, ItemTypes::Extra);
  add(31, ItemColor::GREEN, ItemTypes::Breakable);
  return pv::ItemKindTable(std::move(kinds));
}

void checkRecord() {
  using pv::LevelRecord;
  check(LevelRecord::limitAmount() >= 0);
  std::set<pv::ItemColor> seen;
  int key = 0;
  for (auto& [k, c] : LevelRecord::colorsDict) {
    check(k == key++);
    check(seen.insert(c).second);
    check(pv::isPlainColor(c));
  }
  for (int32_t v : LevelRecord::map) check(v == 0 || LevelRecord::itemKinds().find(v) != nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Every malformed input is logged; printing them would slow the run to a crawl.
  pv::log::setConsoleLevel(static_cast<pv::log::Level>(static_cast<int>(pv::log::Level::Error) + 1));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using pv::LevelRecord;
  static const pv::ItemKindTable items = table();
  if (size == 0) return 0;
  const uint8_t mode = data[0];
  std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

  if (mode & 1) LevelRecord::resetLevel();
  if (mode & 2) LevelRecord::setTarget(pv::TargetType::RescuePets);
  LevelRecord::setItemKinds(items);

  pv::ReadResult full = LevelRecord::processGameDataFromString(text, "fuzz.txt");
  checkRecord();
  check(full.ok() == !LevelRecord::lastError.has_value());
  if (full.ok()) {
    check(LevelRecord::isTargetPets());
    check(!LevelRecord::colorsDict.empty());
  } else {
    check(full.error->file == "fuzz.txt");
    check(!full.error->reason.empty());
  }

  pv::ReadResult header = LevelRecord::processDataFromString(text, "fuzz.txt");
  check(LevelRecord::colorsDict.empty());
  if (header.ok()) check(LevelRecord::isTargetPets());
  checkRecord();
  return 0;
}

/*
 * Reads the item table from JSON, checks it and answers lookups by code, colour or powerup.
 * loadItemKinds reads the file and hands its text to parseItemKinds, which calls parseTable and,
 * through it, parseEntry for each item. The parsing helpers throw TableFault at the first fault,
 * and parseItemKinds turns that into a logged error with an empty table. Only when all checks pass
 * are the kinds moved into ItemKindTable, whose slots are indexed by code.
 */
#include "level/item_kind.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <utility>

#include "engine/core/log.h"

namespace pv {
namespace {

// Linear search with an exact, case-sensitive match; the tables are small.
template <class E, size_t N>
std::optional<E> fromName(std::string_view s, const std::pair<E, const char*> (&table)[N]) {
  for (auto& [v, n] : table)
    if (s == n) return v;
  return std::nullopt;
}
template <class E, size_t N>
const char* toName(E e, const std::pair<E, const char*> (&table)[N]) {
  for (auto& [v, n] : table)
    if (v == e) return n;
  return "?";
}

// These pairs serve both directions, so their order is free, but a value left out prints as "?"
// and cannot be read from a file.
constexpr std::pair<ItemColor, const char*> kColors[] = {
    {ItemColor::None, "None"},     {ItemColor::BLUE, "BLUE"},     {ItemColor::GREEN, "GREEN"},
    {ItemColor::RED, "RED"},       {ItemColor::VIOLET, "VIOLET"}, {ItemColor::YELLOW, "YELLOW"},
    {ItemColor::ORANGE, "ORANGE"}, {ItemColor::random, "random"}, {ItemColor::Unbreakable, "Unbreakable"},
};
constexpr std::pair<ItemTypes, const char*> kTypes[] = {
    {ItemTypes::Simple, "Simple"}, {ItemTypes::Rotation, "Rotation"}, {ItemTypes::Cub, "Cub"},
    {ItemTypes::Extra, "Extra"},   {ItemTypes::Breakable, "Breakable"},
};
constexpr std::pair<Powerups, const char*> kPowerups[] = {
    {Powerups::NONE, "NONE"}, {Powerups::FIRE, "FIRE"},     {Powerups::GROW, "GROW"},
    {Powerups::WATER, "WATER"}, {Powerups::TRIPLE, "TRIPLE"},
};
constexpr std::pair<ApplyingPrefabTypes, const char*> kApplying[] = {
    {ApplyingPrefabTypes::Replace, "Replace"},
    {ApplyingPrefabTypes::Apply, "Apply"},
    {ApplyingPrefabTypes::Behind, "Behind"},
};

// Keeps the table's memory bounded whatever a hand-edited file says.
constexpr int kMaxCode = 999;

using nlohmann::json;

// The loader's own failure, carried out of the parsing helpers; never leaves this file.
struct TableFault {
  std::string reason;
};

// Runs before the entry has been checked, so it must cope with any JSON value. It falls back to
// the zero-based position when there is no integer code to show.
std::string entryLabel(const json& e, size_t index) {
  if (e.is_object() && e.contains("code") && e["code"].is_number_integer())
    return "entry with code " + std::to_string(e["code"].get<long long>());
  return "entry " + std::to_string(index);
}

// A missing optional field gives an empty string, but one present with the wrong type is a fault
// even when optional.
std::string getString(const json& e, const char* key, const std::string& label, bool required) {
  if (!e.contains(key)) {
    if (required) throw TableFault{label + ": missing \"" + key + "\""};
    return {};
  }
  if (!e[key].is_string()) throw TableFault{label + ": \"" + key + "\" must be a string"};
  return e[key].get<std::string>();
}

int getInt(const json& e, const char* key, const std::string& label, int def) {
  if (!e.contains(key)) return def;
  const json& v = e[key];
  if (!v.is_number_integer()) throw TableFault{label + ": \"" + key + "\" must be a whole number"};
  long long n = v.get<long long>();
  // The range is checked while the value is still a long long, so 3000000000 is reported rather
  // than narrowed to some other int.
  if (n < -1000000000LL || n > 1000000000LL) throw TableFault{label + ": \"" + key + "\" is out of range"};
  return static_cast<int>(n);
}

// An empty def makes the field required. An unknown name is a fault even when there is a default,
// and the message lists the accepted names.
template <class E, size_t N>
E getEnum(const json& e, const char* key, const std::string& label, const std::pair<E, const char*> (&table)[N],
          std::optional<E> def) {
  if (!e.contains(key)) {
    if (def) return *def;
    throw TableFault{label + ": missing \"" + key + "\""};
  }
  if (!e[key].is_string()) throw TableFault{label + ": \"" + key + "\" must be a name"};
  auto s = e[key].get<std::string>();
  auto v = fromName(s, table);
  if (!v) {
    std::string names;
    for (auto& [_, n] : table) names += std::string(names.empty() ? "" : ", ") + n;
    throw TableFault{label + ": unknown " + key + " \"" + s + "\" (one of " + names + ")"};
  }
  return *v;
}

ItemKind parseEntry(const json& e, size_t index) {
  std::string label = entryLabel(e, index);
  if (!e.is_object()) throw TableFault{label + ": not an object"};
  // Unknown keys are rejected because a misspelt optional field would otherwise silently take its
  // default. "comment" is accepted but not stored. A new field must be added here as well as read
  // below.
  static const std::set<std::string> known = {"code",   "name",           "sprite",
                                              "color",  "itemType",       "powerUp",
                                              "tag",    "prefab",         "applyingPrefab",
                                              "onDestroyEffect", "appearBallAfterDestroyNum", "score",
                                              "comment"};
  for (auto it = e.begin(); it != e.end(); ++it)
    if (!known.count(it.key())) throw TableFault{label + ": unknown field \"" + it.key() + "\""};
  if (!e.contains("code")) throw TableFault{label + ": missing \"code\""};
  ItemKind k;
  k.code = getInt(e, "code", label, 0);
  // The highest code decides how many slots the table allocates, so this limit must hold before
  // the table is built.
  if (k.code < 0 || k.code > kMaxCode)
    throw TableFault{label + ": code must be 0.." + std::to_string(kMaxCode)};
  k.name = getString(e, "name", label, true);
  if (k.name.empty()) throw TableFault{label + ": \"name\" is empty"};
  // Only code 0, the empty cell, may go without a sprite field. For other kinds the key must be
  // present, though an empty string passes.
  k.sprite = getString(e, "sprite", label, k.code != 0);
  k.color = getEnum(e, "color", label, kColors, std::optional<ItemColor>{});
  k.itemType = getEnum(e, "itemType", label, kTypes, std::optional{ItemTypes::Simple});
  k.powerUp = getEnum(e, "powerUp", label, kPowerups, std::optional{Powerups::NONE});
  k.tag = getString(e, "tag", label, false);
  k.prefab = getString(e, "prefab", label, false);
  k.applyingPrefab = getEnum(e, "applyingPrefab", label, kApplying, std::optional{ApplyingPrefabTypes::Replace});
  k.onDestroyEffect = getString(e, "onDestroyEffect", label, false);
  k.appearBallAfterDestroyNum = getInt(e, "appearBallAfterDestroyNum", label, 0);
  k.score = getInt(e, "score", label, 10);
  return k;
}

ItemKindTable parseTable(std::string_view text) {
  // With exceptions off, malformed text comes back as a discarded value, which gets a plain reason
  // below.
  json doc = json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) throw TableFault{"not valid JSON"};
  if (!doc.is_object() || !doc.contains("items") || !doc["items"].is_array())
    throw TableFault{"expected an object with an \"items\" array"};
  std::vector<ItemKind> kinds;
  std::set<int> codes;
  std::set<std::string> names;
  const json& items = doc["items"];
  for (size_t i = 0; i < items.size(); ++i) {
    ItemKind k = parseEntry(items[i], i);
    // Duplicates must be caught here, because the ItemKindTable constructor would let the later
    // one replace the earlier.
    if (!codes.insert(k.code).second) throw TableFault{"code " + std::to_string(k.code) + " appears twice"};
    if (!names.insert(k.name).second) throw TableFault{"name \"" + k.name + "\" appears twice"};
    kinds.push_back(std::move(k));
  }
  if (!codes.count(0)) throw TableFault{"entry 0 (the empty cell) is missing"};
  // A second pass, because a shell may name a kind listed after it. If code 30 reveals code 3, the
  // check passes wherever 3 stands in the array. Values below 1 mean no content and are not looked
  // up.
  for (auto& k : kinds) {
    if (k.code == 0 && k.color != ItemColor::None)
      throw TableFault{"entry 0 is the empty cell: its color must be None"};
    if (k.appearBallAfterDestroyNum >= 1 && !codes.count(k.appearBallAfterDestroyNum))
      throw TableFault{"entry with code " + std::to_string(k.code) + ": appearBallAfterDestroyNum " +
                       std::to_string(k.appearBallAfterDestroyNum) + " names no entry"};
  }
  return ItemKindTable(std::move(kinds));
}

}  // namespace

const char* colorName(ItemColor c) { return toName(c, kColors); }
const char* itemTypeName(ItemTypes t) { return toName(t, kTypes); }
const char* powerupName(Powerups p) { return toName(p, kPowerups); }
const char* applyingPrefabName(ApplyingPrefabTypes a) { return toName(a, kApplying); }
std::optional<ItemColor> colorFromName(std::string_view s) { return fromName(s, kColors); }
std::optional<ItemTypes> itemTypeFromName(std::string_view s) { return fromName(s, kTypes); }
std::optional<Powerups> powerupFromName(std::string_view s) { return fromName(s, kPowerups); }
std::optional<ApplyingPrefabTypes> applyingPrefabFromName(std::string_view s) { return fromName(s, kApplying); }

ItemKindTable::ItemKindTable(std::vector<ItemKind> kinds) {
  for (auto& k : kinds) {
    if (k.code < 0) continue;
    // Grows to fit the highest code so far and leaves gaps empty: codes 0 and 3 give four slots,
    // with 1 and 2 unset.
    if (static_cast<size_t>(k.code) >= slots_.size()) slots_.resize(static_cast<size_t>(k.code) + 1);
    slots_[static_cast<size_t>(k.code)] = std::move(k);
  }
}

// The pointer refers to the slot itself, so it lasts only as long as the table's storage. Gaps
// give nullptr just as codes out of range do.
const ItemKind* ItemKindTable::find(int code) const {
  if (code < 0 || code >= length()) return nullptr;
  auto& s = slots_[static_cast<size_t>(code)];
  return s ? &*s : nullptr;
}

std::vector<const ItemKind*> ItemKindTable::kinds() const {
  std::vector<const ItemKind*> out;
  for (auto& s : slots_)
    if (s) out.push_back(&*s);
  return out;
}

const ItemKind* ItemKindTable::firstWith(ItemColor color, ItemTypes type) const {
  // Slots are in code order, so the first match has the lowest code. Code 0 is skipped so that a
  // search for None and Simple does not return the empty cell.
  for (auto& s : slots_)
    if (s && s->code != 0 && s->color == color && s->itemType == type) return &*s;
  return nullptr;
}

const ItemKind* ItemKindTable::firstExtra(Powerups p) const {
  for (auto& s : slots_)
    if (s && s->itemType == ItemTypes::Extra && s->powerUp == p) return &*s;
  return nullptr;
}

const ItemKind* ItemKindTable::nextAfterDestroy(const ItemKind& shell) const {
  // Zero is a real code, the empty cell, so without this test a shell with no content would yield
  // that kind instead of nullptr.
  if (shell.appearBallAfterDestroyNum < 1) return nullptr;
  return find(shell.appearBallAfterDestroyNum);
}

ItemKindsResult parseItemKinds(std::string_view text, std::string_view file) {
  ItemKindsResult r;
  try {
    r.table = parseTable(text);
  } catch (const TableFault& f) {
    r.error = ItemKindsError{std::string(file), f.reason};
  } catch (const std::exception& e) {
    // nlohmann reports type mismatches it meets on the way as exceptions; they are data faults too.
    r.error = ItemKindsError{std::string(file), e.what()};
  }
  if (r.error) {
    // Keeps the rule that a result with an error carries an empty table.
    r.table = {};
    log::error("Item table {}", r.error->describe());
  }
  return r;
}

ItemKindsResult loadItemKinds(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    ItemKindsResult r;
    r.error = ItemKindsError{path, "cannot open the file"};
    log::error("Item table {}", r.error->describe());
    return r;
  }
  std::ostringstream ss;
  // An empty file yields an empty string, which parsing then reports as not valid JSON.
  ss << in.rdbuf();
  return parseItemKinds(ss.str(), path);
}

}  // namespace pv

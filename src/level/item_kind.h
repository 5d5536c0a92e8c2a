// Bubble kinds: the colours, item types and powerups a bubble can have, the record `ItemKind` that
// describes one kind, and the item-kind table that maps the cell codes of level files to kinds.
//
// The numeric values of the enumerations are stored in level files and in assets/data/items.json and
// are compared in code: never renumber them.
//
// The table is loaded once from assets/data/items.json (see assets/data/items.md for every code) and
// then only read. It is a plain value: copy it freely. Lookups return pointers into the table, valid
// while the table lives and is not reassigned.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pv {

enum class ItemColor : int {
  None = 0,  // the empty cell and kinds without a colour of their own
  BLUE = 1,
  GREEN = 2,
  RED = 3,
  VIOLET = 4,
  YELLOW = 5,
  ORANGE = 6,
  random = 7,       // takes a colour of the level palette when the bubble is built
  Unbreakable = 8,  // stone: survives every pop and effect, can only fall
};

enum class ItemTypes : int { Simple = 0, Rotation = 1, Cub = 2, Extra = 3, Breakable = 4 };

enum class Powerups : int { NONE = 0, FIRE = 1, GROW = 2, WATER = 3, TRIPLE = 4 };

/// How an overlay template combines with the bubble's own sprite.
enum class ApplyingPrefabTypes : int { Replace = 0, Apply = 1, Behind = 2 };

/// The names as the game writes them in its log ("Replace color RED") and as items.json spells them.
/// Values outside the enumeration give "?".
const char* colorName(ItemColor c);
const char* itemTypeName(ItemTypes t);
const char* powerupName(Powerups p);
const char* applyingPrefabName(ApplyingPrefabTypes a);
/// The inverse of the names above; nullopt for an unknown name (case-sensitive).
std::optional<ItemColor> colorFromName(std::string_view s);
std::optional<ItemTypes> itemTypeFromName(std::string_view s);
std::optional<Powerups> powerupFromName(std::string_view s);
std::optional<ApplyingPrefabTypes> applyingPrefabFromName(std::string_view s);

/// True for the six colours a bubble can match with (BLUE .. ORANGE).
constexpr bool isPlainColor(ItemColor c) { return c >= ItemColor::BLUE && c <= ItemColor::ORANGE; }

/// One bubble kind. Sprite, overlay and effect are resource names, resolved by the bubble code.
struct ItemKind {
  ItemKind() = default;
  ItemKind(std::string sprite, ItemColor col, ItemTypes type)
      : sprite(std::move(sprite)), color(col), itemType(type) {}

  int code = 0;          // the cell code of this kind in level files (its index in the table)
  std::string name;      // short readable name ("red", "pet_red", "shell_red"); unique in the table
  std::string sprite;    // the bubble's picture
  ItemColor color = ItemColor::None;
  ItemTypes itemType = ItemTypes::Simple;
  Powerups powerUp = Powerups::NONE;          // carried by kinds of type Extra
  std::string tag;                            // object tag of the bubble: "light", "cloud", or empty
  std::string prefab;                         // overlay template shown on the bubble, or empty
  ApplyingPrefabTypes applyingPrefab = ApplyingPrefabTypes::Replace;
  std::string onDestroyEffect;                // effect created where the bubble is destroyed, or empty
  int appearBallAfterDestroyNum = 0;          // Breakable: code of the kind revealed; < 1 = no content
  int score = 10;                             // points for destroying the bubble
};

/// The item-kind table: kinds by cell code. Codes need not be contiguous, so that families can keep
/// memorable numbers (pets 11-16, shells 30-37, ...); a code without a kind is not a valid cell code.
class ItemKindTable {
 public:
  ItemKindTable() = default;
  /// Builds a table from kinds that carry their `code`. Later duplicates replace earlier ones;
  /// negative codes are dropped (loadItemKinds rejects both before they get here).
  explicit ItemKindTable(std::vector<ItemKind> kinds);

  /// The kind of a cell code, or nullptr when the code names no kind (negative, a gap, past the end).
  const ItemKind* find(int code) const;
  /// One past the highest code; every valid code is below it.
  int length() const { return static_cast<int>(slots_.size()); }
  bool empty() const { return slots_.empty(); }
  /// Every kind in code order.
  std::vector<const ItemKind*> kinds() const;

  /// The first kind (lowest code) with this colour and type, or nullptr (`getItemKindByColor` uses
  /// type Simple).
  const ItemKind* firstWith(ItemColor color, ItemTypes type = ItemTypes::Simple) const;
  /// The first kind of type Extra carrying this powerup, or nullptr.
  const ItemKind* firstExtra(Powerups p) const;
  /// The kind a Breakable shell reveals when it opens (GetNextBallAfterDestroy); nullptr when the
  /// shell has no content or names a code without a kind.
  const ItemKind* nextAfterDestroy(const ItemKind& shell) const;

 private:
  std::vector<std::optional<ItemKind>> slots_;
};

/// Why an item table could not be loaded.
struct ItemKindsError {
  std::string file;
  std::string reason;
  std::string describe() const { return file + ": " + reason; }
};

struct ItemKindsResult {
  ItemKindTable table;                  // empty when `error` is set
  std::optional<ItemKindsError> error;  // what went wrong, naming the file
  bool ok() const { return !error; }
};

/// Reads an item table from a JSON file (format: assets/data/items.md). Never throws: a missing
/// file, malformed JSON, an unknown enumeration name, a duplicate code or name, a missing entry 0, or
/// a shell revealing a code without a kind is reported in the result (and logged).
ItemKindsResult loadItemKinds(const std::string& path);
/// The same from JSON text; `file` only names the source in errors.
ItemKindsResult parseItemKinds(std::string_view json, std::string_view file);

}  // namespace pv

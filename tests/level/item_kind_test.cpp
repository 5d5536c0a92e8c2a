/*
 * Checks the item table that turns a level grid's cell codes into bubbles: the names of its enums,
 * the defaults of one record, the shipped items.json, and the answer to faulty input. The name and
 * record tests need no file, the fault and default tests hand JSON text straight to
 * parseItemKinds, and the rest go through loadItemKinds with a path. Both loaders return a result
 * that holds either a table or an error, so ok() is asserted before the table or the error is
 * read.
 */
#include <gtest/gtest.h>

#include "level/item_kind.h"
#include "level_support.h"

using namespace pv;
using pvtest::shippedAssets;

TEST(ItemKindNames, MatchTheGameLogAndRoundTrip) {
  EXPECT_STREQ(colorName(ItemColor::BLUE), "BLUE");
  EXPECT_STREQ(colorName(ItemColor::ORANGE), "ORANGE");
  EXPECT_STREQ(colorName(ItemColor::random), "random");
  EXPECT_STREQ(colorName(ItemColor::Unbreakable), "Unbreakable");
  // No colour has the value 42; the fallback is a printable "?" rather than a null pointer, so a
  // log line can take the name unchecked.
  EXPECT_STREQ(colorName(static_cast<ItemColor>(42)), "?");
  // Each value goes to its name and back. Two values sharing a name, or a name that only one
  // direction knows, would fail here with the number printed.
  for (int v = 0; v <= 8; ++v) EXPECT_EQ(colorFromName(colorName(ItemColor(v))), ItemColor(v)) << v;
  for (int v = 0; v <= 4; ++v) {
    EXPECT_EQ(itemTypeFromName(itemTypeName(ItemTypes(v))), ItemTypes(v)) << v;
    EXPECT_EQ(powerupFromName(powerupName(Powerups(v))), Powerups(v)) << v;
  }
  EXPECT_FALSE(colorFromName("blue"));  // names are case-sensitive, as in items.json
  EXPECT_STREQ(itemTypeName(ItemTypes::Cub), "Cub");
  EXPECT_STREQ(powerupName(Powerups::TRIPLE), "TRIPLE");
}

TEST(ItemKindRecord, DefaultsAndConstructor) {
  ItemKind k;
  EXPECT_EQ(k.score, 10);
  EXPECT_EQ(k.appearBallAfterDestroyNum, 0);
  EXPECT_EQ(k.powerUp, Powerups::NONE);
  // The constructor takes no score, so this record must keep the default of 10 seen on the empty
  // one.
  ItemKind s("bubble_red", ItemColor::RED, ItemTypes::Cub);
  EXPECT_EQ(s.sprite, "bubble_red");
  EXPECT_EQ(s.color, ItemColor::RED);
  EXPECT_EQ(s.itemType, ItemTypes::Cub);
  EXPECT_EQ(s.score, 10);
}

TEST(ShippedItemTable, LoadsWithEveryFamilyAtItsCode) {
  auto r = loadItemKinds((shippedAssets() / "data" / "items.json").string());
  ASSERT_TRUE(r.ok()) << r.error->describe();
  // A reference into r, which therefore has to outlive it. The pointer comparisons below are meant
  // literally: different lookups must return the same entry, not an equal copy.
  const ItemKindTable& t = r.table;
  ASSERT_NE(t.find(0), nullptr);
  EXPECT_EQ(t.find(0)->color, ItemColor::None);
  // The families are laid out so that the last digit is the colour. For c = 2 the plain bubble is
  // 2, the pet 12, the shell 32, the light bubble 42, the cloud bubble 52 and the shell over a pet
  // 62.
  for (int c = 1; c <= 6; ++c) {
    const ItemKind* plain = t.find(c);
    ASSERT_NE(plain, nullptr) << c;
    EXPECT_EQ(plain->color, ItemColor(c));
    EXPECT_EQ(plain->itemType, ItemTypes::Simple);
    EXPECT_TRUE(plain->tag.empty());
    // Colour changes and the grid builder take the first Simple kind of a colour: it must be the
    // ordinary bubble, not a light or cloud bubble of the same colour.
    EXPECT_EQ(t.firstWith(ItemColor(c), ItemTypes::Simple), plain);

    const ItemKind* pet = t.find(10 + c);
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->itemType, ItemTypes::Cub);
    EXPECT_EQ(pet->color, ItemColor(c));

    const ItemKind* shell = t.find(30 + c);
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(shell->itemType, ItemTypes::Breakable);
    // Breaking shell 33 has to leave the plain bubble 3, and further down breaking 63 has to leave
    // pet 13.
    EXPECT_EQ(t.nextAfterDestroy(*shell), plain);

    EXPECT_EQ(t.find(40 + c)->tag, "light");
    EXPECT_EQ(t.find(40 + c)->color, ItemColor(c));
    EXPECT_EQ(t.find(50 + c)->tag, "cloud");
    EXPECT_EQ(t.nextAfterDestroy(*t.find(60 + c)), pet);
  }
  EXPECT_EQ(t.find(7)->color, ItemColor::random);
  EXPECT_EQ(t.find(7)->itemType, ItemTypes::Simple);
  EXPECT_EQ(t.find(8)->color, ItemColor::Unbreakable);
  EXPECT_EQ(t.find(9)->itemType, ItemTypes::Rotation);
  // The array order is the code order, 21 to 24, and also the order of the four figures on a
  // level's POWERUPS line.
  const Powerups powers[] = {Powerups::FIRE, Powerups::GROW, Powerups::WATER, Powerups::TRIPLE};
  for (int i = 0; i < 4; ++i) {
    const ItemKind* e = t.find(21 + i);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->itemType, ItemTypes::Extra);
    EXPECT_EQ(e->powerUp, powers[i]);
    EXPECT_EQ(t.firstExtra(powers[i]), e);
  }
  EXPECT_EQ(t.nextAfterDestroy(*t.find(30)), nullptr);  // the empty shell breaks away
  // Shells 31 to 36 uncover a fixed colour; 37 uncovers a bubble whose colour is still random.
  EXPECT_EQ(t.nextAfterDestroy(*t.find(37))->color, ItemColor::random);
  // Gaps between the families are not codes.
  for (int gap : {10, 17, 20, 25, 29, 38, 40, 47, 57, 67, -1, 1000}) EXPECT_EQ(t.find(gap), nullptr) << gap;
  // The empty cell, code 0, is the one entry allowed to have no sprite.
  for (const ItemKind* k : t.kinds()) {
    EXPECT_TRUE(k->code == 0 || !k->sprite.empty()) << k->name;
    EXPECT_GE(k->score, 0) << k->name;
  }
}

TEST(ItemTableFile, FaultsAreReportedNotThrown) {
  // The valid entry for code 0. A table without it is refused, so the cases include it to make
  // sure they fail for their own fault and not for the absent empty cell.
  const std::string good0 = R"({"code": 0, "name": "empty", "color": "None"})";
  struct Case {
    std::string json;
    // A fragment that the reported reason has to contain, so the wording around it can change
    // without breaking the test.
    std::string reason;
  } cases[] = {
      {"{ not json", "not valid JSON"},
      {R"({"things": []})", "\"items\" array"},
      {R"([1, 2])", "\"items\" array"},
      {R"({"items": [)" + good0 + R"(, {"code": 1, "name": "a", "sprite": "s", "color": "PINK"}]})", "unknown color \"PINK\""},
      {R"({"items": [)" + good0 + R"(, {"code": 1, "name": "a", "sprite": "s", "color": "RED", "colour": "RED"}]})", "unknown field \"colour\""},
      {R"({"items": [)" + good0 + R"(, {"code": 1, "name": "a", "sprite": "s", "color": "RED"}, {"code": 1, "name": "b", "sprite": "s", "color": "RED"}]})", "code 1 appears twice"},
      {R"({"items": [)" + good0 + R"(, {"code": 1, "name": "a", "sprite": "s", "color": "RED"}, {"code": 2, "name": "a", "sprite": "s", "color": "RED"}]})", "name \"a\" appears twice"},
      {R"({"items": [{"code": 1, "name": "a", "sprite": "s", "color": "RED"}]})", "entry 0"},
      {R"({"items": [{"code": 0, "name": "empty", "color": "RED"}]})", "color must be None"},
      {R"({"items": [)" + good0 + R"(, {"code": 3, "name": "a", "sprite": "s", "color": "RED", "itemType": "Breakable", "appearBallAfterDestroyNum": 5}]})", "names no entry"},
      {R"({"items": [)" + good0 + R"(, {"code": 5000, "name": "a", "sprite": "s", "color": "RED"}]})", "code must be 0..999"},
      {R"({"items": [)" + good0 + R"(, {"code": "1", "name": "a", "sprite": "s", "color": "RED"}]})", "must be a whole number"},
      {R"({"items": [)" + good0 + R"(, {"code": 1, "name": "a", "color": "RED"}]})", "missing \"sprite\""},
      {R"({"items": [)" + good0 + R"(, {"code": 1, "name": "a", "sprite": "s", "color": "RED", "score": 1.5}]})", "\"score\" must be a whole number"},
      {R"({"items": [)" + good0 + R"(, 7]})", "not an object"},
  };
  for (auto& c : cases) {
    ItemKindsResult r;
    // The result is declared outside the macro because the assignment runs in a scope of its own,
    // and the checks below still need it.
    EXPECT_NO_THROW(r = parseItemKinds(c.json, "items-under-test.json")) << c.json;
    ASSERT_FALSE(r.ok()) << c.json;
    EXPECT_EQ(r.error->file, "items-under-test.json");
    EXPECT_NE(r.error->reason.find(c.reason), std::string::npos) << r.error->reason << " / wanted: " << c.reason;
    // A fault yields no table at all: entries read before it, such as good0, are not handed out as
    // a partial table.
    EXPECT_TRUE(r.table.empty());
  }
}

TEST(ItemTableFile, MissingFileNamesThePath) {
  // The capture has to exist before the load. A missing file is reported twice, in the result for
  // the caller and as an Error line with the same path.
  pvtest::LogCapture log;
  auto r = loadItemKinds("/nonexistent/dir/items.json");
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error->file, "/nonexistent/dir/items.json");
  EXPECT_TRUE(log.anyContaining(log::Level::Error, "/nonexistent/dir/items.json"));
}

TEST(ItemTableFile, DefaultsFillOmittedFields) {
  auto r = parseItemKinds(R"({"items": [{"code": 0, "name": "empty", "color": "None"},
                                        {"code": 4, "name": "v", "sprite": "s", "color": "VIOLET"}]})",
                          "t.json");
  ASSERT_TRUE(r.ok()) << r.error->describe();
  // The length is the highest code plus one, not the number of entries: codes 0 and 4 give 5, and
  // the unused code 2 answers null.
  EXPECT_EQ(r.table.length(), 5);
  const ItemKind* k = r.table.find(4);
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k->itemType, ItemTypes::Simple);
  EXPECT_EQ(k->powerUp, Powerups::NONE);
  EXPECT_EQ(k->applyingPrefab, ApplyingPrefabTypes::Replace);
  EXPECT_EQ(k->score, 10);
  EXPECT_EQ(r.table.find(2), nullptr);
}

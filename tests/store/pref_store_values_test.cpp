// Typed values, defaults, has/delete/delete-all: the same rules for the memory-only store and the
// file-backed one, before and after a reopen.
#include <bit>
#include <cmath>
#include <limits>

#include "store_fixture.h"

namespace {

using pv::PrefStore;

// Runs every test twice, once on a store opened with an empty path, which lives in memory, and
// once on a file. Tests write through the store, call reopenIfFile and then read, so that for the
// file kind the values checked have gone through disk while the memory kind goes on with the same
// object. A rule that held for only one of the two would therefore fail under that one's name.
enum class Kind { Memory, File };

struct ValuesTest : pvtest::StoreTest, ::testing::WithParamInterface<Kind> {
  std::unique_ptr<PrefStore> store;
  void SetUp() override { store = GetParam() == Kind::Memory ? PrefStore::open("") : open(); }
  // For the file store, proves that what was read also comes back from disk.
  void reopenIfFile() {
    // A memory store has nothing to come back from; reopening it would lose the values under test.
    if (GetParam() != Kind::File) return;
    ASSERT_TRUE(store->save());
    // The old store is closed before the new one opens, so the two never share the file.
    store.reset();
    store = open();
    ASSERT_EQ(store->backing(), PrefStore::Backing::File);
  }
};

TEST_P(ValuesTest, AbsentKeysGiveTheDefaults) {
  EXPECT_EQ(store->getInt("Gems"), 0);
  EXPECT_EQ(store->getFloat("Gems"), 0.f);
  EXPECT_EQ(store->getString("Gems"), "");
  // A default differing from zero or empty shows that the caller's value is returned, not a fixed
  // one.
  EXPECT_EQ(store->getInt("Gems", 300), 300);
  EXPECT_EQ(store->getFloat("Gems", 2.5f), 2.5f);
  EXPECT_EQ(store->getString("Gems", "none"), "none");
  EXPECT_FALSE(store->has("Gems"));
}

TEST_P(ValuesTest, EachKindReadsOnlyAsItself) {
  store->setInt("i", 7);
  store->setFloat("f", 1.5f);
  store->setString("s", "007");
  reopenIfFile();
  struct Case {
    const char* key;
    int32_t asInt;
    float asFloat;
    std::string asString;
  } cases[] = {
      {"i", 7, -1.f, "dflt"},
      {"f", -1, 1.5f, "dflt"},
      {"s", -1, -1.f, "007"},  // text that looks like a number stays text
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_TRUE(store->has(c.key));
    // The defaults -1 and "dflt" match no stored value, so reading a key as the wrong kind is seen
    // to give the default, not a converted value.
    EXPECT_EQ(store->getInt(c.key, -1), c.asInt);
    EXPECT_EQ(store->getFloat(c.key, -1.f), c.asFloat);
    EXPECT_EQ(store->getString(c.key, "dflt"), c.asString);
  }
}

TEST_P(ValuesTest, OverwritingChangesTheKind) {
  store->setString("Sound", "on");
  store->setInt("Sound", 1);
  reopenIfFile();
  // One key holds one value: the later int replaces the string, which is no longer readable even
  // as text.
  EXPECT_EQ(store->getInt("Sound"), 1);
  EXPECT_EQ(store->getString("Sound", "x"), "x");
}

TEST_P(ValuesTest, IntegersKeepTheirFullRange) {
  const int32_t values[] = {0, -1, 1, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};
  for (size_t i = 0; i < std::size(values); ++i) store->setInt("k" + std::to_string(i), values[i]);
  reopenIfFile();
  // 42 is not among the values, so a lost key cannot pass for a stored one.
  for (size_t i = 0; i < std::size(values); ++i) EXPECT_EQ(store->getInt("k" + std::to_string(i), 42), values[i]);
}

TEST_P(ValuesTest, FloatsComeBackBitForBit) {
  // Kept as bit patterns because float comparison would hide errors: NaN never equals itself, and
  // -0.0 equals 0.0. The literal 16777217 is 2^24 + 1, which a float cannot hold, so its pattern
  // is that of 16777216.
  const uint32_t patterns[] = {
      std::bit_cast<uint32_t>(0.1f),  std::bit_cast<uint32_t>(-0.0f),
      std::bit_cast<uint32_t>(std::numeric_limits<float>::infinity()),
      std::bit_cast<uint32_t>(-std::numeric_limits<float>::infinity()),
      std::bit_cast<uint32_t>(std::numeric_limits<float>::denorm_min()),
      std::bit_cast<uint32_t>(std::numeric_limits<float>::max()),
      std::bit_cast<uint32_t>(16777217.f),
      0x7fc00001u,  // a quiet NaN with a payload
      0xffa00000u,  // a negative signalling NaN
  };
  for (size_t i = 0; i < std::size(patterns); ++i)
    store->setFloat("f" + std::to_string(i), std::bit_cast<float>(patterns[i]));
  reopenIfFile();
  for (size_t i = 0; i < std::size(patterns); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(std::bit_cast<uint32_t>(store->getFloat("f" + std::to_string(i), 9.f)), patterns[i]);
  }
}

TEST_P(ValuesTest, KeysAndStringsKeepEveryByte) {
  const std::string odd[] = {
      "",
      "Level.007.StarsCount",
      "it's \"quoted\"; DROP TABLE prefs; --",
      std::string("nul\0inside", 10),
      "\xff\xfe not utf-8 \xc3",
      "tab\tnewline\n",
      std::string(70000, 'x'),
  };
  // Each string serves once as a key and once as the value of the one before it, wrapping at the
  // end: the empty key holds "Level.007.StarsCount", and the key of 70,000 x's holds the empty
  // string.
  for (size_t i = 0; i < std::size(odd); ++i) store->setString(odd[i], odd[(i + 1) % std::size(odd)]);
  reopenIfFile();
  for (size_t i = 0; i < std::size(odd); ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(store->has(odd[i]));
    EXPECT_EQ(store->getString(odd[i], "?"), odd[(i + 1) % std::size(odd)]);
  }
  // Seven entries show that no two keys were merged and that none was added, for example by
  // cutting a key at its NUL.
  EXPECT_EQ(store->entries().size(), std::size(odd));
}

TEST_P(ValuesTest, KeysAreCaseSensitive) {
  store->setInt("Gems", 1);
  store->setInt("gems", 2);
  reopenIfFile();
  EXPECT_EQ(store->getInt("Gems"), 1);
  EXPECT_EQ(store->getInt("gems"), 2);
  EXPECT_FALSE(store->has("GEMS"));
}

TEST_P(ValuesTest, DeleteKeyAndDeleteAll) {
  store->setInt("a", 1);
  store->setFloat("b", 2.f);
  store->setString("c", "3");
  store->deleteKey("b");
  // Deleting an absent key must do nothing and leave the other entries alone.
  store->deleteKey("never-there");
  reopenIfFile();
  EXPECT_TRUE(store->has("a"));
  EXPECT_FALSE(store->has("b"));
  EXPECT_EQ(store->getFloat("b", 9.f), 9.f);

  // For the file kind the rows are already on disk, so this has to remove saved rows and not just
  // pending writes.
  store->deleteAll();
  EXPECT_FALSE(store->has("a"));
  store->setInt("after", 5);  // a write after delete-all survives it
  reopenIfFile();
  ASSERT_EQ(store->entries().size(), 1u);
  EXPECT_EQ(store->getInt("after"), 5);
}

TEST_P(ValuesTest, EntriesAreSortedByKey) {
  for (const char* k : {"b", "a", "C", "aa"}) store->setInt(k, 1);
  reopenIfFile();
  std::vector<std::string> keys;
  for (auto& e : store->entries()) keys.push_back(e.key);
  // The order is by byte value: "C" (0x43) comes before "a" (0x61), and a key comes before any
  // longer key that begins with it.
  EXPECT_EQ(keys, (std::vector<std::string>{"C", "a", "aa", "b"}));
}

TEST_P(ValuesTest, SaveClearsPendingAndTellsTheObserver) {
  int saves = 0;
  store->setSaveObserver([&] { ++saves; });
  EXPECT_FALSE(store->hasPending());
  store->setInt("a", 1);
  EXPECT_TRUE(store->hasPending());
  // Saving succeeds for the memory kind as well, because that store was asked for without a file;
  // one that fell back to memory reports failure instead.
  EXPECT_TRUE(store->save());
  EXPECT_FALSE(store->hasPending());
  EXPECT_TRUE(store->save());  // nothing to write is still a successful save
  EXPECT_EQ(saves, 2);
  // A null observer detaches the old one, so the next save succeeds without being counted.
  store->setSaveObserver(nullptr);
  EXPECT_TRUE(store->save());
  EXPECT_EQ(saves, 2);
}

// The generator supplies the suffix of each test's name, for example
// Backings/ValuesTest.KeysAreCaseSensitive/File, which makes it possible to filter by kind.
INSTANTIATE_TEST_SUITE_P(Backings, ValuesTest, ::testing::Values(Kind::Memory, Kind::File),
                         [](const auto& i) { return i.param == Kind::Memory ? "Memory" : "File"; });

}  // namespace

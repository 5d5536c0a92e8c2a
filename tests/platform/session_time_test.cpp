// "SessionTime": the packed date form round-trips for every kind and the whole range, matches the
// known values of the form, and a stored value that is no date is ignored without harm.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include "engine/store/pref_store.h"
#include "platform/session_time.h"

namespace {

// Runs the test in a fixed time zone and puts the old one back.
struct SessionZone {
  std::string old;
  bool had = false;
  explicit SessionZone(const char* tz) {
    if (const char* o = getenv("TZ")) {
      old = o;
      had = true;
    }
    setenv("TZ", tz, 1);
    tzset();
  }
  ~SessionZone() {
    if (had)
      setenv("TZ", old.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
};

TEST(SessionTime, PackedFormMatchesKnownValues) {
  // 2024-01-01 00:00 is 638396640000000000 ticks; Local sets the top bit, Utc the next one.
  const int64_t ticks = 638396640000000000;
  EXPECT_EQ(pv::packDate({ticks, pv::DateKind::NoZone}), ticks);
  EXPECT_EQ(pv::packDate({ticks, pv::DateKind::Utc}), ticks + (int64_t(1) << 62));
  EXPECT_EQ(pv::packedDateText({ticks, pv::DateKind::Local}), "-8584975396854775808");
  EXPECT_EQ(pv::formatDate({ticks, pv::DateKind::Local}), "2024-01-01 00:00:00");
  EXPECT_EQ(pv::formatDate({0, pv::DateKind::Utc}), "0001-01-01 00:00:00");
  EXPECT_EQ(pv::formatDate({pv::kMaxDateTicks, pv::DateKind::Utc}), "9999-12-31 23:59:59");
  EXPECT_EQ(pv::formatDate({pv::kUnixEpochTicks + 951782400LL * pv::kTicksPerSecond, pv::DateKind::Utc}),
            "2000-02-29 00:00:00");
}

TEST(SessionTime, RoundTripsEveryKindAcrossTheRange) {
  const int64_t samples[] = {0, 1, pv::kUnixEpochTicks, 638396640000000000, 638396640123456789, pv::kMaxDateTicks};
  for (pv::DateKind kind : {pv::DateKind::NoZone, pv::DateKind::Utc, pv::DateKind::Local})
    for (int64_t t : samples) {
      pv::PackedDate d{t, kind};
      std::string text = pv::packedDateText(d);
      ASSERT_FALSE(text.empty());
      auto back = pv::parsePackedDate(text);
      ASSERT_TRUE(back) << text;
      EXPECT_EQ(*back, d) << text;
    }
  EXPECT_FALSE(pv::packDate({-1, pv::DateKind::Local}));
  EXPECT_FALSE(pv::packDate({pv::kMaxDateTicks + 1, pv::DateKind::Local}));
  // Kind 3 (a local time in a repeated hour) reads as local.
  auto amb = pv::unpackDate(int64_t(uint64_t(3) << 62 | 42));
  ASSERT_TRUE(amb);
  EXPECT_EQ(amb->kind, pv::DateKind::Local);
  EXPECT_EQ(amb->ticks, 42);
}

TEST(SessionTime, TextThatIsNoDateIsRefused) {
  const char* bad[] = {"", " 1", "1 ", "+1", "12a", "0x10", "--1", "1.5", "99999999999999999999",
                       // ticks beyond 9999-12-31
                       "3155378976000000000", "-6067993060854775808"};
  for (const char* b : bad) EXPECT_FALSE(pv::parsePackedDate(b)) << b;
}

TEST(SessionTime, StoresTheLocalWallClockAndReadsItBack) {
  auto prefs = pv::PrefStore::open("");
  EXPECT_FALSE(pv::previousSessionTime(*prefs));  // never stored
  {
    SessionZone zone("UTC0");
    pv::storeSessionTime(*prefs, 1700000000.5);  // 2023-11-14 22:13:20.5 UTC
    std::string text = prefs->getString(pv::kSessionTimeKey);
    auto d = pv::parsePackedDate(text);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->kind, pv::DateKind::Local);
    EXPECT_EQ(d->ticks, pv::kUnixEpochTicks + 17000000005LL * 1000000);
    EXPECT_EQ(text.front(), '-');  // local dates print as negative numbers
    EXPECT_EQ(pv::previousSessionTime(*prefs), "2023-11-14 22:13:20");
  }
  {
    SessionZone zone("XST-3");  // three hours east of UTC
    pv::storeSessionTime(*prefs, 1700000000.0);
    EXPECT_EQ(pv::previousSessionTime(*prefs), "2023-11-15 01:13:20");
  }
  prefs->setString(pv::kSessionTimeKey, "not a date");
  auto t = pv::previousSessionTime(*prefs);
  ASSERT_TRUE(t);
  EXPECT_EQ(*t, "");
  pv::logPreviousSessionTime(*prefs);  // logs a warning, nothing else
}

}  // namespace

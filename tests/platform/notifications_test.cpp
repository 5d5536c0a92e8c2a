// Local notifications on the desktop: requests are checked and observed, kept in a file that
// outlasts the run, shown when due (repeating ones by whole intervals), and a damaged file never
// stops the game: it is logged and the scheduler starts with what is sound, or with nothing.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "platform/notifications_dbus.h"
#include "platform/notifications_desktop.h"
#include "platform/notifications_fake.h"

namespace fs = std::filesystem;

namespace {

// Stands for the game's data folder. It must outlive the schedulers opened on it; opening a second
// one on the same folder plays the part of the next run.
struct NotifyTempDir {
  std::string path;
  NotifyTempDir() {
    std::string t = (fs::temp_directory_path() / "pv-notify-XXXXXX").string();
    if (!mkdtemp(t.data())) throw std::runtime_error("mkdtemp failed");
    path = t;
  }
  ~NotifyTempDir() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  std::string file() const { return path + "/notifications.json"; }
  // The temporary stream is closed at the end of the statement, so a scheduler opened next finds
  // the whole text on disk.
  void write(const std::string& text) const { std::ofstream(file(), std::ios::binary | std::ios::trunc) << text; }
  std::string read() const {
    std::ifstream in(file(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

// Writes what is shown into a vector the test owns. The scheduler owns the display but not the
// vector, so the list carries on across several schedulers and can be read after they are gone.
struct RecordingDisplay : pv::NotificationDisplay {
  std::vector<std::string>* shown;
  explicit RecordingDisplay(std::vector<std::string>* s) : shown(s) {}
  bool show(const std::string& title, const std::string& text) override {
    shown->push_back(title + " | " + text);
    return true;
  }
};

// Collects log messages of every level while it lives. The log has one sink, and the destructor
// clears it, so use one capture at a time. The sink holds this object's address, so it must not be
// moved.
struct NotifyLogCapture {
  std::vector<std::string> lines;
  NotifyLogCapture() {
    pv::log::setSink([this](pv::log::Level, std::string_view m) { lines.emplace_back(m); });
  }
  ~NotifyLogCapture() { pv::log::setSink(nullptr); }
  bool any(const std::string& part) const {
    for (const auto& l : lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
};

// Time in seconds that moves only when a test adds to it. Schedulers read it by reference at each
// call, so a change takes effect at the next poll.
struct NotifyClock {
  double now = 1'700'000'000.0;
};

std::unique_ptr<pv::DesktopNotifications> openScheduler(const NotifyTempDir& d, NotifyClock& clock,
                                                        std::vector<std::string>* shown) {
  return std::make_unique<pv::DesktopNotifications>(d.path, [&clock] { return clock.now; },
                                                    std::make_unique<RecordingDisplay>(shown));
}

TEST(Notifications, RequestsAreCheckedBeforeTheyAreKept) {
  pv::FakeNotifications n;
  std::vector<pv::LocalNotification> seen;
  n.setObserver([&](const pv::LocalNotification& x) { seen.push_back(x); });
  NotifyLogCapture logs;
  n.send("We need your help!", "Solve more puzzles now!", 6 * 3600.0);
  // A delay below zero is raised to 0 and the request is kept; only the NaN below is turned away.
  n.send("Late", "negative delay", -50);
  n.send("Broken", "no delay", std::numeric_limits<double>::quiet_NaN());
  n.sendRepeating("A attacked your village!", "Come back and revenge!", 3600, 3600, "", "", "true");
  // Intervals of 0 and 1 are both raised to kMinRepeatSeconds.
  n.sendRepeating("Zero", "would repeat forever", 0, 0);
  n.sendRepeating("Fast", "every second", 10, 1);
  ASSERT_EQ(n.pending().size(), 5u);  // the NaN one is refused
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_EQ(seen[0].delaySeconds, 21600);
  EXPECT_EQ(seen[0].repeatSeconds, 0);
  EXPECT_EQ(seen[1].delaySeconds, 0);
  EXPECT_EQ(seen[2].repeatSeconds, 3600);
  EXPECT_EQ(seen[2].customData, "true");
  EXPECT_EQ(seen[3].repeatSeconds, pv::NotificationScheduler::kMinRepeatSeconds);
  EXPECT_EQ(seen[4].repeatSeconds, pv::NotificationScheduler::kMinRepeatSeconds);
  EXPECT_TRUE(logs.any("Broken"));
  // Only initialize(true) drops what is pending. sent() still lists all five requests afterwards,
  // as it records what was asked for.
  n.initialize(false);
  EXPECT_EQ(n.pending().size(), 5u);
  n.initialize(true);
  EXPECT_TRUE(n.pending().empty());
  EXPECT_EQ(n.sent().size(), 5u);
}

TEST(DesktopNotifications, OutlastTheRunAndShowWhenDue) {
  NotifyTempDir d;
  NotifyClock clock;
  std::vector<std::string> shown;
  {
    // The scheduler lives only inside this block, so what is read from the file below was written
    // by the time it was destroyed.
    auto n = openScheduler(d, clock, &shown);
    n->send("Comeback", "in two hours", 7200);
    // Sent second but due first, after 3600 seconds against 7200, so it must come out at the front
    // of pending().
    n->sendRepeating("Teaser", "every hour", 3600, 3600, "", "", "true");
    ASSERT_EQ(n->pending().size(), 2u);
    EXPECT_EQ(n->pending()[0].title, "Teaser");  // due order
  }
  auto j = nlohmann::json::parse(d.read());
  ASSERT_EQ(j["pending"].size(), 2u);
  EXPECT_EQ(j["pending"][1]["due"].get<double>(), clock.now + 7200);

  auto n = openScheduler(d, clock, &shown);  // a new run
  ASSERT_EQ(n->pending().size(), 2u);
  EXPECT_EQ(n->pending()[0].customData, "true");
  clock.now += 3599;
  n->poll();
  EXPECT_TRUE(shown.empty());
  // The clock now stands exactly on the due time, and that already counts as due.
  clock.now += 1;
  n->poll();
  ASSERT_EQ(shown, std::vector<std::string>{"Teaser | every hour"});
  // Five hours later: the one-shot shows once and is gone; the teaser shows once, not once per
  // missed hour, and stays for its next whole hour.
  clock.now += 5 * 3600 + 10;
  // The clock is 3600 + 18000 + 10 = 21610 seconds past the start, and both entries were due at
  // 7200, the teaser having moved on from 3600. Its next whole hour is 25200, inside the window
  // checked below, which ends at 25210.
  n->poll();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[1], "Teaser | every hour");
  EXPECT_EQ(shown[2], "Comeback | in two hours");
  ASSERT_EQ(n->pending().size(), 1u);
  EXPECT_GT(n->pending()[0].due, clock.now);
  EXPECT_LE(n->pending()[0].due, clock.now + 3600);
  // Cancelling must reach the file as well, or the next run would bring the notifications back.
  n->initialize(true);
  EXPECT_TRUE(n->pending().empty());
  EXPECT_EQ(nlohmann::json::parse(d.read())["pending"].size(), 0u);
}

TEST(DesktopNotifications, WhatCameDueWhileClosedIsDroppedOrMovedOn) {
  NotifyTempDir d;
  NotifyClock clock;
  std::vector<std::string> shown;
  {
    auto n = openScheduler(d, clock, &shown);
    n->send("Comeback", "missed", 600);
    n->sendRepeating("Teaser", "hourly", 3600, 3600);
    n->send("Later", "still ahead", 86400);
  }
  clock.now += 3 * 3600 + 5;  // the game was closed for three hours
  // The capture is set up before the scheduler opens, because the message about the missed entry
  // is logged while the file is loaded.
  NotifyLogCapture logs;
  auto n = openScheduler(d, clock, &shown);
  EXPECT_TRUE(shown.empty());  // nothing pops up at start
  // The clock is 10805 seconds past the start. "Comeback" was due at 600 and is dropped; "Teaser"
  // was due at 3600 and moves by whole hours to 14400, the first one still ahead; "Later" at 86400
  // is untouched.
  ASSERT_EQ(n->pending().size(), 2u);
  EXPECT_EQ(n->pending()[0].title, "Teaser");
  EXPECT_DOUBLE_EQ(n->pending()[0].due, 1'700'000'000.0 + 4 * 3600);
  EXPECT_EQ(n->pending()[1].title, "Later");
  EXPECT_TRUE(logs.any("\"Comeback\" came due while the game was closed"));
}

TEST(DesktopNotifications, DamagedFileIsLoggedAndNeverStopsTheGame) {
  struct Case {
    const char* name;
    std::string text;
    // Number of entries that survive loading. In the mixed list a wrong type, a missing or far-off
    // due time or a repeat of 1 costs only that entry. Invalid UTF-8 costs the whole file,
    // although the entry around it looks complete. A repeat of 1 is refused here, whereas
    // sendRepeating raises it.
    size_t kept;
  } cases[] = {
      {"garbage", "\x01\x02 not json at all {{{", 0},
      {"empty file", "", 0},
      {"truncated", R"({"version":1,"pending":[{"title":"A","due":17)", 0},
      {"top level list", R"([1,2,3])", 0},
      {"no list", R"({"version":1,"pending":{"title":"A"}})", 0},
      {"bad entries among good",
       R"({"pending":[{"title":"Good","text":"t","due":1700009000,"repeat":0},
                       {"title":5,"due":1700009000},
                       {"title":"NoDue"},
                       {"title":"Nan","due":"soon"},
                       {"title":"Tiny repeat","due":1700009000,"repeat":1},
                       {"title":"Far past","due":-1e300},
                       {"title":"Far future","due":1e300},
                       "just a string",
                       {"title":"Also good","due":1700009500,"repeat":7200,"data":"true"}]})",
       2},
      {"invalid utf-8 inside", std::string("{\"pending\":[{\"title\":\"bad \xff byte\",\"due\":1700009000}]}"), 0},
      {"huge", std::string(9 << 20, ' ') + "{}", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NotifyTempDir d;
    d.write(c.text);
    NotifyClock clock;
    std::vector<std::string> shown;
    NotifyLogCapture logs;
    auto n = openScheduler(d, clock, &shown);
    EXPECT_EQ(n->pending().size(), c.kept);
    EXPECT_TRUE(logs.any(d.file())) << "the problem names the file";
    // The scheduler works as usual afterwards, and its file is sound again.
    n->send("After", "damage", 60);
    EXPECT_EQ(n->pending().size(), c.kept + 1);
    std::vector<std::string> problems;
    // Reads the file back with the parser itself: an empty problem list shows that the save
    // replaced the damaged text and did not add to it.
    auto back = pv::parseNotificationFile(d.read(), problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(back.size(), c.kept + 1);
  }
}

TEST(DesktopNotifications, KeepsAtMostTheLimitAndSurvivesAnUnwritableFolder) {
  NotifyTempDir d;
  NotifyClock clock;
  std::vector<std::string> shown;
  auto n = openScheduler(d, clock, &shown);
  NotifyLogCapture logs;
  // Each teaser is due one second after the one before, so due order and scheduling order agree
  // here. With six too many, numbers 0 to 5 are dropped and number 6 leads.
  for (size_t i = 0; i < pv::DesktopNotifications::kMaxPending + 6; ++i)
    n->sendRepeating("Teaser " + std::to_string(i), "x", 3600.0 + double(i), 3600.0 + double(i));
  EXPECT_EQ(n->pending().size(), pv::DesktopNotifications::kMaxPending);
  EXPECT_EQ(n->pending().front().title, "Teaser 6");  // the ones scheduled first went
  EXPECT_TRUE(logs.any("\"Teaser 0\" dropped"));
  // Tells the two orders apart. Dropping by due time would remove this one, due in 5 seconds;
  // dropping the oldest request removes "Teaser 6" instead.
  n->send("Soon", "scheduled last, due first", 5);
  EXPECT_EQ(n->pending().front().title, "Soon");
  EXPECT_EQ(n->pending().size(), pv::DesktopNotifications::kMaxPending);
  EXPECT_TRUE(logs.any("\"Teaser 6\" dropped"));

  // The folder goes away: saves fail (logged), the run goes on in memory.
  fs::remove_all(d.path);
  n->send("Still", "works", 2);
  // After 11 seconds the entries at 2 and 5 are both due and show in that order. The first teaser
  // left is more than 3600 seconds away and stays silent.
  clock.now += 11;
  n->poll();
  EXPECT_EQ(shown, (std::vector<std::string>{"Still | works", "Soon | scheduled last, due first"}));
}

TEST(DesktopNotifications, LongTextsAreCutAndSurviveTheNextRun) {
  NotifyTempDir d;
  NotifyClock clock;
  std::vector<std::string> shown;
  // The é takes two bytes, at offsets 4095 and 4096. A cut at 4096 bytes would keep only its first
  // half, so the title ends one byte earlier, at 4095.
  std::string title = std::string(4095, 'a') + "\u00e9" + std::string(6000, 'b');  // é straddles the cut
  // Each of these bytes takes six characters in the file, so a field cut to 4096 bytes fills 24576
  // there. The limit applies to the text itself, and the longer written form must still load in
  // the next run.
  std::string controls(5000, '\x01');                                               // written as \u0001
  {
    auto n = openScheduler(d, clock, &shown);
    n->send(title, controls, 60, controls, controls, controls);
    ASSERT_EQ(n->pending().size(), 1u);
    EXPECT_EQ(n->pending()[0].title, std::string(4095, 'a'));
    EXPECT_EQ(n->pending()[0].text.size(), 4096u);
  }
  auto n = openScheduler(d, clock, &shown);
  ASSERT_EQ(n->pending().size(), 1u);
  EXPECT_EQ(n->pending()[0].customData, std::string(4096, '\x01'));
}

TEST(DesktopNotifications, MemoryOnlyWithoutADataFolder) {
  NotifyClock clock;
  std::vector<std::string> shown;
  pv::DesktopNotifications n("", [&clock] { return clock.now; }, std::make_unique<RecordingDisplay>(&shown));
  EXPECT_EQ(n.path(), "");
  // A delay of 0 is due at the very next poll, though the clock has not moved.
  n.send("A", "b", 0);
  n.poll();
  EXPECT_EQ(shown.size(), 1u);
}

TEST(DbusNotifications, NoServiceMeansTheLogAndNoCrash) {
  NotifyLogCapture logs;
  // The address names a socket that does not exist, so connecting fails the same way on every
  // machine, whether or not a desktop session is running.
  pv::DbusNotificationDisplay display("Popvale", "unix:path=/nonexistent/popvale-test-bus");
  EXPECT_FALSE(display.show("Title", "Text"));
  EXPECT_FALSE(display.show("Again", "Text"));  // said once, not per notification
  EXPECT_FALSE(display.connected());
  int said = 0;
  // The comparison adds 1 for each line that holds the message, so two failed shows must still
  // give a total of 1.
  for (const auto& l : logs.lines) said += l.find("no desktop notification service") != std::string::npos;
  EXPECT_EQ(said, 1);
}

TEST(DbusNotifications, TextsAreMadeValidUtf8) {
  struct Case {
    // Each bad byte gets its own U+FFFD: the cut sequence of two bytes becomes two, the surrogate
    // of three becomes three. U+FFFF is well formed but a noncharacter, so it becomes a single
    // one. NUL is left out, since a D-Bus string cannot contain it.
    std::string in, out;
  } cases[] = {
      {"Plain", "Plain"},
      {"ünï ★ 😀", "ünï ★ 😀"},
      {"bad \xff byte", "bad \xEF\xBF\xBD byte"},
      {"cut \xE2\x98", "cut \xEF\xBF\xBD\xEF\xBF\xBD"},
      {"overlong \xC0\xAF", "overlong \xEF\xBF\xBD\xEF\xBF\xBD"},
      {"surrogate \xED\xA0\x80", "surrogate \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"nonchar \xEF\xBF\xBF", "nonchar \xEF\xBF\xBD"},
      {std::string("nul\0in", 6), "nulin"},
  };
  for (const auto& c : cases) EXPECT_EQ(pv::cleanUtf8(c.in), c.out) << c.in;
}

TEST(DbusNotifications, SessionBusNeverAutolaunches) {
  const char* old = getenv("DBUS_SESSION_BUS_ADDRESS");
  // Copied before the first setenv, which may invalidate the pointer from getenv. After that, old
  // only tells whether the variable was set.
  std::string keep = old ? old : "";
  setenv("DBUS_SESSION_BUS_ADDRESS", "autolaunch:", 1);
  EXPECT_EQ(pv::sessionBusAddress(), "");
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/run/user/1000/bus", 1);
  EXPECT_EQ(pv::sessionBusAddress(), "unix:path=/run/user/1000/bus");
  // A variable that was not set is removed again and not left empty, since later tests in the same
  // process could tell the difference.
  if (old)
    setenv("DBUS_SESSION_BUS_ADDRESS", keep.c_str(), 1);
  else
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

}  // namespace

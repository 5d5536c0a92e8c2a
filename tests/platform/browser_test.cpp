// Web addresses: only plain http(s) addresses reach the browser; everything that could become a
// command, a file, a program option or a phishing host is refused before anything is started.
#include <gtest/gtest.h>

#include <string>

#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/browser_desktop.h"
#include "platform/browser_fake.h"

namespace {

TEST(WebAddress, OnlyPlainHttpAndHttpsAreOpened) {
  struct Case {
    std::string url;
    bool ok;
  } cases[] = {
      {"https://www.example.com/popvale", true},
      {"http://example.com", true},
      {"HTTPS://Example.COM/Path?x=1&y=two#top", true},
      {"https://example.com:8443/a_b-c.d~e/%20x", true},
      {"https://[2001:db8::1]:443/", true},
      {"https://en.wikipedia.org/wiki/Bubble_(physics)", true},
      {"", false},
      {"example.com", false},
      {"ftp://example.com/file", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"javascript://example.com/%0aalert(1)", false},
      {"data:text/html,<b>hi</b>", false},
      {"https://", false},
      {"https:///path", false},
      {"https://:80/", false},
      {"https://example.com:/", false},
      {"https://example.com:12a/", false},
      {"https://example.com:123456/", false},
      {"https://user:pw@example.com/", false},
      {"https://example.com@evil.test/", false},
      {"https://exa mple.com", false},
      {"https://example.com/\"quoted\"", false},
      {"https://example.com/it's", false},
      {"https://example.com/`id`", false},
      {"https://example.com/\\x", false},
      {"https://example.com/\nSecond: line", false},
      {"https://example.com/\x7f", false},
      {"https://exämple.com/", false},
      {"-https://example.com", false},
      {"--help", false},
      {"https://" + std::string(2100, 'a') + ".com", false},
      {"https://[::1/", false},
  };
  for (const auto& c : cases) {
    std::string why;
    EXPECT_EQ(pv::isSafeWebAddress(c.url, &why), c.ok) << c.url;
    if (!c.ok) {
      EXPECT_FALSE(why.empty()) << c.url;
    }
  }
}

TEST(Browser, RefusedAddressesNeverReachTheLauncher) {
  pv::FakeBrowser b;
  std::vector<std::pair<std::string, bool>> seen;
  b.setObserver([&](std::string_view url, bool opened) { seen.emplace_back(std::string(url), opened); });
  EXPECT_FALSE(b.open("file:///etc/passwd"));
  EXPECT_TRUE(b.open("https://www.example.com/popvale"));
  b.opens = false;
  EXPECT_FALSE(b.open("https://www.example.com/down"));  // the browser could not start: reported as such
  ASSERT_EQ(b.opened().size(), 2u);
  EXPECT_EQ(b.opened()[0], "https://www.example.com/popvale");
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_FALSE(seen[0].second);
  EXPECT_TRUE(seen[1].second);
  EXPECT_FALSE(seen[2].second);
}

// The URL handler gets the address as one argument, exactly as given: characters a shell would
// act on (& ; $ ( ) *) stay inside the address. A fake handler in a temporary folder stands in for
// xdg-open and writes down what it got.
TEST(DesktopBrowser, HandsTheAddressOverAsOneArgumentWithoutAShell) {
  namespace fs = std::filesystem;
  std::string dir = (fs::temp_directory_path() / "pv-browser-XXXXXX").string();
  ASSERT_NE(mkdtemp(dir.data()), nullptr);
  std::string handler = dir + "/handler", out = dir + "/args";
  {
    std::ofstream f(handler);
    f << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << out << "'\n";
  }
  ::chmod(handler.c_str(), 0755);
  pv::DesktopBrowser b(/*launchPrograms=*/true);
  b.program = handler;
  b.waitForExit = true;
  const std::string url = "https://www.example.com/a?b=1&c=$(id);d=*";
  ASSERT_TRUE(pv::isSafeWebAddress(url));
  EXPECT_TRUE(b.open(url));
  std::ifstream in(out);
  std::string count, got;
  std::getline(in, count);
  std::getline(in, got);
  EXPECT_EQ(count, "1");
  EXPECT_EQ(got, url);

  b.program = dir + "/missing-handler";
  EXPECT_FALSE(b.open("https://www.example.com/"));  // logged, and the game goes on
  pv::DesktopBrowser quiet(/*launchPrograms=*/false);
  quiet.program = handler;
  fs::remove(out);
  EXPECT_TRUE(quiet.open("https://www.example.com/"));
  EXPECT_FALSE(fs::exists(out));  // headless: nothing is started
  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace

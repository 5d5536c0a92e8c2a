// The website address is a setting: a plain web address is opened through the browser, anything
// else in the settings file is refused at load (logged, no website), and without one nothing opens.
#include "ads/ads_fixture.h"
#include "services/website.h"

namespace {

using pvtest::AdsFixture;

struct WebsiteTest : AdsFixture {};

TEST_F(WebsiteTest, OpensTheAddressFromTheSettings) {
  load("plain");
  EXPECT_EQ(pv::websiteAddress(), "https://www.example.com/popvale");
  EXPECT_TRUE(pv::openWebsite());
  EXPECT_EQ(browser().opened(), std::vector<std::string>{"https://www.example.com/popvale"});
}

TEST_F(WebsiteTest, AddressesThatAreNotPlainWebAddressesAreRefusedAtLoad) {
  const char* bad[] = {"\"file:///etc/passwd\"", "\"javascript:alert(1)\"", "\"https://a.test/ $(reboot)\"",
                       "\"--new-window=x\"", "42", "\"\""};
  for (const char* v : bad) {
    SCOPED_TRACE(v);
    restart();
    logs.clear();
    writeSettings(std::string(R"({"WebsiteUrl": )") + v + "}");
    load("plain");
    EXPECT_EQ(pv::websiteAddress(), "");
    EXPECT_TRUE(logged("\"WebsiteUrl\""));
    EXPECT_FALSE(pv::openWebsite());
    EXPECT_TRUE(logged("no website address is set"));
    EXPECT_TRUE(browser().opened().empty());
  }
}

}  // namespace

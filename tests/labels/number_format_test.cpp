// "n0" numbers of the coin and star labels: the locale's thousands grouping, or a fixed ',' every
// three digits where the locale gives none or gives a separator the label cannot draw.
#include <gtest/gtest.h>

#include <climits>
#include <locale>
#include <string>

#include "ui/level/status_label.h"

using namespace pv;

namespace {

/// A locale whose numbers group as `sizes` with `sep`, on top of the classic one.
class LabelsTestPunct : public std::numpunct<char> {
 public:
  LabelsTestPunct(char sep, std::string sizes) : sep_(sep), sizes_(std::move(sizes)) {}

 protected:
  char do_thousands_sep() const override { return sep_; }
  std::string do_grouping() const override { return sizes_; }

 private:
  char sep_;
  std::string sizes_;
};

std::locale groupedLocale(char sep, std::string sizes) {
  return std::locale(std::locale::classic(), new LabelsTestPunct(sep, std::move(sizes)));
}

}  // namespace

TEST(NumberFormat, ClassicLocaleGetsTheFixedCommaGrouping) {
  struct Case {
    long long value;
    const char* text;
  } cases[] = {
      {0, "0"},
      {7, "7"},
      {999, "999"},
      {1000, "1,000"},
      {9999, "9,999"},
      {100000, "100,000"},
      {1234567, "1,234,567"},
      {-1, "-1"},
      {-999, "-999"},
      {-1000, "-1,000"},
      {-1234567, "-1,234,567"},
      {INT_MAX, "2,147,483,647"},
      {INT_MIN, "-2,147,483,648"},
      {LLONG_MIN, "-9,223,372,036,854,775,808"},
  };
  for (const Case& c : cases) EXPECT_EQ(formatN0(c.value, std::locale::classic()), c.text) << c.value;
}

TEST(NumberFormat, ALocaleWithItsOwnGroupingIsFollowed) {
  struct Case {
    const char* what;
    std::locale loc;
    long long value;
    const char* text;
  } cases[] = {
      {"dot every three", groupedLocale('.', "\3"), 1234567, "1.234.567"},
      {"dot every three, negative", groupedLocale('.', "\3"), -1000, "-1.000"},
      {"apostrophe", groupedLocale('\'', "\3"), 50000, "50'000"},
      {"space", groupedLocale(' ', "\3"), 1234, "1 234"},
      {"three then twos", groupedLocale(',', "\3\2"), 1234567, "12,34,567"},
      {"three then twos, short", groupedLocale(',', "\3\2"), 999, "999"},
      {"one group only", groupedLocale(',', std::string("\3") + char(CHAR_MAX)), 1234567, "1234,567"},
      // Below: nothing the label could draw, so the fixed grouping stands in.
      {"no grouping", groupedLocale(',', ""), 1234567, "1,234,567"},
      {"grouping switched off", groupedLocale('.', std::string(1, char(CHAR_MAX))), 1234567, "1,234,567"},
      {"a byte of a multi-byte separator", groupedLocale('\xe2', "\3"), 1234567, "1,234,567"},
      {"a control character", groupedLocale('\t', "\3"), 1234567, "1,234,567"},
  };
  for (const Case& c : cases) EXPECT_EQ(formatN0(c.value, c.loc), c.text) << c.what;
}

TEST(NumberFormat, TheDeviceLocaleKeepsEveryDigit) {
  // Whatever the machine's locale, the digits and their order stay; only separators are added.
  const std::string text = formatN0(-1234567);
  std::string digits;
  for (char ch : text)
    if ((ch >= '0' && ch <= '9') || ch == '-') digits += ch;
  EXPECT_EQ(digits, "-1234567") << text;
  EXPECT_GT(text.size(), digits.size()) << "a grouping separator is always present: " << text;
}

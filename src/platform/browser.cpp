/*
 * Checks a web address purely as text and passes it to the derived class's launch() only when the
 * whole check holds. The check takes the address apart from the left: scheme, then the part before
 * the path, then host and port; the first step that fails supplies the reason. Browser::open logs
 * a refusal or a launch exception and tells the observer the outcome either way.
 */
#include "platform/browser.h"

#include <cctype>
#include <exception>

#include "engine/core/log.h"

namespace pv {
namespace {
constexpr size_t kBrowserMaxUrl = 2048;

bool browserUrlChar(unsigned char c) {
  if (std::isalnum(c)) return true;
  switch (c) {
    case '-': case '.': case '_': case '~':                                   // unreserved
    case ':': case '/': case '?': case '#': case '[': case ']': case '@':     // gen-delims
    case '!': case '$': case '&': case '(': case ')': case '*': case '+':     // sub-delims
    case ',': case ';': case '=':
    case '%':
      return true;
    default:
      return false;
  }
}

// Returning false lets a failed check store its reason and refuse in one statement; a null why
// drops the reason.
bool browserRefuse(std::string* why, std::string reason) {
  if (why) *why = std::move(reason);
  return false;
}
}  // namespace

bool isSafeWebAddress(std::string_view url, std::string* why) {
  if (url.empty()) return browserRefuse(why, "the address is empty");
  if (url.size() > kBrowserMaxUrl) return browserRefuse(why, "the address is longer than 2048 bytes");
  auto lower = [](std::string_view s) {
    std::string out(s);
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
  };
  size_t schemeEnd = url.find("://");
  if (schemeEnd == std::string_view::npos) return browserRefuse(why, "the address has no http:// or https://");
  std::string scheme = lower(url.substr(0, schemeEnd));
  if (scheme != "http" && scheme != "https") return browserRefuse(why, "only http and https addresses are opened");
  for (unsigned char c : url)
    if (!browserUrlChar(c)) return browserRefuse(why, "the address holds a character a web address may not hold");
  std::string_view rest = url.substr(schemeEnd + 3);
  std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  // Only the part before the path is searched: an '@' further on, as in a query, is accepted.
  if (authority.find('@') != std::string_view::npos)
    return browserRefuse(why, "the address names a user before the host");
  std::string_view host = authority;
  if (!host.empty() && host.front() == '[') {
    // The bracketed form keeps its brackets in host, so the colons inside are not taken for the
    // start of a port; "[]" is refused.
    size_t close = host.find(']');
    if (close == std::string_view::npos || close == 1) return browserRefuse(why, "the address has a broken host");
    host = host.substr(0, close + 1);
  } else {
    host = host.substr(0, host.find(':'));
  }
  if (host.empty()) return browserRefuse(why, "the address has no host");
  // host is a prefix of authority, so what remains is the port with its colon: "name:8080" leaves
  // ":8080", while "name:" leaves ":" and is refused.
  std::string_view port = authority.substr(host.size());
  if (!port.empty()) {
    if (port.front() != ':') return browserRefuse(why, "the address has a broken host");
    port.remove_prefix(1);
    if (port.empty() || port.size() > 5) return browserRefuse(why, "the address has a broken port");
    for (char c : port)
      if (!std::isdigit(static_cast<unsigned char>(c))) return browserRefuse(why, "the address has a broken port");
  }
  return true;
}

bool Browser::open(std::string_view url) {
  std::string why;
  bool ok = isSafeWebAddress(url, &why);
  if (!ok) {
    log::warn("browser: not opening \"{}\": {}", std::string(url.substr(0, 200)), why);
  } else {
    try {
      ok = launch(std::string(url));
    } catch (const std::exception& e) {
      log::warn("browser: opening {} failed: {}", url, e.what());
      ok = false;
    }
  }
  if (observer_) observer_(url, ok);
  return ok;
}

}  // namespace pv

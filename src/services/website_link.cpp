/*
 * Gates the website address: open() passes it to the opener only when isOpenable accepts it, and
 * returns true even if no opener is set.
 */
#include "services/website_link.h"

#include "engine/core/log.h"

namespace pv {

bool WebsiteLink::isOpenable(std::string_view url) {
  std::string_view rest;
  if (url.substr(0, 8) == "https://")
    rest = url.substr(8);
  else if (url.substr(0, 7) == "http://")
    rest = url.substr(7);
  else
    return false;
  if (rest.empty() || rest.front() == '/') return false;  // no host
  // As signed char, bytes above 0x7F could be negative and fail the 0x20 test.
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7F || c == '"' || c == '\'' || c == '\\' || c == '`') return false;
  return true;
}

bool WebsiteLink::open() {
  if (!isOpenable(address)) {
    log::error("website: refusing to open \"{}\": not a plain http or https address", address);
    return false;
  }
  if (opener)
    opener(address);
  else
    log::info("website: no browser service; would open {}", address);
  return true;
}

void WebsiteLink::reset() {
  address = kDefaultAddress;
  opener = nullptr;
}

}  // namespace pv

// WebsiteLink: the game's website address (a setting) and the one way to open it, used by the
// website button and the "rate us" action.
//
// Opening goes through `opener`, which the platform's browser service installs; until one is
// installed (tests, a build without a browser) the request is only logged. Only a plain http or
// https address is handed on: anything else (another scheme, spaces or control characters that
// could change what a launcher does with it) is refused with a logged reason. Main thread only.
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace pv {

struct WebsiteLink {
  static constexpr const char* kDefaultAddress = "https://popvale.game/";
  inline static std::string address = kDefaultAddress;
  /// Opens an address in the device browser; empty: log only.
  inline static std::function<void(const std::string& url)> opener;

  /// True when `url` may be handed to a browser (see above).
  static bool isOpenable(std::string_view url);
  /// Opens `address`; false (logged) when it is refused.
  static bool open();
  /// Back to the start-up address with no opener (a fresh process, for tests).
  static void reset();
};

}  // namespace pv

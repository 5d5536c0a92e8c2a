// Opening a web address in the device's browser (the game's website, the rate-the-game button).
//
// Only plain web addresses are ever opened: "http://" or "https://" (any case), a host, and then
// only the characters a URL may hold (RFC 3986, minus the quote '\''), at most 2048 bytes, with no
// user name or password before the host. Anything else (other schemes such as file: or javascript:,
// spaces, quotes, control bytes, non-ASCII) is refused with a log line, so that an address from the
// settings can never become a command, a file or an option of the program that opens it.
// Main thread only.
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace pv {

/// True when `url` is an address the game may open; otherwise false with the reason in `why`.
bool isSafeWebAddress(std::string_view url, std::string* why = nullptr);

class Browser {
 public:
  using Observer = std::function<void(std::string_view url, bool opened)>;
  virtual ~Browser() = default;

  /// Checks the address, then asks the browser to open it. False when the address was refused or
  /// the browser could not be started (both logged). Never blocks on the browser.
  bool open(std::string_view url);

  void setObserver(Observer obs) { observer_ = std::move(obs); }

 protected:
  /// Opens an address that passed the check.
  virtual bool launch(const std::string& url) = 0;

 private:
  Observer observer_;
};

}  // namespace pv

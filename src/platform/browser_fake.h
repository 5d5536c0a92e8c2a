// Browser for tests: keeps every address that passed the check; `opens` decides the answer.
#pragma once
#include <string>
#include <vector>

#include "platform/browser.h"

namespace pv {

class FakeBrowser : public Browser {
 public:
  bool opens = true;
  const std::vector<std::string>& opened() const { return opened_; }

 protected:
  bool launch(const std::string& url) override {
    opened_.push_back(url);
    return opens;
  }

 private:
  std::vector<std::string> opened_;
};

}  // namespace pv

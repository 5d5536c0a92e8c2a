// Optional error-text out-parameters: many loaders take `std::string* error` that may be null.
#pragma once
#include <string>

namespace pv {
inline void setError(std::string* error, std::string msg) {
  if (error) *error = std::move(msg);
}
}  // namespace pv

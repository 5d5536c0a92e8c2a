// Helpers shared by the render tests.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/image.h"

namespace pv::test {

/// Fresh empty folder under the system temp folder, removed at the end of the test.
class TempDir {
 public:
  TempDir() {
    // The name needs a running test, because current_test_info() is null outside one, so create a
    // TempDir only inside a test body. One per test: a second would get the same path and wipe the
    // first.
    auto base = std::filesystem::temp_directory_path() /
                ("pv_render_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what a run that died before its destructor may have left, so file counts start from
    // zero.
    std::filesystem::remove_all(base);
    std::filesystem::create_directories(base);
    path_ = base;
  }
  ~TempDir() {
    // The error_code overload reports failure without throwing; an exception leaving a destructor
    // would end the whole test program.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::string file(const std::string& name) const { return (path_ / name).string(); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline ::testing::AssertionResult rgbaNear(Rgba8 got, Rgba8 want, int tol) {
  auto d = [](int a, int b) { return std::abs(a - b); };
  if (d(got.r, want.r) <= tol && d(got.g, want.g) <= tol && d(got.b, want.b) <= tol && d(got.a, want.a) <= tol)
    return ::testing::AssertionSuccess();
  // The int casts matter: a uint8_t would be streamed as a character, not a number.
  return ::testing::AssertionFailure() << "got (" << int(got.r) << "," << int(got.g) << "," << int(got.b) << ","
                                       << int(got.a) << ") want (" << int(want.r) << "," << int(want.g) << ","
                                       << int(want.b) << "," << int(want.a) << ") tol " << tol;
}

inline ::testing::AssertionResult colorNear(Color got, Color want, float tol) {
  // Turns a 0..1 tolerance into 8-bit steps: 0.06 · 255 = 15.3, so 15.
  return rgbaNear(Rgba8::from(got), Rgba8::from(want), int(std::lround(tol * 255.f)));
}

inline Rgba8 rgba(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) { return {r, g, b, a}; }

}  // namespace pv::test

// Clocks. The frame clock gives the time between frames (real, or virtual for headless runs); the
// device clock gives dates (life refill, daily spin) and can be moved by tests and scripts.
#pragma once
#include <chrono>
#include <cstdint>

namespace pv {

/// Monotonic source of frame time.
class FrameClock {
 public:
  virtual ~FrameClock() = default;
  /// Seconds since an arbitrary start.
  virtual double now() = 0;
  /// Called once per frame after the frame's work (a virtual clock advances here).
  virtual void frameDone() {}
  virtual bool isVirtual() const { return false; }
};

class RealFrameClock final : public FrameClock {
 public:
  double now() override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

/// Fixed frames: each frame lasts exactly `step` seconds, however fast the CPU runs them.
class VirtualFrameClock final : public FrameClock {
 public:
  explicit VirtualFrameClock(double step = 1.0 / 60.0) : step_(step) {}
  double now() override { return t_; }
  void frameDone() override { t_ += step_; }
  bool isVirtual() const override { return true; }
  double step() const { return step_; }

 private:
  double step_;
  double t_ = 0;
};

/// Wall-clock dates, in seconds since the Unix epoch (UTC). Headless runs start at the real date and
/// advance with the virtual frame time; `advance` moves it (the script's "clock" step).
class DeviceClock {
 public:
  DeviceClock();
  /// Current date, seconds since the epoch (fractional).
  double now() const { return base_ + offset_ + followed_; }
  int64_t nowSeconds() const { return int64_t(now()); }
  void advance(double seconds) { offset_ += seconds; }
  void set(double epochSeconds) { base_ = epochSeconds; offset_ = 0; followed_ = 0; }
  /// The engine reports elapsed frame time here when the frame clock is virtual.
  void follow(double seconds) { followed_ += seconds; }
  /// When true, now() reads the system clock (plus offset) instead of following frame time.
  void useSystemTime(bool on) { system_ = on; }
  bool usesSystemTime() const { return system_; }
  void refresh();

 private:
  double base_;
  double offset_ = 0;
  double followed_ = 0;
  bool system_ = false;
};

}  // namespace pv

/*
 * Holds the wheel's prize table and works out angles, rectangles and scene positions from it and
 * from fixed fractions of the diameter. Sector and bulb indices pass through one wrapping helper,
 * so out-of-range values land on a real entry. Nothing here keeps state, so calls can come in any
 * order.
 */
#include "village/art/wheel_geometry.h"

#include <algorithm>
#include <cmath>

namespace pv::villageart {

namespace {
constexpr std::array<WheelSector, kWheelSectors> kWheelSectorTable = {{
    {WheelPrizeKind::Attack, 0, ""},
    {WheelPrizeKind::Coins, 640000, "640K"},
    {WheelPrizeKind::Coins, 80000, "80K"},
    {WheelPrizeKind::Steal, 0, ""},
    {WheelPrizeKind::Coins, 160000, "160K"},
    {WheelPrizeKind::Shield, 0, ""},
    {WheelPrizeKind::Coins, 40000, "40K"},
    {WheelPrizeKind::Coins, 20000, "20K"},
}};

// C++'s % keeps the sign of k, so n is added before the second %: with n = 8, -1 gives -1, then 7,
// then 7.
int wheelWrap(int k, int n) { return ((k % n) + n) % n; }
}  // namespace

const std::array<WheelSector, kWheelSectors>& wheelSectors() { return kWheelSectorTable; }

const WheelSector& wheelSector(int k) { return kWheelSectorTable[size_t(wheelWrap(k, kWheelSectors))]; }

int wheelSectorAt(float wheelDeg) {
  if (!std::isfinite(wheelDeg)) return 0;
  // Whole degrees first, as the spin reads its stop; fmod keeps huge angles exact enough.
  double whole = std::round(std::fmod(double(wheelDeg), 360.0));
  // Rounding can yield 360 and negative turns stay negative, so wrap first: -45 becomes 315, and
  // 337.5 / 45 floors to sector 7. From 338 up the division reaches 8, which the outer wrap
  // returns to 0.
  int deg = wheelWrap(int(whole), 360);
  // Whole degrees never fall on a half-sector boundary (22.5 + 45·k), so this is the nearest sector.
  return wheelWrap(int(std::floor((double(deg) + 22.5) / 45.0)), kWheelSectors);
}

float wheelSectorAngle(int k) { return float(wheelWrap(k, kWheelSectors)) * kWheelSectorDeg; }

Vec2 wheelSectorDirection(int k) {
  float a = wheelSectorAngle(k) * kDeg2Rad;
  return {std::sin(a), -std::cos(a)};
}

Rect wheelPartRect(WheelPart part, float d) {
  switch (part) {
    case WheelPart::Wheel:
    case WheelPart::Gloss:
      return {-d * 0.5f, -d * 0.5f, d, d};
    case WheelPart::Hub:
      return {-d * 0.1f, -d * 0.1f, d * 0.2f, d * 0.2f};
    case WheelPart::Pointer:
      // Spans 0.57 d to 0.38 d above the centre, so the tip end passes the peg line at 0.406 d.
      return {-d * 0.075f, -d * 0.57f, d * 0.15f, d * 0.19f};
    case WheelPart::Stand:
      return {-d * 0.36f, 0.f, d * 0.72f, d * 0.66f};
    case WheelPart::Bulb:
      return {-d * 0.045f, -d * 0.045f, d * 0.09f, d * 0.09f};
  }
  return {};
}

Vec2 wheelPointerPivot(float d) { return {0.f, -d * 0.52f}; }

Vec2 wheelBulbCentre(int i, float d) {
  float a = float(wheelWrap(i, kWheelBulbs)) * (2.f * kPi / float(kWheelBulbs)) + kPi / float(kWheelBulbs);
  float r = kWheelBulbRadius * d * 0.5f;
  return {std::sin(a) * r, -std::cos(a) * r};
}

WheelSceneLayout wheelSceneLayout(int w, int h) {
  float W = float(std::max(w, 1)), H = float(std::max(h, 1));
  WheelSceneLayout l;
  l.diameter = std::min(W * 0.88f, H * 0.5f);
  l.centre = {W * 0.5f, H * 0.43f};
  // A 1080×1920 screen gives diameter 950.4, centre y 825.6 and floor 1395.84. The stand's
  // rectangle reaches 0.66 of the diameter, so its foot lands slightly below this line, on the
  // stage.
  l.floorY = l.centre.y + l.diameter * 0.6f;
  return l;
}

}  // namespace pv::villageart

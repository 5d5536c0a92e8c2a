/*
 * Prepares gradients as a 256-entry table of premultiplied colours plus geometry. The factories
 * sort the stops and fill the table once; an Eval then needs just one transform and a table lookup
 * for each pixel.
 */
#include "engine/render/paint.h"

#include <algorithm>
#include <cmath>

namespace pv {

Paint Paint::solid(Color c) {
  Paint p;
  p.solid_ = toPremul(c);
  return p;
}

Paint Paint::linear(Vec2 from, Vec2 to, std::vector<GradientStop> stops) {
  Paint p;
  p.kind_ = Kind::Linear;
  p.p0_ = from;
  p.p1_ = to;
  p.buildLut(std::move(stops));
  return p;
}

Paint Paint::radial(Vec2 centre, Vec2 radii, std::vector<GradientStop> stops) {
  Paint p;
  p.kind_ = Kind::Radial;
  p.p0_ = centre;
  // Radii are divided by in Eval, so they are kept positive and above zero.
  p.p1_ = {std::max(std::fabs(radii.x), 1e-4f), std::max(std::fabs(radii.y), 1e-4f)};
  p.buildLut(std::move(stops));
  return p;
}

Paint Paint::withOpacity(float opacity) const {
  Paint p = *this;
  float o = std::clamp(opacity, 0.f, 1.f);
  p.solid_ = p.solid_ * o;
  for (auto& c : p.lut_) c = c * o;
  return p;
}

void Paint::buildLut(std::vector<GradientStop> stops) {
  if (stops.empty()) stops = {{0.f, Color::white()}};
  // A stable sort keeps stops with equal offsets in the order given, which decides the colours on
  // either side of a hard edge.
  std::stable_sort(stops.begin(), stops.end(), [](const auto& a, const auto& b) { return a.offset < b.offset; });
  for (size_t i = 0; i < lut_.size(); ++i) {
    float t = float(i) / float(lut_.size() - 1);
    if (t <= stops.front().offset) {
      lut_[i] = toPremul(stops.front().color);
      continue;
    }
    if (t >= stops.back().offset) {
      lut_[i] = toPremul(stops.back().color);
      continue;
    }
    // t lies strictly between the first and last offsets here, so the search ends at a valid k.
    size_t k = 1;
    while (k < stops.size() && stops[k].offset < t) ++k;
    const auto& a = stops[k - 1];
    const auto& b = stops[k];
    float span = b.offset - a.offset;
    float f = span > 1e-6f ? (t - a.offset) / span : 1.f;
    lut_[i] = toPremul(a.color) * (1.f - f) + toPremul(b.color) * f;
  }
}

Premul Paint::at(Vec2 p) const { return Eval(*this, {}).at(p.x, p.y); }

// Keeps a pointer to the paint's table, so the Paint must outlive the Eval.
Paint::Eval::Eval(const Paint& p, const Affine& xf) : kind_(p.kind_), solid_(p.solid_), lut_(&p.lut_) {
  Affine toPaint = xf.inverse();
  if (kind_ == Kind::Linear) {
    Vec2 d = p.p1_ - p.p0_;
    float len2 = std::max(d.sqrLength(), 1e-8f);
    // t = dot(q - p0, d) / |d|², as an affine map of the paint-space point q.
    Affine proj{d.x / len2, 0.f, d.y / len2, 0.f, -Vec2::dot(p.p0_, d) / len2, 0.f};
    toUnit_ = toPaint.then(proj);
  } else if (kind_ == Kind::Radial) {
    Affine unit = Affine::translate(-p.p0_).then(Affine::scale(1.f / p.p1_.x, 1.f / p.p1_.y));
    toUnit_ = toPaint.then(unit);
  }
}

}  // namespace pv

/*
 * Records a path as a list of operations beside a list of points, then replays both to produce
 * polylines. Move and Line use one point, Quad two, Cubic three and Close none, so a builder and
 * flatten must agree on these counts or later points are misread. The open_ flag decides whether a
 * segment continues the current contour or first starts one, and the shape helpers close any open
 * contour so that theirs stands alone.
 */
#include "engine/render/path.h"

#include <algorithm>
#include <cmath>

namespace pv {

Path& Path::moveTo(Vec2 p) {
  ops_.push_back(Op::Move);
  pts_.push_back(p);
  open_ = true;
  return *this;
}

Path& Path::lineTo(Vec2 p) {
  // With no contour open, the first point only sets the start and no segment is recorded.
  if (!open_) return moveTo(p);
  ops_.push_back(Op::Line);
  pts_.push_back(p);
  return *this;
}

Path& Path::quadTo(Vec2 control, Vec2 p) {
  // Without a start point the control point doubles as one, so flatten finds a contour to append
  // to.
  if (!open_) moveTo(control);
  ops_.push_back(Op::Quad);
  pts_.push_back(control);
  pts_.push_back(p);
  return *this;
}

Path& Path::cubicTo(Vec2 c1, Vec2 c2, Vec2 p) {
  if (!open_) moveTo(c1);
  ops_.push_back(Op::Cubic);
  pts_.push_back(c1);
  pts_.push_back(c2);
  pts_.push_back(p);
  return *this;
}

Path& Path::close() {
  // Closing twice adds nothing, which lets the shape helpers call this freely before they start.
  if (open_) ops_.push_back(Op::Close);
  open_ = false;
  return *this;
}

Path& Path::arc(Vec2 c, Vec2 r, float from, float to) {
  auto at = [&](float t) { return Vec2{c.x + r.x * std::cos(t), c.y + r.y * std::sin(t)}; };
  lineTo(at(from));
  float sweep = to - from;
  // Pieces of at most 45 degrees keep the cubic within a few millionths of the radius.
  int n = std::max(1, int(std::ceil(std::fabs(sweep) / (kPi / 4.f))));
  float step = sweep / float(n);
  // This is the handle length for a circular piece, about 0.265 of the radius at 45 degrees. A
  // negative sweep makes it negative, which turns the handles to follow the arc backwards.
  float k = 4.f / 3.f * std::tan(step / 4.f);
  for (int i = 0; i < n; ++i) {
    float t0 = from + step * float(i), t1 = t0 + step;
    Vec2 p0 = at(t0), p1 = at(t1);
    Vec2 d0{-r.x * std::sin(t0), r.y * std::cos(t0)};
    Vec2 d1{-r.x * std::sin(t1), r.y * std::cos(t1)};
    cubicTo(p0 + d0 * k, p1 - d1 * k, p1);
  }
  return *this;
}

Path& Path::addCircle(Vec2 centre, float radius, bool reverse) { return addEllipse(centre, {radius, radius}, reverse); }

Path& Path::addEllipse(Vec2 centre, Vec2 radii, bool reverse) {
  // Without this, the arc would be joined by a line to whatever contour was open.
  close();
  arc(centre, radii, 0.f, reverse ? -2.f * kPi : 2.f * kPi);
  return close();
}

Path& Path::addRect(const Rect& r, bool reverse) {
  Vec2 p[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
  // Swapping the second and fourth corners reverses the winding but keeps the starting corner.
  if (reverse) std::swap(p[1], p[3]);
  return addPolygon(p, true);
}

Path& Path::addRoundedRect(const Rect& r, float radius, bool reverse) {
  // A 100 by 40 rectangle asked for radius 30 gets 20, so opposite corners cannot overlap.
  radius = std::clamp(radius, 0.f, std::min(std::fabs(r.w), std::fabs(r.h)) * 0.5f);
  if (radius <= 0.f) return addRect(r, reverse);
  close();
  float x0 = r.x + radius, x1 = r.x + r.w - radius, y0 = r.y + radius, y1 = r.y + r.h - radius;
  Vec2 rr{radius, radius};
  if (!reverse) {
    // Only the corners are drawn explicitly: each later arc begins with a line from the previous
    // one, and the final close supplies the top edge.
    arc({x1, y0}, rr, -kPi / 2.f, 0.f);
    arc({x1, y1}, rr, 0.f, kPi / 2.f);
    arc({x0, y1}, rr, kPi / 2.f, kPi);
    arc({x0, y0}, rr, kPi, 1.5f * kPi);
  } else {
    arc({x0, y0}, rr, 1.5f * kPi, kPi);
    arc({x0, y1}, rr, kPi, kPi / 2.f);
    arc({x1, y1}, rr, kPi / 2.f, 0.f);
    arc({x1, y0}, rr, 0.f, -kPi / 2.f);
  }
  return close();
}

Path& Path::addPolygon(std::span<const Vec2> points, bool closed) {
  if (points.empty()) return *this;
  close();
  moveTo(points[0]);
  for (size_t i = 1; i < points.size(); ++i) lineTo(points[i]);
  if (closed) close();
  else open_ = false;
  return *this;
}

Path& Path::addStar(Vec2 centre, float outerRadius, float innerRadius, int points, float rotation) {
  points = std::clamp(points, 2, 64);
  std::vector<Vec2> p;
  for (int i = 0; i < points * 2; ++i) {
    // Tips and notches alternate at equal angles: 5 points give 10 vertices 36 degrees apart.
    float t = rotation - kPi / 2.f + kPi * float(i) / float(points);
    float rad = (i % 2 == 0) ? outerRadius : innerRadius;
    p.push_back({centre.x + rad * std::cos(t), centre.y + rad * std::sin(t)});
  }
  return addPolygon(p, true);
}

void Path::clear() {
  ops_.clear();
  pts_.clear();
  open_ = false;
}

std::vector<Path::Contour> Path::flatten(const Affine& xf, float tolerance) const {
  tolerance = std::max(tolerance, 0.01f);
  std::vector<Contour> out;
  size_t pi = 0;
  Vec2 cur;
  auto segmentsFor = [&](float secondDiff, float degreeFactor) {
    // Wang's bound: this many equal steps keep the chord within `tolerance` of the curve.
    float n = std::ceil(std::sqrt(degreeFactor * secondDiff / tolerance));
    return std::clamp(int(n), 1, 512);
  };
  for (Op op : ops_) {
    switch (op) {
      case Op::Move:
        // Transforming the control points gives the same curve as transforming the result, and
        // lets the tolerance be measured in output pixels.
        cur = xf.apply(pts_[pi++]);
        out.push_back({{cur}, false});
        break;
      case Op::Line:
        cur = xf.apply(pts_[pi++]);
        out.back().points.push_back(cur);
        break;
      case Op::Quad: {
        Vec2 p0 = cur, p1 = xf.apply(pts_[pi]), p2 = xf.apply(pts_[pi + 1]);
        pi += 2;
        int n = segmentsFor((p0 - p1 * 2.f + p2).length(), 0.25f);
        // Counting starts at 1 because the previous operation already stored the start point.
        for (int i = 1; i <= n; ++i) {
          float t = float(i) / float(n), u = 1.f - t;
          out.back().points.push_back(p0 * (u * u) + p1 * (2.f * u * t) + p2 * (t * t));
        }
        cur = p2;
        break;
      }
      case Op::Cubic: {
        Vec2 p0 = cur, p1 = xf.apply(pts_[pi]), p2 = xf.apply(pts_[pi + 1]), p3 = xf.apply(pts_[pi + 2]);
        pi += 3;
        // A cubic's bend varies along its length, so the larger of its two second differences sets
        // the step count.
        float dd = std::max((p0 - p1 * 2.f + p2).length(), (p1 - p2 * 2.f + p3).length());
        int n = segmentsFor(dd, 0.75f);
        for (int i = 1; i <= n; ++i) {
          float t = float(i) / float(n), u = 1.f - t;
          out.back().points.push_back(p0 * (u * u * u) + p1 * (3.f * u * u * t) + p2 * (3.f * u * t * t) +
                                      p3 * (t * t * t));
        }
        cur = p3;
        break;
      }
      case Op::Close:
        if (!out.empty()) {
          // The first point is not repeated at the end; consumers must read the flag to add the
          // last edge.
          out.back().closed = true;
          cur = out.back().points.front();
        }
        break;
    }
  }
  return out;
}

}  // namespace pv

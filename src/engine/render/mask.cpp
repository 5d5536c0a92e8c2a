/*
 * Turns flattened contours into coverage masks and softens them. Each raster function first bounds
 * its contours, cuts that box to the clip and allocates a zeroed mask over it. Fills then feed
 * every edge, shifted to mask coordinates, into an Accumulator, whose resolve() must run after the
 * last edge because it integrates the stored differences along each row. Strokes skip the
 * accumulator and write distance-based coverage for one segment at a time straight into the mask.
 * Blurring copies a mask into a larger box and runs separable box passes over it.
 */
#include "engine/render/mask.h"

#include <algorithm>
#include <cmath>

namespace pv {

PixelBox PixelBox::intersect(const PixelBox& o) const {
  PixelBox r{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
  // Disjoint boxes give an inverted result, for example x0 = 6 and x1 = 4 from [0, 4) and [6, 9).
  // Returning the zero box keeps width() and height() from going negative.
  if (r.empty()) return {};
  return r;
}

namespace {

PixelBox boundsOf(const std::vector<Path::Contour>& contours, float pad) {
  float minx = 1e30f, miny = 1e30f, maxx = -1e30f, maxy = -1e30f;
  for (const auto& c : contours)
    for (Vec2 p : c.points) {
      // One NaN or infinite point must not spoil the bounds of the rest.
      if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
      minx = std::min(minx, p.x);
      miny = std::min(miny, p.y);
      maxx = std::max(maxx, p.x);
      maxy = std::max(maxy, p.y);
    }
  // Still inverted means that no finite point was seen.
  if (minx > maxx) return {};
  // Clamp before converting so that absurd coordinates cannot overflow an int.
  auto toInt = [](float v) { return int(std::clamp(v, -1e8f, 1e8f)); };
  // Rounds outwards with a spare column and row, as x1 and y1 are exclusive: x from 2.3 to 5.6
  // with pad 1 gives [1, 8).
  return {toInt(std::floor(minx - pad)), toInt(std::floor(miny - pad)), toInt(std::ceil(maxx + pad)) + 1,
          toInt(std::ceil(maxy + pad)) + 1};
}

// Signed-area accumulation: each edge adds its winding, spread by exact area, to the cells it
// crosses; a running sum along a row then gives the winding number at each pixel, fractional at edges.
class Accumulator {
 public:
  // Two extra cells per row take the writes of edges lying on the right border: at x = w, line()
  // touches cells w and w + 1.
  Accumulator(int w, int h) : w_(w), h_(h), a_(size_t(w + 2) * size_t(h), 0.f) {}

  void edge(Vec2 p0, Vec2 p1) {
    if (!std::isfinite(p0.x) || !std::isfinite(p0.y) || !std::isfinite(p1.x) || !std::isfinite(p1.y)) return;
    // Split where the edge leaves [0, w]; the parts outside are laid along the border, where they
    // still add their winding to every pixel on their right.
    float ts[2];
    int n = 0;
    for (float b : {0.f, float(w_)}) {
      if ((p0.x - b) * (p1.x - b) < 0.f) ts[n++] = (b - p0.x) / (p1.x - p0.x);
    }
    // Crossings were found border by border, not in order along the edge. With w = 10, an edge
    // from x = 15 to x = -5 gives 0.75 for the left border and 0.25 for the right, so they are
    // swapped.
    if (n == 2 && ts[0] > ts[1]) std::swap(ts[0], ts[1]);
    Vec2 prev = p0;
    for (int i = 0; i <= n; ++i) {
      Vec2 next = i < n ? Vec2::lerp(p0, p1, ts[i]) : p1;
      line(clampX(prev), clampX(next));
      prev = next;
    }
  }

  void resolve(FillRule rule, Mask& m) const {
    for (int y = 0; y < h_; ++y) {
      const float* row = &a_[size_t(y) * size_t(w_ + 2)];
      float acc = 0.f;
      for (int x = 0; x < w_; ++x) {
        acc += row[x];
        // The sign depends on the contour's direction, which must not affect coverage.
        float c = std::fabs(acc);
        if (rule == FillRule::NonZero) {
          c = std::min(c, 1.f);
        } else {
          // Folds the winding into a triangle wave: 1 stays 1, 1.5 becomes 0.5 and 2 becomes 0.
          c = std::fmod(c, 2.f);
          if (c > 1.f) c = 2.f - c;
        }
        // Rounding leaves tiny residues in the running sum after a shape has ended; cut them to
        // zero.
        m.local(x, y) = c < 1e-4f ? 0.f : c;
      }
    }
  }

 private:
  Vec2 clampX(Vec2 p) const { return {std::clamp(p.x, 0.f, float(w_)), p.y}; }

  void line(Vec2 p0, Vec2 p1) {
    // A horizontal edge spans no height and so adds no winding.
    if (p0.y == p1.y) return;
    float dir = 1.f;
    if (p0.y > p1.y) {
      // Walk downwards in every case and keep the original direction as the sign of the
      // contribution.
      std::swap(p0, p1);
      dir = -1.f;
    }
    if (p1.y <= 0.f || p0.y >= float(h_)) return;
    float dxdy = (p1.x - p0.x) / (p1.y - p0.y);
    float ys = p0.y, x = p0.x;
    if (ys < 0.f) {
      // Slide x along the edge to the top border: with ys = -2 and dxdy = 0.5, x moves by +1.
      x -= ys * dxdy;
      ys = 0.f;
    }
    float ye = std::min(p1.y, float(h_));
    int yi1 = std::min(h_, int(std::ceil(ye)));
    for (int y = int(ys); y < yi1; ++y) {
      // Height of the edge inside this pixel row, less than 1 where the edge starts or ends within
      // it.
      float dy = std::min(float(y + 1), ye) - std::max(float(y), ys);
      if (dy <= 0.f) continue;
      float xnext = x + dxdy * dy;
      float d = dy * dir;
      // x is advanced by repeated addition, so rounding could carry it past a border and the cell
      // index out of the row.
      float x0 = std::clamp(std::min(x, xnext), 0.f, float(w_));
      float x1 = std::clamp(std::max(x, xnext), 0.f, float(w_));
      float* row = &a_[size_t(y) * size_t(w_ + 2)];
      float x0f = std::floor(x0);
      int x0i = int(x0f);
      float x1c = std::ceil(x1);
      int x1i = int(x1c);
      if (x1i <= x0i + 1) {
        // The edge stays within one column. `xm` is its mean distance from the column's left side,
        // so this pixel gets d * (1 - xm), and the rest goes to the next cell to bring the running
        // sum to d. From 2.25 to 2.75 with d = 1, cells 2 and 3 get 0.5 each.
        float xm = 0.5f * (x0 + x1) - x0f;
        row[x0i] += d - d * xm;
        row[x0i + 1] += d * xm;
      } else {
        // The edge crosses several columns, and each cell gets the increase in covered area over
        // its left neighbour. From x = 0.5 to 2.5 with d = 1, cells 0 to 3 get 0.0625, 0.4375,
        // 0.4375 and 0.0625, so the running sum is 0.0625, 0.5, 0.9375, 1. The shares must add up
        // to d, or the error would smear along the rest of the row.
        float s = 1.f / (x1 - x0);
        float x0r = x0 - x0f;
        float a0 = 0.5f * s * (1.f - x0r) * (1.f - x0r);
        float x1r = x1 - x1c + 1.f;
        float am = 0.5f * s * x1r * x1r;
        row[x0i] += d * a0;
        if (x1i == x0i + 2) {
          row[x0i + 1] += d * (1.f - a0 - am);
        } else {
          float a1 = s * (1.5f - x0r);
          row[x0i + 1] += d * (a1 - a0);
          for (int xi = x0i + 2; xi < x1i - 1; ++xi) row[xi] += d * s;
          float a2 = a1 + float(x1i - x0i - 3) * s;
          row[x1i - 1] += d * (1.f - a2 - am);
        }
        row[x1i] += d * am;
      }
      x = xnext;
    }
  }

  int w_, h_;
  std::vector<float> a_;
};

Mask emptyMaskOver(const PixelBox& box) {
  Mask m;
  if (box.empty()) return m;
  m.box = box;
  m.cov.assign(size_t(box.width()) * size_t(box.height()), 0.f);
  return m;
}

void strokeSegment(Mask& m, Vec2 a, Vec2 b, float hw, float fade) {
  // Coverage ramps over one pixel centred on the stroke's edge. With hw = 2 it is 1 up to a
  // distance of 1.5, 0.5 at 2 and 0 from 2.5 on.
  float reach = hw + 0.5f;
  PixelBox sb{int(std::floor(std::min(a.x, b.x) - reach)), int(std::floor(std::min(a.y, b.y) - reach)),
              int(std::ceil(std::max(a.x, b.x) + reach)) + 1, int(std::ceil(std::max(a.y, b.y) + reach)) + 1};
  sb = sb.intersect(m.box);
  if (sb.empty()) return;
  Vec2 ab = b - a;
  float len2 = ab.sqrLength();
  // For a segment of no length, t stays 0 and the result is a round dot.
  float inv = len2 > 1e-12f ? 1.f / len2 : 0.f;
  float reach2 = reach * reach;
  for (int y = sb.y0; y < sb.y1; ++y) {
    for (int x = sb.x0; x < sb.x1; ++x) {
      Vec2 p{float(x) + 0.5f, float(y) + 0.5f};
      float t = std::clamp(Vec2::dot(p - a, ab) * inv, 0.f, 1.f);
      float d2 = (p - (a + ab * t)).sqrLength();
      if (d2 >= reach2) continue;
      float c = std::min(1.f, reach - std::sqrt(d2)) * fade;
      float& dst = m.local(x - m.box.x0, y - m.box.y0);
      // Take the maximum instead of adding, so that overlapping segments do not build up a denser
      // patch at their joint.
      dst = std::max(dst, c);
    }
  }
}

// One box pass along a row of `n` pixels with `channels` interleaved values, zero outside.
void boxLine(const float* src, float* dst, int n, int channels, int k) {
  float norm = 1.f / float(2 * k + 1);
  float sum[4] = {0.f, 0.f, 0.f, 0.f};
  for (int i = 0; i <= std::min(k, n - 1); ++i)
    for (int ch = 0; ch < channels; ++ch) sum[ch] += src[i * channels + ch];
  for (int i = 0; i < n; ++i) {
    int add = i + k + 1, sub = i - k;
    for (int ch = 0; ch < channels; ++ch) {
      dst[i * channels + ch] = sum[ch] * norm;
      if (add < n) sum[ch] += src[add * channels + ch];
      if (sub >= 0) sum[ch] -= src[sub * channels + ch];
    }
  }
}

// The same pass down the columns, a whole row at a time so memory is read in order.
void boxColumns(const float* src, float* dst, int w, int h, int channels, int k) {
  size_t row = size_t(w) * size_t(channels);
  float norm = 1.f / float(2 * k + 1);
  // One running sum per column and channel.
  std::vector<float> sum(row, 0.f);
  auto addRow = [&](int y, float sign) {
    const float* r = src + size_t(y) * row;
    for (size_t i = 0; i < row; ++i) sum[i] += sign * r[i];
  };
  for (int y = 0; y <= std::min(k, h - 1); ++y) addRow(y, 1.f);
  for (int y = 0; y < h; ++y) {
    float* out = dst + size_t(y) * row;
    for (size_t i = 0; i < row; ++i) out[i] = sum[i] * norm;
    if (y + k + 1 < h) addRow(y + k + 1, 1.f);
    if (y - k >= 0) addRow(y - k, -1.f);
  }
}

}  // namespace

Mask rasterFill(const std::vector<Path::Contour>& contours, FillRule rule, const PixelBox& clip) {
  Mask m = emptyMaskOver(boundsOf(contours, 1.f).intersect(clip));
  if (m.empty()) return m;
  Accumulator acc(m.box.width(), m.box.height());
  Vec2 origin{float(m.box.x0), float(m.box.y0)};
  for (const auto& c : contours) {
    size_t n = c.points.size();
    if (n < 2) continue;
    // The modulo joins the last point to the first, which closes open contours. If the contour
    // already repeats its first point, this edge has no height and adds nothing.
    for (size_t i = 0; i < n; ++i) acc.edge(c.points[i] - origin, c.points[(i + 1) % n] - origin);
  }
  acc.resolve(rule, m);
  return m;
}

Mask rasterStroke(const std::vector<Path::Contour>& contours, float width, const PixelBox& clip) {
  // Written as a negation so that a NaN width is rejected too.
  if (!(width > 0.f)) return {};
  // A width of 0.25 is drawn one pixel wide (hw = 0.5) at a quarter of the coverage.
  float hw = std::max(width, 1.f) * 0.5f;
  float fade = std::min(width, 1.f);
  Mask m = emptyMaskOver(boundsOf(contours, hw + 1.f).intersect(clip));
  if (m.empty()) return m;
  for (const auto& c : contours) {
    const auto& p = c.points;
    if (p.size() == 1) strokeSegment(m, p[0], p[0], hw, fade);
    for (size_t i = 0; i + 1 < p.size(); ++i) strokeSegment(m, p[i], p[i + 1], hw, fade);
    // With two points the closing segment would just retrace the first.
    if (c.closed && p.size() > 2) strokeSegment(m, p.back(), p.front(), hw, fade);
  }
  return m;
}

void boxBlur3(std::vector<float>& data, int w, int h, int channels, int k) {
  if (k <= 0 || w <= 0 || h <= 0 || channels < 1 || channels > 4) return;
  size_t row = size_t(w) * size_t(channels);
  std::vector<float> a(row), b(row);
  for (int y = 0; y < h; ++y) {
    float* r = &data[size_t(y) * row];
    boxLine(r, a.data(), w, channels, k);
    boxLine(a.data(), b.data(), w, channels, k);
    // The third pass writes back into the row, which is free again because its input is now in
    // `b`.
    boxLine(b.data(), r, w, channels, k);
  }
  std::vector<float> tmp(data.size());
  boxColumns(data.data(), tmp.data(), w, h, channels, k);
  boxColumns(tmp.data(), data.data(), w, h, channels, k);
  boxColumns(data.data(), tmp.data(), w, h, channels, k);
  // Three passes alternating between two buffers end in `tmp`.
  data.swap(tmp);
}

Mask blurred(const Mask& m, float radius, const PixelBox& limit) {
  // A radius below 1, or NaN, returns the mask unchanged.
  if (m.empty() || !(radius >= 1.f)) return m;
  int k = std::max(1, int(std::lround(radius / 3.f)));
  // Each of the three passes spreads by k, so 3k is the full reach. Radius 10 gives k = 3 and a
  // margin of 9 pixels.
  int pad = 3 * k;
  PixelBox grown{m.box.x0 - pad, m.box.y0 - pad, m.box.x1 + pad, m.box.y1 + pad};
  Mask out = emptyMaskOver(grown.intersect(limit));
  if (out.empty()) return out;
  for (int y = out.box.y0; y < out.box.y1; ++y)
    for (int x = out.box.x0; x < out.box.x1; ++x) out.local(x - out.box.x0, y - out.box.y0) = m.at(x, y);
  boxBlur3(out.cov, out.box.width(), out.box.height(), 1, k);
  return out;
}

}  // namespace pv

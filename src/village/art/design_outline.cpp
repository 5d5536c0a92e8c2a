/*
 * Turns a picture's alpha into polygons that can be hit-tested or split into convex pieces.
 * Tracing samples the pixels into a coarse grid of visible and clear cells, walks the borders
 * between them into closed loops, then straightens and simplifies those loops and keeps the large
 * enough ones. Positive cross products and areas mean clockwise on screen, and later steps lean on
 * that sign: it separates outer edges from holes and convex corners from reflex ones, and makes
 * the shared edge of two neighbouring pieces run in opposite directions.
 */
#include "village/art/design_outline.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace pv::villageart {

namespace {

// Twice the signed area of triangle a, b, c: positive where the path turns right on screen at `b`,
// negative where it turns left, zero where it runs straight or `b` repeats a neighbour.
float outlineCross(Vec2 a, Vec2 b, Vec2 c) { return Vec2::cross(b - a, c - b); }

// Shoelace sum, kept in double so large coordinate products don't lose digits. The square (0,0),
// (4,0), (4,4), (0,4) sums to 32 and gives 16; walked the other way it gives -16.
float outlineArea(const std::vector<Vec2>& poly) {
  double s = 0;
  for (size_t i = 0, n = poly.size(); i < n; ++i) {
    const Vec2 &a = poly[i], &b = poly[(i + 1) % n];
    s += double(a.x) * b.y - double(b.x) * a.y;
  }
  return float(s * 0.5);
}

// Drops points where the outline goes straight on (or doubles back on itself).
void outlineDropStraight(std::vector<Vec2>& poly) {
  // An erase moves the next point into slot `i`, which the loop then steps past, so passes repeat
  // until one removes nothing. Three points stay even if they lie on a line, so callers must test
  // the result for area.
  bool changed = true;
  while (changed && poly.size() > 3) {
    changed = false;
    for (size_t i = 0; i < poly.size() && poly.size() > 3; ++i) {
      size_t n = poly.size();
      const Vec2 &a = poly[(i + n - 1) % n], &b = poly[i], &c = poly[(i + 1) % n];
      if (std::fabs(outlineCross(a, b, c)) < 1e-4f) {
        poly.erase(poly.begin() + long(i));
        changed = true;
      }
    }
  }
}

// Keeps the point farthest from the chord a–b if it strays more than `tol`, then recurses on both
// sides of it. Marking the two ends is the caller's job. When the ends coincide there is no chord,
// so the distance to `a` is used.
void outlineDouglasPeucker(const std::vector<Vec2>& pts, size_t a, size_t b, float tol, std::vector<bool>& keep) {
  if (b <= a + 1) return;
  Vec2 d = pts[b] - pts[a];
  float len = d.length();
  float worst = -1.f;
  size_t at = a;
  for (size_t i = a + 1; i < b; ++i) {
    Vec2 q = pts[i] - pts[a];
    float dist = len > 1e-6f ? std::fabs(Vec2::cross(d, q)) / len : q.length();
    if (dist > worst) worst = dist, at = i;
  }
  if (worst > tol) {
    keep[at] = true;
    outlineDouglasPeucker(pts, a, at, tol, keep);
    outlineDouglasPeucker(pts, at, b, tol, keep);
  }
}

std::vector<Vec2> outlineSimplify(const std::vector<Vec2>& loop, float tol) {
  if (loop.size() < 4) return loop;
  // Split the loop at its first point and the point farthest from it, then simplify both halves.
  size_t far = 0;
  float best = -1.f;
  for (size_t i = 1; i < loop.size(); ++i)
    if (float d = (loop[i] - loop[0]).sqrLength(); d > best) best = d, far = i;
  // The first point is repeated at the end so that the second half can run from `far` back to the
  // start; the output loop stops one short to leave that copy out.
  std::vector<Vec2> open(loop);
  open.push_back(loop[0]);
  std::vector<bool> keep(open.size(), false);
  keep[0] = keep[far] = keep[open.size() - 1] = true;
  outlineDouglasPeucker(open, 0, far, tol, keep);
  outlineDouglasPeucker(open, far, open.size() - 1, tol, keep);
  std::vector<Vec2> out;
  for (size_t i = 0; i + 1 < open.size(); ++i)
    if (keep[i]) out.push_back(open[i]);
  return out;
}

// Even-odd test with a ray going right from `p`. Using the same strict y comparison on both ends
// counts a corner shared by two edges once and skips horizontal edges, so the division can't be by
// zero.
bool outlineInside(const std::vector<Vec2>& poly, Vec2 p) {
  bool in = false;
  for (size_t i = 0, n = poly.size(), j = n - 1; i < n; j = i++) {
    const Vec2 &a = poly[i], &b = poly[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

bool outlineInTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  // Strictly inside: points on an edge (shared corners) do not block an ear.
  float d1 = outlineCross(a, b, p), d2 = outlineCross(b, c, p), d3 = outlineCross(c, a, p);
  return d1 > 1e-5f && d2 > 1e-5f && d3 > 1e-5f;
}

// Ear clipping of a clockwise-on-screen polygon (positive area in y-down pixels).
std::vector<std::vector<Vec2>> outlineTriangulate(std::vector<Vec2> poly) {
  std::vector<std::vector<Vec2>> tris;
  outlineDropStraight(poly);
  while (poly.size() > 3) {
    size_t n = poly.size(), ear = n;
    for (size_t i = 0; i < n && ear == n; ++i) {
      const Vec2 &a = poly[(i + n - 1) % n], &b = poly[i], &c = poly[(i + 1) % n];
      // Reflex and flat corners can't be ears, and the inside test needs a triangle with a
      // positive turn.
      if (outlineCross(a, b, c) <= 0.f) continue;
      bool blocked = false;
      for (size_t k = 0; k < n && !blocked; ++k) {
        if (k == i || k == (i + 1) % n || k == (i + n - 1) % n) continue;
        blocked = outlineInTriangle(poly[k], a, b, c);
      }
      if (!blocked) ear = i;
    }
    if (ear == n) {
      // A polygon the simplifier left slightly self-touching: take its most convex corner.
      float best = -1e30f;
      for (size_t i = 0; i < n; ++i) {
        float c = outlineCross(poly[(i + n - 1) % n], poly[i], poly[(i + 1) % n]);
        if (c > best) best = c, ear = i;
      }
    }
    // Copied, because the erase shifts the points. A sliver yields no triangle but still loses its
    // corner, so the loop keeps shrinking the polygon.
    const Vec2 a = poly[(ear + n - 1) % n], b = poly[ear], c = poly[(ear + 1) % n];
    if (outlineCross(a, b, c) > 1e-4f) tris.push_back({a, b, c});
    poly.erase(poly.begin() + long(ear));
    outlineDropStraight(poly);
  }
  if (poly.size() == 3 && outlineCross(poly[0], poly[1], poly[2]) > 1e-4f) tris.push_back(poly);
  return tris;
}

bool outlineConvex(const std::vector<Vec2>& poly) {
  for (size_t i = 0, n = poly.size(); i < n; ++i)
    if (outlineCross(poly[(i + n - 1) % n], poly[i], poly[(i + 1) % n]) < -1e-4f) return false;
  return true;
}

// Joins neighbouring convex pieces while the union stays convex and small enough.
void outlineMerge(std::vector<std::vector<Vec2>>& parts, size_t maxPoints) {
  bool merged = true;
  while (merged) {
    merged = false;
    for (size_t i = 0; i < parts.size() && !merged; ++i)
      for (size_t j = i + 1; j < parts.size() && !merged; ++j) {
        const auto &P = parts[i], &Q = parts[j];
        for (size_t ia = 0; ia < P.size() && !merged; ++ia) {
          // Both pieces run clockwise, so edge a→b of P appears in Q as b→a. Their corners are
          // copies of the same contour points, which is why exact comparison works.
          Vec2 a = P[ia], b = P[(ia + 1) % P.size()];
          for (size_t jb = 0; jb < Q.size(); ++jb) {
            if (!(Q[jb] == b && Q[(jb + 1) % Q.size()] == a)) continue;
            std::vector<Vec2> u;
            // Walks P from b round to a, then adds Q without its own b and a: two triangles give 3
            // + 3 - 2 = 4 points. The limit is checked after straight corners are dropped.
            for (size_t k = 0; k < P.size(); ++k) u.push_back(P[(ia + 1 + k) % P.size()]);
            for (size_t k = 2; k < Q.size(); ++k) u.push_back(Q[(jb + k) % Q.size()]);
            outlineDropStraight(u);
            if (u.size() <= maxPoints && outlineConvex(u)) {
              parts[i] = std::move(u);
              // Since j > i, slot i stays in place. The search then restarts, because the grown
              // piece may now join ones it could not before.
              parts.erase(parts.begin() + long(j));
              merged = true;
            }
            break;
          }
        }
      }
  }
}
}  // namespace

bool TapOutline::contains(Vec2 p) const {
  if (p.x < bounds.x || p.y < bounds.y || p.x > bounds.x + bounds.w || p.y > bounds.y + bounds.h) return false;
  for (const auto& c : contours)
    if (outlineInside(c, p)) return true;
  return false;
}

std::vector<std::vector<Vec2>> TapOutline::convexParts(int maxPoints) const {
  size_t cap = size_t(std::max(3, maxPoints));
  std::vector<std::vector<Vec2>> all;
  for (const auto& c : contours) {
    std::vector<std::vector<Vec2>> parts = outlineTriangulate(c);
    outlineMerge(parts, cap);
    for (auto& part : parts) all.push_back(std::move(part));
  }
  return all;
}

Vec2 TapOutline::toLocal(Vec2 p, float pixelsPerUnit) const {
  // A zero, negative or non-finite scale counts as 1. With 100 pixels per unit, point (150, 25) of
  // a 200×100 picture becomes (0.5, 0.25).
  float ppu = std::isfinite(pixelsPerUnit) && pixelsPerUnit > 0.f ? pixelsPerUnit : 1.f;
  return {(p.x - float(width) * 0.5f) / ppu, (float(height) * 0.5f - p.y) / ppu};
}

TapOutline traceTapOutline(const Image& img, float alphaThreshold, float tolerance) {
  TapOutline out;
  out.width = img.width();
  out.height = img.height();
  if (img.empty()) return out;
  const int w = img.width(), h = img.height();
  // Rounded up so the longer side fits the grid: 600 pixels give (600 + 255) / 256 = 3 pixels per
  // cell and 200 cells.
  const int step = std::max(1, (std::max(w, h) + kTapOutlineGrid - 1) / kTapOutlineGrid);
  const int gw = (w + step - 1) / step, gh = (h + step - 1) / step;
  const int cut = int(std::ceil(std::clamp(alphaThreshold, 0.f, 1.f) * 255.f));
  // A cell is visible when at least half of its pixels are.
  std::vector<uint8_t> cells(size_t(gw) * size_t(gh), 0);
  std::vector<int> counts(size_t(gw), 0);
  for (int gy = 0; gy < gh; ++gy) {
    std::fill(counts.begin(), counts.end(), 0);
    const int y0 = gy * step, y1 = std::min(h, y0 + step);
    for (int y = y0; y < y1; ++y) {
      const Rgba8* row = &img.at(0, y);
      for (int x = 0; x < w; ++x) counts[size_t(x / step)] += row[x].a >= cut ? 1 : 0;
    }
    for (int gx = 0; gx < gw; ++gx) {
      // Cells at the right and bottom edges may be cut short, so the half is taken of their real
      // area.
      int area = (std::min(w, (gx + 1) * step) - gx * step) * (y1 - y0);
      cells[size_t(gy) * size_t(gw) + size_t(gx)] = counts[size_t(gx)] * 2 >= area ? 1 : 0;
    }
  }
  // Anything beyond the grid reads as clear, which closes the outline of a shape touching the
  // picture's border.
  auto inside = [&](int gx, int gy) {
    return gx >= 0 && gy >= 0 && gx < gw && gy < gh && cells[size_t(gy) * size_t(gw) + size_t(gx)];
  };

  // Edges between visible and clear cells, directed so the visible side is on the right (0 right,
  // 1 down, 2 left, 3 up); each grid corner starts at most two.
  struct OutlineEdge {
    int dir;
    bool used;
  };
  const int vw = gw + 1;
  std::unordered_map<int, std::vector<OutlineEdge>> from;
  auto vid = [&](int x, int y) { return y * vw + x; };
  for (int gy = 0; gy < gh; ++gy)
    for (int gx = 0; gx < gw; ++gx) {
      if (!inside(gx, gy)) continue;
      if (!inside(gx, gy - 1)) from[vid(gx, gy)].push_back({0, false});
      if (!inside(gx + 1, gy)) from[vid(gx + 1, gy)].push_back({1, false});
      if (!inside(gx, gy + 1)) from[vid(gx + 1, gy + 1)].push_back({2, false});
      if (!inside(gx - 1, gy)) from[vid(gx, gy + 1)].push_back({3, false});
    }
  const int dx[4] = {1, 0, -1, 0}, dy[4] = {0, 1, 0, -1};
  // The corners of a 45-degree staircase lie about 0.71 of a cell off its line, so three quarters
  // of a cell is enough to flatten it.
  const float tol = std::max(tolerance, float(step) * 0.75f);
  const float minArea = 4.f * float(step) * float(step);
  float bx0 = 1e30f, by0 = 1e30f, bx1 = -1e30f, by1 = -1e30f;
  // Start the loops in scan order, so the same picture always traces the same polygons.
  std::vector<int> starts;
  starts.reserve(from.size());
  for (const auto& kv : from) starts.push_back(kv.first);
  std::sort(starts.begin(), starts.end());
  for (int startId : starts) {
    // The walk looks corners up with `find`, so the lists don't grow and pointers to their edges
    // stay valid.
    for (OutlineEdge& first : from[startId]) {
      if (first.used) continue;
      first.used = true;
      std::vector<Vec2> loop;
      int vx = startId % vw, vy = startId / vw, dir = first.dir;
      const int sx = vx, sy = vy;
      OutlineEdge* firstEdge = &first;
      for (size_t guard = 0; guard < cells.size() * 4 + 8; ++guard) {
        loop.push_back({float(std::min(vx * step, w)), float(std::min(vy * step, h))});
        vx += dx[dir];
        vy += dy[dir];
        auto it = from.find(vid(vx, vy));
        if (it == from.end()) break;
        // Prefer turning right, then straight on, then left: diagonal neighbours stay apart.
        OutlineEdge* next = nullptr;
        // The first edge is already marked used but is still accepted here; otherwise a walk
        // coming home to a corner with two edges could run on into the other loop.
        for (int turn : {1, 0, 3}) {
          for (OutlineEdge& e : it->second)
            if (e.dir == (dir + turn) % 4 && (!e.used || &e == firstEdge)) {
              next = &e;
              break;
            }
          if (next) break;
        }
        if (!next || next == firstEdge || (vx == sx && vy == sy && next->used)) break;
        next->used = true;
        dir = next->dir;
      }
      outlineDropStraight(loop);
      std::vector<Vec2> simple = outlineSimplify(loop, tol);
      // Holes are walked anticlockwise and have negative area, so this one comparison drops them
      // along with the specks. It comes before the bounds are widened, so neither can stretch
      // them.
      if (simple.size() < 3 || outlineArea(simple) < minArea) continue;
      for (const Vec2& q : simple) {
        bx0 = std::min(bx0, q.x), by0 = std::min(by0, q.y);
        bx1 = std::max(bx1, q.x), by1 = std::max(by1, q.y);
      }
      out.contours.push_back(std::move(simple));
    }
  }
  if (!out.contours.empty()) out.bounds = {bx0, by0, bx1 - bx0, by1 - by0};
  return out;
}

}  // namespace pv::villageart

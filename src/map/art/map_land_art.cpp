/*
 * Paints one horizontal strip of the level map into an image, back to front: ground, sea, ponds,
 * rivers, road, bridges, then scenery. Each layer gets the same painter, layout and world height
 * range, and draws whatever touches that range plus a margin for its overhang. Strips join because
 * scattered details and curve samples are placed by whole-map coordinates or fixed ids, not
 * counted from the strip's own edge. Shapes are worked out in world units with y up, and y is
 * negated only when a point is handed to the painter.
 */
#include "map/art/map_land_art.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "art/art_kit.h"
#include "art/scenery.h"
#include "engine/render/painter.h"
#include "map/art/map_decor_art.h"

namespace pv::mapart {

namespace {
using art::LevelTheme;
using art::scenery::hash01;

constexpr float kLandHalf = MapLayout::kHalfWidth;
constexpr float kLandPatchCell = 1.4f;

struct LandPalette {
  Color base, light, dark;
};

LandPalette landPalette(LevelTheme t) {
  switch (t) {
    case LevelTheme::Meadow: return {Color::hex("#8DD36E"), Color::hex("#A8E287"), Color::hex("#74C25A")};
    case LevelTheme::Beach: return {Color::hex("#F5DDA0"), Color::hex("#FCEBC2"), Color::hex("#E8C886")};
    case LevelTheme::Forest: return {Color::hex("#62B35B"), Color::hex("#7CC86E"), Color::hex("#4D9C4B")};
    case LevelTheme::Snow: return {Color::hex("#EEF5FE"), Color::hex("#FFFFFF"), Color::hex("#D3E3F5")};
    case LevelTheme::NightTown: return {Color::hex("#7AA97A"), Color::hex("#8EBB8A"), Color::hex("#638F69")};
  }
  // A theme without a case takes the meadow colours; the recursion ends after one call because
  // Meadow has its own case.
  return landPalette(LevelTheme::Meadow);
}

// All three shades are mixed with the same weight, so the patches change hue in step with the
// ground under them where two zones meet.
LandPalette paletteAt(const MapLayout& layout, float y) {
  MapLayout::ZoneMix zm = layout.zoneMix(y);
  LandPalette a = landPalette(zm.below), b = landPalette(zm.above);
  return {art::mix(a.base, b.base, zm.t), art::mix(a.light, b.light, zm.t), art::mix(a.dark, b.dark, zm.t)};
}

// For points only: a radius or size passed through here would come out with a negative height.
Vec2 landPt(Vec2 world) { return {world.x, -world.y}; }

void landGround(Painter& p, const MapLayout& layout, float y0, float y1) {
  // Stops every half unit follow the zones' blend closely, so pieces of any height agree.
  std::vector<GradientStop> stops;
  // Rounding up keeps the stops at most half a unit apart: a strip 19.2 high gives 39 steps and 40
  // stops. The minimum of 2 serves very low strips.
  const int n = std::max(2, int(std::ceil((y1 - y0) / 0.5f)));
  for (int i = 0; i <= n; ++i) {
    float f = float(i) / float(n);
    // Stop 0 belongs to the top height y1, because paint space runs downwards; f = 1 reaches y0.
    stops.push_back({f, paletteAt(layout, y1 - (y1 - y0) * f).base});
  }
  // The rectangle spills one unit over each side so the border pixels are fully covered, while the
  // gradient stays tied to y1 and y0.
  p.fill(Path::rect({-kLandHalf - 1.f, -y1 - 1.f, 2.f * kLandHalf + 2.f, y1 - y0 + 2.f}),
         Paint::linear({0.f, -y1}, {0.f, -y0}, std::move(stops)));
  // Soft lighter and darker patches, so the ground is not one flat colour.
  int r0 = int(std::floor((y0 - 1.5f) / kLandPatchCell)), r1 = int(std::ceil((y1 + 1.5f) / kLandPatchCell));
  int cols = int(std::ceil(2.f * kLandHalf / kLandPatchCell)) + 1;
  // The rows start 1.5 units outside the strip, more than the 0.42 a patch can reach up or down,
  // so a patch centred in the neighbouring strip still paints its overlapping part here.
  for (int r = r0; r <= r1; ++r)
    for (int c = 0; c < cols; ++c) {
      // The id depends only on the grid cell, so both strips at a join draw the same patch. Row 2,
      // column 3 gives 100077. Rows keep separate ids while there are at most 37 columns, and the
      // offset keeps ids positive for rows below zero.
      int id = r * 37 + c + 100000;
      Vec2 at{-kLandHalf + (float(c) + hash01(id, 41)) * kLandPatchCell, (float(r) + hash01(id, 42)) * kLandPatchCell};
      LandPalette pal = paletteAt(layout, at.y);
      Color col = hash01(id, 43) < 0.5f ? pal.light : pal.dark;
      Vec2 radii{0.5f + 0.6f * hash01(id, 44), 0.22f + 0.2f * hash01(id, 45)};
      Vec2 c2 = landPt(at);
      p.fillEllipse(c2, radii, Paint::radial(c2, radii, {{0.f, col.withAlpha(0.6f)}, {1.f, col.withAlpha(0.f)}}));
    }
}

void landSea(Painter& p, const MapLayout& layout, float y0, float y1) {
  const float lo = y0 - 0.6f, hi = y1 + 0.6f, step = 0.2f;
  bool any = false;
  // A shore up to 0.6 left of the land still counts, because the sand is painted 0.45 beyond the
  // water. The extra step makes sure rounding in the running sum cannot miss the top.
  for (float y = lo; y <= hi + step; y += step) any = any || layout.seaEdge(y) > -kLandHalf - 0.6f;
  if (!any) return;
  // The shore is sampled on a grid of the whole map, so that neighbouring pieces meet exactly.
  const int k0 = int(std::floor(lo / step)), k1 = int(std::ceil(hi / step));
  // Builds a closed shape from the left border to the shore, pushed right by `extra`. Since k
  // counts steps of 0.2 from world zero, y0 = 10.1 starts at k = 47, height 9.4, a point that the
  // strip below samples too.
  auto band = [&](float extra) {
    Path path;
    path.moveTo({-kLandHalf - 1.f, -float(k1) * step});
    for (int k = k1; k >= k0; --k) path.lineTo({layout.seaEdge(float(k) * step) + extra, -float(k) * step});
    path.lineTo({-kLandHalf - 1.f, -float(k0) * step});
    path.close();
    return path;
  };
  // Widest first: the later bands cover the earlier ones, leaving 0.29 of sand and 0.16 of foam
  // visible beside the water.
  p.fill(band(0.45f), Paint::solid(Color::hex("#E6C488")));
  p.fill(band(0.16f), Paint::solid(Color{1.f, 1.f, 1.f, 0.9f}));
  p.fill(band(0.f), Paint::linear({-kLandHalf, 0.f}, {-4.3f, 0.f}, Color::hex("#1E9FD2"), Color::hex("#52D4EA")));
  // Waves on a fixed grid of the whole map, so that every piece draws the same ones.
  for (int row = int(std::floor(lo)); row <= int(std::ceil(hi)); ++row)
    for (int i = 0; i < 4; ++i) {
      int id = row * 7 + i + 500000;
      float y = float(row) + hash01(id, 51);
      float edge = layout.seaEdge(y);
      float x = -kLandHalf + (edge + kLandHalf) * hash01(id, 52);
      // A wave starts at least 0.5 left of the shore, so its 0.3 length ends short of the foam.
      // Where the shore lies outside the left border, x falls between the two and the wave is
      // always skipped.
      if (x > edge - 0.5f) continue;
      p.line({x, -y}, {x + 0.3f, -y}, 0.05f, Paint::solid(Color{1.f, 1.f, 1.f, 0.55f}));
    }
}

void landPonds(Painter& p, const MapLayout& layout, float y0, float y1) {
  for (const MapPond& pond : layout.ponds()) {
    // The margin of 0.4 is wider than the 0.1 bank above and below the pond, so a pond cut by a
    // join is painted in both strips.
    if (pond.centre.y + pond.radii.y + 0.4f < y0 || pond.centre.y - pond.radii.y - 0.4f > y1) continue;
    Vec2 c = landPt(pond.centre);
    p.fillEllipse(c, pond.radii + Vec2{0.13f, 0.1f}, Paint::solid(pond.frozen ? Color::white() : Color::hex("#D9BC83")));
    if (pond.frozen) {
      p.fillEllipse(c, pond.radii, Paint::radial(c, pond.radii, {{0.f, Color::hex("#E8F8FF")}, {1.f, Color::hex("#A9DCF6")}}));
      p.line(c + Vec2{-0.5f, -0.1f}, c + Vec2{0.1f, -0.28f}, 0.05f, Paint::solid(Color{1, 1, 1, 0.8f}));
      p.line(c + Vec2{-0.2f, 0.15f}, c + Vec2{0.45f, -0.05f}, 0.04f, Paint::solid(Color{1, 1, 1, 0.7f}));
      continue;
    }
    p.fillEllipse(c, pond.radii, Paint::radial(c, pond.radii, {{0.f, Color::hex("#7FDCF5")}, {1.f, Color::hex("#3FA6DE")}}));
    p.fillEllipse(c + Vec2{-0.35f, -0.2f}, {0.28f, 0.07f}, Paint::solid(Color{1, 1, 1, 0.45f}));
    for (int i = 0; i < 3; ++i) {
      // The pads sit at x offsets −0.35, 0.1 and 0.55, with the middle one 0.1 lower. These are
      // world units that do not scale with the pond's radii.
      Vec2 pad = c + Vec2{(float(i) - 1.f) * 0.45f + 0.1f, 0.12f + 0.1f * float(i % 2)};
      p.fillEllipse(pad, {0.16f, 0.09f}, Paint::solid(Color::hex("#4FB454")));
      if (i == 1) art::scenery::flower(p, pad + Vec2{0.f, -0.02f}, 0.045f, Color::hex("#FF8FB1"));
    }
  }
}

void landRivers(Painter& p, const MapLayout& layout, float y0, float y1) {
  for (const MapRiver& r : layout.rivers()) {
    // The river's sway, half width and bank together must stay within 1.2 of centreY, or a strip
    // could skip a river that reaches into it.
    if (r.centreY + 1.2f < y0 || r.centreY - 1.2f > y1) continue;
    // Runs along the upper bank to the right and back along the lower one. `half` is measured
    // straight up and down, so a sloping stretch looks narrower. The small tolerance keeps
    // rounding from dropping the last sample.
    auto ribbon = [&](float half) {
      Path path;
      const float step = 0.2f, x0 = -kLandHalf - 0.6f, x1 = kLandHalf + 0.6f;
      path.moveTo({x0, -(r.centreAt(x0) + half)});
      for (float x = x0; x <= x1 + 1e-3f; x += step) path.lineTo({x, -(r.centreAt(x) + half)});
      for (float x = x1; x >= x0 - 1e-3f; x -= step) path.lineTo({x, -(r.centreAt(x) - half)});
      path.close();
      return path;
    };
    p.fill(ribbon(r.halfWidth + 0.15f), Paint::solid(r.frozen ? Color::white() : Color::hex("#D7B87E")));
    p.fill(ribbon(r.halfWidth), Paint::solid(r.frozen ? Color::hex("#CDEEFF") : Color::hex("#49B6E8")));
    p.fill(ribbon(r.halfWidth * 0.45f), Paint::solid(r.frozen ? Color::hex("#B8E3F8") : Color::hex("#3A9FDA")));
    for (int i = 0; i < 14; ++i) {
      // The river's phase seeds its ripples: phase 1.25 gives seed 186 here and 187 for the offset
      // below, the same in every strip.
      float x = -kLandHalf + 2.f * kLandHalf * hash01(i, int(r.phase * 100.f) + 61);
      // Keeps the ripple within 0.6 of the half width from the middle: a half width of 0.5 and a
      // hash of 0.75 give 0.15.
      float off = r.halfWidth * (hash01(i, int(r.phase * 100.f) + 62) * 1.2f - 0.6f);
      float y = r.centreAt(x) + off;
      Color c = Color{1.f, 1.f, 1.f, r.frozen ? 0.85f : 0.5f};
      // Scratches on ice rise at a fixed slope; ripples read the river's height again at their far
      // end, so they follow the bends.
      if (r.frozen)
        p.line({x, -y}, {x + 0.25f, -(y + 0.12f)}, 0.035f, Paint::solid(c));
      else
        p.line({x, -y}, {x + 0.35f, -(r.centreAt(x + 0.35f) + off)}, 0.05f, Paint::solid(c));
    }
  }
}

void landRoad(Painter& p, const MapLayout& layout, float y0, float y1) {
  const std::vector<Vec2>& road = layout.road();
  if (road.size() < 2) return;
  // These start values leave first > last when no road point is near the strip, which the check
  // below relies on.
  size_t first = road.size(), last = 0;
  for (size_t i = 0; i < road.size(); ++i)
    if (road[i].y > y0 - 1.5f && road[i].y < y1 + 1.5f) first = std::min(first, i), last = std::max(last, i);
  if (first > last) return;
  // One more point on either side carries the line past the strip's border, so the road does not
  // end inside the picture.
  first = first > 0 ? first - 1 : 0;
  last = std::min(last + 1, road.size() - 1);
  std::vector<Vec2> pts;
  for (size_t i = first; i <= last; ++i) pts.push_back(landPt(road[i]));
  Path line;
  line.addPolygon(pts, false);
  const float hw = MapLayout::kRoadHalfWidth;
  Affine keep = p.transform();
  // The shadow is the same line shifted 0.07 world units down. The shift is applied before the
  // scaling to pixels, and the old transform must be restored before the road itself is drawn.
  p.setTransform(Affine::translate({0.f, 0.07f}).then(keep));
  p.stroke(line, 2.f * hw + 0.06f, Paint::solid(Color{0.25f, 0.18f, 0.05f, 0.18f}));
  p.setTransform(keep);
  p.stroke(line, 2.f * hw, Paint::solid(Color::hex("#C8955A")));
  p.stroke(line, 2.f * hw - 0.14f, Paint::solid(Color::hex("#F3DAA4")));
  // Pebbles along the middle, at fixed distances along the whole road so pieces agree.
  float along = 0.f;
  // Walks the whole road, even the parts outside the strip, because `along` must hold the true
  // distance from the start.
  for (size_t i = 0; i + 1 < road.size(); ++i) {
    Vec2 a = road[i], b = road[i + 1];
    float len = Vec2::distance(a, b);
    // The first multiple of 0.55 at or after `along`: with 1.0 behind and a segment of 0.5, one
    // pebble falls at 1.1, a fifth of the way along the segment.
    float next = std::ceil(along / 0.55f) * 0.55f;
    for (; next < along + len; next += 0.55f) {
      if (i + 1 < first || i > last) continue;
      Vec2 at = Vec2::lerp(a, b, (next - along) / std::max(len, 1e-6f));
      Vec2 n = Vec2{-(b - a).y, (b - a).x}.normalized();
      int k = int(next / 0.55f);
      Vec2 q = landPt(at + n * (k % 2 ? 0.13f : -0.11f));
      p.fillEllipse(q, {0.05f, 0.035f}, Paint::solid(Color::hex("#D9B87C")));
    }
    along += len;
  }
}

void landBridges(Painter& p, const MapLayout& layout, float y0, float y1) {
  for (const MapBridge& br : layout.bridges()) {
    if (br.centre.y + 1.6f < y0 || br.centre.y - 1.6f > y1) continue;
    // `along` is used as a unit vector; any other length would stretch the deck both ways, since
    // the normal is taken from it.
    Vec2 a = br.along, n{-a.y, a.x};
    float half = br.length * 0.5f, w = MapLayout::kRoadHalfWidth + 0.1f;
    auto at = [&](float t, float s) { return landPt(br.centre + a * t + n * s); };
    const Vec2 deck[] = {at(-half, -w), at(half, -w), at(half, w), at(-half, w)};
    p.fillPolygon(deck, Paint::solid(Color::hex("#B9844C")));
    for (float t = -half + 0.08f; t < half; t += 0.17f) p.line(at(t, -w), at(t, w), 0.025f, Paint::solid(Color::hex("#8A5A2B")));
    // The rails are drawn after the planks to cover their ends, and the posts go on top of the
    // rails.
    for (float s : {-w, w}) {
      p.line(at(-half, s), at(half, s), 0.08f, Paint::solid(Color::hex("#7A4E2A")));
      for (float t : {-half, 0.f, half}) p.fillCircle(at(t, s), 0.07f, Paint::solid(Color::hex("#6B4423")));
    }
  }
}

}  // namespace

Color groundColorAt(const MapLayout& layout, float y) { return paletteAt(layout, y).base; }

Image paintLand(const MapLayout& layout, float y0, float y1, float ppu) {
  // A strip 12.8 units high at 50 pixels per unit gets 640 rows. Other sizes are rounded, but the
  // transform keeps the exact scale; the minimum of 1 avoids an empty image.
  int w = std::max(1, int(std::lround(2.f * kLandHalf * ppu)));
  int h = std::max(1, int(std::lround((y1 - y0) * ppu)));
  Image img(w, h);
  Painter p(img);
  // Puts x = −kLandHalf at column 0 and height y1 at row 0. With 50 pixels per unit and y1 = 20,
  // height 19 lands at −950 + 1000 = row 50.
  p.setTransform(Affine{ppu, 0.f, 0.f, ppu, kLandHalf * ppu, y1 * ppu});
  landGround(p, layout, y0, y1);
  landSea(p, layout, y0, y1);
  landPonds(p, layout, y0, y1);
  landRivers(p, layout, y0, y1);
  // The road must follow the rivers and come before the bridges, whose decks cover it at the
  // crossing.
  landRoad(p, layout, y0, y1);
  landBridges(p, layout, y0, y1);
  for (const MapDecor& d : layout.decor()) {
    DecorReach reach = decorReach(d);
    // If decorReach gave too small a range, the piece would be cut off at the join, painted in one
    // strip and missing from the next.
    if (d.foot.y + reach.above < y0 || d.foot.y - reach.below > y1) continue;
    paintDecor(p, d);
  }
  return img;
}

}  // namespace pv::mapart

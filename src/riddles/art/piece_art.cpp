/*
 * Paints the lava, its glow, the treasures and the pins, building each picture from back to front
 * so that later shapes cover the edges of earlier ones. Lava, glow and treasure use fixed design
 * coordinates that the canvas scale turns into pixels, while a pin is laid out directly in pixels
 * from its length and thickness. The gems hand their outline and facet polygons to one shared
 * routine, then add their own lines and highlights. The same arguments give the same picture,
 * since the only random detail, the pin's grain, is seeded from its size.
 */
#include "riddles/art/piece_art.h"

#include <algorithm>
#include <cmath>

#include "riddles/art/riddle_art_kit.h"

namespace pv::riddleart {

namespace {
using kit::darken;
using kit::lighten;

// A wobbly closed blob through `n` points around `c`, smoothed with quadratic curves through the
// midpoints so it has no corners.
Path pieceBlob(Vec2 c, float r, const float* wobble, int n, float turn) {
  // Room for 12 points, so `n` must lie between 1 and 12 and `wobble` must hold at least `n`
  // factors.
  Vec2 pts[12];
  for (int i = 0; i < n; ++i) {
    float a = turn + 2.f * kPi * float(i) / float(n);
    pts[i] = c + Vec2{std::cos(a), std::sin(a)} * (r * wobble[i]);
  }
  Path b;
  // The points are control points, not points on the curve, so the blob stays inside them: with 7
  // points and a wobble of 1 it reaches only about 0.9 of `r`. Starting at the midpoint of the
  // last and first points lets the final curve end exactly where the first began.
  b.moveTo(Vec2::lerp(pts[n - 1], pts[0], 0.5f));
  for (int i = 0; i < n; ++i) b.quadTo(pts[i], Vec2::lerp(pts[i], pts[(i + 1) % n], 0.5f));
  b.close();
  return b;
}

void pieceSparkle(Painter& p, Vec2 c, float r) {
  kit::twinkle(p, c, r, Color{1, 1, 1, 0.95f});
  p.fillCircle(c, r * 0.18f, Paint::solid(Color::white()));
}

void paintCoinShape(Painter& p) {
  const Vec2 c{32.f, 32.f};
  p.shadow(Path::circle(c + Vec2{0, 1.5f}, 26.f), Color{0.3f, 0.15f, 0.f, 0.45f}, {0, 1.5f}, 2.f);
  // One unit larger than the face and 1.5 lower, so it shows only as a crescent below: its bottom
  // is at 60.5 against 58 for the face, while its top at 6.5 is hidden under the face's top at 6.
  p.fillCircle(c + Vec2{0, 1.5f}, 27.f, Paint::solid(Color::hex("#B86E00")));  // the coin's edge
  p.fillCircle(c, 26.f, Paint::radial(c + Vec2{-8, -9}, 34.f,
                                      {{0.f, Color::hex("#FFF6B8")}, {0.45f, Color::hex("#FFD633")}, {1.f, Color::hex("#F0A300")}}));
  p.strokeCircle(c, 19.f, 2.5f, Paint::solid(Color::hex("#E39A00")));
  Path star;
  star.addStar(c, 12.f, 5.5f, 5);
  p.fill(star, Paint::solid(Color::hex("#E89C00")));
  // Smaller and shifted up and left, which leaves the darker star visible as a shaded rim at the
  // lower right.
  Path starLit;
  starLit.addStar(c + Vec2{-0.8f, -0.8f}, 10.5f, 4.8f, 5);
  p.fill(starLit, Paint::solid(Color::hex("#FFE066")));
  p.strokeCircle(c, 25.f, 1.6f, Paint::solid(Color::hex("#C77A00")));
  // Glint across the upper left of the face.
  Path glint;
  // With y pointing down, angles between kPi and 1.5 kPi lie in the upper left quarter.
  glint.arc(c, {21.f, 21.f}, kPi * 1.08f, kPi * 1.42f);
  p.stroke(glint, 3.f, Paint::solid(Color{1, 1, 1, 0.8f}));
  pieceSparkle(p, {46.f, 16.f}, 7.f);
}

// Facetted gem: the outline and the facet polygons of the lit upper half and the darker lower half.
void gemFacets(Painter& p, const Path& outline, Color base, const Vec2* crown, int nCrown, const Vec2* table,
               int nTable, Vec2 lightFrom, Vec2 lightTo) {
  // The fill must follow the stroke: it covers the inner half of the 3-unit line and leaves a
  // 1.5-unit rim.
  p.shadow(outline, darken(base, 0.6f).withAlpha(0.45f), {0, 2.f}, 2.f);
  p.stroke(outline, 3.f, Paint::solid(darken(base, 0.55f)));
  p.fill(outline, Paint::linear(lightFrom, lightTo, lighten(base, 0.25f), darken(base, 0.3f)));
  // Fewer than three points means no such facet, so a gem may pass a null crown with a count of 0.
  // The table comes second because it lies over the crown.
  if (nCrown > 2) p.fillPolygon({crown, size_t(nCrown)}, Paint::solid(lighten(base, 0.35f).withAlpha(0.7f)));
  if (nTable > 2) p.fillPolygon({table, size_t(nTable)}, Paint::solid(lighten(base, 0.55f).withAlpha(0.85f)));
}

void paintRubyShape(Painter& p) {
  const Color base = Color::hex("#F0284A");
  // Classic cut seen from the side: a flat-topped crown over a pointed pavilion.
  Vec2 out[6] = {{14, 20}, {24, 10}, {40, 10}, {50, 20}, {32, 54}, {32, 54}};
  Path o;
  o.addPolygon({out, 5});
  Vec2 crown[4] = {{14, 20}, {24, 10}, {40, 10}, {50, 20}};
  Vec2 table[4] = {{22, 20}, {27, 12}, {37, 12}, {42, 20}};
  gemFacets(p, o, base, crown, 4, table, 4, {20, 10}, {40, 54});
  // Pavilion facets converging on the point.
  Paint line = Paint::solid(darken(base, 0.35f).withAlpha(0.7f));
  p.line({22, 20}, {32, 54}, 1.4f, line);
  p.line({42, 20}, {32, 54}, 1.4f, line);
  p.line({14, 20}, {50, 20}, 1.4f, Paint::solid(lighten(base, 0.6f).withAlpha(0.9f)));
  // Only the left side gets a white facet, which keeps the light coming from the upper left as on
  // the other pieces.
  Vec2 lit[3] = {{16, 22}, {22, 22}, {30, 48}};
  p.fillPolygon(lit, Paint::solid(Color{1, 1, 1, 0.35f}));
  pieceSparkle(p, {24, 14}, 7.f);
}

void paintEmeraldShape(Painter& p) {
  const Color base = Color::hex("#1FC46A");
  // Step cut: an octagon with a smaller octagon table inside it.
  auto oct = [](Vec2 c, float hw, float hh, float cut, Vec2* o) {
    // Corners run clockwise on screen from the left end of the top edge, so an index names the
    // same corner in all three octagons; the step lines and the lit facet rely on that. For `out`,
    // corner 0 is (32 - 19 + 8, 32 - 24) = (21, 8).
    o[0] = c + Vec2{-hw + cut, -hh}; o[1] = c + Vec2{hw - cut, -hh}; o[2] = c + Vec2{hw, -hh + cut};
    o[3] = c + Vec2{hw, hh - cut};   o[4] = c + Vec2{hw - cut, hh};  o[5] = c + Vec2{-hw + cut, hh};
    o[6] = c + Vec2{-hw, hh - cut};  o[7] = c + Vec2{-hw, -hh + cut};
  };
  Vec2 out[8], mid[8], table[8];
  oct({32, 32}, 19.f, 24.f, 8.f, out);
  oct({32, 32}, 13.5f, 18.f, 5.5f, mid);
  oct({32, 32}, 8.f, 12.f, 3.f, table);
  Path o;
  o.addPolygon(out);
  gemFacets(p, o, base, mid, 8, table, 8, {14, 8}, {48, 58});
  Paint step = Paint::solid(darken(base, 0.3f).withAlpha(0.6f));
  for (int i = 0; i < 8; ++i) p.line(out[i], table[i], 1.2f, step);
  // Corners 7 and 0 bound the cut at the upper left, so this is the strip between the outer and
  // middle octagons there.
  Vec2 lit[4] = {out[7], out[0], mid[0], mid[7]};
  p.fillPolygon(lit, Paint::solid(Color{1, 1, 1, 0.45f}));
  pieceSparkle(p, {22, 15}, 7.f);
}

void paintSapphireShape(Painter& p) {
  const Color base = Color::hex("#2F6BFF");
  const Vec2 c{32, 33};
  Path o = Path::circle(c, 23.f);
  Vec2 table[8], crown[8];
  for (int i = 0; i < 8; ++i) {
    // The offset of an eighth of kPi puts corners on both sides of each axis, giving the table a
    // flat top and flat sides.
    float a = kPi / 8.f + 2.f * kPi * float(i) / 8.f;
    table[i] = c + Vec2{std::cos(a), std::sin(a)} * 10.f;
    crown[i] = c + Vec2{std::cos(a), std::sin(a)} * 23.f;
  }
  gemFacets(p, o, base, nullptr, 0, table, 8, {14, 12}, {50, 56});
  Paint facet = Paint::solid(lighten(base, 0.4f).withAlpha(0.6f));
  // Each facet line runs from a table corner to the middle of the chord between two crown points.
  // That middle is about 21.2 from the centre, so the line ends just inside the 23-unit outline.
  for (int i = 0; i < 8; ++i) p.line(table[i], crown[i] + (crown[(i + 1) % 8] - crown[i]) * 0.5f, 1.3f, facet);
  Vec2 lit[3] = {table[4], table[5], crown[5]};
  p.fillPolygon(lit, Paint::solid(Color{1, 1, 1, 0.45f}));
  p.strokeCircle(c, 17.f, 1.2f, Paint::solid(darken(base, 0.25f).withAlpha(0.5f)));
  pieceSparkle(p, {22, 18}, 7.f);
}
}  // namespace

// Rim and body share wobble and turn, so their outlines run parallel; the turn also differs by
// shape, which sets the three blobs further apart.
Image paintLavaPiece(int shape, int px) {
  kit::Canvas cv = kit::canvas(px, px, 64.f, 64.f);
  Painter p(cv.img);
  kit::useDesign(p, cv);
  static const float kWobble[kLavaShapes][7] = {{1.f, 0.9f, 1.05f, 0.92f, 1.f, 0.88f, 1.02f},
                                                {0.95f, 1.05f, 0.86f, 1.f, 0.94f, 1.04f, 0.9f},
                                                {1.04f, 0.9f, 0.98f, 1.06f, 0.87f, 0.97f, 1.f}};
  // The remainder of a negative int is negative in C++, so it is shifted and reduced again: -1
  // gives -1, then 2, a valid row of the table.
  int s = ((shape % kLavaShapes) + kLavaShapes) % kLavaShapes;
  const Vec2 c{32.f, 33.f};
  Path blob = pieceBlob(c, 26.f, kWobble[s], 7, float(s) * 0.9f);
  p.fill(blob, Paint::solid(Color::hex("#B3200C")));
  Path body = pieceBlob(c + Vec2{-0.5f, -1.f}, 23.5f, kWobble[s], 7, float(s) * 0.9f);
  p.fill(body, Paint::radial(c + Vec2{-3, -4}, 26.f,
                             {{0.f, Color::hex("#FFF4A8")}, {0.28f, Color::hex("#FFC23A")}, {0.65f, Color::hex("#FF6A1A")},
                              {1.f, Color::hex("#E0361A")}}));
  // Dark cooling crust flecks keep it from looking like an orange bubble.
  p.setClip(body);
  const Vec2 crust[3] = {{-14, 12}, {13, 10}, {16, -12}};
  // Adding `s` changes which offset gets which fleck width (5.5, 4.5 or 3.5): for shape 1 the
  // widest lands at (13, 10) instead of (-14, 12).
  for (int i = 0; i < 3; ++i)
    p.fillEllipse(c + crust[(i + s) % 3], {5.5f - float(i), 3.f}, Paint::solid(Color::hex("#A8220F90")));
  p.clearClip();
  p.fillEllipse({24.f, 21.f}, {7.f, 4.f}, Paint::solid(Color{1.f, 1.f, 0.9f, 0.75f}));
  p.fillCircle({38.f, 18.f}, 2.f, Paint::solid(Color{1.f, 1.f, 0.9f, 0.7f}));
  // The image is a member of a local, which a return does not move by itself, hence the explicit
  // move.
  return std::move(cv.img);
}

Image paintLavaGlow(int px) {
  kit::Canvas cv = kit::canvas(px, px, 128.f, 128.f);
  Painter p(cv.img);
  kit::useDesign(p, cv);
  // The last stop has zero alpha and the circle ends one unit inside the frame, so no hard edge
  // shows where glows overlap.
  p.fillCircle({64, 64}, 63.f, Paint::radial({64, 64}, 63.f,
                                             {{0.f, Color::hex("#FFB84ACC")}, {0.35f, Color::hex("#FF7A1A70")},
                                              {0.7f, Color::hex("#FF4A1025")}, {1.f, Color::hex("#FF4A1000")}}));
  return std::move(cv.img);
}

Image paintTreasure(TreasureKind kind, int px) {
  kit::Canvas cv = kit::canvas(px, px, 64.f, 64.f);
  Painter p(cv.img);
  kit::useDesign(p, cv);
  // A value outside the four kinds paints nothing and leaves the image blank.
  switch (kind) {
    case TreasureKind::Coin: paintCoinShape(p); break;
    case TreasureKind::Ruby: paintRubyShape(p); break;
    case TreasureKind::Emerald: paintEmeraldShape(p); break;
    case TreasureKind::Sapphire: paintSapphireShape(p); break;
  }
  return std::move(cv.img);
}

// Thickness 30 gives 66; zero or a negative thickness counts as 1 and gives 2.
int pinImageHeight(int thickness) { return kit::clampSide(int(std::lround(float(std::max(thickness, 1)) * 2.2f))); }

// The ring is about as wide as the picture is high, and the extra half thickness allows for the
// collar. At thickness 30 this is 66 + 15 = 81, while `paintPin` starts the peg at about 78, so a
// change to its layout must be matched here.
int pinHandleWidth(int thickness) { return pinImageHeight(thickness) + std::max(thickness, 1) / 2; }

Image paintPin(int length, int thickness) {
  // Clamped before the height is derived from it; a third of the limit leaves room for the
  // 2.2-fold height.
  thickness = std::clamp(thickness, 1, Image::kMaxSide / 3);
  const int h = pinImageHeight(thickness);
  // A short pin is lengthened so some peg remains beyond the ring, at least 96 px at thickness 30;
  // the picture can thus be wider than asked.
  length = std::max(kit::clampSide(length), h + thickness);
  Image img(length, h);
  Painter p(img);
  const float L = float(length), H = float(h), T = float(thickness), mid = H * 0.5f;
  const float line = std::max(T * 0.09f, 1.f);  // outline width
  // Leaves room for the outline, whose outer edge then just touches the top and bottom of the
  // picture.
  const float ringR = H * 0.5f - line;
  const Vec2 ringC{ringR + line, mid};
  // The collar starts inside the ring's outer edge, so no gap can open between them.
  const float collarX = ringC.x + ringR * 0.8f, collarW = T * 0.7f;
  const float pegX = collarX + collarW, tipR = T * 0.5f;

  // Wooden peg, drawn first so the collar covers its end.
  Rect peg{pegX - T * 0.2f, mid - T * 0.5f + line, L - line - (pegX - T * 0.2f), T - 2.f * line};
  // `outlined` adds its line outside the path, so the rectangle is inset by that width: at
  // thickness 30 it is 24.6 high, plus 2.7 above and below.
  Path pegPath = Path::roundedRect(peg, tipR);
  kit::outlined(p, pegPath,
                Paint::linear({0, peg.y}, {0, peg.y + peg.h},
                              {{0.f, Color::hex("#F2C27E")}, {0.45f, Color::hex("#CF8E48")}, {1.f, Color::hex("#8A5426")}}),
                line);
  p.setClip(pegPath);
  // Grain along the peg, a few thin darker streaks that stop and start.
  kit::Dice dice(uint32_t(length) * 2654435761u ^ uint32_t(thickness));
  // The draws from `dice` happen in separate statements, which fixes their order; reordering them
  // would change the grain of every pin.
  for (int i = 0; i < 4; ++i) {
    float y = peg.y + peg.h * (0.25f + 0.17f * float(i));
    float x0 = pegX + dice.range(0.f, 0.3f) * (L - pegX);
    float x1 = std::min(x0 + dice.range(0.3f, 0.6f) * (L - pegX), L - tipR * 2.f);
    p.line({x0, y}, {x1, y + dice.range(-0.6f, 0.6f)}, std::max(T * 0.05f, 0.8f), Paint::solid(Color::hex("#8A542650")));
  }
  p.line({pegX, peg.y + peg.h * 0.22f}, {L - tipR * 1.5f, peg.y + peg.h * 0.22f}, std::max(T * 0.1f, 1.f),
         Paint::solid(Color{1, 1, 1, 0.35f}));
  p.clearClip();
  // Metal cap over the tip.
  const float capW = std::min(T * 0.9f, (L - pegX) * 0.3f);
  Path cap = Path::roundedRect({L - line - capW, peg.y, capW, peg.h}, tipR);
  Paint metal = Paint::linear({0, peg.y}, {0, peg.y + peg.h},
                              {{0.f, Color::hex("#F4F7FA")}, {0.5f, Color::hex("#A9B3BF")}, {1.f, Color::hex("#5E6874")}});
  kit::outlined(p, cap, metal, line);

  // Ring handle: a thick metal ring, outlined inside and out.
  float ringW = T * 0.42f;
  // The ink ring is wider by one outline on either side, and the metal ring painted over it leaves
  // both edges dark.
  p.strokeCircle(ringC, ringR - ringW * 0.5f, ringW + 2.f * line, Paint::solid(kit::ink()));
  p.strokeCircle(ringC, ringR - ringW * 0.5f, ringW,
                 Paint::linear({0, mid - ringR}, {0, mid + ringR}, Color::hex("#E8EDF2"), Color::hex("#6E7884")));
  Path ringLit;
  ringLit.arc(ringC, {ringR - ringW * 0.5f, ringR - ringW * 0.5f}, kPi * 1.1f, kPi * 1.45f);
  p.stroke(ringLit, ringW * 0.3f, Paint::solid(Color{1, 1, 1, 0.8f}));
  // Collar joining ring and peg.
  Rect collar{collarX, mid - T * 0.62f, collarW, T * 1.24f};
  // Painted last to hide the seam between ring and peg, and taller than the peg: 37.2 against 30
  // at thickness 30.
  kit::outlined(p, Path::roundedRect(collar, T * 0.18f),
                Paint::linear({0, collar.y}, {0, collar.y + collar.h},
                              {{0.f, Color::hex("#F4F7FA")}, {0.5f, Color::hex("#A9B3BF")}, {1.f, Color::hex("#5E6874")}}),
                line);
  p.line({collarX + collarW * 0.5f, collar.y + line * 2.f}, {collarX + collarW * 0.5f, collar.y + collar.h - line * 2.f},
         std::max(T * 0.06f, 0.8f), Paint::solid(Color{0.25f, 0.28f, 0.32f, 0.6f}));
  return img;
}

}  // namespace pv::riddleart

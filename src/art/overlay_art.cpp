/*
 * Paints the pictures laid over or standing in for a bubble. Each public function starts from a
 * blank bubble picture, builds it from back to front around `kBubbleCentre`, and returns it. Most
 * shapes are listed in unit coordinates (0 is the centre, 1 the rim, y down) and scaled by the
 * radius. The ice crust is shared: alone it is the ice shell, and over a frosted ball it is the
 * empty shell. Clip and transform are painter state, so they are undone as soon as the group of
 * shapes that needs them is done.
 */
#include "art/overlay_art.h"

#include <cmath>
#include <vector>

#include "art/art_kit.h"
#include "engine/render/pixel_ops.h"

namespace pv::art {
namespace {

// Scales unit points to pixels and joins them into an open line. There is no moveTo, so it relies
// on the first lineTo starting the path. With r = 50, the point {0.3, -0.22} lands 15 px right of
// and 11 px above `c`.
Path crackLine(Vec2 c, float r, std::initializer_list<Vec2> unitPoints) {
  Path path;
  for (Vec2 u : unitPoints) path.lineTo(c + u * r);
  return path;
}

// `opacity` multiplies the alpha of each layer, so the crust can fade as a whole; a new layer has
// to apply it too. The base gradient grows denser outwards, from 0.38 to 0.85, which keeps the
// bubble's colour readable in the middle.
void paintIceCrust(Painter& p, Vec2 c, float r, float opacity) {
  Path ball = Path::circle(c, r);
  p.fill(ball, Paint::radial(c + Vec2{-r * 0.2f, -r * 0.25f}, r * 1.25f,
                             {{0.f, Color::hex("#E8FAFF").withAlpha(0.38f * opacity)},
                              {0.65f, Color::hex("#D2F1FF").withAlpha(0.5f * opacity)},
                              {1.f, Color::hex("#B6E6FF").withAlpha(0.85f * opacity)}}));
  // Several facet and crack points lie outside the ball, such as {-0.8, 0.8} at about 1.13 r; the
  // clip trims them to the round edge.
  p.setClip(ball);
  // Facets of the crust, catching the light unevenly.
  const Vec2 shardA[] = {{-1.f, -0.2f}, {-0.45f, -0.75f}, {-0.05f, -0.35f}, {-0.5f, 0.15f}};
  const Vec2 shardB[] = {{0.1f, 0.15f}, {0.7f, -0.2f}, {1.f, 0.4f}, {0.45f, 0.8f}};
  const Vec2 shardC[] = {{-0.6f, 0.45f}, {-0.1f, 0.5f}, {-0.25f, 1.f}, {-0.8f, 0.8f}};
  auto shard = [&](std::span<const Vec2> pts, Color col) {
    std::vector<Vec2> q;
    for (Vec2 u : pts) q.push_back(c + u * r);
    p.fillPolygon(q, Paint::solid(col));
  };
  shard(shardA, Color{1, 1, 1, 0.28f * opacity});
  shard(shardB, Color{1, 1, 1, 0.18f * opacity});
  shard(shardC, Color::hex("#9ED8F5").withAlpha(0.3f * opacity));
  // Cracks: a darker line with a bright edge beside it.
  const Path cracks[] = {
      crackLine(c, r, {{-0.95f, -0.25f}, {-0.45f, -0.08f}, {-0.12f, -0.38f}, {0.3f, -0.22f}, {0.62f, -0.62f}}),
      crackLine(c, r, {{-0.12f, -0.38f}, {-0.2f, -0.85f}}),
      crackLine(c, r, {{-0.45f, -0.08f}, {-0.3f, 0.42f}, {0.15f, 0.55f}, {0.4f, 0.95f}}),
      crackLine(c, r, {{0.15f, 0.55f}, {0.7f, 0.35f}, {0.98f, 0.45f}}),
  };
  // The cracks branch from shared points: the second starts at {-0.12, -0.38} and the third at
  // {-0.45, -0.08}, both on the first, and the fourth at {0.15, 0.55} on the third. Change such a
  // point in both lists or the branch comes loose.
  for (const Path& k : cracks) {
    p.stroke(k, r * 0.05f, Paint::solid(Color::hex("#5FAFD8").withAlpha(0.75f * opacity)));
    Affine keep = p.transform();
    // The bright edge is the same line moved 1.2 px up and left, a fixed distance that does not
    // scale with `r`. The old transform is put back after each crack; otherwise the shifts would
    // add up from one crack to the next.
    p.setTransform(Affine::translate({-1.2f, -1.2f}).then(keep));
    p.stroke(k, r * 0.025f, Paint::solid(Color{1, 1, 1, 0.9f * opacity}));
    p.setTransform(keep);
  }
  // The clip has to go before the rim is drawn: the outer stroke reaches 0.99 + 0.015 = 1.005 r,
  // just past the ball.
  p.clearClip();
  // Frosted rim.
  p.strokeCircle(c, r * 0.96f, r * 0.08f, Paint::solid(Color{1, 1, 1, 0.7f * opacity}));
  p.strokeCircle(c, r * 0.99f, r * 0.03f, Paint::solid(Color::hex("#6FB8E0").withAlpha(0.8f * opacity)));
  bubbleGloss(p, c, r, opacity);
  twinkle(p, c + Vec2{-r * 0.58f, -r * 0.12f}, r * 0.12f, Color{1, 1, 1, 0.95f * opacity});
  twinkle(p, c + Vec2{r * 0.5f, r * 0.55f}, r * 0.09f, Color{1, 1, 1, 0.85f * opacity});
}

// The zigzag where the egg has cracked, `shift` pixels below the line through the middle.
std::vector<Vec2> eggCrack(Vec2 c, float r, float shift) {
  std::vector<Vec2> pts;
  constexpr int kTeeth = 9;
  // Gives ten points from -1.1 r to +1.1 r, so both ends lie outside the shell. Even points sit
  // 0.05 r below the centre and odd ones 0.18 r above it, before `shift` is added.
  for (int i = 0; i <= kTeeth; ++i) {
    float x = c.x - r * 1.1f + 2.2f * r * float(i) / kTeeth;
    float y = c.y - r * 0.05f + ((i % 2) ? -r * 0.13f : r * 0.1f) + shift;
    pts.push_back({x, y});
  }
  return pts;
}

}  // namespace

Image paintIceShell() {
  Image img = blankBubbleImage();
  Painter p(img);
  paintIceCrust(p, kBubbleCentre, kBubbleRadius, 1.f);
  return img;
}

// The two halves use the same zigzag moved up and down by `gap`, leaving an opening of 0.12 r that
// stays transparent so the bubble shows through. The radius is 1% larger than the bubble's so that
// the shell covers its edge.
Image paintEggShell() {
  Image img = blankBubbleImage();
  Painter p(img);
  Vec2 c = kBubbleCentre;
  float r = kBubbleRadius * 1.01f;
  const float gap = r * 0.06f;
  // Upper and lower halves, parted along the crack.
  std::vector<Vec2> top = eggCrack(c, r, -gap);
  // The zigzag runs left to right, so the right corner comes first; the other order would make the
  // outline cross itself. The corners lie well outside the egg, whose clip supplies the round
  // edge.
  top.push_back({c.x + r * 1.2f, c.y - r * 1.2f});
  top.push_back({c.x - r * 1.2f, c.y - r * 1.2f});
  std::vector<Vec2> bottom = eggCrack(c, r, gap);
  bottom.push_back({c.x + r * 1.2f, c.y + r * 1.2f});
  bottom.push_back({c.x - r * 1.2f, c.y + r * 1.2f});
  Path halves;
  halves.addPolygon(top);
  halves.addPolygon(bottom);
  Path egg = Path::circle(c, r);
  const Paint shell = Paint::radial(c + Vec2{-r * 0.3f, -r * 0.4f}, r * 1.5f,
                                    {{0.f, Color::hex("#FFFDF6")}, {0.5f, Color::hex("#FBEFD6")},
                                     {1.f, Color::hex("#D9BE8E")}});
  p.setClip(egg);
  // The inner edge of the shell shows as a darker band along the crack.
  p.fill(halves, Paint::solid(Color::hex("#C9A46E")));
  // The shell faces sit back from the crack a little, uncovering the inner edge.
  Affine keep = p.transform();
  // Each face moves 0.03 r away from the crack over the dark halves already painted, so a dark
  // band of that height stays visible along the break.
  p.setTransform(Affine::translate({0.f, -r * 0.03f}).then(keep));
  p.fill(Path().addPolygon(top), shell);
  p.setTransform(Affine::translate({0.f, r * 0.03f}).then(keep));
  p.fill(Path().addPolygon(bottom), shell);
  p.setTransform(keep);
  p.clearClip();
  // Speckles and hairline cracks spreading from the break.
  const Vec2 spots[] = {{-0.5f, -0.55f}, {0.35f, -0.7f}, {0.6f, -0.3f}, {-0.2f, 0.55f},
                        {0.5f, 0.6f},    {-0.65f, 0.35f}, {0.05f, 0.85f}};
  // `i % 3` varies the speckle widths: 0.05, 0.07, 0.09 r, then again from 0.05. They need no
  // clip, as all of them lie inside the rim.
  for (size_t i = 0; i < std::size(spots); ++i)
    p.fillEllipse(c + spots[i] * r, {r * (0.05f + 0.02f * float(i % 3)), r * 0.04f},
                  Paint::solid(Color::hex("#D7B98A").withAlpha(0.7f)));
  Paint hair = Paint::solid(Color::hex("#B8925C"));
  p.stroke(crackLine(c, r, {{-0.35f, 0.04f}, {-0.42f, 0.28f}, {-0.3f, 0.42f}}), r * 0.025f, hair);
  p.stroke(crackLine(c, r, {{0.5f, -0.16f}, {0.58f, -0.38f}, {0.5f, -0.52f}}), r * 0.025f, hair);
  p.strokeCircle(c, r * 0.985f, r * 0.035f, Paint::solid(Color::hex("#B89060").withAlpha(0.85f)));
  Vec2 hl = c + Vec2{-r * 0.42f, -r * 0.5f};
  rotatedAbout(p, hl, -0.7f, [&] {
    p.fillEllipse(hl, {r * 0.26f, r * 0.12f}, Paint::solid(Color{1, 1, 1, 0.8f}));
  });
  return img;
}

// Unlike the ice shell, this needs no bubble beneath it: it brings its own shadow and pale ball,
// then adds the same crust.
Image paintEmptyShell() {
  Image img = blankBubbleImage();
  Painter p(img);
  Vec2 c = kBubbleCentre;
  float r = kBubbleRadius;
  bubbleShadow(p, c, r, 0.25f);
  p.fillCircle(c, r, Paint::radial(c + Vec2{-r * 0.25f, -r * 0.3f}, r * 1.3f,
                                   {{0.f, Color::hex("#F4FBFF")}, {0.6f, Color::hex("#D7EEFB")},
                                    {1.f, Color::hex("#A9D3EE")}}));
  paintIceCrust(p, c, r, 1.f);
  return img;
}

Image paintLightSpark() {
  Image img = blankBubbleImage();
  Painter p(img);
  Vec2 c = kBubbleCentre;
  float r = kBubbleRadius;
  // The glow's stops are fractions of 1.06 r: it is clear out to 0.62 × 1.06 = 0.66 r, brightest
  // at 0.94 × 1.06, almost exactly the rim, and gone at 1.06 r. The bubble's middle therefore
  // stays untouched.
  Color warm = Color::hex("#FFF4B0");
  // Glow just inside the rim and spilling a little beyond it.
  p.fillCircle(c, r * 1.06f, Paint::radial(c, r * 1.06f, {{0.f, warm.withAlpha(0.f)}, {0.62f, warm.withAlpha(0.f)},
                                                           {0.88f, warm.withAlpha(0.55f)}, {0.94f, warm.withAlpha(0.85f)},
                                                           {1.f, warm.withAlpha(0.f)}}));
  // The spark: a bright twinkle with a soft halo, and a smaller one opposite.
  Vec2 s = c + Vec2{r * 0.1f, -r * 0.74f};
  // Nothing is clipped here, so this halo spills over the rim, to about 1.17 r from the centre.
  p.fillCircle(s, r * 0.42f, Paint::radial(s, r * 0.42f, {{0.f, Color{1, 1, 0.85f, 0.85f}}, {1.f, Color{1, 1, 0.85f, 0.f}}}));
  twinkle(p, s, r * 0.38f, Color::white());
  p.fillCircle(s, r * 0.08f, Paint::solid(Color::hex("#FFF8D0")));
  Vec2 s2 = c + Vec2{-r * 0.62f, r * 0.5f};
  p.fillCircle(s2, r * 0.2f, Paint::radial(s2, r * 0.2f, {{0.f, Color{1, 1, 0.85f, 0.7f}}, {1.f, Color{1, 1, 0.85f, 0.f}}}));
  twinkle(p, s2, r * 0.18f, Color::white());
  return img;
}

Image paintCloudPuff() {
  Image img = blankBubbleImage();
  Painter p(img);
  Vec2 c = kBubbleCentre;
  float r = kBubbleRadius;
  // Puffs around a round core; drawn as one silhouette so the overlaps do not show.
  struct Puff {
    // `angle` is in degrees, with -90 at the top because y points down; `dist` and `radius` are
    // fractions of the bubble radius. Their sum stays between 0.96 and 1, which keeps the puffs
    // within the bubble's circle.
    float angle, dist, radius;
  };
  const Puff puffs[] = {{-90.f, 0.56f, 0.44f}, {-40.f, 0.56f, 0.42f}, {2.f, 0.57f, 0.41f},  {55.f, 0.56f, 0.42f},
                        {105.f, 0.56f, 0.42f}, {150.f, 0.57f, 0.41f}, {185.f, 0.57f, 0.42f}, {228.f, 0.56f, 0.4f}};
  Path cloud;
  cloud.addCircle(c, r * 0.62f);
  for (const Puff& f : puffs) {
    float a = f.angle * kDeg2Rad;
    cloud.addCircle(c + Vec2{std::cos(a), std::sin(a)} * (r * f.dist), r * f.radius);
  }
  p.shadow(cloud, Color{0.1f, 0.15f, 0.3f, 0.3f}, {0, r * 0.05f}, r * 0.06f);
  // Stroked before the fill, which then hides the inner half of the line and the arcs where
  // circles overlap. Only the outer contour remains, about 0.025 r wide.
  p.stroke(cloud, r * 0.05f, Paint::solid(Color::hex("#A7B0C0")));
  p.fill(cloud, Paint::linear({0, c.y - r}, {0, c.y + r},
                              {{0.f, Color::hex("#FFFFFF")}, {0.55f, Color::hex("#F1F4F9")}, {1.f, Color::hex("#C4CCD8")}}));
  // Inner curls that make it read as puffs rather than a flat blob.
  Paint curl = Paint::solid(Color::hex("#C8D0DC"));
  // Angles are in radians; 3.6 to 5.2 passes through 3π/2 (about 4.71), the top of the circle, so
  // each curl is an arch.
  p.stroke(Path().arc(c + Vec2{-r * 0.25f, r * 0.2f}, {r * 0.28f, r * 0.28f}, 3.6f, 5.2f), r * 0.05f, curl);
  p.stroke(Path().arc(c + Vec2{r * 0.3f, r * 0.32f}, {r * 0.24f, r * 0.24f}, 3.7f, 5.4f), r * 0.05f, curl);
  p.stroke(Path().arc(c + Vec2{r * 0.05f, -r * 0.2f}, {r * 0.22f, r * 0.22f}, 3.5f, 5.0f), r * 0.045f,
           Paint::solid(Color::hex("#DCE2EA")));
  Vec2 hl = c + Vec2{-r * 0.42f, -r * 0.46f};
  rotatedAbout(p, hl, -0.7f, [&] { p.fillEllipse(hl, {r * 0.22f, r * 0.12f}, Paint::solid(Color{1, 1, 1, 0.9f})); });
  return img;
}

}  // namespace pv::art

/*
 * Draws the colour symbols from outlines defined around the origin, about one unit in each
 * direction. paintSymbol builds a transform from that space to the caller's, draws the shadow from
 * shadowPath, then lets paintUnitShape draw the shape and its inner lines. Stroke widths in
 * paintUnitShape are therefore units and grow with halfSize. Shape and shadow are described
 * separately, so a changed outline or tilt must suit both.
 */
#include "art/bubble_symbol.h"

#include <cmath>
#include <optional>

#include "art/art_kit.h"

namespace pv::art {
namespace {

// Silhouettes in unit space: the shape fits [-1, 1]², y down.

Path dropPath() {
  Path d;
  d.moveTo({0.f, -1.f});
  d.cubicTo({0.16f, -0.66f}, {0.64f, -0.22f}, {0.64f, 0.32f});
  // Sweeps from the right side through the bottom at y = 0.96 to the left side. It begins and ends
  // exactly where the two curves meet it, so centre, radius and curve ends must change together.
  d.arc({0.f, 0.32f}, {0.64f, 0.64f}, 0.f, kPi);
  d.cubicTo({-0.64f, -0.22f}, {-0.16f, -0.66f}, {0.f, -1.f});
  d.close();
  return d;
}

// The leaf is drawn upright and turned to lean left, away from the sample point.
constexpr float kLeafTilt = -0.7f;

Path leafBlade() {
  Path l;
  l.moveTo({0.f, -1.05f});
  l.cubicTo({0.62f, -0.62f}, {0.66f, 0.32f}, {0.f, 0.78f});
  l.cubicTo({-0.66f, 0.32f}, {-0.62f, -0.62f}, {0.f, -1.05f});
  l.close();
  return l;
}

Path heartPath() {
  Path h;
  // Runs from the bottom tip up the left lobe to the notch at y = -0.55, then down the right. The
  // right-hand control points mirror the left ones in x, so edit them in pairs.
  h.moveTo({0.f, 0.92f});
  h.cubicTo({-0.3f, 0.68f}, {-1.f, 0.26f}, {-1.f, -0.3f});
  h.cubicTo({-1.f, -0.78f}, {-0.42f, -1.02f}, {0.f, -0.55f});
  h.cubicTo({0.42f, -1.02f}, {1.f, -0.78f}, {1.f, -0.3f});
  h.cubicTo({1.f, 0.26f}, {0.3f, 0.68f}, {0.f, 0.92f});
  h.close();
  return h;
}

// Heart tipped to the right: playful, and its right lobe drops away from the sample point.
constexpr float kHeartTilt = 0.22f;

Path starPath() { return std::move(Path().addStar({0.f, 0.06f}, 1.f, 0.46f, 5)); }

Path sunDisc() { return Path::circle({0.f, 0.f}, 0.5f); }

Path diamondPath() {
  const Vec2 pts[] = {{0.f, -1.f}, {0.8f, 0.f}, {0.f, 1.f}, {-0.8f, 0.f}};
  return std::move(Path().addPolygon(pts));
}

void paintUnitShape(Painter& p, BubbleSymbol s, const Paint& paint, Color detail) {
  switch (s) {
    case BubbleSymbol::Drop:
      p.fill(dropPath(), paint);
      break;
    case BubbleSymbol::Leaf:
      rotatedAbout(p, {0.f, 0.f}, kLeafTilt, [&] {
        p.fill(leafBlade(), paint);
        // The stalk continues the midrib below the blade.
        Path stalk;
        // Starts at 0.6, inside the blade that ends at 0.78, so no gap can open between the two.
        stalk.moveTo({0.f, 0.6f});
        stalk.quadTo({0.04f, 0.9f}, {0.2f, 1.05f});
        p.stroke(stalk, 0.17f, paint);
        if (detail.a > 0.f) {
          Path vein;
          vein.moveTo({0.f, 0.58f});
          vein.quadTo({0.05f, -0.1f}, {0.f, -0.62f});
          p.stroke(vein, 0.1f, Paint::solid(detail));
          p.line({0.02f, 0.15f}, {0.3f, -0.12f}, 0.08f, Paint::solid(detail));
          p.line({0.01f, -0.2f}, {-0.26f, -0.45f}, 0.08f, Paint::solid(detail));
        }
      });
      break;
    case BubbleSymbol::Heart:
      rotatedAbout(p, {0.f, 0.f}, kHeartTilt, [&] { p.fill(heartPath(), paint); });
      break;
    case BubbleSymbol::Star: {
      Path st = starPath();
      p.fill(st, paint);
      p.stroke(st, 0.14f, paint);  // rounds the tips
      break;
    }
    case BubbleSymbol::Sun:
      p.fill(sunDisc(), paint);
      for (int i = 0; i < 8; ++i) {
        // Offset by half a step so no ray points at the sample point (up and to the right).
        float a = (float(i) + 0.5f) * kPi / 4.f;
        // Angle zero points up and grows clockwise. The first ray, at 22.5 degrees, points to
        // about (0.38, -0.92), and the diagonal at 45 degrees falls midway between two rays.
        Vec2 dir{std::sin(a), -std::cos(a)};
        p.line(dir * 0.7f, dir * 0.95f, 0.2f, paint);
      }
      break;
    case BubbleSymbol::Diamond: {
      Path d = diamondPath();
      p.fill(d, paint);
      p.stroke(d, 0.16f, paint);  // soft corners
      if (detail.a > 0.f) {
        const Vec2 facet[] = {{-0.8f, 0.f}, {-0.28f, -0.34f}, {0.28f, -0.34f}, {0.8f, 0.f}};
        // The false leaves the line open; closed, it would also draw a stroke straight across the
        // diamond's widest part.
        p.stroke(Path().addPolygon(facet, false), 0.07f, Paint::solid(detail));
        p.line({-0.28f, -0.34f}, {0.f, -0.98f}, 0.06f, Paint::solid(detail));
        p.line({0.28f, -0.34f}, {0.f, -0.98f}, 0.06f, Paint::solid(detail));
      }
      break;
    }
  }
}

// The union of the symbol's parts as one path, for its shadow.
Path shadowPath(BubbleSymbol s) {
  switch (s) {
    case BubbleSymbol::Drop: return dropPath();
    case BubbleSymbol::Leaf: return leafBlade();
    case BubbleSymbol::Heart: return heartPath();
    case BubbleSymbol::Star: return starPath();
    // One disc stands in for the disc of radius 0.5 and the rays reaching 0.95, giving a single
    // soft shadow instead of eight small ones.
    case BubbleSymbol::Sun: return Path::circle({0.f, 0.f}, 0.8f);
    case BubbleSymbol::Diamond: return diamondPath();
  }
  return {};
}

// shadowPath returns untilted outlines, so the same angles paintUnitShape uses are given here;
// otherwise the shadow would be turned against its shape.
float shadowTilt(BubbleSymbol s) {
  return s == BubbleSymbol::Leaf ? kLeafTilt : s == BubbleSymbol::Heart ? kHeartTilt : 0.f;
}

}  // namespace

std::optional<BubbleSymbol> symbolFor(ItemColor c) {
  switch (c) {
    case ItemColor::BLUE: return BubbleSymbol::Drop;
    case ItemColor::GREEN: return BubbleSymbol::Leaf;
    case ItemColor::RED: return BubbleSymbol::Heart;
    case ItemColor::VIOLET: return BubbleSymbol::Star;
    case ItemColor::YELLOW: return BubbleSymbol::Sun;
    case ItemColor::ORANGE: return BubbleSymbol::Diamond;
    default: return std::nullopt;
  }
}

void paintSymbol(Painter& p, BubbleSymbol s, Vec2 centre, float halfSize, Color fill, Color shadow, Color detail) {
  Affine keep = p.transform();
  // Scale comes first, then the move, then the caller's own transform. With halfSize 22 and centre
  // (61, 71), the unit point (0, -1) lands on (61, 49) in the caller's space.
  Affine unit = Affine::scale(halfSize).then(Affine::translate(centre)).then(keep);
  if (shadow.a > 0.f) {
    // The tilt is applied before the unit transform, so it turns the outline about the symbol's
    // own middle.
    p.setTransform(Affine::rotate(shadowTilt(s)).then(unit));
    p.shadow(shadowPath(s), shadow, {0.f, halfSize * 0.1f}, 0.09f);  // offset in pixels, blur in units
  }
  p.setTransform(unit);
  paintUnitShape(p, s, Paint::solid(fill), detail);
  // Puts the caller's transform back, so later drawing with the same painter is unaffected.
  p.setTransform(keep);
}

Image symbolMask(BubbleSymbol s, int size) {
  Image img(size, size);
  Painter p(img);
  float h = float(size) * 0.5f;
  // The factor 0.9 leaves a margin because strokes such as the star's reach slightly past the unit
  // square. For a size of 64 the half-size is 28.8 of the 32 available.
  paintSymbol(p, s, {h, h}, h * 0.9f, Color::white(), Color::clear(), Color::clear());
  return img;
}

}  // namespace pv::art

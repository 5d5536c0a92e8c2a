/*
 * Paints the pictures of the boost interface and hands them out by name as cached textures. A
 * request enters at BoostArt::sprite, which answers from its map or asks paintBoostPicture to
 * match the name to a painter. Each painter starts a new image, draws back to front, so later
 * shapes cover earlier ones, and returns it by value to be wrapped in a Texture. The icon names
 * come from iconName both for callers and for the lookup, so the two cannot drift apart.
 */
#include "art/boost_art.h"

#include <cmath>
#include <map>
#include <optional>

#include "art/art_kit.h"
#include "art/bubble_art.h"
#include "engine/core/log.h"
#include "engine/render/paint.h"
#include "engine/render/painter.h"
#include "engine/render/path.h"

namespace pv::art {
namespace {

// Stacks three discs of shrinking radius, so the rings are simply what the next disc leaves
// uncovered. With r = 72 the white rim runs from 72 in to 64.8, the edge colour to 61.92, and the
// light-to-dark face fills the rest.
void boostRoundBadge(Painter& p, Vec2 c, float r, Color light, Color dark, Color edge) {
  p.shadow(Path::circle(c, r), Color{0.1f, 0.05f, 0.f, 0.35f}, {0.f, r * 0.06f}, r * 0.06f);
  p.fillCircle(c, r, Paint::solid(Color::white()));
  p.fillCircle(c, r * 0.9f, Paint::solid(edge));
  p.fillCircle(c, r * 0.86f, Paint::linear(c - Vec2{0.f, r}, c + Vec2{0.f, r}, light, dark));
  // The one highlight, upper left.
  p.fillEllipse(c + Vec2{-r * 0.28f, -r * 0.46f}, {r * 0.42f, r * 0.2f}, Paint::solid(Color{1, 1, 1, 0.35f}));
}

void boostIconExtra(Painter& p) {
  // The queue seen from the catapult: a small and a middle bubble waiting, a third one joining them.
  glossyBubble(p, {60.f, 124.f}, 34.f, paletteColor(ItemColor::GREEN));
  // Overlaps green and is overlapped by red, so the order of these calls decides which bubble
  // seems nearer.
  glossyBubble(p, {124.f, 110.f}, 44.f, paletteColor(ItemColor::BLUE));
  glossyBubble(p, {88.f, 62.f}, 28.f, paletteColor(ItemColor::RED));
  // "+" badge: one more bubble.
  const Vec2 b{150.f, 44.f};
  p.shadow(Path::circle(b, 26.f), Color{0, 0, 0, 0.3f}, {0, 2.f}, 3.f);
  p.fillCircle(b, 26.f, Paint::solid(Color::white()));
  p.fillCircle(b, 21.f, Paint::solid(Color::hex("#4CC35A")));
  p.line(b - Vec2{11.f, 0.f}, b + Vec2{11.f, 0.f}, 7.f, Paint::solid(Color::white()));
  p.line(b - Vec2{0.f, 11.f}, b + Vec2{0.f, 11.f}, 7.f, Paint::solid(Color::white()));
}

void boostIconColor(Painter& p) {
  // A bubble of every colour: six wedges under one glass.
  const Vec2 c{96.f, 100.f};
  const float r = 70.f;
  bubbleShadow(p, c, r, 0.35f);
  const ItemColor order[] = {ItemColor::RED, ItemColor::ORANGE, ItemColor::YELLOW, ItemColor::GREEN, ItemColor::BLUE, ItemColor::VIOLET};
  // Wedges start at the top and run clockwise, because y points down: red covers -90 to -30
  // degrees, orange -30 to 30. The count of six must match the length of order and the kPi / 3
  // step.
  for (int i = 0; i < 6; ++i) {
    const float a0 = -kPi / 2.f + float(i) * kPi / 3.f, a1 = a0 + kPi / 3.f;
    Path wedge;
    wedge.moveTo(c);
    wedge.arc(c, {r, r}, a0, a1);
    wedge.close();
    p.fill(wedge, Paint::solid(paletteColor(order[i])));
  }
  // A white glow of radius 23.8 hides the point where the six wedges meet. It goes under the shade
  // and gloss, so the glass still lies over it.
  p.fillCircle(c, r * 0.34f, Paint::radial(c, r * 0.34f, {{0.f, Color{1, 1, 1, 0.95f}}, {1.f, Color{1, 1, 1, 0.f}}}));
  bubbleShade(p, c, r, Color::hex("#7A6AA8"));
  bubbleGloss(p, c, r);
  twinkle(p, {158.f, 34.f}, 16.f, Color::white());
  twinkle(p, {30.f, 40.f}, 10.f, Color{1, 1, 1, 0.9f});
  twinkle(p, {166.f, 150.f}, 9.f, Color{1, 1, 1, 0.85f});
}

void boostIconAim(Painter& p) {
  // A long dotted aiming line from the bottom, off the side wall, onto a target.
  p.fillRoundedRect({8.f, 20.f, 16.f, 164.f}, 8.f, Paint::linear({8.f, 0.f}, {24.f, 0.f}, Color::hex("#FFE9C2"), Color::hex("#C98A4A")));
  const Vec2 pts[] = {{92.f, 180.f}, {30.f, 104.f}, {140.f, 48.f}};
  const Paint dotEdge = Paint::solid(Color::hex("#7A3E0E"));
  const Paint dot = Paint::solid(Color::white());
  for (int seg = 0; seg < 2; ++seg) {
    const Vec2 a = pts[seg], b = pts[seg + 1];
    // The segments are about 98 and 123 pixels long, so 4 and 5 steps give nearly equal dot
    // spacing, roughly 24.5 and 24.7. Moving a point in pts means choosing these counts again.
    const int n = seg == 0 ? 4 : 5;
    // Neither segment draws the bounce point (30, 104): the first stops at three quarters of its
    // way and the second begins at i = 1. A dot there would overlap the wall, whose right edge is
    // at x = 24.
    for (int i = seg == 0 ? 0 : 1; i < n; ++i) {
      const Vec2 q = a + (b - a) * (float(i) / float(n));
      p.fillCircle(q, 9.f, dotEdge);
      p.fillCircle(q, 6.5f, dot);
    }
  }
  // Painted after the dots so that it hides the last one, at (118, 59.2), which is only about 25
  // pixels from this centre.
  const Vec2 t = pts[2];
  p.shadow(Path::circle(t, 38.f), Color{0, 0, 0, 0.3f}, {0, 3.f}, 3.f);
  // Discs go from largest to smallest, each leaving a ring of the one before; in the reverse order
  // the white disc would bury them all.
  p.fillCircle(t, 38.f, Paint::solid(Color::white()));
  p.fillCircle(t, 31.f, Paint::solid(Color::hex("#FF3B55")));
  p.fillCircle(t, 21.f, Paint::solid(Color::white()));
  p.fillCircle(t, 11.f, Paint::solid(Color::hex("#FF3B55")));
  p.strokeCircle(t, 38.f, 3.f, Paint::solid(Color::hex("#8A2030")));
}

}  // namespace

Image paintBoostButton() {
  Image img(kBoostButtonPx, kBoostButtonPx);
  Painter p(img);
  const float h = float(kBoostButtonPx) * 0.5f;
  // The centre is raised 3 pixels to make room for the shadow: the disc ends at y = 77 + 72 = 149
  // and its shadow, moved down by 4.3, at about 153 before blur, within the 160 pixel side.
  boostRoundBadge(p, {h, h - 3.f}, h - 8.f, Color::hex("#FFC15A"), Color::hex("#F07A0A"), Color::hex("#B85F0A"));
  return img;
}

Image paintBoostIcon(BoostType type) {
  Image img(kBoostIconPx, kBoostIconPx);
  Painter p(img);
  // A new boost type needs a case here, a name in iconName and an entry in paintBoostPicture's
  // list.
  switch (type) {
    case BoostType::ExtraSwitchBallsBoost: boostIconExtra(p); break;
    case BoostType::ColorBallBoost: boostIconColor(p); break;
    case BoostType::AimBoost: boostIconAim(p); break;
  }
  return img;
}

Image paintBoostCheck() {
  Image img(96, 96);
  Painter p(img);
  const Vec2 c{48.f, 46.f};
  p.shadow(Path::circle(c, 40.f), Color{0, 0, 0, 0.35f}, {0, 3.f}, 3.f);
  p.fillCircle(c, 40.f, Paint::solid(Color::white()));
  p.fillCircle(c, 34.f, Paint::linear(c - Vec2{0, 34.f}, c + Vec2{0, 34.f}, Color::hex("#7EE08A"), Color::hex("#2E9E3E")));
  Path tick;
  tick.moveTo({30.f, 48.f}).lineTo({43.f, 61.f}).lineTo({67.f, 34.f});
  p.stroke(tick, 10.f, Paint::solid(Color::white()));
  return img;
}

Image paintCoin() {
  Image img(96, 96);
  Painter p(img);
  const Vec2 c{48.f, 47.f};
  p.shadow(Path::circle(c, 42.f), Color{0.2f, 0.1f, 0.f, 0.35f}, {0, 3.f}, 3.f);
  p.fillCircle(c, 42.f, Paint::solid(Color::hex("#B7740F")));
  p.fillCircle(c, 39.f, Paint::linear(c - Vec2{39.f, 39.f}, c + Vec2{39.f, 39.f},
                                       {{0.f, Color::hex("#FFF3B0")}, {0.5f, Color::hex("#FFC93A")}, {1.f, Color::hex("#D98E14")}}));
  p.strokeCircle(c, 30.f, 3.f, Paint::solid(Color::hex("#C07A10").withAlpha(0.8f)));
  Path star;
  // The dark star is 2 pixels larger and 1 pixel lower than the light one drawn over it, so its
  // rim shows more below than above and the star looks raised.
  star.addStar(c + Vec2{0.f, 1.f}, 21.f, 9.f, 5);
  p.fill(star, Paint::solid(Color::hex("#C07A10")));
  Path starLight;
  starLight.addStar(c, 19.f, 8.f, 5);
  p.fill(starLight, Paint::solid(Color::hex("#FFE27A")));
  p.fillEllipse(c + Vec2{-16.f, -22.f}, {12.f, 6.f}, Paint::solid(Color{1, 1, 1, 0.55f}));
  return img;
}

Image paintCloseButton() {
  Image img(112, 112);
  Painter p(img);
  const Vec2 c{56.f, 54.f};
  boostRoundBadge(p, c, 48.f, Color::hex("#FF7A86"), Color::hex("#D92A3C"), Color::hex("#9E1C2A"));
  const float k = 15.f;
  // Each arm's end lies about 21 pixels from the centre, well inside the coloured face, whose
  // radius is 0.86 * 48 = 41.3.
  p.line(c + Vec2{-k, -k}, c + Vec2{k, k}, 11.f, Paint::solid(Color::white()));
  p.line(c + Vec2{-k, k}, c + Vec2{k, -k}, 11.f, Paint::solid(Color::white()));
  return img;
}

Image paintSunburst() {
  const int px = 512;
  Image img(px, px);
  Painter p(img);
  const float h = float(px) * 0.5f;
  const Vec2 c{h, h};
  for (int i = 0; i < 16; ++i) {
    const float a = float(i) * (2.f * kPi / 16.f);
    // Half the angular width of a ray, in radians. Rays are about 0.39 apart and 0.18 wide,
    // leaving gaps of about 0.21; from 0.196 up neighbours would merge into a disc.
    const float w = 0.09f;
    const Vec2 tri[] = {c, {c.x + std::cos(a - w) * h, c.y + std::sin(a - w) * h}, {c.x + std::cos(a + w) * h, c.y + std::sin(a + w) * h}};
    // The gradient is centred on the burst rather than on the ray and reaches zero alpha at h, so
    // rays fade out before the picture's edge instead of being cut there.
    p.fillPolygon(tri, Paint::radial(c, h, {{0.f, Color{1, 1, 1, 0.8f}}, {0.6f, Color{1, 1, 1, 0.3f}}, {1.f, Color{1, 1, 1, 0.f}}}));
  }
  p.fillCircle(c, h * 0.55f, Paint::radial(c, h * 0.55f, {{0.f, Color{1, 1, 1, 0.9f}}, {1.f, Color{1, 1, 1, 0.f}}}));
  return img;
}

}  // namespace pv::art

namespace pv {

std::string BoostArt::iconName(BoostType type) {
  switch (type) {
    case BoostType::ExtraSwitchBallsBoost: return "boost_icon_extra";
    case BoostType::ColorBallBoost: return "boost_icon_color";
    case BoostType::AimBoost: return "boost_icon_aim";
  }
  // Reached only by a value outside the three cases; it still yields a name that paintBoostPicture
  // knows.
  return "boost_icon_extra";
}

namespace {
// Returns nullopt for an unknown name, which lets sprite tell a misspelling from a painted
// picture.
std::optional<Image> paintBoostPicture(const std::string& name) {
  if (name == "boost_button") return art::paintBoostButton();
  if (name == "boost_check") return art::paintBoostCheck();
  if (name == "coin") return art::paintCoin();
  if (name == "close_button") return art::paintCloseButton();
  if (name == "sunburst") return art::paintSunburst();
  for (BoostType t : {BoostType::ExtraSwitchBallsBoost, BoostType::ColorBallBoost, BoostType::AimBoost})
    if (name == BoostArt::iconName(t)) return art::paintBoostIcon(t);
  return std::nullopt;
}
}  // namespace

const Texture& BoostArt::sprite(const std::string& name) {
  // Map nodes do not move when others are added and nothing is erased here, so a returned
  // reference stays valid as the map grows. BubbleArt::reset does not touch this cache.
  static std::map<std::string, Texture> cache;
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  std::optional<Image> img = paintBoostPicture(name);
  // Nothing is stored for an unknown name, so asking again repeats the lookup and the warning.
  if (!img) {
    log::warn("boost art: no picture named \"{}\"", name);
    return BubbleArt::missing();
  }
  return cache.emplace(name, Texture(std::move(*img), name)).first->second;
}

}  // namespace pv

/*
 * Paints four bubbles that have no palette colour of their own. Each starts from the same blank
 * image, centre and nominal radius, and is built up from shadow to body to surface light. The
 * random, centre and mystery bubbles share the art kit's shadow and gloss, while the stone draws
 * its own uneven outline and matte sheen. Clips are set for the body details and cleared before
 * the final layers.
 */
#include "art/kind_bubbles.h"

#include <cmath>
#include <iterator>
#include <vector>

#include "art/art_kit.h"

namespace pv::art {
namespace {

// One arm of the swirl: from the centre out to the rim, turning by `twist` radians.
Vec2 swirlPoint(Vec2 c, float r, float start, float twist, float t) {
  // Angle and radius both grow evenly with `t`, giving a spiral. At t = 0 the radius is 0, so arms
  // with any `start` meet at the centre.
  float a = start + twist * t;
  float rad = r * t;
  return c + Vec2{std::cos(a), std::sin(a)} * rad;
}

void paintSwirl(Painter& p, Vec2 c, float r) {
  const ItemColor order[] = {ItemColor::RED,   ItemColor::ORANGE, ItemColor::YELLOW,
                             ItemColor::GREEN, ItemColor::BLUE,   ItemColor::VIOLET};
  constexpr float kTwist = 2.4f;
  constexpr int kSteps = 24;
  for (int i = 0; i < 6; ++i) {
    // Each arm covers 60 degrees and ends on the spiral where the next begins, so the six tile the
    // disc. They reach 1.02 of `r`, so the caller must clip to the bubble.
    float a0 = float(i) * kPi / 3.f, a1 = a0 + kPi / 3.f;
    Path arm;
    // Runs out along one spiral, round the rim, and back along the other. A twist of 2.4 radians
    // in 24 steps turns 0.1 radian per chord, fine enough to look curved.
    for (int k = 0; k <= kSteps; ++k) arm.lineTo(swirlPoint(c, r * 1.02f, a0, kTwist, float(k) / kSteps));
    arm.arc(c, {r * 1.02f, r * 1.02f}, a0 + kTwist, a1 + kTwist);
    for (int k = kSteps; k >= 0; --k) arm.lineTo(swirlPoint(c, r * 1.02f, a1, kTwist, float(k) / kSteps));
    arm.close();
    p.fill(arm, Paint::solid(lighten(paletteColor(order[i]), 0.1f)));
  }
}

// A rough, slightly uneven outline, so stone does not read as a glass bubble.
Path stoneOutline(Vec2 c, float r) {
  const float wobble[] = {0.0f, 0.8f, -0.4f, 0.6f, -0.9f, 0.3f, 0.9f, -0.5f, 0.2f, -0.7f, 0.5f, -0.2f};
  Path o;
  constexpr int n = 12;
  for (int i = 0; i < n; ++i) {
    float a0 = float(i) * 2.f * kPi / n, am = a0 + kPi / n, a1 = a0 + 2.f * kPi / n;
    // The table moves the radius by at most 0.9 * 2 = 1.8 %. The modulo makes the last segment end
    // on the first point's radius, which closes the outline without a step.
    float r0 = r + wobble[i] * r * 0.02f, r1 = r + wobble[(i + 1) % n] * r * 0.02f;
    Vec2 p0 = c + Vec2{std::cos(a0), std::sin(a0)} * r0;
    Vec2 p1 = c + Vec2{std::cos(a1), std::sin(a1)} * r1;
    // Control point beyond the arc so the segments stay round.
    Vec2 ctl = c + Vec2{std::cos(am), std::sin(am)} * ((r0 + r1) * 0.5f / std::cos(kPi / n));
    if (i == 0) o.moveTo(p0);
    o.quadTo(ctl, p1);
  }
  o.close();
  return o;
}

// Strokes a hook from the left over the top to the lower right, then down to the middle, with a
// dot below. Its height is about 1.7 times `s`, from 0.89 above `c` to 0.8 below.
void questionMark(Painter& p, Vec2 c, float s, Color color) {
  Path q;
  q.arc(c + Vec2{0.f, -s * 0.38f}, {s * 0.4f, s * 0.4f}, kPi * 1.05f, kPi * 2.25f);
  q.quadTo(c + Vec2{0.f, -s * 0.02f}, c + Vec2{0.f, s * 0.28f});
  p.stroke(q, s * 0.22f, Paint::solid(color));
  p.fillCircle(c + Vec2{0.f, s * 0.66f}, s * 0.14f, Paint::solid(color));
}

}  // namespace

Image paintRandomBubble() {
  Image img = blankBubbleImage();
  Painter p(img);
  Vec2 c = kBubbleCentre;
  float r = kBubbleRadius;
  bubbleShadow(p, c, r);
  // Cuts off the 2 % by which the swirl's arms overshoot the rim.
  p.setClip(Path::circle(c, r));
  paintSwirl(p, c, r);
  p.clearClip();
  bubbleShade(p, c, r, Color::hex("#8C7CC8"));
  bubbleGloss(p, c, r);
  return img;
}

Image paintStoneBubble() {
  Image img = blankBubbleImage();
  Painter p(img);
  Vec2 c = kBubbleCentre;
  // Slightly smaller than the other bubbles, so the uneven outline still fits the nominal radius:
  // 0.98 * 1.018 is about 0.998.
  float r = kBubbleRadius * 0.98f;
  Path outline = stoneOutline(c, r);
  p.shadow(outline, Color{0.05f, 0.05f, 0.1f, 0.35f}, {0, r * 0.05f}, r * 0.06f);
  p.fill(outline, Paint::radial(c + Vec2{-r * 0.3f, -r * 0.35f}, r * 1.45f,
                                {{0.f, Color::hex("#C3C8CF")}, {0.5f, Color::hex("#9AA1AB")},
                                 {1.f, Color::hex("#656C77")}}));
  p.setClip(outline);
  // Flat facets, lighter towards the light, darker away from it.
  const Vec2 facetA[] = {c + Vec2{-r * 0.9f, -r * 0.1f}, c + Vec2{-r * 0.35f, -r * 0.55f}, c + Vec2{r * 0.1f, -r * 0.2f},
                         c + Vec2{-r * 0.3f, r * 0.2f}};
  p.fillPolygon(facetA, Paint::solid(Color{1, 1, 1, 0.14f}));
  // The lower right corner lies about 1.2 radii from the centre, so the clip gives this facet the
  // stone's edge.
  const Vec2 facetB[] = {c + Vec2{r * 0.15f, r * 0.2f}, c + Vec2{r * 0.95f, r * 0.05f}, c + Vec2{r * 0.8f, r * 0.9f},
                         c + Vec2{r * 0.05f, r * 0.95f}};
  p.fillPolygon(facetB, Paint::solid(Color{0.1f, 0.1f, 0.18f, 0.14f}));
  // Speckles.
  const Vec2 speck[] = {{-0.5f, 0.35f}, {0.45f, -0.5f}, {0.2f, 0.6f}, {-0.15f, -0.7f}, {0.7f, 0.35f},
                        {-0.7f, -0.3f}, {0.05f, 0.15f}, {-0.35f, 0.7f}, {0.55f, -0.05f}};
  for (size_t i = 0; i < std::size(speck); ++i) {
    float sr = r * (0.035f + 0.02f * float(i % 3));
    p.fillCircle(c + speck[i] * r, sr, Paint::solid(Color{0.2f, 0.22f, 0.3f, 0.3f}));
    // A smaller pale dot up and left of the dark one gives the speckle a lit side.
    p.fillCircle(c + speck[i] * r + Vec2{-sr * 0.4f, -sr * 0.4f}, sr * 0.6f, Paint::solid(Color{1, 1, 1, 0.18f}));
  }
  // Two hairline cracks.
  Path crack;
  // Starts just outside the outline, so the clipped crack appears to run in from the edge.
  crack.moveTo(c + Vec2{r * 0.2f, -r * 1.0f});
  crack.lineTo(c + Vec2{r * 0.08f, -r * 0.62f});
  crack.lineTo(c + Vec2{r * 0.26f, -r * 0.38f});
  crack.lineTo(c + Vec2{r * 0.12f, -r * 0.1f});
  p.stroke(crack, r * 0.045f, Paint::solid(Color::hex("#4E545E")));
  Path crack2;
  crack2.moveTo(c + Vec2{-r * 1.0f, r * 0.3f});
  crack2.lineTo(c + Vec2{-r * 0.62f, r * 0.4f});
  crack2.lineTo(c + Vec2{-r * 0.45f, r * 0.62f});
  p.stroke(crack2, r * 0.04f, Paint::solid(Color::hex("#4E545E")));
  p.clearClip();
  // Stroked after the clip is cleared, or the outer half of the line would be lost.
  p.stroke(outline, r * 0.05f, Paint::solid(Color::hex("#555B66").withAlpha(0.8f)));
  // Matte sheen rather than a glossy spot.
  Vec2 hl = c + Vec2{-r * 0.38f, -r * 0.45f};
  rotatedAbout(p, hl, -0.7f, [&] {
    p.fillEllipse(hl, {r * 0.3f, r * 0.15f}, Paint::radial(hl, {r * 0.3f, r * 0.15f},
                                                           {{0.f, Color{1, 1, 1, 0.45f}}, {1.f, Color{1, 1, 1, 0.f}}}));
  });
  return img;
}

Image paintCentreBubble() {
  Image img = blankBubbleImage();
  Painter p(img);
  Vec2 c = kBubbleCentre;
  float r = kBubbleRadius;
  bubbleShadow(p, c, r, 0.4f);
  // Outer gold ring.
  p.fillCircle(c, r, Paint::radial(c + Vec2{-r * 0.3f, -r * 0.4f}, r * 1.5f,
                                   {{0.f, Color::hex("#FFF0A8")}, {0.45f, Color::hex("#FFC73A")},
                                    {1.f, Color::hex("#C97A12")}}));
  // Covers 0.95 to 1.0 of the radius, so the dark edge stays inside the disc.
  p.strokeCircle(c, r * 0.975f, r * 0.05f, Paint::solid(Color::hex("#9A5A0C")));
  // Hub, sunk into the ring.
  float hub = r * 0.66f;
  p.fillCircle(c, hub + r * 0.05f, Paint::solid(Color::hex("#A4620E")));
  p.fillCircle(c, hub, Paint::radial(c + Vec2{0, -hub * 0.3f}, hub * 1.2f,
                                     {{0.f, Color::hex("#4E5F86")}, {1.f, Color::hex("#27304A")}}));
  // Rivets around the ring.
  for (int i = 0; i < 8; ++i) {
    // The half step of 22.5 degrees keeps rivets off the vertical and horizontal axes. At 0.835 of
    // the radius they sit midway between the hub's rim (0.71) and the dark edge (0.95).
    float a = float(i) * kPi / 4.f + kPi / 8.f;
    Vec2 at = c + Vec2{std::cos(a), std::sin(a)} * (r * 0.835f);
    p.fillCircle(at + Vec2{0, r * 0.015f}, r * 0.07f, Paint::solid(Color::hex("#9A5A0C")));
    p.fillCircle(at, r * 0.06f, Paint::radial(at + Vec2{-r * 0.02f, -r * 0.02f}, r * 0.07f,
                                              {{0.f, Color::hex("#FFFBE6")}, {1.f, Color::hex("#E0A030")}}));
  }
  // Two curved arrows chasing each other: it turns.
  Color arrow = Color::hex("#FFE27A");
  float ar = hub * 0.55f;
  for (int k = 0; k < 2; ++k) {
    float start = float(k) * kPi + 0.35f;
    // Each arc spans about 2.14 radians of its half turn, leaving a gap of about 1 radian before
    // the other arc for the arrow head.
    float end = start + kPi * 0.68f;
    p.stroke(Path().arc(c, {ar, ar}, start, end), hub * 0.16f, Paint::solid(arrow));
    Vec2 tip = c + Vec2{std::cos(end), std::sin(end)} * ar;
    // Points towards growing angles, which is clockwise on screen with y down, so the head
    // continues the arc.
    Vec2 tangent{-std::sin(end), std::cos(end)};
    Vec2 normal{std::cos(end), std::sin(end)};
    float h = hub * 0.2f;
    const Vec2 head[] = {tip + tangent * (h * 1.3f), tip + normal * h, tip - normal * h};
    p.fillPolygon(head, Paint::solid(arrow));
  }
  p.fillCircle(c, hub * 0.14f, Paint::solid(arrow));
  bubbleGloss(p, c, r, 0.8f);
  return img;
}

Image paintMysteryBubble() {
  Image img = blankBubbleImage();
  Painter p(img);
  Vec2 c = kBubbleCentre;
  float r = kBubbleRadius;
  bubbleShadow(p, c, r);
  p.fillCircle(c, r, Paint::radial(c + Vec2{-r * 0.3f, -r * 0.35f}, r * 1.4f,
                                   {{0.f, Color::hex("#FFFFFF")}, {0.5f, Color::hex("#E8E0FF")},
                                    {1.f, Color::hex("#B9A8F0")}}));
  bubbleShade(p, c, r, Color::hex("#C7B8F5"));
  // Drawn between shade and gloss, so the shine passes over the mark and it seems to lie inside
  // the bubble.
  questionMark(p, c + Vec2{-2.f, 4.f}, r * 0.5f, Color::hex("#8A5CF0"));
  bubbleGloss(p, c, r);
  return img;
}

}  // namespace pv::art

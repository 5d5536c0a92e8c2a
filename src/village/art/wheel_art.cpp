/*
 * Paints the parts of a prize wheel as separate images: face, bulb ring, single bulb, hub, gloss,
 * pointer and stand. Each painter opens a canvas in design units, layers its shapes from back to
 * front and takes the finished image out at the end. Full-disc parts use a 1000-unit square, while
 * the smaller ones use their own rectangle at that same scale, so parts made for one diameter
 * match in size. The sector angles, tones and bulb glass are shared helpers, which keeps the
 * layers of the face and the two bulb pictures in step.
 */
#include "village/art/wheel_art.h"

#include <algorithm>
#include <cmath>

#include "village/art/design_kit.h"
#include "village/art/wheel_prize_art.h"

namespace pv::villageart {

namespace {

// Every wheel picture is drawn in thousandths of the wheel's diameter, the centre at (500, 500).
constexpr float kWheelDesign = 1000.f;
constexpr Vec2 kWheelMid{500.f, 500.f};
// Radius constants such as kWheelSectorRadius are fractions of the wheel's radius; multiplying by
// this turns them into design units.
constexpr float kWheelR = 500.f;

const Color kWheelGold = Color::hex("#FFCB3D");
const Color kWheelGoldLight = Color::hex("#FFF2A8");
const Color kWheelGoldDark = Color::hex("#D98C0B");
const Color kWheelGoldEdge = Color::hex("#8E5606");
const Color kWheelPegBand = Color::hex("#7A2E22");
const Color kWheelDivider = Color::hex("#FFF4DC");

// Even sectors in coral red, odd ones in sunny amber: alternating, both warm.
const Color kWheelSectorTones[2] = {Color::hex("#FF4F5A"), Color::hex("#FF9326")};

// Sector 0 is centred straight up, and with y pointing down the numbers run clockwise: sector 2 is
// at angle 0, on the right. The step of a quarter pi suits exactly eight sectors, so it has to
// change together with kWheelSectors.
float wheelSectorMidRad(int k) { return -kPi * 0.5f + float(k) * (kPi / 4.f); }

Path wheelWedge(Vec2 c, float r, float from, float to) {
  Path w;
  w.moveTo(c);
  w.arc(c, {r, r}, from, to);
  w.close();
  return w;
}

// A design canvas for one part: the part's rectangle in design units, painted at its pixel size.
struct WheelPartCanvas {
  designkit::DesignCanvas canvas;
  // The pixel size comes from the real diameter and the design size from the same rectangle on a
  // 1000-unit wheel, so drawing code can use fixed numbers at any diameter.
  WheelPartCanvas(WheelPart part, int diameter)
      : canvas(wheelPartPixels(part, diameter).w, wheelPartPixels(part, diameter).h,
               wheelPartRect(part, kWheelDesign).w, wheelPartRect(part, kWheelDesign).h) {}
};

void wheelPaintSector(Painter& p, int k) {
  const float half = kPi / 8.f, mid = wheelSectorMidRad(k);
  const Color tone = kWheelSectorTones[k % 2];
  const float r = kWheelSectorRadius * kWheelR;
  // The wedge runs 2 units past the sector radius. The gold rim painted later reaches 4.5 units to
  // either side of that radius and hides the overshoot.
  Path wedge = wheelWedge(kWheelMid, r + 2.f, mid - half, mid + half);
  p.fill(wedge,
         Paint::radial(
             kWheelMid, r,
             {{0.f, designkit::lighten(tone, 0.45f)}, {0.35f, designkit::lighten(tone, 0.15f)}, {0.8f, tone}, {1.f, designkit::darken(tone, 0.14f)}}));
}

void wheelSectorContent(Painter& p, int k) {
  const WheelSector& s = wheelSector(k);
  // Everything inside is laid out as if the sector were at the top, then turned by its number of
  // eighths. This matches wheelSectorMidRad, where sector 0 also points up.
  designkit::turned(p, kWheelMid, float(k) * (kPi / 4.f), [&] {
    const bool hasLabel = !s.label.empty();
    const float iconSide = hasLabel ? 175.f : 200.f;
    // Without a label the icon is larger and sits farther out: centred at y = 250 with side 200,
    // against y = 275 with side 175 when a label needs the room above it.
    const float iconY = kWheelMid.y - (hasLabel ? 225.f : 250.f);
    // A soft darker seat behind the icon keeps gold coins readable on the warm colours.
    Vec2 seat{kWheelMid.x, iconY + iconSide * 0.04f};
    Color deep = designkit::darken(kWheelSectorTones[k % 2], 0.45f);
    p.fillEllipse(
        seat, {iconSide * 0.5f, iconSide * 0.47f},
        Paint::radial(seat, {iconSide * 0.5f, iconSide * 0.47f},
                      {{0.f, deep.withAlpha(0.32f)}, {0.6f, deep.withAlpha(0.18f)}, {1.f, deep.withAlpha(0.f)}}));
    Affine keep = p.transform();
    // Transforms apply from left to right: a 100-unit icon is scaled to its side, moved so that
    // its centre lands on iconY, then passed through the saved map. Leaving out that last step
    // would lose both the sector's turn and the design scale.
    p.setTransform(Affine::scale(iconSide / 100.f)
                       .then(Affine::translate({kWheelMid.x - iconSide * 0.5f, iconY - iconSide * 0.5f}))
                       .then(keep));
    drawWheelPrizeIcon(p, k);
    // The label below is placed in the turned design frame, not in the icon's own units, so the
    // saved map has to be back first.
    p.setTransform(keep);
    if (hasLabel)
      designkit::label(p, s.label, {kWheelMid.x, kWheelMid.y - 350.f}, 46.f, Color::white(),
                       designkit::darken(kWheelSectorTones[k % 2], 0.5f), 7.f);
  });
}

void wheelPegs(Painter& p) {
  for (int i = 0; i < kWheelPegs; ++i) {
    // Pegs are spread evenly, starting from the top of the wheel.
    float a = -kPi * 0.5f + float(i) * (2.f * kPi / float(kWheelPegs));
    Vec2 c = kWheelMid + Vec2{std::cos(a), std::sin(a)} * (kWheelPegRadius * kWheelR);
    p.fillCircle(c + Vec2{1.5f, 4.f}, 12.f, Paint::solid(Color{0.15f, 0.03f, 0.f, 0.45f}));
    p.fillCircle(c, 12.f, Paint::solid(kWheelGoldEdge));
    p.fillCircle(
        c, 10.f,
        Paint::radial(c + Vec2{-3, -4}, 13.f, {{0.f, Color::white()}, {0.4f, kWheelGoldLight}, {1.f, kWheelGold}}));
  }
}

void wheelBulbGlass(Painter& p, Vec2 c, float r, bool lit) {
  if (lit) {
    // The glow goes down before the glass so that it shows only around it. For the bulb picture's
    // radius of 18 it reaches 43.2 units, just inside the 45 between that picture's centre and its
    // left and top edges.
    designkit::glow(p, c, r * 2.4f, Color::hex("#FFE25AB0"));
    p.fillCircle(c, r,
                 Paint::radial(c + Vec2{-r * 0.2f, -r * 0.25f}, r * 1.1f,
                               {{0.f, Color::white()}, {0.45f, Color::hex("#FFF7C0")}, {1.f, Color::hex("#FFD23F")}}));
  } else {
    p.fillCircle(
        c, r,
        Paint::radial(c + Vec2{-r * 0.2f, -r * 0.25f}, r * 1.1f,
                      {{0.f, Color::hex("#F2E2C0")}, {0.6f, Color::hex("#C9A872")}, {1.f, Color::hex("#9C7A45")}}));
  }
  designkit::sheen(p, c + Vec2{-r * 0.32f, -r * 0.36f}, {r * 0.32f, r * 0.18f}, -0.7f, lit ? 0.9f : 0.75f);
}
}  // namespace

PixelSize wheelPartPixels(WheelPart part, int diameter) {
  Rect r = wheelPartRect(part, float(designkit::clampSide(diameter)));
  // Clamped again after rounding, because a small part of a small wheel can round to 0 pixels.
  return {designkit::clampSide(int(std::lround(r.w))), designkit::clampSide(int(std::lround(r.h)))};
}

// Accepts negative numbers as well: -1 leaves a remainder of -1, which becomes 1, so the two tones
// keep alternating below zero.
Color wheelSectorColor(int k) { return kWheelSectorTones[((k % 2) + 2) % 2]; }

Image paintWheelFace(int diameter) {
  // The order of layers matters: peg band, wedges, dividers, gold rim, icons and labels, then
  // pegs. Each one covers the raw edges of those before it.
  designkit::DesignCanvas c(diameter, diameter, kWheelDesign, kWheelDesign);
  Painter& p = c.painter;
  const float faceR = kWheelFaceRadius * kWheelR, sectorR = kWheelSectorRadius * kWheelR;
  // The peg band: only the ring outside the sectors is filled (the sectors cover the rest).
  Path band;
  band.addCircle(kWheelMid, faceR);
  // The second circle cuts a hole 6 units smaller than the sectors. As the wedges reach 2 units
  // beyond the sector radius, the two overlap by 8 and no gap can show between them.
  band.addCircle(kWheelMid, sectorR - 6.f, true);
  p.fill(band, Paint::solid(designkit::darken(kWheelPegBand, 0.25f)));
  Path bandIn;
  // Stopping 3 units short of the face's edge leaves a thin line of the darker fill as an outline.
  bandIn.addCircle(kWheelMid, faceR - 3.f);
  bandIn.addCircle(kWheelMid, sectorR - 6.f, true);
  p.fill(bandIn, Paint::linear({0, kWheelMid.y - faceR}, {0, kWheelMid.y + faceR}, designkit::lighten(kWheelPegBand, 0.12f),
                               kWheelPegBand));
  for (int k = 0; k < kWheelSectors; ++k) wheelPaintSector(p, k);
  // Cream dividers on the sector boundaries, drawn over the wedges' seams.
  for (int k = 0; k < kWheelSectors; ++k) {
    // Half a sector past the middle of sector k is its border with the next one; for k = 0 that is
    // 22.5 degrees clockwise from the top.
    float a = wheelSectorMidRad(k) + kPi / 8.f;
    Vec2 dir{std::cos(a), std::sin(a)};
    Path shade, line;
    designkit::chainTo(shade, kWheelMid + dir * 60.f + Vec2{2, 4}, kWheelMid + dir * (sectorR - 2.f) + Vec2{2, 4},
                       40.f);
    // The lines start 60 units from the centre, where they would crowd together; the hub, with a
    // radius of 85, covers those ends when it is laid on top.
    designkit::chainTo(line, kWheelMid + dir * 60.f, kWheelMid + dir * (sectorR - 2.f), 40.f);
    p.stroke(shade, 12.f, Paint::solid(Color{0.3f, 0.05f, 0.f, 0.25f}));
    p.stroke(line, 11.f, Paint::solid(kWheelDivider));
  }
  // The sectors' rim: a thin gold ring between the colours and the peg band.
  auto annulus = [](float r0, float r1) {
    Path a;
    a.addCircle(kWheelMid, r1);
    a.addCircle(kWheelMid, r0, true);
    return a;
  };
  p.fill(annulus(sectorR - 4.5f, sectorR + 4.5f), Paint::solid(kWheelGoldDark));
  p.fill(annulus(sectorR - 3.5f, sectorR + 0.5f), Paint::solid(kWheelGoldLight.withAlpha(0.8f)));
  // Content waits until all wedges and dividers are down, so a neighbour painted later cannot cut
  // into an icon or label.
  for (int k = 0; k < kWheelSectors; ++k) wheelSectorContent(p, k);
  wheelPegs(p);
  return c.take();
}

Image paintWheelRing(int diameter) {
  designkit::DesignCanvas c(diameter, diameter, kWheelDesign, kWheelDesign);
  Painter& p = c.painter;
  // In design units the ring runs from 410 to 492.5 from the centre.
  const float outer = 0.985f * kWheelR, inner = 0.82f * kWheelR;
  Path ring;
  ring.addCircle(kWheelMid, outer);
  ring.addCircle(kWheelMid, inner, true);
  // A soft shadow below the ring: two offset copies (a blurred one costs a full pass of the disc).
  for (auto [dy, a] : {std::pair{14.f, 0.12f}, std::pair{8.f, 0.2f}}) {
    Path s;
    // The lower, fainter copy comes first and is slightly larger, so the shadow thins out
    // downwards. The hole, 2 units inside the ring's outer edge, keeps the shadow off the open
    // middle while tucking it under the gold.
    s.addCircle(kWheelMid + Vec2{0, dy}, outer + dy * 0.3f);
    s.addCircle(kWheelMid, outer - 2.f, true);
    p.fill(s, Paint::solid(Color{0.2f, 0.08f, 0.f, a}));
  }
  p.fill(ring, Paint::solid(kWheelGoldEdge));
  Path body;
  // Smaller than the ring by 7 units outside and 5 inside, which leaves the dark fill showing as a
  // border on both edges.
  body.addCircle(kWheelMid, outer - 7.f);
  body.addCircle(kWheelMid, inner + 5.f, true);
  p.fill(body, Paint::linear({0, 0}, {0, kWheelDesign},
                             {{0.f, kWheelGoldLight},
                              {0.35f, kWheelGold},
                              {0.75f, kWheelGoldDark},
                              {1.f, designkit::darken(kWheelGoldDark, 0.15f)}}));
  // A raised lip on the inner and outer edge catching the light from above.
  p.stroke(Path().arc(kWheelMid, {outer - 14.f, outer - 14.f}, kPi * 1.05f, kPi * 1.95f), 6.f,
           Paint::solid(Color{1, 1, 1, 0.55f}));
  Path lip;
  lip.addCircle(kWheelMid, inner + 11.5f);
  lip.addCircle(kWheelMid, inner + 6.5f, true);
  p.fill(lip, Paint::solid(designkit::darken(kWheelGoldDark, 0.2f).withAlpha(0.7f)));
  for (int i = 0; i < kWheelBulbs; ++i) {
    // wheelBulbCentre gives an offset from the wheel's middle, not a position, hence the addition.
    Vec2 b = kWheelMid + wheelBulbCentre(i, kWheelDesign);
    p.fillCircle(b + Vec2{0, 3}, 27.f, Paint::solid(Color{0.3f, 0.15f, 0.f, 0.35f}));
    p.fillCircle(b, 26.f, Paint::solid(kWheelGoldEdge));
    p.fillCircle(b, 23.f, Paint::solid(designkit::darken(kWheelGoldDark, 0.3f)));
    // The ring's own bulbs are always unlit; a lit one comes from paintWheelBulb, which uses the
    // same glass radius of 18 and so fits over it.
    wheelBulbGlass(p, b, 18.f, false);
  }
  return c.take();
}

Image paintWheelBulb(int diameter, bool lit) {
  WheelPartCanvas pc(WheelPart::Bulb, diameter);
  Painter& p = pc.canvas.painter;
  Vec2 c{45.f, 45.f};
  if (!lit) {
    // Repeats the socket disc of the ring, with the same radius and colour, so an unlit bulb looks
    // the same in either picture. The lit bulb leaves it out and has only its glow around the
    // glass.
    p.fillCircle(c, 23.f, Paint::solid(designkit::darken(kWheelGoldDark, 0.3f)));
  }
  wheelBulbGlass(p, c, 18.f, lit);
  return pc.canvas.take();
}

Image paintWheelHub(int diameter) {
  WheelPartCanvas pc(WheelPart::Hub, diameter);
  Painter& p = pc.canvas.painter;
  Vec2 c{100.f, 100.f};
  const float r = kWheelHubRadius * kWheelR;  // 85
  p.shadow(Path::circle(c, r), Color{0.2f, 0.05f, 0.f, 0.45f}, {0, 7}, 6);
  // Nested discs build the hub from the outside in, each leaving a band of the one below: radius
  // 85 for the edge, 81 for the gold, 61.2 for the dark groove and 57.8 for the red dome.
  p.fillCircle(c, r, Paint::solid(kWheelGoldEdge));
  p.fillCircle(c, r - 4.f, Paint::linear({0, c.y - r}, {0, c.y + r}, kWheelGoldLight, kWheelGoldDark));
  p.fillCircle(c, r * 0.72f, Paint::solid(designkit::darken(kWheelGoldDark, 0.25f)));
  const Color dome = Color::hex("#E8344A");
  p.fillCircle(c, r * 0.68f,
               Paint::radial(c + Vec2{-r * 0.22f, -r * 0.28f}, r * 0.95f,
                             {{0.f, designkit::lighten(dome, 0.45f)}, {0.5f, dome}, {1.f, designkit::darken(dome, 0.3f)}}));
  p.fill(Path().addStar(c + Vec2{0, 3}, r * 0.42f, r * 0.2f, 5), Paint::solid(designkit::darken(dome, 0.4f).withAlpha(0.5f)));
  p.fill(Path().addStar(c, r * 0.42f, r * 0.2f, 5),
         Paint::linear({0, c.y - r * 0.4f}, {0, c.y + r * 0.4f}, Color::white(), Color::hex("#FFE7C2")));
  designkit::sheen(p, c + Vec2{-r * 0.3f, -r * 0.38f}, {r * 0.28f, r * 0.12f}, -0.6f, 0.8f);
  return pc.canvas.take();
}

// The light lies on a transparent image apart from the face, so the face can turn beneath it while
// the highlight stays in place.
Image paintWheelGloss(int diameter) {
  designkit::DesignCanvas c(diameter, diameter, kWheelDesign, kWheelDesign);
  Painter& p = c.painter;
  const float r = kWheelSectorRadius * kWheelR;
  // The highlight's control points go slightly beyond the sector radius; the clip keeps all
  // shading off the rim and the pegs.
  p.setClip(Path::circle(kWheelMid, r));
  // Shade towards the rim, deepest at the bottom, as if the face were a shallow dome lit from above.
  p.fillCircle(
      kWheelMid, r,
      Paint::radial(kWheelMid + Vec2{0, -60}, r * 1.12f,
                    {{0.f, Color{0, 0, 0, 0}}, {0.78f, Color{0, 0, 0, 0}}, {1.f, Color{0.25f, 0.02f, 0.f, 0.28f}}}));
  // One broad highlight across the upper left.
  Path hl;
  // The first curve follows the rim from the left to the upper right, and the second returns
  // closer to the centre, which encloses a crescent.
  hl.moveTo(kWheelMid + Vec2{-r * 0.93f, -r * 0.1f});
  hl.cubicTo(kWheelMid + Vec2{-r * 0.9f, -r * 0.75f}, kWheelMid + Vec2{-r * 0.2f, -r * 1.02f},
             kWheelMid + Vec2{r * 0.45f, -r * 0.82f});
  hl.cubicTo(kWheelMid + Vec2{-r * 0.15f, -r * 0.78f}, kWheelMid + Vec2{-r * 0.7f, -r * 0.5f},
             kWheelMid + Vec2{-r * 0.93f, -r * 0.1f});
  hl.close();
  p.fill(hl, Paint::linear(kWheelMid + Vec2{0, -r}, kWheelMid + Vec2{0, -r * 0.2f}, Color{1, 1, 1, 0.5f},
                           Color{1, 1, 1, 0.05f}));
  p.clearClip();
  // This faint arc from 27 to 81 degrees lies at the lower right, opposite the main highlight.
  p.stroke(Path().arc(kWheelMid, {r - 10.f, r - 10.f}, kPi * 0.15f, kPi * 0.45f), 8.f,
           Paint::solid(Color{1, 1, 1, 0.25f}));
  return c.take();
}

Image paintWheelPointer(int diameter) {
  WheelPartCanvas pc(WheelPart::Pointer, diameter);
  Painter& p = pc.canvas.painter;
  // Design box 150×190; the head's middle is the pivot at (75, 50), the tip at the bottom.
  const Color red = Color::hex("#E8344A");
  // Returns the pointer's outline drawn in by `inset`. The sides move by the inset itself and the
  // sharp tip by 1.8 times as much, so with inset 10 the left side goes from 32 to 42 and the tip
  // from 186 to 168.
  auto shape = [](float inset) {
    Path s;
    s.moveTo({75, 186 - inset * 1.8f});
    s.cubicTo({60, 150}, {32 + inset, 110}, {32 + inset, 56});
    // The arc's ends must meet the curves: its centre at 75 less the radius of 43 gives 32, the
    // left side, and the sum gives 118, the right. Insetting changes both by the same amount, so
    // the outline stays joined.
    s.arc({75, 56}, {43 - inset, 43 - inset}, kPi, 2.f * kPi);
    s.cubicTo({118 - inset, 110}, {90, 150}, {75, 186 - inset * 1.8f});
    s.close();
    return s;
  };
  p.shadow(shape(0), Color{0.2f, 0.05f, 0.f, 0.4f}, {0, 6}, 5);
  p.fill(shape(0), Paint::solid(kWheelGoldEdge));
  p.fill(shape(3), Paint::linear({0, 10}, {0, 180}, kWheelGoldLight, kWheelGoldDark));
  // The difference between insets 3 and 10 is the gold border left around the red.
  p.fill(shape(10), Paint::linear({30, 0}, {120, 0}, designkit::lighten(red, 0.25f), designkit::darken(red, 0.2f)));
  designkit::sheen(p, {60, 44}, {12, 22}, 0.3f, 0.6f);
  // The rivet the pointer swings on.
  p.fillCircle({75, 52}, 14, Paint::solid(kWheelGoldEdge));
  p.fillCircle({75, 52}, 11,
               Paint::radial({72, 48}, 14, {{0.f, Color::white()}, {0.4f, kWheelGoldLight}, {1.f, kWheelGold}}));
  return pc.canvas.take();
}

Image paintWheelStand(int diameter) {
  WheelPartCanvas pc(WheelPart::Stand, diameter);
  Painter& p = pc.canvas.painter;
  // Design box 720×660; the wheel's centre is (360, 0), its rim hides everything within 500 of it.
  const Color wood = Color::hex("#C9603A"), woodDark = Color::hex("#8E3A22");
  designkit::floorShadow(p, {360, 632}, {340, 26}, 0.35f);
  // One pass for each leg, mirrored about x = 360 by the sign `s`.
  for (float s : {-1.f, 1.f}) {
    Vec2 top{360 + s * 40.f, 0}, foot{360 + s * 250.f, 590};
    // `d` runs down the leg and `n` across it, both of length 1, so the offsets below are half
    // widths: 34 at the top and 44 at the foot.
    Vec2 d = (foot - top).normalized(), n{-d.y, d.x};
    // The corners go round the leg, down one side and up the other; another order would make the
    // outline cross itself.
    Vec2 q[4] = {top + n * 34.f, foot + n * 44.f, foot - n * 44.f, top - n * 34.f};
    p.fillPolygon(q, Paint::solid(woodDark));
    Vec2 q2[4] = {top + n * 26.f, foot + n * 36.f, foot - n * 36.f, top - n * 26.f};
    // `n` points left for both legs, so the factor `s` flips the gradient and puts the lighter
    // wood on the outer side of each.
    p.fillPolygon(q2, Paint::linear(foot - n * 40.f * s, foot + n * 40.f * s, designkit::lighten(wood, 0.2f), wood));
    // A gold band near each foot.
    Vec2 b = foot - d * 70.f;
    p.line(b + n * 38.f, b - n * 38.f, 16.f, Paint::solid(kWheelGoldEdge));
    p.line(b + n * 36.f, b - n * 36.f, 11.f, Paint::solid(kWheelGold));
  }
  // The plinth.
  Rect plinth{70, 560, 580, 80};
  // Painted after the legs, the plinth hides their feet at y = 590. This darker copy, 8 units
  // lower, shows below it as its thickness.
  p.fillRoundedRect({plinth.x, plinth.y + 8, plinth.w, plinth.h}, 30, Paint::solid(woodDark));
  p.fillRoundedRect(plinth, 30, Paint::linear({0, plinth.y}, {0, plinth.y + plinth.h}, designkit::lighten(wood, 0.25f), wood));
  p.fillRoundedRect({plinth.x + 24, plinth.y + 8, plinth.w - 48, 14}, 7, Paint::solid(Color{1, 1, 1, 0.35f}));
  p.fillRoundedRect({plinth.x + 16, plinth.y + 46, plinth.w - 32, 12}, 6, Paint::solid(kWheelGold));
  // Five studs at x = 160 to 560 are centred on the stand's middle at 360, and y = 612 is the
  // middle of the gold strip.
  for (int i = 0; i < 5; ++i)
    p.fillCircle({plinth.x + 90.f + float(i) * 100.f, plinth.y + 52.f}, 9.f, Paint::solid(kWheelGoldLight));
  return pc.canvas.take();
}

}  // namespace pv::villageart

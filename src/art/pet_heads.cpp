/*
 * Paints six animal faces back to front from the shared head-relative helpers. Where ears or tufts
 * should join the head, their outlines and the head's go down before the fills, so the parts merge
 * into one silhouette. Markings that could spill over the edge are clipped to the head, and the
 * clip is cleared before blush, eyes and mouth go on top. The mood drives the shared features and
 * also teeth, tongue and beak here. Shapes scale with the head radius, but outline widths are
 * plain pixels.
 */
#include "art/pet_heads.h"

#include <cmath>

#include "art/art_kit.h"

namespace pv::art::pet {
namespace {

// Pointed ears for the kitten and the fox: bases sink into the head so the head covers them.
// `tipDeg` is the direction of the right ear (the left is mirrored); the right ear must stay clear of
// the sample point above it.
struct PointedEars {
  // Angles are degrees clockwise from straight up and `length` is in head radii. The kitten's 48
  // and 22 put the right ear's bases at 26 and 70 degrees.
  float tipDeg, halfWidthDeg, length;
};

// `side` must be -1 or 1: it flips the sign of the angles, which mirrors the ear. The bases sit at
// 0.8 radii, inside the heads that use it.
Path pointedEar(const Face& f, const PointedEars& e, int side) {
  float s = float(side);
  return earPath(onHead(f, s * (e.tipDeg - e.halfWidthDeg), 0.8f), onHead(f, s * e.tipDeg, e.length),
                 onHead(f, s * (e.tipDeg + e.halfWidthDeg), 0.8f), f.px(0.16f));
}

Path innerEar(const Face& f, const PointedEars& e, int side) {
  float s = float(side);
  return earPath(onHead(f, s * (e.tipDeg - e.halfWidthDeg * 0.55f), 0.9f),
                 onHead(f, s * e.tipDeg, 0.9f + (e.length - 0.9f) * 0.72f),
                 onHead(f, s * (e.tipDeg + e.halfWidthDeg * 0.55f), 0.9f), f.px(0.1f));
}

// Two whiskers a side fan outwards. With `dy` 0.3 the upper one rises from 0.25 to 0.13 and the
// lower one drops from 0.35 to 0.41; the -0.03 lifts both outer ends.
void whiskers(Painter& p, const Face& f, float dy) {
  Paint ink = Paint::solid(inkColor().withAlpha(0.75f));
  for (int side = -1; side <= 1; side += 2) {
    float s = float(side);
    for (int k = -1; k <= 1; k += 2) {
      Vec2 a = f.at(s * 0.62f, dy + float(k) * 0.05f);
      Vec2 b = f.at(s * 1.02f, dy + float(k) * 0.14f - 0.03f);
      p.line(a, b, f.px(0.045f), ink);
    }
  }
}

void smallNose(Painter& p, const Face& f, float dy, Color c) {
  Vec2 n = f.at(0.f, dy);
  float w = f.px(0.09f);
  Path nose;
  nose.moveTo(n + Vec2{-w, -w * 0.55f});
  nose.quadTo(n + Vec2{0, -w * 0.9f}, n + Vec2{w, -w * 0.55f});
  nose.quadTo(n + Vec2{w * 0.4f, w * 0.55f}, n + Vec2{0, w * 0.6f});
  nose.quadTo(n + Vec2{-w * 0.4f, w * 0.55f}, n + Vec2{-w, -w * 0.55f});
  nose.close();
  p.fill(nose, Paint::solid(c));
}

}  // namespace

void paintKitten(Painter& p, const Face& f) {
  const Color fur = Color::hex("#DCD8E6"), stripe = Color::hex("#A39DB8"), white = Color::hex("#FFFFFF");
  const PointedEars ears{48.f, 22.f, 1.48f};
  Path head = Path::ellipse(f.head, {f.px(1.07f), f.px(0.95f)});
  // Filling an ear before the head outline is drawn would leave a dark line across its base.
  for (int s = -1; s <= 1; s += 2) outlineOf(p, pointedEar(f, ears, s));
  outlineOf(p, head);
  for (int s = -1; s <= 1; s += 2) p.fill(pointedEar(f, ears, s), Paint::solid(fur));
  p.fill(head, Paint::solid(fur));
  // Filled after the head, so the pink base at 0.9 radii stays visible just inside the head's
  // edge.
  for (int s = -1; s <= 1; s += 2) p.fill(innerEar(f, ears, s), Paint::solid(Color::hex("#FFB3C6")));
  // The stripes start at -0.98 but the head's top is at -0.95, so the clip trims them to its
  // curve.
  p.setClip(head);
  // Three stripes on the forehead and a white muzzle.
  for (int k = -1; k <= 1; ++k) {
    Vec2 top = f.at(float(k) * 0.2f, -0.98f);
    p.line(top, top + Vec2{0, f.px(k == 0 ? 0.34f : 0.24f)}, f.px(0.1f), Paint::solid(stripe));
  }
  p.fillEllipse(f.at(-0.2f, 0.42f), {f.px(0.3f), f.px(0.26f)}, Paint::solid(white));
  p.fillEllipse(f.at(0.2f, 0.42f), {f.px(0.3f), f.px(0.26f)}, Paint::solid(white));
  // The lower whiskers end just outside the head, so the clip must be gone before they are drawn.
  p.clearClip();
  blush(p, f, 0.64f, 0.3f);
  eyes(p, f, 0.4f, -0.02f);
  whiskers(p, f, 0.3f);
  smallNose(p, f, 0.24f, Color::hex("#FF7F9E"));
  mouth(p, f, 0.32f);
  paws(p, f, fur);
}

void paintPuppy(Painter& p, const Face& f) {
  const Color fur = Color::hex("#F2C48A"), earFur = Color::hex("#A0653A"), muzzle = Color::hex("#FFF1DC");
  Path head = Path::circle(f.head, f.R);
  // Outline and fill can go together here because the ears come later, in front of the head, and
  // keep their own full outlines.
  outlined(p, head, Paint::solid(fur));
  p.setClip(head);
  // A brown patch over the left eye, and a pale muzzle.
  p.fillEllipse(f.at(-0.42f, -0.08f), {f.px(0.34f), f.px(0.38f)}, Paint::solid(earFur.withAlpha(0.55f)));
  p.fillEllipse(f.at(0.f, 0.46f), {f.px(0.46f), f.px(0.34f)}, Paint::solid(muzzle));
  p.clearClip();
  // Floppy ears hang over the sides of the head.
  for (int s = -1; s <= 1; s += 2) {
    float side = float(s);
    outlined(p, turnedEllipse(f.at(side * 0.9f, 0.02f), {f.px(0.27f), f.px(0.52f)}, side * 0.42f),
             Paint::solid(earFur));
  }
  blush(p, f, 0.6f, 0.3f);
  eyes(p, f, 0.38f, -0.04f);
  // Big shiny nose.
  Vec2 n = f.at(0.f, 0.24f);
  p.fillEllipse(n, {f.px(0.15f), f.px(0.1f)}, Paint::solid(inkColor()));
  p.fillEllipse(n + Vec2{-f.px(0.05f), -f.px(0.04f)}, {f.px(0.05f), f.px(0.03f)}, Paint::solid(Color{1, 1, 1, 0.8f}));
  mouth(p, f, 0.36f);
  if (f.mood == PetMood::Cheer) {
    // Tongue out.
    Vec2 t = f.at(0.f, 0.62f);
    // Comes after the mouth so that it lies over the open smile. At a 30-pixel head radius the
    // tongue's half-width is only 3.3 pixels, so the default 2.6 outline would swamp it.
    outlined(p, Path::ellipse(t, {f.px(0.11f), f.px(0.13f)}), Paint::solid(Color::hex("#FF7E95")), 1.4f);
  }
  paws(p, f, fur);
}

void paintBunny(Painter& p, const Face& f) {
  const Color fur = Color::hex("#FFFFFF"), shade = Color::hex("#E6E2EE"), pink = Color::hex("#FFB3C6");
  // Tall ears leaning a little to the left: the right one must keep clear of the sample point.
  struct Ear {
    float dx, tilt;
  };
  // The ears are not mirror images: both tilts are negative, leaning them left by about 11 and 3
  // degrees.
  const Ear ears[] = {{-0.36f, -0.2f}, {0.1f, -0.06f}};
  Path head = Path::ellipse(f.head, {f.px(1.f), f.px(0.96f)});
  Path earShapes[2], innerShapes[2];
  for (int i = 0; i < 2; ++i) {
    // With a half-length of 0.62 the ear reaches from roughly 2.04 down to 0.8 radii above the
    // head centre. Its foot is therefore buried in the head, whose top is at 0.96.
    Vec2 c = f.at(ears[i].dx, -1.42f);
    earShapes[i] = turnedEllipse(c, {f.px(0.21f), f.px(0.62f)}, ears[i].tilt);
    innerShapes[i] = turnedEllipse(c + Vec2{0, f.px(0.06f)}, {f.px(0.1f), f.px(0.46f)}, ears[i].tilt);
    outlineOf(p, earShapes[i]);
  }
  outlineOf(p, head);
  for (int i = 0; i < 2; ++i) {
    p.fill(earShapes[i], Paint::solid(fur));
    p.fill(innerShapes[i], Paint::solid(pink));
  }
  // The fur stays plain out to 0.7 * 1.3 = 0.91 radii from a point up and to the left, so the
  // shade gathers at the lower right.
  p.fill(head, Paint::radial(f.at(-0.2f, -0.3f), f.px(1.3f), {{0.f, fur}, {0.7f, fur}, {1.f, shade}}));
  blush(p, f, 0.6f, 0.3f);
  eyes(p, f, 0.38f, -0.02f);
  smallNose(p, f, 0.24f, Color::hex("#FF8FAB"));
  // Buck teeth under the mouth.
  Vec2 t = f.at(0.f, 0.46f);
  // A cheering mouth is open wide, so the teeth are skipped then. Otherwise they are drawn first
  // and the mouth's lines go over them.
  if (f.mood != PetMood::Cheer) {
    outlined(p, Path::roundedRect({t.x - f.px(0.1f), t.y - f.px(0.06f), f.px(0.2f), f.px(0.16f)}, f.px(0.04f)),
             Paint::solid(Color::white()), 1.2f);
    // Splits the box into two teeth: it runs from 0.42 to 0.54, short of the box's edges at 0.40
    // and 0.56.
    p.line(t + Vec2{0, -f.px(0.04f)}, t + Vec2{0, f.px(0.08f)}, 1.f, Paint::solid(inkColor().withAlpha(0.6f)));
  }
  mouth(p, f, 0.32f);
  paws(p, f, fur);
}

void paintDuckling(Painter& p, const Face& f) {
  const Color fur = Color::hex("#FFEE85"), fluff = Color::hex("#FFF6B8"), beak = Color::hex("#FF9A1F"),
              beakDark = Color::hex("#E0700F");
  Path head = Path::circle(f.head, f.R);
  // A tuft of three feathers on top, leaning left.
  Path tuft[3];
  const float tilt[3] = {-0.55f, -0.15f, 0.2f};
  const float dx[3] = {-0.2f, -0.05f, 0.08f};
  for (int i = 0; i < 3; ++i) tuft[i] = turnedEllipse(f.at(dx[i], -1.08f), {f.px(0.09f), f.px(0.22f)}, tilt[i]);
  // Little wings at the sides.
  Path wings[2];
  // `(s + 1) / 2` maps the left side, -1, to slot 0 and the right side, 1, to slot 1.
  for (int s = -1; s <= 1; s += 2)
    wings[(s + 1) / 2] = turnedEllipse(f.at(float(s) * 0.95f, 0.55f), {f.px(0.2f), f.px(0.32f)}, float(s) * -0.6f);
  for (auto& t : tuft) outlineOf(p, t);
  // Unlike the tuft, the wings are filled before the head outline is drawn, so a dark line
  // separates them from the head.
  for (auto& w : wings) outlined(p, w, Paint::solid(fur));
  outlineOf(p, head);
  for (auto& t : tuft) p.fill(t, Paint::solid(fur));
  p.fill(head, Paint::radial(f.at(-0.25f, -0.3f), f.px(1.25f), {{0.f, fluff}, {0.5f, fur}, {1.f, fur}}));
  blush(p, f, 0.62f, 0.3f);
  eyes(p, f, 0.4f, -0.08f);
  // Beak: upper and lower halves, opening wide when cheering.
  Vec2 b = f.at(0.f, 0.3f);
  // The beak handles the mood itself, so `mouth` is not called. When closed, `open` is 0 and the
  // inside of the mouth, whose height depends on it, is skipped.
  float open = f.mood == PetMood::Cheer ? f.px(0.16f) : 0.f;
  if (open > 0.f) outlined(p, Path::ellipse(b + Vec2{0, open * 0.7f}, {f.px(0.2f), open * 0.9f}),
                           Paint::solid(Color::hex("#8E2F3A")), 1.4f);
  // Drawn before the upper half, which overlaps it. Closed, the lower half spans 0.31 to 0.49 and
  // shows only below 0.42; cheering moves it to 0.47 to 0.65, leaving a dark gap.
  outlined(p, Path::ellipse(b + Vec2{0, f.px(0.1f) + open}, {f.px(0.22f), f.px(0.09f)}), Paint::solid(beakDark), 2.f);
  outlined(p, Path::ellipse(b, {f.px(0.3f), f.px(0.12f)}), Paint::solid(beak), 2.f);
  p.fillEllipse(b + Vec2{-f.px(0.1f), -f.px(0.04f)}, {f.px(0.1f), f.px(0.035f)}, Paint::solid(Color{1, 1, 1, 0.5f}));
}

void paintFoxCub(Painter& p, const Face& f) {
  const Color fur = Color::hex("#FF8A2E"), white = Color::hex("#FFF8EE"), tip = Color::hex("#5A2E1A");
  const PointedEars ears{50.f, 21.f, 1.58f};
  Path head = Path::ellipse(f.head, {f.px(1.08f), f.px(0.94f)});
  // Fluffy cheek tufts at the sides.
  Path tufts[2];
  for (int s = -1; s <= 1; s += 2) {
    float side = float(s);
    // The ear helper also serves for cheek tufts: both bases lie inside the head and only the tip,
    // 1.28 radii out, sticks past its 1.08 half-width.
    tufts[(s + 1) / 2] = earPath(f.at(side * 0.8f, 0.0f), f.at(side * 1.28f, 0.42f), f.at(side * 0.7f, 0.62f), f.px(0.08f));
  }
  for (int s = -1; s <= 1; s += 2) outlineOf(p, pointedEar(f, ears, s));
  for (auto& t : tufts) outlineOf(p, t);
  outlineOf(p, head);
  for (int s = -1; s <= 1; s += 2) {
    Path ear = pointedEar(f, ears, s);
    p.fill(ear, Paint::solid(fur));
    // The dark circle is centred on the ear's tip and wider than the ear there, so it needs the
    // clip to colour only the ear.
    p.setClip(ear);
    p.fillCircle(onHead(f, float(s) * ears.tipDeg, ears.length), f.px(0.36f), Paint::solid(tip));
    p.clearClip();
    // Goes over the dark tip, and before the head so that the head covers its base.
    p.fill(innerEar(f, ears, s), Paint::solid(Color::hex("#FFE1C4")));
  }
  for (auto& t : tufts) p.fill(t, Paint::solid(white));
  p.fill(head, Paint::solid(fur));
  p.setClip(head);
  // White lower face meeting in a point between the eyes.
  Path mask;
  // The mask starts and ends at 1.1 radii, beyond the head, and leaves the clip to shape its
  // sides. Its top edge rises to about -0.01 on each side and dips to 0.12 in the middle, where
  // the orange runs down towards the nose.
  mask.moveTo(f.at(-1.1f, 0.1f));
  mask.cubicTo(f.at(-0.6f, -0.05f), f.at(-0.15f, -0.05f), f.at(0.f, 0.12f));
  mask.cubicTo(f.at(0.15f, -0.05f), f.at(0.6f, -0.05f), f.at(1.1f, 0.1f));
  mask.lineTo(f.at(1.1f, 1.1f));
  mask.lineTo(f.at(-1.1f, 1.1f));
  mask.close();
  p.fill(mask, Paint::solid(white));
  p.clearClip();
  blush(p, f, 0.62f, 0.34f);
  eyes(p, f, 0.42f, -0.1f);
  Vec2 n = f.at(0.f, 0.26f);
  p.fillEllipse(n, {f.px(0.12f), f.px(0.085f)}, Paint::solid(inkColor()));
  p.fillEllipse(n + Vec2{-f.px(0.04f), -f.px(0.03f)}, {f.px(0.04f), f.px(0.025f)}, Paint::solid(Color{1, 1, 1, 0.8f}));
  mouth(p, f, 0.36f);
  paws(p, f, fur);
}

void paintHamster(Painter& p, const Face& f) {
  const Color fur = Color::hex("#F5BE6A"), cream = Color::hex("#FFF3DD"), pink = Color::hex("#FFB3C6");
  Path head = Path::ellipse(f.at(0.f, 0.04f), {f.px(1.14f), f.px(0.93f)});
  Path earShapes[2];
  for (int s = -1; s <= 1; s += 2) earShapes[(s + 1) / 2] = Path::circle(f.at(float(s) * 0.64f, -0.7f), f.px(0.25f));
  for (auto& e : earShapes) outlineOf(p, e);
  outlineOf(p, head);
  for (auto& e : earShapes) p.fill(e, Paint::solid(fur));
  // The head is filled next and hides the lower part of each pink circle, as it does with the ear
  // itself.
  for (int s = -1; s <= 1; s += 2) p.fillCircle(f.at(float(s) * 0.64f, -0.68f), f.px(0.14f), Paint::solid(pink));
  p.fill(head, Paint::solid(fur));
  p.setClip(head);
  // Chubby cream cheeks and chin, and a cream stripe down the forehead.
  p.fillEllipse(f.at(-0.36f, 0.44f), {f.px(0.42f), f.px(0.34f)}, Paint::solid(cream));
  p.fillEllipse(f.at(0.36f, 0.44f), {f.px(0.42f), f.px(0.34f)}, Paint::solid(cream));
  // Spans -0.92 to -0.32, while the head's top is at -0.89, so the clip cuts off the upper end.
  p.fillEllipse(f.at(0.f, -0.62f), {f.px(0.1f), f.px(0.3f)}, Paint::solid(cream));
  p.clearClip();
  blush(p, f, 0.7f, 0.28f);
  eyes(p, f, 0.42f, -0.06f, 0.95f);
  smallNose(p, f, 0.22f, Color::hex("#FF7F9E"));
  Vec2 t = f.at(0.f, 0.44f);
  if (f.mood != PetMood::Cheer) {
    outlined(p, Path::roundedRect({t.x - f.px(0.08f), t.y - f.px(0.04f), f.px(0.16f), f.px(0.13f)}, f.px(0.03f)),
             Paint::solid(Color::white()), 1.2f);
  }
  mouth(p, f, 0.3f);
  paws(p, f, Color::hex("#FFD9A0"));
}

}  // namespace pv::art::pet

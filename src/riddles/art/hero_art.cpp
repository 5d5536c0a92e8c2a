/*
 * Paints the hero as a square picture from a pose. The pose is first turned into a rig of
 * positions, tilts and flags, and the rig then picks the colours. The part painters read both and
 * draw from back to front in a 256-unit frame with y down, so a later part covers the joints of an
 * earlier one. Their call order in `paintHero` is therefore part of the drawing, and the head's
 * temporary transforms must be undone before the parts that follow.
 */
#include "riddles/art/hero_art.h"

#include <cmath>

#include "riddles/art/riddle_art_kit.h"

namespace pv::riddleart {

namespace {
using kit::darken;
using kit::lighten;

constexpr float kHeroLine = 3.f;  // outline width in design units (a 256 frame)

enum class HeroEyes { Open, Closed, Happy, Scared, Sad };
enum class HeroMouth { Smile, Grin, Scream, Frown };

// Where every part of the hero goes in one pose, in the 256-unit frame.
struct HeroRig {
  Vec2 body{0, 0};  // moves the whole figure
  Vec2 head{128, 96};
  // Angles for `Affine::rotate`, both turning about the head's centre; the hat's is added on top
  // of the head's.
  float headTilt = 0.f, hatTilt = 0.f;
  // Hand centres before `body` is added. The seated drop used for the torso is not applied to
  // them, so a sitting pose gives its hands where they really end up.
  Vec2 handL{92, 196}, handR{164, 196};
  bool sitting = false;
  HeroEyes eyes = HeroEyes::Open;
  HeroMouth mouth = HeroMouth::Smile;
  bool singed = false, tears = false, sparkles = false;
  bool handsFront = false;  // hands over the face (drawn after the head)
};

struct HeroColours {
  Color skin = Color::hex("#FFD3A6"), tunic = Color::hex("#4FA85A"), shorts = Color::hex("#C9A56A"),
        boots = Color::hex("#6B3E1F"), belt = Color::hex("#7A4A22"), scarf = Color::hex("#E8463A"),
        hat = Color::hex("#D79A55"), band = Color::hex("#6B3E1F"), hair = Color::hex("#7A4424");
};

// Starts from the defaults, which are the Idle pose, and lets each case override only what
// differs.
HeroRig heroRig(HeroPose pose) {
  HeroRig r;
  switch (pose) {
    case HeroPose::Idle: break;
    case HeroPose::IdleBlink:
      // The head sinks slightly more than the body: its centre goes from 96 to 97 + 3 = 100, while
      // the torso moves by 3.
      r.body = {0, 3};
      r.head = {128, 97};
      r.handL = {94, 197};
      r.handR = {162, 197};
      r.eyes = HeroEyes::Closed;
      break;
    case HeroPose::Win:
      // Lifts the figure off its shadow, which ignores `body`: the boots' lower edge goes from 229
      // + 9 = 238 to 232.
      r.body = {0, -6};
      r.handL = {56, 104};
      r.handR = {200, 104};
      r.hatTilt = -0.08f;
      r.eyes = HeroEyes::Happy;
      r.mouth = HeroMouth::Grin;
      r.sparkles = true;
      break;
    case HeroPose::Die:
      r.handL = {84, 128};
      r.handR = {172, 128};
      r.hatTilt = 0.12f;
      r.eyes = HeroEyes::Scared;
      r.mouth = HeroMouth::Scream;
      r.singed = true;
      // These hand centres lie just inside the head's ellipse, so hands drawn with the arms would
      // be covered by the face.
      r.handsFront = true;
      break;
    case HeroPose::GameOver:
      r.sitting = true;
      r.head = {128, 124};
      r.headTilt = -0.1f;
      r.hatTilt = -0.22f;
      r.handL = {86, 226};
      r.handR = {170, 226};
      r.eyes = HeroEyes::Sad;
      r.mouth = HeroMouth::Frown;
      r.tears = true;
      break;
  }
  return r;
}

// Drawn before the body so that the shorts hide the tops of the legs. The seated coordinates
// already include the lower position, so no extra drop is added here as in `heroBody`.
void heroLegs(Painter& p, const HeroRig& r, const HeroColours& c) {
  Vec2 o = r.body;
  if (r.sitting) {
    // Legs stretched out in front, boots resting on the ground either side.
    kit::limb(p, o + Vec2{114, 218}, o + Vec2{92, 230}, 15.f, c.skin, kHeroLine);
    kit::limb(p, o + Vec2{142, 218}, o + Vec2{164, 230}, 15.f, c.skin, kHeroLine);
    kit::outlined(p, Path::ellipse(o + Vec2{82, 228}, {13, 10}), Paint::solid(c.boots), kHeroLine);
    kit::outlined(p, Path::ellipse(o + Vec2{174, 228}, {13, 10}), Paint::solid(c.boots), kHeroLine);
    return;
  }
  kit::limb(p, o + Vec2{113, 200}, o + Vec2{110, 224}, 15.f, c.skin, kHeroLine);
  kit::limb(p, o + Vec2{143, 200}, o + Vec2{146, 224}, 15.f, c.skin, kHeroLine);
  kit::outlined(p, Path::ellipse(o + Vec2{106, 229}, {15, 9}), Paint::solid(c.boots), kHeroLine);
  kit::outlined(p, Path::ellipse(o + Vec2{150, 229}, {15, 9}), Paint::solid(c.boots), kHeroLine);
  p.fillEllipse(o + Vec2{101, 225}, {6, 2.5f}, Paint::solid(Color{1, 1, 1, 0.3f}));
  p.fillEllipse(o + Vec2{145, 225}, {6, 2.5f}, Paint::solid(Color{1, 1, 1, 0.3f}));
}

void heroBody(Painter& p, const HeroRig& r, const HeroColours& c) {
  // Sitting lowers the torso by 24 units; `heroArms` repeats the same drop for the shoulders, and
  // the two must stay equal or the arms come away from the body.
  Vec2 o = r.body + Vec2{0, r.sitting ? 24.f : 0.f};
  Rect shortsBox{o.x + 97, o.y + 186, 62, 24};
  kit::outlined(p, Path::roundedRect(shortsBox, 10), Paint::solid(c.shorts), kHeroLine);
  Rect torso{o.x + 95, o.y + 144, 66, 50};
  Path tunic = Path::roundedRect(torso, 22);
  kit::outlined(p, tunic, Paint::linear({0, torso.y}, {0, torso.y + torso.h}, lighten(c.tunic, 0.12f), darken(c.tunic, 0.12f)),
                kHeroLine);
  // Keeps the strap's ends and the belt's square corners inside the rounded tunic.
  p.setClip(tunic);
  // Satchel strap across the chest and the belt with its buckle.
  p.line(o + Vec2{98, 146}, o + Vec2{160, 196}, 8.f, Paint::solid(c.belt));
  p.fill(Path::rect({torso.x, o.y + 184, torso.w, 10}), Paint::solid(c.belt));
  p.fillEllipse(o + Vec2{108, 156}, {8, 5}, Paint::solid(Color{1, 1, 1, 0.22f}));
  p.clearClip();
  // Drawn once the clip is lifted: the buckle reaches down to 195 while the tunic ends at 194, so
  // the clip would cut its edge.
  kit::outlined(p, Path::roundedRect({o.x + 121, o.y + 183, 14, 12}, 3), Paint::solid(Color::hex("#FFD24A")), 1.5f);
  // Scarf knotted at the neck, its tail flicking to the side.
  Path tail;
  tail.moveTo(o + Vec2{140, 146});
  tail.quadTo(o + Vec2{156, 152}, o + Vec2{158, 168});
  tail.lineTo(o + Vec2{148, 166});
  tail.quadTo(o + Vec2{146, 156}, o + Vec2{134, 150});
  tail.close();
  kit::outlined(p, tail, Paint::solid(darken(c.scarf, 0.1f)), kHeroLine * 0.8f);
  // The loop goes over the tail to hide where the tail begins.
  kit::outlined(p, Path::ellipse(o + Vec2{128, 146}, {24, 8}), Paint::solid(c.scarf), kHeroLine * 0.8f);
}

void heroArms(Painter& p, const HeroRig& r, const HeroColours& c) {
  Vec2 o = r.body + Vec2{0, r.sitting ? 24.f : 0.f};
  Vec2 hands[2] = {r.handL + r.body, r.handR + r.body};
  Vec2 shoulders[2] = {o + Vec2{102, 158}, o + Vec2{154, 158}};
  for (int i = 0; i < 2; ++i) {
    kit::limb(p, shoulders[i], hands[i], 13.f, c.tunic, kHeroLine);
    // With `handsFront` the hands are left to `heroHandsInFront`, which runs after the head;
    // otherwise they would be drawn twice.
    if (!r.handsFront) kit::outlined(p, Path::circle(hands[i], 8.5f), Paint::solid(c.skin), kHeroLine);
  }
}

void heroHandsInFront(Painter& p, const HeroRig& r, const HeroColours& c) {
  for (Vec2 h : {r.handL + r.body, r.handR + r.body}) kit::outlined(p, Path::circle(h, 9.5f), Paint::solid(c.skin), kHeroLine);
}

void heroEye(Painter& p, Vec2 e, HeroEyes kind, float side) {
  Paint ink = Paint::solid(kit::ink());
  switch (kind) {
    case HeroEyes::Open:
      p.fillEllipse(e, {7.5f, 10.f}, ink);
      p.fillCircle(e + Vec2{-2.5f, -4.f}, 3.f, Paint::solid(Color::white()));
      p.fillCircle(e + Vec2{2.5f, 3.5f}, 1.5f, Paint::solid(Color::white()));
      break;
    case HeroEyes::Closed: {
      Path l;
      l.moveTo(e + Vec2{-8, 0});
      // With y pointing down, a control point below the ends makes the lid sag. A quadratic curve
      // gets halfway to its control point, so the dip is 3.5 units, not 7.
      l.quadTo(e + Vec2{0, 7}, e + Vec2{8, 0});
      p.stroke(l, 4.f, ink);
      break;
    }
    case HeroEyes::Happy: {
      Path l;
      l.moveTo(e + Vec2{-8, 4});
      // The control point above the ends arches the eye upwards: the ends sit at 4 and the middle
      // at 2 - 4 = -2.
      l.quadTo(e + Vec2{0, -8}, e + Vec2{8, 4});
      p.stroke(l, 4.5f, ink);
      break;
    }
    case HeroEyes::Scared: {
      p.fillEllipse(e, {10.5f, 12.f}, Paint::solid(Color::white()));
      p.stroke(Path::ellipse(e, {10.5f, 12.f}), 2.5f, ink);
      p.fillCircle(e + Vec2{0, 1}, 3.5f, ink);
      Path brow;
      brow.moveTo(e + Vec2{-9, -19});
      brow.quadTo(e + Vec2{0, -26}, e + Vec2{9, -19});
      p.stroke(brow, 3.f, ink);
      break;
    }
    case HeroEyes::Sad: {
      Path l;
      l.moveTo(e + Vec2{-7, 1});
      l.quadTo(e + Vec2{0, 6}, e + Vec2{7, 1});
      p.stroke(l, 4.f, ink);
      // Brows raised towards the middle of the face.
      p.line(e + Vec2{-8.f * side, -12}, e + Vec2{7.f * side, -17}, 3.5f, ink);
      break;
    }
  }
}

void heroMouth(Painter& p, Vec2 m, HeroMouth kind) {
  Paint ink = Paint::solid(kit::ink());
  switch (kind) {
    case HeroMouth::Smile: {
      Path s;
      s.moveTo(m + Vec2{-9, 0});
      s.quadTo(m + Vec2{0, 9}, m + Vec2{9, 0});
      p.stroke(s, 3.5f, ink);
      break;
    }
    case HeroMouth::Grin: {
      Path g;
      g.moveTo(m + Vec2{-14, -3});
      g.quadTo(m + Vec2{0, 26}, m + Vec2{14, -3});
      g.close();
      kit::outlined(p, g, Paint::solid(Color::hex("#8A2A1E")), 1.8f);
      // The tongue reaches down to 11 + 5 = 16, but the mouth's curve bottoms out at 11.5, so the
      // clip trims the rest.
      p.setClip(g);
      p.fillEllipse(m + Vec2{0, 11}, {8, 5}, Paint::solid(Color::hex("#FF7F8A")));
      p.clearClip();
      break;
    }
    case HeroMouth::Scream: {
      Path s = Path::ellipse(m + Vec2{0, 4}, {8, 11});
      kit::outlined(p, s, Paint::solid(Color::hex("#6A1E14")), 1.8f);
      p.setClip(s);
      p.fillEllipse(m + Vec2{0, 13}, {6, 4}, Paint::solid(Color::hex("#FF7F8A")));
      p.clearClip();
      break;
    }
    case HeroMouth::Frown: {
      Path s;
      s.moveTo(m + Vec2{-9, 6});
      // The reverse of the smile: the middle rises to 1.5 while the corners stay at 6.
      s.quadTo(m + Vec2{0, -3}, m + Vec2{9, 6});
      p.stroke(s, 3.5f, ink);
      break;
    }
  }
}

// Expects `H` as the untilted head centre, since the caller has already put the tilt into the
// painter's transform. The crown follows the brim and covers its middle.
void heroHat(Painter& p, Vec2 H, const HeroColours& c) {
  Path crown;
  crown.moveTo(H + Vec2{-40, -36});
  crown.cubicTo(H + Vec2{-40, -74}, H + Vec2{40, -74}, H + Vec2{40, -36});
  crown.close();
  Path brim = Path::ellipse(H + Vec2{0, -37}, {74, 14});
  kit::outlined(p, brim, Paint::linear(H + Vec2{0, -51}, H + Vec2{0, -23}, lighten(c.hat, 0.1f), darken(c.hat, 0.2f)),
                kHeroLine);
  kit::outlined(p, crown, Paint::linear(H + Vec2{0, -66}, H + Vec2{0, -36}, lighten(c.hat, 0.18f), c.hat), kHeroLine);
  p.setClip(crown);
  // The band is 88 wide against the crown's 80; the clip trims it to the crown's curved sides.
  p.fill(Path::rect({H.x - 44, H.y - 48, 88, 11}), Paint::solid(c.band));
  p.fillEllipse(H + Vec2{-16, -58}, {10, 5}, Paint::solid(Color{1, 1, 1, 0.3f}));
  p.clearClip();
}

void heroHead(Painter& p, const HeroRig& r, const HeroColours& c) {
  const Vec2 H = r.head + r.body;
  Affine keep = p.transform();
  // Moves the head's centre to the origin, turns, moves it back and then applies the transform
  // found on entry. Without the two shifts the head would swing around the frame's corner.
  p.setTransform(Affine::translate(-H).then(Affine::rotate(r.headTilt)).then(Affine::translate(H)).then(keep));
  // The ears come before the head, which covers their inner halves.
  kit::outlined(p, Path::circle(H + Vec2{-57, 6}, 9.f), Paint::solid(c.skin), kHeroLine);
  kit::outlined(p, Path::circle(H + Vec2{57, 6}, 9.f), Paint::solid(c.skin), kHeroLine);
  Path head = Path::ellipse(H, {58, 52});
  kit::outlined(p, head, Paint::linear(H + Vec2{0, -40}, H + Vec2{0, 52}, lighten(c.skin, 0.1f), darken(c.skin, 0.06f)),
                kHeroLine);
  // The outermost hair circles, centred at (±42, -30.8) with radius 11, would stick out past the
  // head without this clip.
  p.setClip(head);
  // Fringe of hair peeking out under the hat.
  for (int i = -3; i <= 3; ++i)
    p.fillCircle(H + Vec2{float(i) * 14.f, -38.f + float(i * i) * 0.8f}, 11.f, Paint::solid(c.hair));
  if (r.singed) {
    Color soot = Color{0.18f, 0.14f, 0.14f, 0.5f};
    p.fillEllipse(H + Vec2{-32, -4}, {14, 8}, Paint::solid(soot));
    p.fillEllipse(H + Vec2{30, 30}, {12, 7}, Paint::solid(soot));
    p.fillEllipse(H + Vec2{10, -18}, {8, 5}, Paint::solid(soot));
  }
  p.clearClip();
  float cheek = r.eyes == HeroEyes::Happy ? 0.75f : 0.5f;
  p.fillEllipse(H + Vec2{-37, 22}, {10, 6}, Paint::solid(Color::hex("#FF8F8F").withAlpha(cheek)));
  p.fillEllipse(H + Vec2{37, 22}, {10, 6}, Paint::solid(Color::hex("#FF8F8F").withAlpha(cheek)));
  p.fillEllipse(H + Vec2{0, 16}, {4.5f, 3.2f}, Paint::solid(darken(c.skin, 0.18f)));
  heroEye(p, H + Vec2{-22, 5}, r.eyes, -1.f);
  heroEye(p, H + Vec2{22, 5}, r.eyes, 1.f);
  heroMouth(p, H + Vec2{0, 27}, r.mouth);
  if (r.tears) {
    for (float s : {-1.f, 1.f}) {
      Vec2 t = H + Vec2{s * 26.f, 17.f};
      Path drop;
      drop.moveTo(t + Vec2{0, -6});
      drop.quadTo(t + Vec2{5, 3}, t + Vec2{0, 6});
      drop.quadTo(t + Vec2{-5, 3}, t + Vec2{0, -6});
      drop.close();
      p.fill(drop, Paint::solid(Color::hex("#7CC8FF")));
      p.fillCircle(t + Vec2{-1, 1}, 1.4f, Paint::solid(Color::white()));
    }
  }
  Affine headXf = p.transform();
  // Builds on the head's transform, so the tilts add up: in GameOver the hat is turned by -0.1 -
  // 0.22 = -0.32. It is drawn last so that the brim covers the top of the fringe.
  p.setTransform(Affine::translate(-H).then(Affine::rotate(r.hatTilt)).then(Affine::translate(H)).then(headXf));
  heroHat(p, H, c);
  // Drops both tilts, so the hands, smoke and sparkles drawn afterwards stay upright in the frame.
  p.setTransform(keep);
}

void heroSmoke(Painter& p, Vec2 o) {
  const Vec2 puffs[] = {{66, 44}, {56, 30}, {190, 40}, {202, 24}, {212, 12}};
  const float radii[] = {9, 7, 10, 8, 6};
  // The count matches both arrays, so a new puff needs a position, a radius and a higher limit.
  // The larger, fainter disc under each puff gives it a soft rim.
  for (int i = 0; i < 5; ++i) {
    p.fillCircle(o + puffs[i], radii[i] + 1.5f, Paint::solid(Color{0.3f, 0.28f, 0.28f, 0.35f}));
    p.fillCircle(o + puffs[i], radii[i], Paint::solid(Color{0.55f, 0.53f, 0.53f, 0.85f}));
  }
}

// Positions belong to the frame, not the figure: unlike the smoke they take no `body` offset.
void heroSparkles(Painter& p) {
  const Vec2 at[] = {{34, 70}, {222, 64}, {26, 150}, {232, 156}, {60, 26}, {196, 22}};
  const float size[] = {14, 12, 9, 10, 8, 9};
  for (int i = 0; i < 6; ++i)
    kit::twinkle(p, at[i], size[i], i % 2 ? Color::hex("#FFFFFF") : Color::hex("#FFD84A"));
}

HeroColours heroColours(const HeroRig& r) {
  HeroColours c;
  if (r.singed) {
    // Scorched: everything dulled towards soot.
    Color soot = Color::hex("#3A2A24");
    // Boots, belt and hat band are not in the list and keep their full colour.
    for (Color* k : {&c.skin, &c.tunic, &c.shorts, &c.scarf, &c.hat, &c.hair}) *k = kit::mix(*k, soot, 0.3f);
  }
  return c;
}
}  // namespace

Image paintHero(HeroPose pose, int px) {
  kit::Canvas cv = kit::canvas(px, px, 256.f, 256.f);
  Painter p(cv.img);
  // Must come before any drawing: the parts use design units, and `heroHead` saves and restores
  // the transform set here.
  kit::useDesign(p, cv);
  HeroRig r = heroRig(pose);
  HeroColours c = heroColours(r);
  // Contact shadow on the ground line.
  p.fillEllipse({128, 238}, {r.sitting ? 62.f : 46.f, 7.f}, Paint::solid(Color{0.1f, 0.05f, 0.02f, 0.3f}));
  heroLegs(p, r, c);
  heroBody(p, r, c);
  heroArms(p, r, c);
  heroHead(p, r, c);
  if (r.handsFront) heroHandsInFront(p, r, c);
  if (r.singed) heroSmoke(p, r.body);
  if (r.sparkles) heroSparkles(p);
  // `cv.img` is a member, which a plain return would copy; the explicit move hands the pixels over
  // instead.
  return std::move(cv.img);
}

}  // namespace pv::riddleart

// The floor lamp and the potted plant of each room. Canonical boxes: lamp 200×690, plant 190×360.
// A coloured lamp is lit (a soft halo, kept faint enough that taps on the halo miss the lamp).
#include <cmath>

#include "village/art/room_piece_painters.h"

namespace pv::villageart::roompaint {

namespace {

// A plain look gets no halo. The last two hex digits are the alpha, 0x66 or 40 percent. Callers
// draw this before the lamp's parts, so it stays behind them.
void lampHalo(Painter& p, const PieceLook& look, Vec2 c, float r) {
  if (look.plain) return;
  designkit::glow(p, c, r, Color::hex("#FFE9A066"));
}

// The dark ellipse at y is the edge of the foot and the lighter one 6 units higher its top, which
// leaves a dark rim along the front.
void lampBase(Painter& p, Color wood, float y) {
  Tones t = tones(wood);
  p.fillEllipse({100, y}, {56, 14}, Paint::solid(t.deep));
  p.fillEllipse({100, y - 6}, {54, 13}, Paint::linear({0, y - 20}, {0, y + 8}, t.light, t.shade));
}

void lampPole(Painter& p, Color wood, float top, float bottom) {
  Tones t = tones(wood);
  p.fillRoundedRect({93, top, 14, bottom - top}, 7.f, Paint::linear({93, 0}, {107, 0}, t.light, t.shade));
}

// The pot every plant stands in: a tapered tub in the main colour with a rim in the second.
void plantPot(Painter& p, const PieceLook& look, float top) {
  // The tub narrows from 130 wide at top + 20 to 94 at y 346. That foot is fixed, so top changes
  // the pot's height, not where it stands.
  Tones m = tones(look.f.main);
  Vec2 q[4] = {{30, top + 20}, {160, top + 20}, {142, 346}, {48, 346}};
  p.fillPolygon(q, Paint::linear({30, 0}, {160, 0}, m.light, m.shade));
  // Trims the stripes and emblems to the slanted sides. The rim has to wait until the clip is
  // gone, because it overhangs the tub by 8 units on both sides.
  p.setClip(Path().addPolygon(q));
  if (look.style == RoomStyle::Seaside)
    stripes(p, {0, top + 40, 190, 200}, 10.f, 34.f, look.f.accent.withAlpha(0.85f), false);
  if (look.style == RoomStyle::Mountain) p.fill(heart({95, top + 80}, 40.f), Paint::solid(look.f.accent));
  if (look.style == RoomStyle::Snow) snowflake(p, {95, top + 80}, 22.f, 4.f, look.f.accent.withAlpha(0.9f));
  p.fill(Path::rect({0, top + 20, 190, 12}), Paint::solid(Color{0, 0, 0, 0.15f}));
  p.clearClip();
  Tones r = tones(look.f.second);
  p.fillRoundedRect({22, top, 146, 30}, 8.f, Paint::linear({0, top}, {0, top + 30}, r.light, r.shade));
}
}  // namespace

// The size argument is unused: parts are placed in the fixed 200×690 box, so scaling has to come
// from the painter's transform. The look's main colour goes to the shade, second to the stand and
// accent to the trim.
void lamp(Painter& p, const PieceLook& look, Vec2) {
  const Color shade = look.f.main, wood = look.f.second, trim = look.f.accent;
  Tones s = tones(shade);
  floorShadow(p, {100, 676}, {70, 10}, 0.3f);
  switch (look.style) {
    case RoomStyle::Forest: {  // a lantern hanging from a shepherd's hook
      // With centre 100 and radius 100 the halo ends at the sides of the box; centred on the
      // lantern's x of 130 it would reach 230.
      lampHalo(p, look, {100, 230}, 100.f);
      Tones w = tones(wood);
      lampBase(p, wood, 670);
      p.fillRoundedRect({40, 60, 14, 612}, 7.f, Paint::linear({40, 0}, {54, 0}, w.light, w.shade));
      Path hook;
      hook.moveTo({47, 70});
      hook.cubicTo({47, 20}, {120, 10}, {130, 60});
      hook.lineTo({130, 100});
      p.stroke(hook, 12.f, Paint::solid(w.base));
      p.line({130, 100}, {130, 132}, 4.f, Paint::solid(w.deep));
      // The lantern: a roof, glass panes and a base.
      Vec2 roof[3] = {{130, 126}, {180, 166}, {80, 166}};
      p.fillPolygon(roof, Paint::linear({80, 0}, {180, 0}, s.light, s.shade));
      Color glass = look.plain ? Color::hex("#D9D3C8") : Color::hex("#FFE9A0");
      p.fillRoundedRect({90, 166, 80, 100}, 6.f, Paint::solid(glass));
      // Sits between the glass and the bars, so the light brightens the pane while the bars and
      // frame stay solid in front of it.
      if (!look.plain) designkit::glow(p, {130, 216}, 36.f, Color::hex("#FFFFFFC0"));
      p.line({130, 166}, {130, 266}, 5.f, Paint::solid(s.shade));
      p.strokeRoundedRect({90, 166, 80, 100}, 6.f, 7.f, Paint::solid(s.base));
      p.fillRoundedRect({82, 262, 96, 18}, 6.f, Paint::solid(s.shade));
      p.fillCircle({130, 124}, 8.f, Paint::solid(trim));
      break;
    }
    case RoomStyle::Mountain: {  // a wooden tripod under a cone shade
      lampHalo(p, look, {100, 180}, 110.f);
      Tones w = tones(wood);
      // The legs end at x 30, 100 and 170. The middle one takes the darker tone, so it reads as
      // standing further back.
      for (float dx : {-70.f, 0.f, 70.f})
        p.line({100, 220}, {100 + dx, 676}, 14.f, Paint::solid(dx == 0.f ? w.shade : w.base));
      p.fillCircle({100, 226}, 14.f, Paint::solid(w.deep));
      Path cone;
      cone.moveTo({70, 70});
      cone.lineTo({130, 70});
      cone.lineTo({180, 226});
      // The curve's lowest point is y 235, halfway between the ends at 226 and the control point
      // at 244. The trim stroke below repeats these points and must change with them.
      cone.quadTo({100, 244}, {20, 226});
      cone.close();
      p.fill(cone, Paint::linear({20, 0}, {180, 0}, s.light, s.shade));
      p.stroke(Path().moveTo({20, 226}).quadTo({100, 244}, {180, 226}), 10.f, Paint::solid(trim));
      p.fillRoundedRect({66, 60, 68, 16}, 6.f, Paint::solid(trim));
      break;
    }
    default: {  // a standard lamp with a shade of the room's shape
      lampHalo(p, look, {100, 170}, 110.f);
      lampBase(p, wood, 670);
      if (look.style == RoomStyle::MeadowFarm) {
        Tones w = tones(wood);
        lampPole(p, wood, 220, 660);
        for (float y : {330.f, 470.f, 600.f})
          p.fillEllipse({100, y}, {16, 10}, Paint::linear({84, 0}, {116, 0}, w.light, w.shade));
      } else if (look.style == RoomStyle::Seaside) {
        lampPole(p, wood, 220, 660);
        // The slanted rope turns run from x 90 to 110, wider than the pole, and are cut to its 93
        // to 107. The clip also leaves 10 units bare at both ends of the pole.
        p.setClip(Path::rect({93, 230, 14, 420}));
        for (float y = 220; y < 660; y += 12)
          p.line({90, y}, {110, y + 10}, 4.f, Paint::solid(look.live(Color::hex("#E2C59A"))));
        p.clearClip();
      } else {
        lampPole(p, wood, 220, 660);
      }
      Path bell;
      if (look.style == RoomStyle::Seaside) {
        bell = Path::roundedRect({34, 70, 132, 150}, 12.f);
      } else {
        bell.moveTo({62, 60});
        bell.lineTo({138, 60});
        bell.cubicTo({150, 110}, {180, 180}, {186, 222});
        bell.lineTo({14, 222});
        bell.cubicTo({20, 180}, {50, 110}, {62, 60});
        bell.close();
      }
      p.fill(bell, Paint::linear({14, 0}, {186, 0}, s.light, s.shade));
      // Decoration from here to clearClip follows the shade's outline. The hem comes after, since
      // it hangs below the lower edge.
      p.setClip(bell);
      // Seams fan out with the bell: 0.45 is close to its top width over its bottom width, 76 /
      // 172. A seam ending at x 20 starts at 64, just inside the top corner at 62.
      if (look.style == RoomStyle::MeadowFarm)
        for (float x = 20; x < 186; x += 20)
          p.line({100 + (x - 100) * 0.45f, 60}, {x, 222}, 2.5f, Paint::solid(s.deep.withAlpha(0.3f)));
      if (look.style == RoomStyle::Seaside) stripes(p, {30, 90, 140, 120}, 10.f, 40.f, trim.withAlpha(0.9f), false);
      if (look.style == RoomStyle::Snow) {
        for (int i = 0; i < 3; ++i)
          snowflake(p, {60.f + float(i) * 40.f, 150.f + float(i % 2) * 20.f}, 12.f, 3.f, trim.withAlpha(0.9f));
      }
      p.fill(Path::rect({0, 60, 200, 30}), Paint::linear({0, 60}, {0, 90}, Color{1, 1, 1, 0.2f}, Color{1, 1, 1, 0.f}));
      p.clearClip();
      // The hem: scallops for the farmhouse, pom-poms for the cabin, a band otherwise.
      if (look.style == RoomStyle::MeadowFarm) {
        Path hem;
        // Centres are 20 apart with radius 11, so neighbouring scallops overlap by 2 and form one
        // unbroken edge.
        for (float x = 22; x < 182; x += 20) hem.addCircle({x + 8.f, 224}, 11.f);
        p.fill(hem, Paint::solid(trim));
      } else if (look.style == RoomStyle::Snow) {
        for (float x = 24; x < 182; x += 26) {
          p.line({x, 222}, {x, 236}, 2.f, Paint::solid(darken(trim, 0.2f)));
          p.fillCircle({x, 240}, 8.f, Paint::solid(trim));
        }
      } else {
        p.fillRoundedRect({30, 212, 140, 12}, 6.f, Paint::solid(trim));
      }
      break;
    }
  }
}

// Draws the foliage in the fixed 190×360 box, ignoring the size argument, and the pot last. Stems
// may therefore start below the pot's top edge, as the rim and tub cover their feet.
void plant(Painter& p, const PieceLook& look, Vec2) {
  const Color leaf = look.leaf(), leafDark = look.leafDark(), accent = look.f.accent;
  floorShadow(p, {95, 348}, {70, 10}, 0.3f);
  const float potTop = 236.f;
  switch (look.style) {
    case RoomStyle::MeadowFarm: {  // sunflowers
      const Vec2 heads[3] = {{56, 70}, {128, 44}, {100, 128}};
      // Stems and leaves get their own pass before the heads, so no stem crosses a flower.
      for (int i = 0; i < 3; ++i) {
        p.line({95, potTop + 10.f}, heads[i], 7.f, Paint::solid(leafDark));
        Vec2 mid = Vec2::lerp({95, potTop}, heads[i], 0.5f);
        p.fill(leafShape(mid, mid + Vec2{i % 2 ? 36.f : -36.f, -14.f}, 22.f), Paint::solid(leaf));
      }
      for (int i = 0; i < 3; ++i) {
        Vec2 c = heads[i];
        float r = i == 2 ? 26.f : 32.f;
        Path petals;
        for (int k = 0; k < 12; ++k) {
          float a = float(k) / 12.f * 2.f * kPi;
          // Petals overlap each other and the centre disc. For r 32 they reach 1.37 * 32, about
          // 44, from the centre; the head at y 44 thus just touches the top of the box, and a
          // larger r would leave it.
          petals.addEllipse(c + Vec2{std::cos(a), std::sin(a)} * (r * 0.95f), {r * 0.42f, r * 0.42f});
        }
        p.fill(petals, Paint::solid(accent));
        p.fillCircle(c, r * 0.62f, Paint::solid(look.live(Color::hex("#7A4A2A"))));
        p.fillCircle(c + Vec2{-r * 0.15f, -r * 0.15f}, r * 0.3f, Paint::solid(look.live(Color::hex("#9A6A3A"))));
      }
      break;
    }
    case RoomStyle::Seaside: {  // a little palm
      p.fillRoundedRect({86, 108, 18, 142}, 8.f, Paint::solid(look.live(Color::hex("#A0784A"))));
      for (float y = 118; y < 240; y += 16)
        p.line({86, y}, {104, y + 6}, 3.f, Paint::solid(look.live(Color::hex("#7A5A32"))));
      for (int i = 0; i < 7; ++i) {
        float a = -kPi + float(i) / 6.f * kPi;
        // Angles run from -180 to 0 degrees in steps of 30, upwards since y points down. Tips well
        // out to the side drop by 56 so those fronds droop: at -150 degrees the tip lies at y 118
        // instead of 62.
        Vec2 tip{95 + std::cos(a) * 96.f, 112 + std::sin(a) * 100.f + (std::abs(std::cos(a)) > 0.6f ? 56.f : 0.f)};
        Path frond = leafShape({95, 110}, tip, 40.f);
        p.fill(frond, Paint::solid(i % 2 ? leaf : leafDark));
        p.line({95, 110}, tip, 3.f, Paint::solid(darken(leafDark, 0.2f)));
      }
      break;
    }
    case RoomStyle::Forest: {  // a fern: fronds arching out and over
      for (int i = 0; i < 9; ++i) {
        float t0 = float(i) / 8.f, side = t0 * 2.f - 1.f;
        Vec2 base{95, potTop + 4.f};
        // side runs from -1 to 1. The middle frond ends high at y 86, while the outermost ones
        // bend down to y 206, 92 units out from the centre.
        Vec2 tip{95 + side * 92.f, potTop - 150.f + std::abs(side) * 120.f};
        Vec2 ctrl{95 + side * 40.f, potTop - 230.f + std::abs(side) * 60.f};
        Path stem;
        stem.moveTo(base);
        stem.quadTo(ctrl, tip);
        p.stroke(stem, 5.f, Paint::solid(leafDark));
        for (int k = 2; k < 10; ++k) {
          float t = float(k) / 10.f;
          // q is the point at t on the same quadratic curve that quadTo drew, and d its direction,
          // so leaflets sit on the stem and n points straight out from it. Changing the stem's
          // curve means changing both formulas.
          Vec2 q = base * ((1 - t) * (1 - t)) + ctrl * (2 * t * (1 - t)) + tip * (t * t);
          Vec2 d = (ctrl - base) * (2 * (1 - t)) + (tip - ctrl) * (2 * t);
          Vec2 n = Vec2{-d.y, d.x}.normalized();
          // Leaflets shrink towards the tip, from 26.4 at t 0.2 to 13.8 at t 0.9.
          float len = 30.f * (1.f - t * 0.6f);
          p.fill(leafShape(q, q + n * len + d.normalized() * (len * 0.4f), 12.f),
                 Paint::solid(k % 2 ? leaf : leafDark));
          p.fill(leafShape(q, q - n * len + d.normalized() * (len * 0.4f), 12.f),
                 Paint::solid(k % 2 ? leafDark : leaf));
        }
      }
      break;
    }
    case RoomStyle::Mountain: {  // a bush of alpine flowers
      Path bush;
      // The integer division i / 5 splits the circles into a lower row of five and an upper row of
      // four, 40 units higher. One path makes them a single silhouette.
      for (int i = 0; i < 9; ++i)
        bush.addCircle({40.f + float(i % 5) * 27.f, potTop - 20.f - float(i / 5) * 40.f}, 34.f);
      p.fill(bush, Paint::solid(leafDark));
      for (int i = 0; i < 14; ++i) {
        Vec2 c{30.f + 130.f * designkit::scatter(i, 41), potTop - 90.f + 80.f * designkit::scatter(i, 42)};
        p.fill(leafShape(c, c + Vec2{18, -18}, 12.f), Paint::solid(leaf));
      }
      for (int i = 0; i < 8; ++i) {
        // The second scatter argument differs between x and y and from the leaves above, so
        // flowers do not simply repeat the leaf positions.
        Vec2 c{34.f + 122.f * designkit::scatter(i, 43), potTop - 110.f + 90.f * designkit::scatter(i, 44)};
        p.fill(Path().addStar(c, 17.f, 7.f, 8), Paint::solid(accent));
        p.fillCircle(c, 5.f, Paint::solid(look.live(Color::hex("#FFD21F"))));
      }
      break;
    }
    case RoomStyle::Snow: {  // a little fir tree with baubles
      p.fillRoundedRect({86, 200, 18, 50}, 6.f, Paint::solid(look.live(Color::hex("#7A4A2A"))));
      for (int i = 0; i < 3; ++i) {
        // Tiers are 50 apart and 92 tall, so each lower one is painted over the foot of the one
        // above. Their half widths are 44, 62 and 80.
        float y = 90.f + float(i) * 50.f, half = 44.f + float(i) * 18.f;
        Vec2 tier[3] = {{95, y - 66.f}, {95 + half, y + 26.f}, {95 - half, y + 26.f}};
        p.fillPolygon(tier, Paint::linear({95 - half, 0}, {95 + half, 0}, leaf, leafDark));
        Path snow;
        snow.moveTo({95 - half * 0.8f, y + 18.f});
        // The snow line ends at 0.8 of the half width, where the tier is still about 0.91 wide, so
        // it stays inside the green.
        snow.quadTo({95, y + 4.f}, {95 + half * 0.8f, y + 18.f});
        p.stroke(snow, 6.f, Paint::solid(Color::hex("#FFFFFF")));
      }
      for (int i = 0; i < 6; ++i) {
        Vec2 c{60.f + 70.f * designkit::scatter(i, 51), 80.f + 120.f * designkit::scatter(i, 52)};
        p.fillCircle(c, 8.f, Paint::solid(i % 2 ? accent : look.live(Color::hex("#F2C14E"))));
        p.fillCircle(c + Vec2{-2.5f, -2.5f}, 2.5f, Paint::solid(Color{1, 1, 1, 0.7f}));
      }
      p.fill(Path().addStar({95, 22}, 16.f, 7.f, 5), Paint::solid(look.live(Color::hex("#FFD21F"))));
      break;
    }
  }
  // Has to come last: the trunks and stems reach below potTop, and the rim and tub hide their
  // ends.
  plantPot(p, look, potTop);
}

}  // namespace pv::villageart::roompaint

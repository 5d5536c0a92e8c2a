// The table, the shelf and the fireplace of each room. Canonical boxes: table 410×250, shelf and
// fireplace 290×700.
#include <cmath>

#include "village/art/room_piece_painters.h"

namespace pv::villageart::roompaint {

namespace {
using namespace roomkit;

void tableVase(Painter& p, const PieceLook& look, Vec2 foot, Color vase) {
  Tones v = tones(vase);
  for (int i = 0; i < 5; ++i) {
    float a = -kPi * 0.5f + (float(i) - 2.f) * 0.45f;
    Vec2 tip = foot + Vec2{std::cos(a) * 70.f, -58.f + std::sin(a) * 40.f};
    p.line(foot + Vec2{0, -40}, tip, 3.f, Paint::solid(look.leafDark()));
    flower(p, tip, 9.f, look.live(i % 2 ? Color::hex("#FF6F91") : Color::hex("#FFD21F")), look.live(Color::hex("#FFF4DC")));
  }
  Path body;
  body.moveTo({foot.x - 14, foot.y - 46});
  body.lineTo({foot.x + 14, foot.y - 46});
  body.cubicTo({foot.x + 12, foot.y - 30}, {foot.x + 30, foot.y - 20}, {foot.x + 24, foot.y});
  body.lineTo({foot.x - 24, foot.y});
  body.cubicTo({foot.x - 30, foot.y - 20}, {foot.x - 12, foot.y - 30}, {foot.x - 14, foot.y - 46});
  body.close();
  p.fill(body, Paint::linear({foot.x - 24, 0}, {foot.x + 24, 0}, v.light, v.shade));
}

void tableMug(Painter& p, Vec2 foot, Color c, Color cream) {
  Tones t = tones(c);
  p.fillRoundedRect({foot.x - 22, foot.y - 48, 44, 48}, 8.f, Paint::linear({foot.x - 22, 0}, {foot.x + 22, 0}, t.light, t.shade));
  p.strokeCircle({foot.x + 24, foot.y - 26}, 11.f, 6.f, Paint::solid(t.shade));
  p.fillEllipse({foot.x, foot.y - 46}, {19, 5}, Paint::solid(Color::hex("#7A4A2E")));
  p.fillCircle({foot.x - 6, foot.y - 50}, 6.f, Paint::solid(cream));
  p.fillCircle({foot.x + 6, foot.y - 49}, 5.f, Paint::solid(cream));
}

void shelfBooks(Painter& p, const PieceLook& look, float x0, float x1, float baseY, float maxH, int seed) {
  const Color spines[5] = {look.f.accent, look.f.second, look.live(Color::hex("#4CC35A")), look.live(Color::hex("#FFD21F")),
                           look.live(Color::hex("#5AA9E6"))};
  float x = x0;
  int i = 0;
  while (x < x1 - 14.f) {
    float w = 16.f + 10.f * designkit::scatter(i, seed);
    float h = maxH * (0.7f + 0.3f * designkit::scatter(i, seed + 1));
    if (x + w > x1) break;
    Color c = spines[(i + seed) % 5];
    Tones t = tones(c);
    bool lean = designkit::scatter(i, seed + 2) > 0.85f && x + w + 30.f < x1;
    if (lean) {
      designkit::turned(p, {x + w, baseY}, 0.35f, [&] {
        p.fillRoundedRect({x, baseY - h, w, h}, 2.5f, Paint::linear({x, 0}, {x + w, 0}, t.light, t.shade));
      });
      x += w + 24.f;
    } else {
      p.fillRoundedRect({x, baseY - h, w, h}, 2.5f, Paint::linear({x, 0}, {x + w, 0}, t.light, t.shade));
      p.line({x + 3, baseY - h * 0.8f}, {x + w - 3, baseY - h * 0.8f}, 2.f, Paint::solid(Color{1, 1, 1, 0.45f}));
      x += w + 2.f;
    }
    ++i;
  }
}

void shelfPlate(Painter& p, Vec2 c, float r, Color rim, Color ground) {
  p.fillCircle(c, r, Paint::solid(darken(ground, 0.12f)));
  p.fillCircle(c, r * 0.92f, Paint::solid(ground));
  p.strokeCircle(c, r * 0.78f, r * 0.1f, Paint::solid(rim));
  p.fillCircle(c, r * 0.3f, Paint::solid(rim.withAlpha(0.6f)));
}

void shelfShell(Painter& p, Vec2 c, float r, Color col) {
  Path s;
  s.moveTo({c.x, c.y + r * 0.4f});
  for (int i = 0; i <= 8; ++i) {
    float a = kPi + float(i) / 8.f * kPi;
    s.lineTo({c.x + std::cos(a) * r, c.y + std::sin(a) * r * 0.9f});
  }
  s.close();
  p.fill(s, Paint::linear({0, c.y - r}, {0, c.y + r * 0.4f}, lighten(col, 0.3f), col));
  for (int i = 1; i < 6; ++i) {
    float a = kPi + float(i) / 6.f * kPi;
    p.line({c.x, c.y + r * 0.3f}, {c.x + std::cos(a) * r * 0.9f, c.y + std::sin(a) * r * 0.8f}, 1.8f,
           Paint::solid(darken(col, 0.25f)));
  }
}

// Flames over a pair of logs: lit (orange and yellow, glowing) or a cold hearth.
void fireplaceFire(Painter& p, const PieceLook& look, Vec2 base) {
  if (!look.plain) designkit::glow(p, base + Vec2{0, -50}, 120.f, Color::hex("#FFB03080"));
  const Color log = look.plain ? Color::hex("#8F8676") : Color::hex("#7A4A2A");
  designkit::turned(p, base + Vec2{-20, -8}, -0.15f, [&] { woodBox(p, {base.x - 80, base.y - 24, 120, 26}, 12.f, log, false); });
  designkit::turned(p, base + Vec2{20, -8}, 0.15f, [&] { woodBox(p, {base.x - 40, base.y - 24, 120, 26}, 12.f, darken(log, 0.1f), false); });
  if (look.plain) return;
  auto flame = [&](Vec2 b, float h, float w, Color c) {
    Path f;
    f.moveTo({b.x - w, b.y});
    f.cubicTo({b.x - w * 1.2f, b.y - h * 0.5f}, {b.x - w * 0.1f, b.y - h * 0.6f}, {b.x, b.y - h});
    f.cubicTo({b.x + w * 0.2f, b.y - h * 0.6f}, {b.x + w * 1.2f, b.y - h * 0.45f}, {b.x + w, b.y});
    f.close();
    p.fill(f, Paint::solid(c));
  };
  flame(base + Vec2{0, -16}, 120.f, 52.f, Color::hex("#FF7A1A"));
  flame(base + Vec2{-36, -16}, 80.f, 30.f, Color::hex("#FF9A2A"));
  flame(base + Vec2{38, -16}, 90.f, 30.f, Color::hex("#FF9A2A"));
  flame(base + Vec2{0, -18}, 76.f, 30.f, Color::hex("#FFD23F"));
  flame(base + Vec2{0, -20}, 36.f, 14.f, Color::hex("#FFF6C8"));
}

void fireplaceStones(Painter& p, const PieceLook& look, const Rect& r) {
  Tones s = tones(look.f.main);
  p.fill(Path::rect(r), Paint::solid(s.shade));
  if (look.style == RoomStyle::Snow) {  // bricks
    float bw = 58.f, bh = 28.f;
    int row = 0;
    for (float y = r.y; y < r.y + r.h; y += bh, ++row)
      for (float x = r.x - (row % 2 ? bw * 0.5f : 0.f); x < r.x + r.w; x += bw) {
        Rect b{x + 2.f, y + 2.f, bw - 4.f, bh - 4.f};
        float v = designkit::scatter(int(x * 7 + y), 3);
        p.fillRoundedRect(b, 4.f, Paint::solid(mix(s.base, s.light, v * 0.6f)));
      }
  } else {  // rounded field stones
    int row = 0;
    for (float y = r.y + 4.f; y < r.y + r.h; y += 46.f, ++row)
      for (float x = r.x - (row % 2 ? 30.f : 0.f); x < r.x + r.w + 30.f; x += 62.f) {
        float v = designkit::scatter(int(x * 13 + y), 5);
        Rect b{x + 3.f, y + 3.f, 56.f + v * 6.f, 40.f};
        p.fillRoundedRect(b, 18.f, Paint::linear({0, b.y}, {0, b.y + b.h}, mix(s.light, s.base, v), s.base));
      }
  }
}
}  // namespace

void table(Painter& p, const PieceLook& look, Vec2) {
  const Color top = look.f.main, legs = look.f.second, accent = look.f.accent;
  Tones t = tones(top);
  floorShadow(p, {205, 236}, {190, 14}, 0.3f);
  switch (look.style) {
    case RoomStyle::MeadowFarm: {
      turnedLeg(p, {70, 140}, 96.f, 26.f, legs);
      turnedLeg(p, {340, 140}, 96.f, 26.f, legs);
      turnedLeg(p, {205, 150}, 80.f, 22.f, darken(legs, 0.15f));
      p.fillEllipse({205, 134}, {192, 34}, Paint::solid(t.shade));
      p.fill(Path::rect({13, 118, 384, 18}), Paint::solid(t.shade));
      p.fillEllipse({205, 118}, {192, 34}, Paint::linear({0, 84}, {0, 152}, t.light, t.base));
      tableVase(p, look, {150, 118}, accent);
      p.fillEllipse({280, 116}, {40, 9}, Paint::solid(look.live(Color::hex("#FFFFFF"))));
      p.fillEllipse({280, 112}, {22, 5}, Paint::solid(look.live(Color::hex("#E8524A"))));
      break;
    }
    case RoomStyle::Seaside: {
      taperedLeg(p, {40, 130}, 104.f, 22.f, -10.f, legs);
      taperedLeg(p, {370, 130}, 104.f, 22.f, 10.f, legs);
      woodBox(p, {10, 106, 390, 34}, 10.f, top);
      p.fill(Path::rect({14, 108, 382, 6}), Paint::solid(Color{1, 1, 1, 0.35f}));
      // A jar of shells and a starfish.
      Tones g = tones(accent);
      p.fillRoundedRect({120, 36, 70, 72}, 14.f, Paint::solid(g.light.withAlpha(0.55f)));
      shelfShell(p, {140, 96}, 14.f, look.live(Color::hex("#FFB8A8")));
      shelfShell(p, {168, 92}, 12.f, look.live(Color::hex("#FFE0A0")));
      p.fillRoundedRect({116, 28, 78, 14}, 6.f, Paint::solid(g.base));
      p.fill(Path().addStar({270, 92}, 26.f, 11.f, 5, 0.2f), Paint::solid(look.live(Color::hex("#FF8A5A"))));
      break;
    }
    case RoomStyle::Forest: {  // a log slice on a stump
      Tones b = tones(legs);
      p.fillRoundedRect({150, 120, 110, 110}, 18.f, Paint::linear({150, 0}, {260, 0}, b.light, b.deep));
      for (float x : {170.f, 200.f, 232.f}) p.line({x, 130}, {x + 4.f, 220}, 3.f, Paint::solid(b.deep.withAlpha(0.5f)));
      p.fillEllipse({205, 112}, {196, 50}, Paint::solid(b.base));
      p.fill(Path::rect({9, 92, 392, 22}), Paint::solid(b.base));
      p.fillEllipse({205, 92}, {196, 50}, Paint::solid(b.shade));
      p.fillEllipse({205, 90}, {184, 44}, Paint::solid(t.base));
      for (int i = 1; i < 6; ++i)
        p.stroke(Path::ellipse({205, 90}, {184.f * float(i) / 6.f, 44.f * float(i) / 6.f}), 2.f, Paint::solid(t.shade));
      // A candle in a little holder and a pine cone.
      Tones a = tones(accent);
      p.fillEllipse({140, 84}, {28, 8}, Paint::solid(a.shade));
      p.fillRoundedRect({128, 40, 24, 44}, 5.f, Paint::solid(look.live(Color::hex("#FFF4DC"))));
      if (!look.plain) {
        designkit::glow(p, {140, 28}, 30.f, Color::hex("#FFD86090"));
        p.fillEllipse({140, 28}, {6, 12}, Paint::solid(Color::hex("#FFB020")));
      }
      p.fillEllipse({270, 74}, {26, 18}, Paint::solid(look.live(Color::hex("#8A5A2B"))));
      for (int i = 0; i < 3; ++i) p.line({252.f + float(i) * 14.f, 64}, {258.f + float(i) * 14.f, 86}, 3.f, Paint::solid(darken(look.live(Color::hex("#8A5A2B")), 0.3f)));
      break;
    }
    case RoomStyle::Mountain: {  // planks on crossed legs, a teapot and a cup
      Tones l = tones(legs);
      for (float x : {80.f, 330.f}) {
        p.line({x - 40.f, 232}, {x + 40.f, 130}, 20.f, Paint::solid(l.base));
        p.line({x + 40.f, 232}, {x - 40.f, 130}, 20.f, Paint::solid(l.shade));
      }
      for (int i = 0; i < 3; ++i) woodBox(p, {10.f + float(i) * 130.f, 104, 130, 34}, 6.f, i % 2 ? darken(top, 0.06f) : top);
      Tones a = tones(accent);
      p.fillEllipse({170, 70}, {44, 36}, Paint::linear({126, 0}, {214, 0}, a.light, a.shade));
      p.line({210, 66}, {240, 48}, 9.f, Paint::solid(a.shade));
      p.strokeCircle({128, 70}, 16.f, 6.f, Paint::solid(a.shade));
      p.fillEllipse({170, 36}, {20, 7}, Paint::solid(a.shade));
      p.fillCircle({170, 28}, 7.f, Paint::solid(a.base));
      p.fill(heart({170, 74}, 20.f), Paint::solid(look.live(Color::hex("#FFF4DC"))));
      tableMug(p, {290, 104}, look.live(Color::hex("#FFF4DC")), look.live(Color::hex("#FFFFFF")));
      break;
    }
    case RoomStyle::Snow: {  // a round table on a pedestal with two mugs of cocoa
      Tones l = tones(legs);
      p.fillRoundedRect({186, 120, 38, 96}, 10.f, Paint::linear({186, 0}, {224, 0}, l.light, l.shade));
      p.fillEllipse({205, 222}, {90, 16}, Paint::solid(l.shade));
      p.fillEllipse({205, 122}, {192, 34}, Paint::solid(t.shade));
      p.fill(Path::rect({13, 104, 384, 18}), Paint::solid(t.shade));
      p.fillEllipse({205, 104}, {192, 34}, Paint::linear({0, 70}, {0, 138}, t.light, t.base));
      tableMug(p, {150, 106}, accent, look.live(Color::hex("#FFFFFF")));
      tableMug(p, {250, 110}, lighten(accent, 0.3f), look.live(Color::hex("#FFFFFF")));
      if (!look.plain)
        for (float x : {146.f, 246.f}) {
          Path steam;
          steam.moveTo({x, 48});
          steam.cubicTo({x - 12, 34}, {x + 12, 22}, {x, 6});
          p.stroke(steam, 4.f, Paint::solid(Color{1, 1, 1, 0.7f}));
        }
      break;
    }
  }
}

void shelf(Painter& p, const PieceLook& look, Vec2) {
  const Color body = look.f.main, trim = look.f.second, accent = look.f.accent;
  Tones b = tones(body);
  floorShadow(p, {145, 690}, {150, 12}, 0.3f);
  // The carcass: sides, top and plinth, the inside a shade deeper.
  woodBox(p, {10, 100, 270, 580}, 10.f, body, look.style == RoomStyle::Forest);
  const float openBottom = look.style == RoomStyle::MeadowFarm ? 420.f : 660.f;
  p.fillRoundedRect({28, 118, 234, openBottom - 118.f}, 6.f, Paint::solid(b.deep));
  p.fill(Path::rect({28, 118, 234, 18}), Paint::solid(Color{0, 0, 0, 0.15f}));
  switch (look.style) {
    case RoomStyle::MeadowFarm: {  // a dresser: plates on the shelves, a cupboard below
      for (int s = 0; s < 2; ++s) {
        float y = 270.f + float(s) * 150.f;
        for (int i = 0; i < 3; ++i) shelfPlate(p, {70.f + float(i) * 76.f, y - 62.f}, 32.f, accent, look.live(Color::hex("#FFFFFF")));
        board(p, {24, y - 8.f, 242, 16}, trim);
      }
      for (int d = 0; d < 2; ++d) {
        Rect door{24.f + float(d) * 123.f, 432, 119, 222};
        p.fillRoundedRect(door, 8.f, Paint::linear({0, door.y}, {0, door.y + door.h}, b.light, b.shade));
        p.strokeRoundedRect({door.x + 14, door.y + 16, door.w - 28, door.h - 32}, 6.f, 4.f, Paint::solid(b.deep.withAlpha(0.5f)));
        p.fillCircle({door.x + (d ? 18.f : door.w - 18.f), door.y + 110.f}, 8.f, Paint::solid(look.live(Color::hex("#E2B65A"))));
      }
      break;
    }
    case RoomStyle::Seaside: {  // white shelves with shells, a jar, a boat and books
      shelfShell(p, {80, 236}, 30.f, look.live(Color::hex("#FFB8A8")));
      shelfShell(p, {150, 240}, 22.f, look.live(Color::hex("#FFE0A0")));
      p.fillRoundedRect({190, 166, 54, 82}, 12.f, Paint::solid(lighten(accent, 0.3f).withAlpha(0.75f)));
      p.fillRoundedRect({186, 158, 62, 14}, 6.f, Paint::solid(accent));
      shelfBooks(p, look, 40, 250, 382, 110, 4);
      Tones a = tones(accent);
      Path hull;
      hull.moveTo({50, 486});
      hull.lineTo({210, 486});
      hull.lineTo({184, 516});
      hull.lineTo({76, 516});
      hull.close();
      p.line({130, 486}, {130, 404}, 5.f, Paint::solid(look.live(Color::hex("#8A5A2B"))));
      Vec2 sail[3] = {{136, 406}, {136, 480}, {196, 480}};
      p.fillPolygon(sail, Paint::solid(look.live(Color::hex("#FFFFFF"))));
      Vec2 sail2[3] = {{124, 420}, {124, 480}, {80, 480}};
      p.fillPolygon(sail2, Paint::solid(look.live(Color::hex("#FFF4DC"))));
      p.fill(hull, Paint::linear({0, 486}, {0, 516}, a.light, a.shade));
      p.fill(Path().addStar({206, 618}, 32.f, 13.f, 5, 0.3f), Paint::solid(look.live(Color::hex("#FF8A5A"))));
      shelfBooks(p, look, 40, 150, 652, 100, 9);
      for (int s = 0; s < 3; ++s) board(p, {24, 247.f + float(s) * 135.f, 242, 16}, trim);
      break;
    }
    default: {  // a bookcase full of books, a plant on top
      for (int s = 0; s < 4; ++s) {
        float y = 255.f + float(s) * 135.f;
        shelfBooks(p, look, 36, 254, y - 8.f, 108.f, s * 3 + 1);
        if (s < 3) board(p, {24, y - 8.f, 242, 16}, darken(body, 0.05f));
      }
      break;
    }
  }
  woodBox(p, {0, 84, 290, 34}, 10.f, trim, false);
  woodBox(p, {4, 656, 282, 34}, 8.f, trim, false);
  // A little potted plant on top.
  Vec2 pot{214, 84};
  for (int i = 0; i < 5; ++i) {
    float a = -kPi * 0.5f + (float(i) - 2.f) * 0.5f;
    p.fill(leafShape(pot + Vec2{0, -22}, pot + Vec2{std::cos(a) * 50.f, -22.f + std::sin(a) * 46.f}, 18.f),
           Paint::solid(i % 2 ? look.leaf() : look.leafDark()));
  }
  Tones a = tones(accent);
  p.fillRoundedRect({192, 56, 44, 30}, 6.f, Paint::linear({192, 0}, {236, 0}, a.light, a.shade));
}

void fireplace(Painter& p, const PieceLook& look, Vec2) {
  const Color mantel = look.f.second, accent = look.f.accent;
  floorShadow(p, {130, 690}, {134, 12}, 0.3f);
  // Drawn a little narrower than the shelf it replaces, leaning left, so the sofa's arm does not
  // cover its fire.
  Affine keep = p.transform();
  p.setTransform(Affine::scale(0.86f, 1.f).then(Affine::translate({4.f, 0.f})).then(keep));
  // Over the mantel, a framed picture: the peaks for the chalet, a mirror for the cabin.
  Tones fr = tones(mantel);
  Rect frame{40, 40, 210, 290};
  p.fillRoundedRect({frame.x + 4, frame.y + 8, frame.w, frame.h}, 14.f, Paint::solid(Color{0.1f, 0.05f, 0.f, 0.25f}));
  p.fillRoundedRect(frame, 14.f, Paint::linear({0, frame.y}, {0, frame.y + frame.h}, fr.light, fr.shade));
  Rect pic{frame.x + 22, frame.y + 22, frame.w - 44, frame.h - 44};
  Path picShape = Path::roundedRect(pic, 8.f);
  if (look.style == RoomStyle::Mountain) {
    p.fill(picShape, Paint::linear({0, pic.y}, {0, pic.y + pic.h}, look.live(Color::hex("#8FD0FF")), look.live(Color::hex("#E2F4FF"))));
    p.setClip(picShape);
    Vec2 peak[3] = {{pic.x - 20, pic.y + pic.h}, {pic.x + pic.w * 0.45f, pic.y + 60}, {pic.x + pic.w + 30, pic.y + pic.h}};
    p.fillPolygon(peak, Paint::solid(look.live(Color::hex("#7E8FB8"))));
    Vec2 cap[3] = {{pic.x + pic.w * 0.45f, pic.y + 60}, {pic.x + pic.w * 0.62f, pic.y + 110}, {pic.x + pic.w * 0.28f, pic.y + 110}};
    p.fillPolygon(cap, Paint::solid(Color::hex("#FFFFFF")));
    p.fill(Path::rect({pic.x, pic.y + pic.h - 50, pic.w, 50}), Paint::solid(look.live(Color::hex("#5DB85A"))));
    p.clearClip();
  } else {
    p.fill(picShape, Paint::linear({pic.x, pic.y}, {pic.x + pic.w, pic.y + pic.h}, look.live(Color::hex("#CFE6F5")),
                                   look.live(Color::hex("#F4FAFF"))));
    p.setClip(picShape);
    for (float d : {40.f, 90.f}) p.line({pic.x + d, pic.y + pic.h}, {pic.x + pic.w, pic.y + d + 20.f}, 14.f, Paint::solid(Color{1, 1, 1, 0.55f}));
    p.clearClip();
  }
  p.strokeRoundedRect(pic, 8.f, 4.f, Paint::solid(fr.deep.withAlpha(0.5f)));
  // The surround and its opening.
  Rect box{0, 400, 290, 276};
  Path surround = Path::roundedRect(box, 12.f);
  p.fill(surround, Paint::solid(darken(look.f.main, 0.2f)));
  p.setClip(surround);
  fireplaceStones(p, look, box);
  p.fill(Path::rect(box), Paint::linear({0, 0}, {290, 0}, Color{1, 1, 1, 0.08f}, Color{0, 0, 0, 0.1f}));
  p.clearClip();
  Path opening;
  opening.moveTo({56, 676});
  opening.lineTo({56, 530});
  opening.cubicTo({56, 478}, {234, 478}, {234, 530});
  opening.lineTo({234, 676});
  opening.close();
  p.fill(opening, Paint::linear({0, 480}, {0, 676}, Color::hex("#2A1A14"), Color::hex("#4A2C1E")));
  p.setClip(opening);
  fireplaceFire(p, look, {145, 664});
  p.clearClip();
  p.stroke(opening, 8.f, Paint::solid(darken(look.f.main, 0.3f)));
  p.fillRoundedRect({-4, 668, 298, 30}, 8.f, Paint::solid(darken(look.f.main, 0.12f)));
  p.fillRoundedRect({-4, 668, 298, 8}, 4.f, Paint::solid(lighten(look.f.main, 0.2f)));
  // The mantel shelf with its things.
  woodBox(p, {-6, 384, 302, 34}, 10.f, mantel);
  if (look.style == RoomStyle::Snow) {  // stockings
    for (int i = 0; i < 2; ++i) {
      float x = 92.f + float(i) * 110.f;
      Color c = i ? look.live(Color::hex("#FFFFFF")) : accent;
      Tones s = tones(c);
      Path st;
      st.moveTo({x - 18, 418});
      st.lineTo({x + 18, 418});
      st.lineTo({x + 18, 478});
      st.cubicTo({x + 18, 504}, {x - 30, 508}, {x - 38, 488});
      st.cubicTo({x - 42, 476}, {x - 22, 470}, {x - 18, 466});
      st.close();
      p.fill(st, Paint::linear({0, 418}, {0, 508}, s.light, s.shade));
      p.fillRoundedRect({x - 22, 416, 44, 18}, 6.f, Paint::solid(i ? accent : look.live(Color::hex("#FFFFFF"))));
    }
  } else {
    // A row of little bunting under the mantel.
    for (int i = 0; i < 6; ++i) {
      float x = 20.f + float(i) * 44.f;
      Vec2 tri[3] = {{x, 418}, {x + 40, 418}, {x + 20, 452}};
      p.fillPolygon(tri, Paint::solid(i % 2 ? accent : look.live(Color::hex("#FFF4DC"))));
    }
  }
  Tones a = tones(accent);
  p.fillRoundedRect({118, 318, 54, 66}, 18.f, Paint::linear({118, 0}, {172, 0}, a.light, a.shade));
  p.fillCircle({145, 346}, 18.f, Paint::solid(look.live(Color::hex("#FFF8E8"))));
  p.line({145, 346}, {145, 334}, 3.f, Paint::solid(Color::hex("#4A2C17")));
  p.line({145, 346}, {154, 350}, 3.f, Paint::solid(Color::hex("#4A2C17")));
  for (float x : {30.f, 260.f}) {
    p.fillRoundedRect({x - 9, 338, 18, 46}, 4.f, Paint::solid(look.live(Color::hex("#FFF4DC"))));
    if (!look.plain) {
      designkit::glow(p, {x, 326}, 22.f, Color::hex("#FFD86090"));
      p.fillEllipse({x, 328}, {5, 10}, Paint::solid(Color::hex("#FFB020")));
    }
  }
  p.setTransform(keep);
}

}  // namespace pv::villageart::roompaint

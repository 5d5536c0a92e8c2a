/*
 * Paints the village's name plate and level badge in code and tells the UI where the text goes on
 * each. The two use different units: the plate is laid out in pixels as fractions of its height,
 * while the badge is drawn in a 200-unit square that a transform scales to the requested size.
 * Both are built back to front, so the order of the calls decides what covers what. The plate's
 * painter builds its panel from the same text box the UI asks for, whereas the badge's box repeats
 * the place of the centre disc and has to change with it.
 */
#include "village/art/plate_art.h"

#include <algorithm>
#include <cmath>

#include "village/art/village_art_kit.h"

namespace pv::villageart {

namespace plates {
using kit::darken;
using kit::Ink;
using kit::lighten;
using kit::polygon;

// A value with no case of its own falls through to the meadow's green, so the badge still gets a
// usable colour.
Color themeColor(Village v) {
  switch (v) {
    case Village::Meadow: return Color::hex("#4CC35A");
    case Village::Seaside: return Color::hex("#2E86FF");
    case Village::Forest: return Color::hex("#2F9A55");
    case Village::Mountain: return Color::hex("#F07A3A");
    case Village::Snow: return Color::hex("#4FB4EA");
  }
  return Color::hex("#4CC35A");
}

// Offsets and widths are multiples of `r` measured from the centre `c`, so an emblem scales as one
// piece. Nothing clips it: the shapes stay within about r of the centre, and medallion() passes
// 0.72 of its own radius, which keeps them inside the cream that ends at 0.86.
void emblem(Painter& p, const Ink& ink, Village v, Vec2 c, float r) {
  switch (v) {
    case Village::Meadow: {  // a sheaf of wheat
      Color gold = Color::hex("#F2B22E");
      for (int k = -1; k <= 1; ++k) {
        // The stalks' feet stand 0.08 r apart and their tops 0.32 r, which fans the sheaf out. The
        // tie is painted after the loop so that it lies across all three.
        Vec2 top = c + Vec2{float(k) * r * 0.32f, -r * 0.72f};
        p.line(c + Vec2{float(k) * r * 0.08f, r * 0.7f}, top + Vec2{0, r * 0.3f}, r * 0.07f, ink.solid("#C98B2A"));
        for (int g = 0; g < 3; ++g)
          for (int s = -1; s <= 1; s += 2) {
            Vec2 gc = top + Vec2{float(s) * r * 0.1f, r * (0.05f + 0.2f * float(g))};
            p.fillEllipse(gc, {r * 0.09f, r * 0.15f}, ink.solid(gold));
          }
        p.fillEllipse(top + Vec2{0, -r * 0.08f}, {r * 0.08f, r * 0.14f}, ink.solid(lighten(gold, 0.3f)));
      }
      p.fillRoundedRect({c.x - r * 0.3f, c.y + r * 0.22f, r * 0.6f, r * 0.16f}, r * 0.06f, ink.solid("#D9473F"));
      break;
    }
    case Village::Seaside: {  // a scallop shell
      Color shell = Color::hex("#FF9A7A");
      Path fan;
      fan.moveTo(c + Vec2{0, r * 0.65f}).lineTo(c + Vec2{-r * 0.7f, -r * 0.05f});
      // With y pointing down, the sweep from pi to 2 pi runs over the top, so the arc is the fan's
      // upper edge and the straight sides meet at the hinge below. The acorn's cap uses the same
      // sweep.
      fan.arc(c + Vec2{0, -r * 0.05f}, {r * 0.7f, r * 0.62f}, kPi, 2.f * kPi).close();
      p.fill(fan, ink.vertical(c.y - r * 0.7f, c.y + r * 0.6f, lighten(shell, 0.3f), shell));
      // The outer ribs end lower to follow the curve of the fan: the middle one reaches 0.55 r
      // above the centre, those at k = ±2 reach 0.55 - 2 × 0.12 = 0.31 r.
      for (int k = -2; k <= 2; ++k)
        p.line(c + Vec2{0, r * 0.6f}, c + Vec2{float(k) * r * 0.26f, -r * 0.55f + std::fabs(float(k)) * r * 0.12f}, r * 0.06f,
               ink.solid(darken(shell, 0.18f)));
      p.fill(polygon({c + Vec2{-r * 0.25f, r * 0.5f}, c + Vec2{r * 0.25f, r * 0.5f}, c + Vec2{r * 0.15f, r * 0.72f},
                      c + Vec2{-r * 0.15f, r * 0.72f}}),
             ink.solid(darken(shell, 0.1f)));
      break;
    }
    case Village::Forest: {  // an acorn with a leaf
      p.fillEllipse(c + Vec2{r * 0.3f, -r * 0.2f}, {r * 0.34f, r * 0.16f}, ink.solid("#57A85A"));
      p.fillEllipse(c + Vec2{0, r * 0.15f}, {r * 0.36f, r * 0.44f}, ink.solid("#C98B4A"));
      p.fillEllipse(c + Vec2{-r * 0.12f, r * 0.05f}, {r * 0.1f, r * 0.2f}, ink.solid("#E0B07A"));
      Path cap;
      cap.moveTo(c + Vec2{-r * 0.44f, -r * 0.08f}).arc(c + Vec2{0, -r * 0.08f}, {r * 0.44f, r * 0.34f}, kPi, 2.f * kPi).close();
      p.fill(cap, ink.solid("#7A4A28"));
      p.line(c + Vec2{0, -r * 0.42f}, c + Vec2{r * 0.1f, -r * 0.62f}, r * 0.09f, ink.solid("#5A3A20"));
      break;
    }
    case Village::Mountain: {  // a snowy peak
      p.fill(polygon({c + Vec2{-r * 0.75f, r * 0.5f}, c + Vec2{-r * 0.05f, -r * 0.6f}, c + Vec2{r * 0.75f, r * 0.5f}}),
             ink.solid("#8196C4"));
      p.fill(polygon({c + Vec2{r * 0.1f, r * 0.5f}, c + Vec2{r * 0.42f, -r * 0.05f}, c + Vec2{r * 0.85f, r * 0.5f}}), ink.solid("#6F84B4"));
      // The snow shares the peak's top point, and its outer corners lie close to the slopes of the
      // first polygon, so a change to that peak has to be carried over here.
      p.fill(polygon({c + Vec2{-r * 0.32f, -r * 0.18f}, c + Vec2{-r * 0.05f, -r * 0.6f}, c + Vec2{r * 0.24f, -r * 0.16f},
                      c + Vec2{r * 0.06f, -r * 0.24f}, c + Vec2{-r * 0.12f, -r * 0.1f}}),
             ink.solid("#FFFFFF"));
      p.fillRoundedRect({c.x - r * 0.8f, c.y + r * 0.44f, r * 1.6f, r * 0.14f}, r * 0.07f, ink.solid("#4CC35A"));
      break;
    }
    case Village::Snow: {  // a snowflake
      Color ice = Color::hex("#4FB4EA");
      for (int k = 0; k < 6; ++k) {
        // Taking off pi/2 turns the first of the six arms straight up. `n` is `d` turned by a
        // right angle, so d + n and d - n give the two barbs, which end 0.42 + 0.18 = 0.6 r along
        // an arm of 0.7 r.
        float a = float(k) * kPi / 3.f - kPi / 2.f;
        Vec2 d{std::cos(a), std::sin(a)}, n{-d.y, d.x};
        p.line(c, c + d * (r * 0.7f), r * 0.1f, ink.solid(ice));
        Vec2 b = c + d * (r * 0.42f);
        p.line(b, b + (d + n) * (r * 0.18f), r * 0.08f, ink.solid(ice));
        p.line(b, b + (d - n) * (r * 0.18f), r * 0.08f, ink.solid(ice));
      }
      p.fillCircle(c, r * 0.12f, ink.solid(lighten(ice, 0.4f)));
      break;
    }
  }
}

// A round cream medallion with a brown edge holding the emblem.
void medallion(Painter& p, const Ink& ink, Village v, Vec2 c, float r) {
  ink.shadow(p, Path::circle(c, r), 0.35f, {0, r * 0.08f}, r * 0.08f);
  p.fillCircle(c, r, ink.solid(kit::brown()));
  p.fillCircle(c, r * 0.86f, ink.vertical(c.y - r, c.y + r, Color::hex("#FFFBEF"), Color::hex("#F4DFB6")));
  emblem(p, ink, v, c, r * 0.72f);
}

}  // namespace plates

Rect namePlateTextBox(int w, int h) {
  const float W = float(kit::clampSide(w)), H = float(kit::clampSide(h));
  // Wide plates keep 0.9 H free at each end, because a medallion's inner edge lies at 0.05 + 0.42
  // + 0.31 = 0.78 H. paintNamePlate() repeats this test, and the two must agree or the emblems
  // land on the text. At 640 × 150 the box is {135, 42, 370, 66}.
  const bool emblems = W >= H * 2.6f;
  const float side = emblems ? H * 0.9f : H * 0.22f;
  // When W is below 0.44 H the two sides take more than the whole width; the floor of 1 keeps the
  // box's width positive.
  return {side, H * 0.28f, std::max(1.f, W - 2.f * side), H * 0.44f};
}

Image paintNamePlate(Village v, int w, int h, Light light) {
  using namespace plates;
  w = kit::clampSide(w);
  h = kit::clampSide(h);
  Image img(w, h);
  Painter p(img);
  const float W = float(w), H = float(h);
  Ink ink(light, H / 100.f);
  const Color wood = Color::hex("#D99A55"), woodDark = Color::hex("#B8763A");
  Rect board{H * 0.05f, H * 0.1f, W - H * 0.1f, H * 0.76f};
  Path boardPath = Path::roundedRect(board, H * 0.2f);
  ink.shadow(p, boardPath, 0.4f, {0, 5}, H * 0.05f);
  p.fill(boardPath, ink.solid(kit::brown()));
  // The face is inset by 0.04 H at the top and sides but by 0.06 H at the bottom, so the brown
  // edge is thicker below and the board seems to have depth.
  Rect face{board.x + H * 0.04f, board.y + H * 0.04f, board.w - H * 0.08f, board.h - H * 0.1f};
  Path facePath = Path::roundedRect(face, H * 0.17f);
  p.fill(facePath, ink.vertical(face.y, face.y + face.h, wood, woodDark));
  // The grain lines run the full width of the face; the clip stops them at its rounded corners. It
  // is lifted again before the panel and the medallions.
  p.setClip(facePath);
  for (int i = 1; i < 4; ++i) {  // grain
    float y = face.y + face.h * float(i) / 4.f;
    p.line({face.x, y}, {face.x + face.w, y + H * 0.02f * std::sin(float(i) * 2.f)}, std::max(1.f, H * 0.015f),
           ink.solid(darken(wood, 0.16f).withAlpha(0.6f)));
  }
  p.fillRoundedRect({face.x + H * 0.1f, face.y + H * 0.04f, face.w - H * 0.2f, H * 0.07f}, H * 0.035f,
                    ink.solid(lighten(wood, 0.35f).withAlpha(0.7f)));
  p.clearClip();
  const bool emblems = W >= H * 2.6f;
  Rect text = namePlateTextBox(w, h);
  // The brown panel reaches 0.06 H beyond the text box and the cream 0.03 H, so text that fills
  // its box still has a cream margin.
  Rect panel{text.x - H * 0.06f, text.y - H * 0.06f, text.w + H * 0.12f, text.h + H * 0.12f};
  Path panelPath = Path::roundedRect(panel, panel.h * 0.35f);
  p.fill(panelPath, ink.solid(darken(kit::brown(), 0.1f)));
  Path inner = Path::roundedRect({panel.x + H * 0.03f, panel.y + H * 0.03f, panel.w - H * 0.06f, panel.h - H * 0.06f}, panel.h * 0.3f);
  // The panel keeps its daylight cream at dusk too: the name on it must stay easy to read.
  p.fill(inner, Paint::linear({0, panel.y}, {0, panel.y + panel.h}, Color::hex("#FFFBEF"), kit::cream()));
  if (emblems) {
    medallion(p, ink, v, {board.x + H * 0.42f, board.y + board.h * 0.5f}, H * 0.31f);
    medallion(p, ink, v, {board.x + board.w - H * 0.42f, board.y + board.h * 0.5f}, H * 0.31f);
  } else {
    // A nail covers 0.11 H to 0.19 H from the plate's end, and on these narrow plates the cream
    // starts at 0.19 H, so the two just meet.
    for (float x : {board.x + H * 0.1f, board.x + board.w - H * 0.1f})  // nails
      p.fillCircle({x, board.y + board.h * 0.5f}, H * 0.04f, ink.solid("#6E5A48"));
  }
  return img;
}

Rect levelBadgeTextBox(int px) {
  const float s = float(kit::clampSide(px));
  // In the badge's 200-unit frame this is the square {60, 50, 80, 80}, centred on the rosette's
  // centre (100, 90). Its corners lie about 57 units out, past the cream disc's radius of 41, so
  // the number should keep to the middle.
  return {s * 0.3f, s * 0.25f, s * 0.4f, s * 0.4f};
}

Image paintLevelBadge(Village v, int level, int px, Light light) {
  using namespace plates;
  level = std::clamp(level, kFirstStage, kLastStage);
  kit::Canvas cv = kit::canvas(px, px, 200.f, 200.f);
  Painter p(cv.img);
  kit::useDesign(p, cv);
  Ink ink(light, cv.scale);
  const Color theme = themeColor(v);
  const Vec2 c{100.f, 90.f};
  // Ribbon tails behind the rosette.
  for (int s = -1; s <= 1; s += 2) {
    float x = 100.f + float(s) * 34.f;
    // The factor `s` mirrors the slanted lower end, with a notch at y 178 between two points at
    // 194. The flat top at y 120 is hidden once the rosette is painted over it.
    Path tail = polygon({{x - 20.f, 120.f}, {x + 20.f, 120.f}, {x + 20.f + float(s) * 8.f, 194.f}, {x + float(s) * 4.f, 178.f},
                         {x - 20.f + float(s) * 8.f, 194.f}});
    ink.shadow(p, tail, 0.3f, {0, 3}, 3);
    p.fill(tail, ink.solid(darken(theme, 0.15f)));
  }
  // Scalloped rosette rim.
  Path rim;
  const int bumps = 16;
  for (int i = 0; i < bumps; ++i) {
    float a = float(i) / float(bumps) * 2.f * kPi;
    // Neighbouring bumps are about 28 units apart and 32 wide, so they overlap into a closed
    // scallop. They share one path with the disc, which gives the whole rim a single shadow and
    // gradient. It reaches 72 + 16 = 88 from the centre, or y 2 to 178.
    rim.addCircle(c + Vec2{std::cos(a), std::sin(a)} * 72.f, 16.f);
  }
  rim.addCircle(c, 74.f);
  ink.shadow(p, rim, 0.35f, {0, 4}, 5);
  p.fill(rim, ink.radial(c + Vec2{-20, -26}, 110.f, {{0.f, lighten(theme, 0.35f)}, {1.f, darken(theme, 0.1f)}}));
  p.strokeCircle(c, 64.f, 4.f, ink.solid(lighten(theme, 0.5f).withAlpha(0.8f)));
  // Centre disc for the number.
  p.fillCircle(c + Vec2{0, 2.f}, 46.f, ink.solid(darken(kit::brown(), 0.1f)));
  p.fillCircle(c, 46.f, ink.solid(kit::brown()));
  // This cream and the white highlights use Paint directly instead of `ink`, so `light` does not
  // tint them.
  p.fillCircle(c, 41.f, Paint::linear({0, c.y - 41.f}, {0, c.y + 41.f}, Color::hex("#FFFBEF"), Color::hex("#F6E3BC")));
  p.stroke(Path().arc(c, {36.f, 36.f}, kPi * 1.1f, kPi * 1.45f), 4.f, Paint::solid(Color{1, 1, 1, 0.8f}));
  // Five stars along the lower rim: the level.
  for (int i = 0; i < 5; ++i) {
    // Angle pi/2 points down, so i = 2 sits at the bottom, i = 0 at 0.88 pi on the left and i = 4
    // at 0.12 pi on the right. Level 3 lights the left star, the next one and the bottom one.
    float a = kPi * (0.5f + (2.f - float(i)) * 0.19f);  // left to right
    Vec2 sc = c + Vec2{std::cos(a), std::sin(a)} * 64.f;
    Path star;
    star.addStar(sc, 13.f, 6.f, 5);
    bool lit = i < level;
    // The outline goes first; the fill then covers its inner half and leaves 2 units showing.
    p.stroke(star, 4.f, ink.solid(lit ? "#C27A00" : "#7C7F96"));
    p.fill(star, ink.solid(lit ? "#FFD21F" : "#C8CCDC"));
  }
  // One highlight on the upper left of the rim.
  p.stroke(Path().arc(c, {80.f, 80.f}, kPi * 1.12f, kPi * 1.38f), 6.f, Paint::solid(Color{1, 1, 1, 0.5f}));
  // `cv.img` is a member and not a local variable, so a plain return would not move it.
  return std::move(cv.img);
}

}  // namespace pv::villageart

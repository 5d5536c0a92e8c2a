// The two rival villages: the one the player raids by night and the one the player storms.
#include <cmath>
#include <tuple>
#include <vector>

#include "engine/render/paint.h"
#include "engine/render/path.h"
#include "scenes/placeholder_art.h"

namespace popvale::placeholderart {
using pv::Color;
using pv::Paint;
using pv::Painter;
using pv::Path;
using pv::Vec2;

namespace {
// Scatters count stars over the top 42% of the sky. It draws on three seeds in a row for x, y and
// size, so a caller passing 21 also uses up 22 and 23. The other scatter loops here start at 31
// and 41 to keep their patterns apart.
void rivalStars(Painter& p, float W, float H, int count, int seed) {
  for (int i = 0; i < count; ++i) {
    Vec2 c{W * scatter(i, seed), H * 0.42f * scatter(i, seed + 1)};
    float r = 1.f + 2.2f * scatter(i, seed + 2);
    // The halo reaches 2.5 times the star's radius and goes down first, so the solid dot stays
    // crisp on top.
    p.fillCircle(c, r * 2.5f, Paint::radial(c, r * 2.5f, {{0.f, Color{1, 1, 1, 0.35f}}, {1.f, Color{1, 1, 1, 0.f}}}));
    p.fillCircle(c, r, Paint::solid(Color::hex("#FFFBE8")));
  }
}

// Six points form a zigzag: y grows at every point while x swings left and right, with long drops
// (0 to 0.35 of len) between short jogs (0.35 to 0.38). Every offset scales with len, so the bolt
// keeps its shape at any size.
void rivalBolt(Painter& p, Vec2 top, float len) {
  const Vec2 pts[] = {top,
                      {top.x - len * 0.12f, top.y + len * 0.35f},
                      {top.x + len * 0.04f, top.y + len * 0.38f},
                      {top.x - len * 0.1f, top.y + len * 0.72f},
                      {top.x + len * 0.02f, top.y + len * 0.74f},
                      {top.x - len * 0.08f, top.y + len}};
  // The wide translucent pass has to come before the thin bright one, or the glow would tint the
  // core. Six points give five segments, hence the i + 1 < 6 bound.
  for (int i = 0; i + 1 < 6; ++i) p.line(pts[i], pts[i + 1], len * 0.05f, Paint::solid(Color::hex("#FFF3A060")));
  for (int i = 0; i + 1 < 6; ++i) p.line(pts[i], pts[i + 1], len * 0.018f, Paint::solid(Color::hex("#FFFBE0")));
}

// The shade ellipse goes first and the three puffs cover its upper part. It reaches down to 0.61 s
// below c while the lowest puff ends at 0.47 s, so a dark strip is left showing as the cloud's
// underside.
void rivalStormCloud(Painter& p, Vec2 c, float s, Color body, Color shade) {
  p.fillEllipse({c.x, c.y + s * 0.25f}, {s * 1.3f, s * 0.36f}, Paint::solid(shade));
  p.fillCircle({c.x - s * 0.6f, c.y + s * 0.05f}, s * 0.42f, Paint::solid(body));
  p.fillCircle({c.x, c.y - s * 0.18f}, s * 0.56f, Paint::solid(body));
  p.fillCircle({c.x + s * 0.65f, c.y + s * 0.06f}, s * 0.4f, Paint::solid(body));
}
}  // namespace

// Paints from back to front, since later shapes cover earlier ones: sky, stars, moon, ground,
// fence, then trees and houses. Inserting a shape in the wrong place hides it or puts it in front
// of things it should stand behind.
pv::Image paintMoonlitVillage(int w, int h) {
  pv::Image img(w, h);
  Painter p(img);
  const float W = float(w), H = float(h);
  p.fill(Path::rect({0, 0, W, H}),
         Paint::linear({0, 0}, {0, H * 0.62f},
                       {{0.f, Color::hex("#0E1638")}, {0.6f, Color::hex("#28306B")}, {1.f, Color::hex("#5A4E8C")}}));
  rivalStars(p, W, H, 46, 21);
  // buildStealScene lays its pulsing glow at the same fractions, 0.7 and 0.15, so moving the moon
  // means changing both.
  Vec2 moon{W * 0.7f, H * 0.15f};
  // The halo ends in its own colour at zero alpha, so it melts into the sky without a visible rim.
  p.fillCircle(moon, W * 0.3f,
               Paint::radial(moon, W * 0.3f, {{0.f, Color::hex("#FFF6C870")}, {1.f, Color::hex("#FFF6C800")}}));
  // The gradient's centre sits up and to the left of the disc's centre, which leaves the lower
  // right darker and makes the disc look round.
  p.fillCircle(moon, W * 0.11f,
               Paint::radial({moon.x - W * 0.03f, moon.y - W * 0.03f}, W * 0.14f,
                             {{0.f, Color::hex("#FFFDF0")}, {1.f, Color::hex("#F3E3A6")}}));
  p.fillCircle({moon.x + W * 0.035f, moon.y + W * 0.02f}, W * 0.022f, Paint::solid(Color::hex("#E6D293")));
  p.fillCircle({moon.x - W * 0.03f, moon.y + W * 0.045f}, W * 0.014f, Paint::solid(Color::hex("#E6D293")));

  ground(p, W, H, H * 0.5f, H * 0.03f, 1.2f, Color::hex("#2F3F6E"), Color::hex("#243157"));
  ground(p, W, H, H * 0.6f, H * 0.02f, 3.1f, Color::hex("#34507A"), Color::hex("#1F2F4F"));
  // A tall wooden fence with a gate: the rival's village is walled in.
  for (float x = W * 0.02f; x < W; x += W * 0.055f) {
    // One pointed stake per step of 0.055 W, each 0.04 W wide, leaves gaps of 0.015 W. The last of
    // the 18 starts at 0.955 W and ends at 0.995 W, just inside the picture.
    Path stake;
    stake.moveTo({x, H * 0.6f})
        .lineTo({x, H * 0.56f})
        .lineTo({x + W * 0.02f, H * 0.545f})
        .lineTo({x + W * 0.04f, H * 0.56f})
        .lineTo({x + W * 0.04f, H * 0.6f})
        .close();
    p.fill(stake, Paint::solid(Color::hex("#3B2C45")));
  }

  const HouseLook night{Color::hex("#6A6390"),
                        Color::hex("#4B4570"),
                        Color::hex("#4C2F5E"),
                        Color::hex("#301C3E"),
                        Color::hex("#2A1D30"),
                        Color::hex("#FFD36B"),
                        true};
  // The copy changes nothing but the two roof colours, so walls and windows keep matching the
  // other houses.
  HouseLook nightBlue = night;
  nightBlue.roof = Color::hex("#2E4C7A");
  nightBlue.roofShade = Color::hex("#1D3256");
  tree(p, {W * 0.1f, H * 0.7f}, H * 0.13f, Color::hex("#24405A"), Color::hex("#182C40"), Color::hex("#2A1D30"));
  house(p, {W * 0.33f, H * 0.72f}, W * 0.26f, H * 0.09f, night);
  house(p, {W * 0.74f, H * 0.7f}, W * 0.24f, H * 0.085f, nightBlue);
  tree(p, {W * 0.92f, H * 0.8f}, H * 0.15f, Color::hex("#24405A"), Color::hex("#182C40"), Color::hex("#2A1D30"));
  // The nearest house, lowest in the picture, comes after the others so that it overlaps them.
  house(p, {W * 0.55f, H * 0.88f}, W * 0.34f, H * 0.11f, night);
  // Fireflies in the front grass.
  for (int i = 0; i < 14; ++i) {
    // The radius of 7 is in pixels and does not grow with the picture, unlike the sizes above, so
    // a larger image gets relatively smaller fireflies.
    Vec2 c{W * scatter(i, 31), H * (0.78f + 0.2f * scatter(i, 32))};
    p.fillCircle(c, 7.f, Paint::radial(c, 7.f, {{0.f, Color::hex("#E8FF8A")}, {1.f, Color::hex("#E8FF8A00")}}));
  }
  return img;
}

// Uses the same back-to-front order as paintMoonlitVillage, with the rain last. The flash is
// centred at 0.62 W, 0.2 H, and buildAttackScene puts its pulsing glow on that very point, so the
// two must move together.
pv::Image paintStormyVillage(int w, int h) {
  pv::Image img(w, h);
  Painter p(img);
  const float W = float(w), H = float(h);
  p.fill(Path::rect({0, 0, W, H}),
         Paint::linear({0, 0}, {0, H * 0.6f},
                       {{0.f, Color::hex("#2E2A3F")}, {0.55f, Color::hex("#5B5470")}, {1.f, Color::hex("#8A7F93")}}));
  // A flash behind the clouds lights the sky around the bolt.
  p.fillCircle({W * 0.62f, H * 0.2f}, W * 0.45f,
               Paint::radial({W * 0.62f, H * 0.2f}, W * 0.45f,
                             {{0.f, Color::hex("#E9E2FF60")}, {1.f, Color::hex("#E9E2FF00")}}));
  // Painted before the clouds so they hide its upper end. At 540 × 960 the bolt starts at about
  // (346, 125), inside the second cloud's shade ellipse, and its first joint at (311, 226) lies
  // behind the third cloud.
  rivalBolt(p, {W * 0.64f, H * 0.13f}, H * 0.3f);
  rivalStormCloud(p, {W * 0.25f, H * 0.1f}, W * 0.2f, Color::hex("#4A4460"), Color::hex("#35304A"));
  rivalStormCloud(p, {W * 0.72f, H * 0.08f}, W * 0.22f, Color::hex("#56506C"), Color::hex("#3B3552"));
  rivalStormCloud(p, {W * 0.45f, H * 0.2f}, W * 0.16f, Color::hex("#625B78"), Color::hex("#433D5A"));

  ground(p, W, H, H * 0.52f, H * 0.03f, 0.4f, Color::hex("#5E7A5A"), Color::hex("#4A6348"));
  ground(p, W, H, H * 0.62f, H * 0.02f, 2.7f, Color::hex("#557552"), Color::hex("#344A36"));
  const HouseLook storm{Color::hex("#C9B9A6"),
                        Color::hex("#A39280"),
                        Color::hex("#8C3B35"),
                        Color::hex("#5E2623"),
                        Color::hex("#4A3020"),
                        Color::hex("#FFC85A"),
                        true};
  HouseLook stormGreen = storm;
  stormGreen.roof = Color::hex("#4F6B45");
  stormGreen.roofShade = Color::hex("#344A2E");
  // Trees bent by the wind: the crown leans away from the gust.
  for (auto [x, y, s] : {std::tuple{0.1f, 0.72f, 0.13f}, std::tuple{0.9f, 0.75f, 0.15f}}) {
    // The tuple holds x, y and height as fractions of the picture. With s = 0.15 and H = 960, th
    // is 144, so the trunk's tip lands 26 pixels right of the foot and 72 above it.
    Vec2 foot{W * x, H * y};
    float th = H * s;
    p.line(foot, {foot.x + th * 0.18f, foot.y - th * 0.5f}, th * 0.09f, Paint::solid(Color::hex("#4A3020")));
    // The crown's centre is further right and higher than the trunk's tip, yet the tip still falls
    // inside the ellipse, so no gap shows between them.
    Vec2 c{foot.x + th * 0.3f, foot.y - th * 0.65f};
    p.fillEllipse(c, {th * 0.36f, th * 0.26f}, Paint::solid(Color::hex("#3F5C3C")));
    p.fillEllipse({c.x + th * 0.12f, c.y + th * 0.05f}, {th * 0.24f, th * 0.18f}, Paint::solid(Color::hex("#2F472E")));
  }
  house(p, {W * 0.32f, H * 0.73f}, W * 0.26f, H * 0.09f, storm);
  house(p, {W * 0.72f, H * 0.72f}, W * 0.24f, H * 0.085f, stormGreen);
  house(p, {W * 0.5f, H * 0.9f}, W * 0.34f, H * 0.11f, storm);
  // Slanted rain over everything.
  for (int i = 0; i < 120; ++i) {
    // Starts range from 0.1 W left of the picture to 0.1 W right of it. The streaks slant left as
    // they fall, so without the extra room the right edge would look thinner.
    Vec2 a{W * 1.2f * scatter(i, 41) - W * 0.1f, H * scatter(i, 42)};
    float len = H * (0.025f + 0.02f * scatter(i, 43));
    p.line(a, {a.x - len * 0.3f, a.y + len}, 1.6f, Paint::solid(Color::hex("#D8E4FF70")));
  }
  return img;
}

}  // namespace popvale::placeholderart

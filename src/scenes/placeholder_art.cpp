/*
 * Paints backdrops and sprites with vector shapes, back to front, so whatever is drawn later
 * covers what came before. The paint functions create an image, bind a Painter to it, draw and
 * return the image; the helpers draw one object at a given point on a Painter they are handed.
 * Most measures are fractions of the width or height, so a composition scales with the image,
 * while some strokes and insets in the room are fixed pixels. Irregular placement comes from a
 * hash of index and seed instead of a random generator, so the same size gives the same picture on
 * each run.
 */
#include "scenes/placeholder_art.h"

#include <cmath>
#include <vector>

#include "engine/render/paint.h"
#include "engine/render/path.h"

namespace popvale::placeholderart {
using pv::Color;
using pv::Paint;
using pv::Painter;
using pv::Path;
using pv::Rect;
using pv::Vec2;

namespace {
// Blends linearly from a (t = 0) to b (t = 1), alpha included. t is not clamped, so callers keep
// it in 0 to 1; 0.25 towards white moves each channel a quarter of the way.
Color placeholderMix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// The shade goes first and reaches 0.52 s below c, while the body shapes stop at 0.38 s, which
// leaves a shaded strip of 0.14 s along the underside. The whole cloud spans 1.2 s to either side
// of c and 0.7 s above it.
void placeholderCloud(Painter& p, Vec2 c, float s, Color body, Color shade) {
  p.fillEllipse({c.x, c.y + s * 0.2f}, {s * 1.2f, s * 0.32f}, Paint::solid(shade));
  p.fillCircle({c.x - s * 0.55f, c.y + s * 0.02f}, s * 0.36f, Paint::solid(body));
  p.fillCircle({c.x + s * 0.02f, c.y - s * 0.2f}, s * 0.5f, Paint::solid(body));
  p.fillCircle({c.x + s * 0.6f, c.y + s * 0.04f}, s * 0.34f, Paint::solid(body));
  p.fillEllipse({c.x, c.y + s * 0.12f}, {s * 1.05f, s * 0.26f}, Paint::solid(body));
}

// Five petals sit 72 degrees apart at distance r, so the flower reaches 1.75 r from c.
// Neighbouring petals overlap, and the yellow disc comes last to cover the small gap they leave in
// the middle.
void placeholderFlower(Painter& p, Vec2 c, float r, Color petal) {
  for (int k = 0; k < 5; ++k) {
    float a = float(k) / 5.f * 2.f * pv::kPi;
    p.fillCircle({c.x + std::cos(a) * r, c.y + std::sin(a) * r}, r * 0.75f, Paint::solid(petal));
  }
  p.fillCircle(c, r * 0.55f, Paint::solid(Color::hex("#FFB020")));
}

// y is the ground line and h the post height. The rails are drawn first so that the posts stand in
// front of them. h must be above zero, since the posts advance by h * 0.55 and a zero step would
// never reach x1. The last post can fall short of x1: from 0 to 100 with h = 40 the posts stand at
// 0, 22, 44, 66 and 88.
void placeholderFence(Painter& p, float x0, float x1, float y, float h, Color wood, Color shade) {
  p.fillRoundedRect({x0, y - h * 0.7f, x1 - x0, h * 0.12f}, h * 0.05f, Paint::solid(shade));
  p.fillRoundedRect({x0, y - h * 0.35f, x1 - x0, h * 0.12f}, h * 0.05f, Paint::solid(shade));
  for (float x = x0; x <= x1; x += h * 0.55f) {
    Path post;
    post.moveTo({x - h * 0.1f, y})
        .lineTo({x - h * 0.1f, y - h * 0.85f})
        .lineTo({x, y - h})
        .lineTo({x + h * 0.1f, y - h * 0.85f})
        .lineTo({x + h * 0.1f, y})
        .close();
    p.fill(post, Paint::solid(wood));
  }
}
}  // namespace

float scatter(int i, int seed) {
  // The arithmetic is unsigned so that overflow wraps, which signed integers do not guarantee.
  // Different seeds give separate series for the same i, which lets callers draw x and y from two
  // seeds.
  unsigned v = unsigned(i) * 374761393u + unsigned(seed) * 668265263u;
  v = (v ^ (v >> 13)) * 1274126177u;
  v ^= v >> 16;
  // The low 24 bits divided by 2^24 fit a float exactly, so the largest result is 16777215 /
  // 16777216 and does not round up to 1.
  return float(v & 0xFFFFFFu) / float(0x1000000);
}

// Traces the outline from the bottom left corner along 49 wave points to the bottom right corner,
// then fills it, so it hides anything painted earlier below the wave. The second, smaller sine
// breaks up the regular curve; together they can move the edge up to 1.35 amp from baseY, for
// example 27 pixels with amp = 20.
void ground(Painter& p, float w, float h, float baseY, float amp, float phase, Color top, Color bottom) {
  Path path;
  path.moveTo({0.f, h});
  const int steps = 48;
  for (int i = 0; i <= steps; ++i) {
    float t = float(i) / steps;
    float y = baseY - amp * std::sin(phase + t * pv::kPi * 1.6f) - amp * 0.35f * std::sin(phase * 2.f + t * 9.f);
    path.lineTo({w * t, y});
  }
  path.lineTo({w, h});
  path.close();
  p.fill(path, Paint::linear({0.f, baseY - amp}, {0.f, h}, top, bottom));
}

// Everything is measured up from foot. For a height of 100 the crown radius r is 30 and its centre
// lies 62 above the foot; the trunk is 45 tall and the crown starts at about 34, so their overlap
// hides the trunk's upper end.
void tree(Painter& p, Vec2 foot, float height, Color crown, Color shade, Color trunk) {
  float r = height * 0.3f;
  p.fillEllipse({foot.x, foot.y}, {r * 0.9f, r * 0.18f}, Paint::solid(Color{0, 0, 0, 0.18f}));
  p.fillRoundedRect({foot.x - height * 0.05f, foot.y - height * 0.45f, height * 0.1f, height * 0.45f}, height * 0.03f,
                    Paint::solid(trunk));
  Vec2 c{foot.x, foot.y - height * 0.62f};
  // The shade disc is shifted right and down, so a dark crescent stays visible there once the
  // crown covers the rest. The highlight below is shifted to the upper left to match that light
  // direction.
  p.fillCircle({c.x + r * 0.15f, c.y + r * 0.12f}, r, Paint::solid(shade));
  p.fillCircle(c, r * 0.92f,
               Paint::radial({c.x - r * 0.35f, c.y - r * 0.4f}, r * 1.4f,
                             {{0.f, placeholderMix(crown, Color::white(), 0.25f)}, {1.f, crown}}));
  p.fillCircle({c.x - r * 0.55f, c.y + r * 0.25f}, r * 0.5f, Paint::solid(crown));
  p.fillCircle({c.x + r * 0.55f, c.y + r * 0.3f}, r * 0.48f, Paint::solid(placeholderMix(crown, shade, 0.4f)));
}

void house(Painter& p, Vec2 foot, float width, float wallHeight, const HouseLook& look) {
  // top is the upper edge of the walls; with y down it is smaller than foot.y, and the roof parts
  // subtract from it to go higher.
  const float x0 = foot.x - width * 0.5f, top = foot.y - wallHeight;
  p.fillEllipse({foot.x, foot.y}, {width * 0.62f, width * 0.08f}, Paint::solid(Color{0, 0, 0, 0.2f}));
  // Walls, with a darker side for depth.
  p.fill(Path::rect({x0, top, width, wallHeight}),
         Paint::linear({x0, 0.f}, {x0 + width, 0.f}, look.wall, look.wallShade));
  // Chimney behind the roof.
  p.fill(Path::rect({x0 + width * 0.66f, top - width * 0.48f, width * 0.13f, width * 0.3f}),
         Paint::solid(look.roofShade));
  // Roof: an overhanging triangle with a darker rim.
  const float over = width * 0.1f, roofH = width * 0.52f;
  // The eaves stick out a tenth of the width on both sides and dip slightly below the wall top, so
  // no gap shows between wall and roof. The roof also covers the chimney's lower end, which is why
  // it is painted after it.
  std::vector<Vec2> roof = {
      {x0 - over, top + width * 0.02f}, {foot.x, top - roofH}, {x0 + width + over, top + width * 0.02f}};
  p.fillPolygon(roof, Paint::linear({0.f, top - roofH}, {0.f, top}, look.roof, look.roofShade));
  // The rim follows the two slopes and leaves the eaves line without a stroke.
  p.line(roof[0], roof[1], width * 0.05f, Paint::solid(look.roofShade));
  p.line(roof[1], roof[2], width * 0.05f, Paint::solid(look.roofShade));
  // Door.
  const float dw = width * 0.22f, dh = wallHeight * 0.55f;
  p.fillRoundedRect({foot.x - dw * 0.5f, foot.y - dh, dw, dh}, dw * 0.3f, Paint::solid(look.door));
  p.fillCircle({foot.x + dw * 0.25f, foot.y - dh * 0.45f}, dw * 0.07f, Paint::solid(Color::hex("#FFD86B")));
  // Two windows with crossbars; a glow around them at night.
  const float ws = width * 0.2f;
  // With a width of 100 the windows cover 10 to 30 and 70 to 90, clear of the door at 39 to 61.
  for (float cx : {x0 + width * 0.2f, x0 + width * 0.8f}) {
    Rect wr{cx - ws * 0.5f, top + wallHeight * 0.22f, ws, ws};
    // The glow is wider than the window and spills onto the wall; painting it before the frame and
    // glass keeps those sharp.
    if (look.lit)
      p.fillCircle(wr.center(), ws * 1.1f,
                   Paint::radial(wr.center(), ws * 1.1f,
                                 {{0.f, look.window.withAlpha(0.45f)}, {1.f, look.window.withAlpha(0.f)}}));
    p.fillRoundedRect(wr, ws * 0.12f, Paint::solid(look.roofShade));
    // The glass is inset by a tenth on each side, and the uncovered border of the rectangle
    // beneath becomes the frame.
    Rect glass{wr.x + ws * 0.1f, wr.y + ws * 0.1f, ws * 0.8f, ws * 0.8f};
    p.fill(Path::rect(glass), look.lit ? Paint::solid(look.window)
                                       : Paint::linear({glass.x, glass.y}, {glass.x + glass.w, glass.y + glass.h},
                                                       look.window, placeholderMix(look.window, Color::white(), 0.5f)));
    p.line({wr.center().x, glass.y}, {wr.center().x, glass.y + glass.h}, ws * 0.07f, Paint::solid(look.roofShade));
    p.line({glass.x, wr.center().y}, {glass.x + glass.w, wr.center().y}, ws * 0.07f, Paint::solid(look.roofShade));
  }
}

// The image is half as high as it is wide, and the cloud is scaled to fit inside it. For size 200
// the image is 200 by 100 and the cloud covers roughly x 18 to 182 and y 4 to 87, which leaves a
// transparent margin all round.
pv::Image paintCloudSprite(int size, Color body, Color shade) {
  pv::Image img(size, size / 2);
  Painter p(img);
  float s = float(size);
  placeholderCloud(p, {s * 0.5f, s * 0.26f}, s * 0.34f, body, shade);
  return img;
}

pv::Image paintGlowSprite(int size, Color color) {
  pv::Image img(size, size);
  Painter p(img);
  float s = float(size);
  // The gradient ends where the circle touches the image border, so no hard rim shows. It fades to
  // the same colour with zero alpha, which keeps the hue while it thins out.
  p.fillCircle({s * 0.5f, s * 0.5f}, s * 0.5f,
               Paint::radial({s * 0.5f, s * 0.5f}, s * 0.5f, {{0.f, color}, {1.f, color.withAlpha(0.f)}}));
  return img;
}

pv::Image paintVillageMeadow(int w, int h) {
  pv::Image img(w, h);
  Painter p(img);
  const float W = float(w), H = float(h);
  // The sky gradient can end at 0.6 H because the hills and the meadow cover the picture from
  // above that height down.
  p.fill(Path::rect({0, 0, W, H}),
         Paint::linear({0, 0}, {0, H * 0.6f},
                       {{0.f, Color::hex("#4FAEF5")}, {0.7f, Color::hex("#A6DDFF")}, {1.f, Color::hex("#DDF4FF")}}));
  Vec2 sun{W * 0.18f, H * 0.12f};
  // The translucent halo goes under the smaller, opaque sun disc.
  p.fillCircle(sun, W * 0.2f,
               Paint::radial(sun, W * 0.2f, {{0.f, Color::hex("#FFF3A0B0")}, {1.f, Color::hex("#FFF3A000")}}));
  p.fillCircle(sun, W * 0.075f,
               Paint::radial(sun, W * 0.08f, {{0.f, Color::hex("#FFFBE0")}, {1.f, Color::hex("#FFD23F")}}));
  placeholderCloud(p, {W * 0.7f, H * 0.1f}, W * 0.11f, Color::white(), Color::hex("#E3F1FF"));

  // Far hills with a tiny windmill, then the village's own meadow.
  ground(p, W, H, H * 0.47f, H * 0.03f, 0.8f, Color::hex("#A9DE8A"), Color::hex("#86C96E"));
  Vec2 mill{W * 0.82f, H * 0.455f};
  p.fill(Path()
             .moveTo({mill.x - W * 0.025f, mill.y})
             .lineTo({mill.x - W * 0.012f, mill.y - H * 0.07f})
             .lineTo({mill.x + W * 0.012f, mill.y - H * 0.07f})
             .lineTo({mill.x + W * 0.025f, mill.y})
             .close(),
         Paint::solid(Color::hex("#F3E6D0")));
  // Four sails a quarter turn apart, starting at 0.5 radians so that they stand tilted. Both axes
  // use W for the length, which keeps the sails equally long whatever the image proportions.
  for (int k = 0; k < 4; ++k) {
    float a = 0.5f + float(k) * pv::kPi * 0.5f;
    Vec2 hub{mill.x, mill.y - H * 0.07f};
    p.line(hub, {hub.x + std::cos(a) * W * 0.06f, hub.y + std::sin(a) * W * 0.06f}, W * 0.012f,
           Paint::solid(Color::hex("#B9876A")));
  }
  ground(p, W, H, H * 0.55f, H * 0.02f, 2.4f, Color::hex("#8AD46E"), Color::hex("#57B04F"));

  // A sandy path winding down towards the viewer.
  Path road;
  // The outline runs down the left edge and back up the right one. It widens from 0.06 W at the
  // meadow line to 0.36 W at the bottom, about 65 to 389 pixels at a width of 1080, which gives
  // the depth.
  road.moveTo({W * 0.47f, H * 0.55f})
      .cubicTo({W * 0.3f, H * 0.64f}, {W * 0.75f, H * 0.74f}, {W * 0.42f, H})
      .lineTo({W * 0.78f, H})
      .cubicTo({W * 0.95f, H * 0.76f}, {W * 0.42f, H * 0.65f}, {W * 0.53f, H * 0.55f})
      .close();
  p.fill(road, Paint::linear({0, H * 0.55f}, {0, H}, Color::hex("#F2D9A2"), Color::hex("#DDB46E")));

  // The colours follow the field order of HouseLook: wall, wallShade, roof, roofShade, door,
  // window. lit is left out and stays false, so these houses get daytime glass.
  const HouseLook looks[] = {
      {Color::hex("#FFF1DA"), Color::hex("#EBD3B0"), Color::hex("#E2573E"), Color::hex("#A8382A"),
       Color::hex("#8A5A2B"), Color::hex("#8FD3FF")},
      {Color::hex("#FFE3B8"), Color::hex("#E8C48E"), Color::hex("#3C8FD6"), Color::hex("#2A659B"),
       Color::hex("#6B4226"), Color::hex("#8FD3FF")},
      {Color::hex("#F6F0FF"), Color::hex("#D8CCEC"), Color::hex("#8E5BC9"), Color::hex("#633D93"),
       Color::hex("#7A4E2A"), Color::hex("#8FD3FF")},
      {Color::hex("#FFF5E6"), Color::hex("#EAD7BA"), Color::hex("#4CB944"), Color::hex("#33812E"),
       Color::hex("#8A5A2B"), Color::hex("#8FD3FF")},
  };
  // Trees and houses are painted roughly from the highest foot to the lowest, so nearer ones
  // overlap those further back. A new one belongs in this order according to its foot y.
  tree(p, {W * 0.08f, H * 0.6f}, H * 0.12f, Color::hex("#4FAE4A"), Color::hex("#35803A"), Color::hex("#7A5230"));
  tree(p, {W * 0.93f, H * 0.63f}, H * 0.14f, Color::hex("#5CBF55"), Color::hex("#3A9440"), Color::hex("#7A5230"));
  house(p, {W * 0.26f, H * 0.62f}, W * 0.24f, H * 0.08f, looks[0]);
  house(p, {W * 0.72f, H * 0.64f}, W * 0.22f, H * 0.075f, looks[1]);
  tree(p, {W * 0.5f, H * 0.74f}, H * 0.1f, Color::hex("#66C75C"), Color::hex("#3E9A44"), Color::hex("#7A5230"));
  house(p, {W * 0.2f, H * 0.82f}, W * 0.3f, H * 0.1f, looks[2]);
  house(p, {W * 0.84f, H * 0.86f}, W * 0.28f, H * 0.095f, looks[3]);
  placeholderFence(p, W * 0.02f, W * 0.38f, H * 0.9f, H * 0.04f, Color::hex("#FFF4DC"), Color::hex("#D9BE8E"));

  const Color petals[] = {Color::hex("#FF6F91"), Color::hex("#FFD21F"), Color::white(), Color::hex("#A64DFF")};
  // Seeds 3 and 4 keep x and y independent. A flower that falls on the path is dropped and not
  // placed again, so 22 is the upper limit; flowers in the lowest 3 percent of the height are kept
  // even there.
  for (int i = 0; i < 22; ++i) {
    float x = W * scatter(i, 3), y = H * (0.9f + 0.09f * scatter(i, 4));
    if (x > W * 0.4f && x < W * 0.82f && y < H * 0.97f) continue;  // keep the path clear
    placeholderFlower(p, {x, y}, W * 0.009f, petals[i % 4]);
  }
  return img;
}

pv::Image paintCosyRoom(int w, int h) {
  pv::Image img(w, h);
  Painter p(img);
  const float W = float(w), H = float(h);
  // The line where wall meets floor; the skirting board, floor boards, lamp and sofa are placed
  // from it, so they move along when it changes.
  const float floorY = H * 0.66f;
  // Papered wall: warm stripes with a soft vignette at the corners.
  p.fill(Path::rect({0, 0, W, floorY}), Paint::solid(Color::hex("#F7D9B5")));
  for (float x = 0.f; x < W; x += W * 0.09f)
    p.fill(Path::rect({x, 0, W * 0.035f, floorY}), Paint::solid(Color::hex("#F2CDA2")));
  // Painted over the stripes so that both stripe colours darken towards the edges, and before the
  // skirting board, which keeps its plain colour.
  p.fill(Path::rect({0, 0, W, floorY}), Paint::radial({W * 0.5f, H * 0.3f}, {W * 0.9f, H * 0.5f},
                                                      {{0.f, Color{1, 1, 1, 0.f}}, {1.f, Color::hex("#8A5A2B40")}}));
  p.fill(Path::rect({0, floorY - H * 0.05f, W, H * 0.05f}), Paint::solid(Color::hex("#C9895A")));
  p.fill(Path::rect({0, floorY - H * 0.052f, W, H * 0.008f}), Paint::solid(Color::hex("#E9B47F")));
  // Wooden floor boards.
  p.fill(Path::rect({0, floorY, W, H - floorY}),
         Paint::linear({0, floorY}, {0, H}, Color::hex("#C98A52"), Color::hex("#9C6336")));
  // Squaring i / 8 crowds the board lines near the wall and spreads them towards the viewer. On a
  // floor 640 pixels deep the first line is 10 below the wall and the last 490.
  for (int i = 1; i < 8; ++i) {
    float y = floorY + (H - floorY) * (float(i) / 8.f) * (float(i) / 8.f) * 1.0f;
    p.line({0, y}, {W, y}, 2.f, Paint::solid(Color::hex("#8A552E80")));
  }

  // Window with a starry evening outside and red curtains.
  Rect win{W * 0.3f, H * 0.12f, W * 0.4f, H * 0.24f};
  // The frame reaches 10 pixels past the pane on each side, and that border remains once the sky
  // is painted over it.
  p.fillRoundedRect({win.x - 10, win.y - 10, win.w + 20, win.h + 20}, 14, Paint::solid(Color::hex("#FFF4DC")));
  p.fill(Path::rect(win), Paint::linear({0, win.y}, {0, win.y + win.h}, Color::hex("#2B3F86"), Color::hex("#F29A6B")));
  // The stars stay in the upper 55 percent of the pane, where the sky is darker. The moon and the
  // window bars follow, so they cover a star that lands beneath them.
  for (int i = 0; i < 9; ++i)
    p.fillCircle({win.x + win.w * scatter(i, 11), win.y + win.h * 0.55f * scatter(i, 12)}, 1.8f,
                 Paint::solid(Color::white()));
  p.fillCircle({win.x + win.w * 0.75f, win.y + win.h * 0.25f}, win.w * 0.08f, Paint::solid(Color::hex("#FFF6C8")));
  p.line({win.center().x, win.y}, {win.center().x, win.y + win.h}, 8, Paint::solid(Color::hex("#FFF4DC")));
  p.line({win.x, win.center().y}, {win.x + win.w, win.center().y}, 8, Paint::solid(Color::hex("#FFF4DC")));
  // side mirrors one outline: subtracting side moves towards the pane and adding it moves away,
  // for the left and the right curtain alike. The curve pulls the outer edge in at mid height, as
  // if the cloth were gathered.
  for (int side : {-1, 1}) {
    float cx = side < 0 ? win.x - 4 : win.x + win.w + 4;
    Path curtain;
    curtain.moveTo({cx - side * W * 0.06f, win.y - 22})
        .lineTo({cx + side * W * 0.05f, win.y - 22})
        .quadTo({cx + side * W * 0.02f, win.center().y}, {cx + side * W * 0.07f, win.y + win.h + 30})
        .lineTo({cx - side * W * 0.04f, win.y + win.h + 30})
        .close();
    p.fill(curtain,
           Paint::linear({cx - W * 0.06f, 0}, {cx + W * 0.06f, 0}, Color::hex("#D8483E"), Color::hex("#A52E2A")));
  }
  // Drawn after the curtains so that the rod hides their top edges, which start 22 pixels above
  // the window, between the rod's 30 and 18.
  p.fillRoundedRect({win.x - W * 0.1f, win.y - 30, win.w + W * 0.2f, 12}, 6, Paint::solid(Color::hex("#8A5A2B")));

  // A picture on the wall and a lamp beside the sofa.
  p.fillRoundedRect({W * 0.06f, H * 0.2f, W * 0.16f, H * 0.11f}, 6, Paint::solid(Color::hex("#B07A45")));
  p.fill(Path::rect({W * 0.075f, H * 0.21f, W * 0.13f, H * 0.09f}),
         Paint::linear({0, H * 0.21f}, {0, H * 0.3f}, Color::hex("#9ED8FF"), Color::hex("#7FCB6A")));
  p.fillCircle({W * 0.1f, H * 0.235f}, W * 0.015f, Paint::solid(Color::hex("#FFE066")));
  // The lamp's foot, slightly below the wall line so that it stands on the floor. The glow, pole
  // and shade are measured up from here, and the shade comes last to cover the pole's top.
  Vec2 lamp{W * 0.86f, floorY + H * 0.04f};
  p.fillCircle({lamp.x, lamp.y - H * 0.3f}, W * 0.22f,
               Paint::radial({lamp.x, lamp.y - H * 0.3f}, W * 0.22f,
                             {{0.f, Color::hex("#FFE9A060")}, {1.f, Color::hex("#FFE9A000")}}));
  p.line({lamp.x, lamp.y}, {lamp.x, lamp.y - H * 0.28f}, 6, Paint::solid(Color::hex("#6B4226")));
  p.fillEllipse(lamp, {W * 0.06f, H * 0.008f}, Paint::solid(Color::hex("#6B4226")));
  p.fillPolygon(std::vector<Vec2>{{lamp.x - W * 0.05f, lamp.y - H * 0.28f},
                                  {lamp.x - W * 0.085f, lamp.y - H * 0.22f},
                                  {lamp.x + W * 0.085f, lamp.y - H * 0.22f},
                                  {lamp.x + W * 0.05f, lamp.y - H * 0.28f}},
                Paint::solid(Color::hex("#FFD36B")));

  // Rug and sofa.
  p.fillEllipse({W * 0.5f, H * 0.83f}, {W * 0.42f, H * 0.07f}, Paint::solid(Color::hex("#5AA9E6")));
  p.fillEllipse({W * 0.5f, H * 0.83f}, {W * 0.34f, H * 0.05f}, Paint::solid(Color::hex("#8CC8F2")));
  p.fillEllipse({W * 0.5f, H * 0.83f}, {W * 0.2f, H * 0.028f}, Paint::solid(Color::hex("#FFF4DC")));
  const Color sofa = Color::hex("#4CB38A"), sofaShade = Color::hex("#35876A");
  // The other sofa parts take their x positions from this backrest and their heights from it or
  // from floorY. Its height is a tenth of H and the lighter inset removes 30 pixels, so the image
  // has to be well over 300 high.
  Rect back{W * 0.14f, floorY - H * 0.07f, W * 0.6f, H * 0.1f};
  p.fillEllipse({back.center().x, floorY + H * 0.075f}, {back.w * 0.55f, H * 0.012f},
                Paint::solid(Color{0, 0, 0, 0.2f}));
  p.fillRoundedRect(back, 26, Paint::solid(sofaShade));
  p.fillRoundedRect({back.x + 10, back.y + 8, back.w - 20, back.h - 30}, 22, Paint::solid(sofa));
  p.fillRoundedRect({back.x + 20, floorY + H * 0.005f, back.w - 40, H * 0.05f}, 18,
                    Paint::solid(placeholderMix(sofa, Color::white(), 0.15f)));
  // The armrests are 46 pixels wide and stick out 18 past the backrest on either side: the left
  // one starts at -18, the right one at width - 28.
  p.fillRoundedRect({back.x - 18, floorY - H * 0.02f, 46, H * 0.085f}, 20, Paint::solid(sofaShade));
  p.fillRoundedRect({back.x + back.w - 28, floorY - H * 0.02f, 46, H * 0.085f}, 20, Paint::solid(sofaShade));
  p.fillRoundedRect({back.x + back.w * 0.14f, back.y + 14, back.w * 0.2f, H * 0.05f}, 14,
                    Paint::solid(Color::hex("#FFD21F")));
  p.fillRoundedRect({back.x + back.w * 0.62f, back.y + 16, back.w * 0.2f, H * 0.048f}, 14,
                    Paint::solid(Color::hex("#FF6F91")));
  // A potted plant: leaves fanning up from the soil on thin stems.
  Vec2 pot{W * 0.1f, H * 0.93f};
  Vec2 soil{pot.x, pot.y - H * 0.05f};
  for (int k = 0; k < 7; ++k) {
    // Leaf 3 points straight up, as -pi / 2 is up with y down, and the others lean away in steps
    // of 0.34 radians to about 58 degrees on either side.
    float a = -pv::kPi * 0.5f + (float(k) - 3.f) * 0.34f;
    // The middle leaf is the longest: 0.095 W at k = 3, shrinking to 0.07 W at k = 0 and k = 6.
    float len = W * (0.07f + 0.025f * float(3 - std::abs(k - 3)) / 3.f);
    Vec2 tip{soil.x + std::cos(a) * len, soil.y + std::sin(a) * len};
    p.line(soil, tip, 3.f, Paint::solid(Color::hex("#35803A")));
    // The leaf is turned around its own tip point to lie along the stem: move the tip to the
    // origin, rotate, move back, then apply the existing transform. That transform must be
    // restored after each leaf, or the rotations would add up and tilt the pot as well.
    pv::Affine keep = p.transform();
    p.setTransform(pv::Affine::translate({-tip.x, -tip.y})
                       .then(pv::Affine::rotate(a))
                       .then(pv::Affine::translate(tip))
                       .then(keep));
    p.fillEllipse(tip, {W * 0.032f, W * 0.015f}, Paint::solid(k % 2 ? Color::hex("#3E9A44") : Color::hex("#5CBF55")));
    p.setTransform(keep);
  }
  // The pot is painted after the leaves, and its overhanging rim then covers the point where the
  // stems meet.
  p.fillPolygon(std::vector<Vec2>{{pot.x - W * 0.05f, pot.y - H * 0.05f},
                                  {pot.x + W * 0.05f, pot.y - H * 0.05f},
                                  {pot.x + W * 0.035f, pot.y},
                                  {pot.x - W * 0.035f, pot.y}},
                Paint::solid(Color::hex("#D9704A")));
  p.fillRoundedRect({pot.x - W * 0.056f, pot.y - H * 0.055f, W * 0.112f, H * 0.012f}, 4.f,
                    Paint::solid(Color::hex("#B85A3A")));
  return img;
}

}  // namespace popvale::placeholderart

// What each room's window looks out on. Drawn inside the glass rectangle, far things first.
#include <cmath>

#include "village/art/design_kit.h"
#include "village/art/room_backdrop.h"

namespace pv::villageart {

namespace {

// Values outside 0..1 are allowed and land beyond the glass, which scenery uses to run off the
// sides.
Vec2 roomViewAt(const Rect& g, float u, float v) { return {g.x + g.w * u, g.y + g.h * v}; }

// Opaque over the whole glass, so a view has to paint it before anything else.
void roomViewSky(Painter& p, const Rect& g, Color top, Color bottom) {
  p.fill(Path::rect(g), Paint::linear({0, g.y}, {0, g.y + g.h}, top, bottom));
}

void roomViewHill(Painter& p, const Rect& g, float v, float amp, float phase, Color top, Color bottom) {
  Path h;
  h.moveTo({g.x, g.y + g.h});
  for (int i = 0; i <= 24; ++i) {
    float u = float(i) / 24.f;
    h.lineTo({g.x + g.w * u, g.y + g.h * (v - amp * std::sin(phase + u * 3.4f))});
  }
  h.lineTo({g.x + g.w, g.y + g.h});
  h.close();
  p.fill(h, Paint::linear({0, g.y + g.h * (v - amp)}, {0, g.y + g.h}, top, bottom));
}

// `s` is a scale, not the width: the flat base ellipse spans 1.9 times `s`. It is painted last so
// its pale blue shades the underside of the puffs.
void roomViewCloud(Painter& p, Vec2 c, float s) {
  p.fillCircle(c + Vec2{-s * 0.5f, s * 0.1f}, s * 0.35f, Paint::solid(Color::white()));
  p.fillCircle(c, s * 0.5f, Paint::solid(Color::white()));
  p.fillCircle(c + Vec2{s * 0.55f, s * 0.12f}, s * 0.32f, Paint::solid(Color::white()));
  p.fillEllipse(c + Vec2{0, s * 0.28f}, {s * 0.95f, s * 0.16f}, Paint::solid(Color::hex("#EAF5FF")));
}

// `foot` is the bottom of the trunk. The top tier ends 1.15 `h` above it (0.25 + 0.54 + 0.36), so
// a tree stands taller than `h`; allow for that when placing one.
void roomViewPine(Painter& p, Vec2 foot, float h, Color c, bool snow) {
  // A darker cone behind the tiers fills the notches between them.
  Vec2 cone[3] = {
      {foot.x, foot.y - h * 0.95f}, {foot.x + h * 0.3f, foot.y - h * 0.16f}, {foot.x - h * 0.3f, foot.y - h * 0.16f}};
  p.fillPolygon(cone, Paint::solid(designkit::darken(c, 0.22f)));
  for (int i = 0; i < 3; ++i) {
    // Tiers go from the bottom up, each overlapping the one below, with half widths of 0.34, 0.26
    // and 0.18 of `h`.
    float y = foot.y - h * (0.25f + 0.27f * float(i)), half = h * (0.34f - 0.08f * float(i));
    Vec2 tier[3] = {{foot.x, y - h * 0.36f}, {foot.x + half, y + h * 0.06f}, {foot.x - half, y + h * 0.06f}};
    p.fillPolygon(tier, Paint::linear({foot.x - half, 0}, {foot.x + half, 0}, designkit::lighten(c, 0.1f), designkit::darken(c, 0.15f)));
    if (snow) {
      // The cap takes the top 0.18 of a tier 0.42 high. The tier's half width there is about 0.43
      // of `half`, so 0.45 lets the snow overhang slightly.
      Vec2 cap[3] = {
          {foot.x, y - h * 0.36f}, {foot.x + half * 0.45f, y - h * 0.18f}, {foot.x - half * 0.45f, y - h * 0.18f}};
      p.fillPolygon(cap, Paint::solid(Color::white()));
    }
  }
  // The trunk reaches 0.2 `h` up, just past the lowest tier's base at 0.19, so no gap opens
  // between them.
  p.fill(Path::rect({foot.x - h * 0.04f, foot.y - h * 0.2f, h * 0.08f, h * 0.2f}), Paint::solid(Color::hex("#7A5230")));
}

void roomViewMeadow(Painter& p, const Rect& g) {
  roomViewSky(p, g, Color::hex("#6EC3FF"), Color::hex("#D8F1FF"));
  designkit::glow(p, roomViewAt(g, 0.78f, 0.16f), g.w * 0.22f, Color::hex("#FFF6B0C0"));
  p.fillCircle(roomViewAt(g, 0.78f, 0.16f), g.w * 0.07f, Paint::solid(Color::hex("#FFE45A")));
  roomViewCloud(p, roomViewAt(g, 0.28f, 0.2f), g.w * 0.12f);
  roomViewHill(p, g, 0.58f, 0.05f, 0.4f, Color::hex("#A8E08A"), Color::hex("#86CC6E"));
  // A red barn on the far hill.
  Vec2 barn = roomViewAt(g, 0.66f, 0.56f);
  float bw = g.w * 0.2f;
  p.fill(Path::rect({barn.x - bw * 0.5f, barn.y - bw * 0.55f, bw, bw * 0.55f}), Paint::solid(Color::hex("#D9413A")));
  // The eaves sit at 0.52 of the barn's width and the wall top at 0.55, an overlap that hides the
  // seam.
  Vec2 roof[3] = {{barn.x - bw * 0.6f, barn.y - bw * 0.52f},
                  {barn.x, barn.y - bw * 0.95f},
                  {barn.x + bw * 0.6f, barn.y - bw * 0.52f}};
  p.fillPolygon(roof, Paint::solid(Color::hex("#8A3A2A")));
  p.fill(Path::rect({barn.x - bw * 0.14f, barn.y - bw * 0.34f, bw * 0.28f, bw * 0.34f}),
         Paint::solid(Color::hex("#FFF4DC")));
  p.line({barn.x - bw * 0.14f, barn.y - bw * 0.34f}, {barn.x + bw * 0.14f, barn.y}, 3.f,
         Paint::solid(Color::hex("#D9413A")));
  p.line({barn.x + bw * 0.14f, barn.y - bw * 0.34f}, {barn.x - bw * 0.14f, barn.y}, 3.f,
         Paint::solid(Color::hex("#D9413A")));
  roomViewHill(p, g, 0.74f, 0.04f, 2.f, Color::hex("#8AD46E"), Color::hex("#5DB85A"));
  // A fence and sunflowers close by.
  for (float u = 0.02f; u < 1.f; u += 0.09f) {
    Vec2 post = roomViewAt(g, u, 0.92f);
    p.fillRoundedRect({post.x - 5, post.y - g.h * 0.12f, 10, g.h * 0.12f}, 3.f, Paint::solid(Color::hex("#FFF4DC")));
  }
  p.fill(Path::rect({g.x, g.y + g.h * 0.84f, g.w, 8}), Paint::solid(Color::hex("#F2E2C0")));
  for (int i = 0; i < 4; ++i) {
    Vec2 c = roomViewAt(g, 0.1f + 0.26f * float(i), 0.8f + 0.04f * float(i % 2));
    // The stalk starts at the flower's centre and is drawn first, so the head hides its upper end.
    p.line(c, c + Vec2{0, g.h * 0.2f}, 4.f, Paint::solid(Color::hex("#3A8F42")));
    p.fillCircle(c, 15.f, Paint::solid(Color::hex("#FFD21F")));
    p.fillCircle(c, 7.f, Paint::solid(Color::hex("#7A4A2A")));
  }
}

void roomViewSeaside(Painter& p, const Rect& g) {
  roomViewSky(p, g, Color::hex("#5DB8F5"), Color::hex("#D6F1FF"));
  roomViewCloud(p, roomViewAt(g, 0.3f, 0.18f), g.w * 0.13f);
  roomViewCloud(p, roomViewAt(g, 0.85f, 0.28f), g.w * 0.08f);
  // Sea and glints are measured from this line; the sea's 0.45 of the height fills exactly what
  // remains below 0.55.
  float horizon = g.y + g.h * 0.55f;
  p.fill(Path::rect({g.x, horizon, g.w, g.h * 0.45f}),
         Paint::linear({0, horizon}, {0, g.y + g.h}, Color::hex("#2F8FD9"), Color::hex("#6ED0E8")));
  for (int i = 0; i < 6; ++i) {
    // Glints lie 0.05 to 0.35 of the height below the horizon. The lowest, at 0.9, disappears
    // under the sand painted at the end.
    float y = horizon + g.h * (0.05f + 0.06f * float(i));
    float x = g.x + g.w * designkit::scatter(i, 61);
    p.line({x, y}, {x + g.w * 0.12f, y}, 3.f, Paint::solid(Color{1, 1, 1, 0.6f}));
  }
  // A lighthouse on its rock and a sailing boat.
  Vec2 rock = roomViewAt(g, 0.8f, 0.62f);
  p.fillEllipse(rock, {g.w * 0.16f, g.h * 0.05f}, Paint::solid(Color::hex("#8C8478")));
  // The lighthouse is sized from the glass and built up from the rock's centre, so moving `rock`
  // carries the tower, lantern and roof along.
  float lw = g.w * 0.08f, lh = g.h * 0.3f;
  Vec2 tower[4] = {{rock.x - lw * 0.6f, rock.y},
                   {rock.x - lw * 0.4f, rock.y - lh},
                   {rock.x + lw * 0.4f, rock.y - lh},
                   {rock.x + lw * 0.6f, rock.y}};
  p.fillPolygon(tower, Paint::solid(Color::white()));
  for (int i = 0; i < 3; ++i) {
    float y0 = rock.y - lh * (0.15f + 0.3f * float(i)), y1 = y0 - lh * 0.14f;
    p.fill(Path::rect({rock.x - lw * 0.6f, y1, lw * 1.2f, y0 - y1}), Paint::solid(Color::hex("#E8524A")));
  }
  // Fills the tower again with a shadow that is clear on the left and dark on the right. It
  // follows the bands so that red and white are shaded alike.
  p.fillPolygon(tower, Paint::linear({rock.x - lw, 0}, {rock.x + lw, 0}, Color{1, 1, 1, 0.f}, Color{0, 0, 0, 0.12f}));
  p.fillRoundedRect({rock.x - lw * 0.45f, rock.y - lh - lw * 0.6f, lw * 0.9f, lw * 0.6f}, 4.f,
                    Paint::solid(Color::hex("#FFE45A")));
  Vec2 cap[3] = {{rock.x - lw * 0.6f, rock.y - lh - lw * 0.6f},
                 {rock.x, rock.y - lh - lw * 1.2f},
                 {rock.x + lw * 0.6f, rock.y - lh - lw * 0.6f}};
  p.fillPolygon(cap, Paint::solid(Color::hex("#E8524A")));
  Vec2 boat = roomViewAt(g, 0.3f, 0.6f);
  // Boat measurements are in fixed units, so unlike the lighthouse it keeps its size when the
  // glass changes; only its position scales.
  Vec2 hull[4] = {{boat.x - 40, boat.y}, {boat.x + 40, boat.y}, {boat.x + 28, boat.y + 14}, {boat.x - 28, boat.y + 14}};
  p.fillPolygon(hull, Paint::solid(Color::hex("#8A5A2B")));
  Vec2 sail[3] = {{boat.x + 2, boat.y - 70}, {boat.x + 2, boat.y - 4}, {boat.x + 44, boat.y - 4}};
  p.fillPolygon(sail, Paint::solid(Color::white()));
  Vec2 sail2[3] = {{boat.x - 4, boat.y - 58}, {boat.x - 4, boat.y - 4}, {boat.x - 34, boat.y - 4}};
  p.fillPolygon(sail2, Paint::solid(Color::hex("#FF8A7A")));
  // Sand in front.
  Path sand;
  sand.moveTo({g.x, g.y + g.h});
  sand.lineTo({g.x, g.y + g.h * 0.86f});
  // The control point at 0.78 pulls the shoreline up to about 0.825 in the middle, between 0.86 at
  // the left and 0.88 at the right.
  sand.quadTo(roomViewAt(g, 0.5f, 0.78f), roomViewAt(g, 1.f, 0.88f));
  sand.lineTo({g.x + g.w, g.y + g.h});
  sand.close();
  p.fill(sand, Paint::linear({0, g.y + g.h * 0.8f}, {0, g.y + g.h}, Color::hex("#FBE3B0"), Color::hex("#EDC98A")));
}

void roomViewForest(Painter& p, const Rect& g) {
  roomViewSky(p, g, Color::hex("#8ED3F7"), Color::hex("#E4F6EA"));
  designkit::glow(p, roomViewAt(g, 0.3f, 0.15f), g.w * 0.3f, Color::hex("#FFF6C8B0"));
  // Feet run from u = -0.05 to 1.03, so the far row is cut by both sides of the window and reads
  // as part of a wider wood.
  for (int i = 0; i < 7; ++i)
    roomViewPine(p, roomViewAt(g, -0.05f + 0.18f * float(i), 0.66f), g.h * 0.42f, Color::hex("#6FB88A"), false);
  roomViewHill(p, g, 0.72f, 0.03f, 1.f, Color::hex("#7CC86E"), Color::hex("#58A85A"));
  // The near row stands lower, is taller and has a deeper green than the far one, which gives the
  // depth. It is painted after the hill so its trunks stand in front.
  for (int i = 0; i < 5; ++i)
    roomViewPine(p, roomViewAt(g, 0.04f + 0.24f * float(i), 0.98f), g.h * 0.52f, Color::hex("#3E9A50"), false);
  // Two toadstools in the grass.
  for (int i = 0; i < 2; ++i) {
    Vec2 m = roomViewAt(g, 0.38f + 0.3f * float(i), 0.95f);
    p.fillRoundedRect({m.x - 5, m.y - 22, 10, 22}, 4.f, Paint::solid(Color::hex("#FFF4DC")));
    // From pi to 2 pi is the upper half of the ellipse, as y grows downwards; closing it gives the
    // cap a flat underside.
    p.fill(Path().arc({m.x, m.y - 20}, {20, 16}, kPi, 2.f * kPi).close(), Paint::solid(Color::hex("#E8524A")));
    p.fillCircle({m.x - 7, m.y - 28}, 3.5f, Paint::solid(Color::white()));
    p.fillCircle({m.x + 6, m.y - 30}, 3.f, Paint::solid(Color::white()));
  }
}

void roomViewMountain(Painter& p, const Rect& g) {
  roomViewSky(p, g, Color::hex("#4FAEF5"), Color::hex("#D0EDFF"));
  roomViewCloud(p, roomViewAt(g, 0.8f, 0.14f), g.w * 0.1f);
  // `u` and `v` are fractions of the glass, but `half` is a length in painter units, so callers
  // multiply it by the glass width themselves.
  auto peak = [&](float u, float v, float half, Color c) {
    Vec2 top = roomViewAt(g, u, v);
    // Peaks end at 0.72 of the height, below the lake's top at 0.7, so the lake painted later
    // covers their straight bases.
    Vec2 m[3] = {{top.x - half, g.y + g.h * 0.72f}, top, {top.x + half, g.y + g.h * 0.72f}};
    p.fillPolygon(m, Paint::linear({top.x - half, 0}, {top.x + half, 0}, designkit::lighten(c, 0.1f), designkit::darken(c, 0.12f)));
    Vec2 snow[5] = {top,
                    {top.x + half * 0.3f, top.y + half * 0.34f},
                    {top.x + half * 0.08f, top.y + half * 0.26f},
                    {top.x - half * 0.12f, top.y + half * 0.36f},
                    {top.x - half * 0.3f, top.y + half * 0.34f}};
    p.fillPolygon(snow, Paint::solid(Color::white()));
  };
  // The second peak is painted over the first where they overlap, so the higher, darker one stands
  // in front.
  peak(0.2f, 0.28f, g.w * 0.42f, Color::hex("#8C9CC8"));
  peak(0.72f, 0.18f, g.w * 0.5f, Color::hex("#7A8CBC"));
  // A blue lake with the far shore's pines, green slopes in front.
  p.fill(Path::rect({g.x, g.y + g.h * 0.7f, g.w, g.h * 0.1f}),
         Paint::linear({0, g.y + g.h * 0.7f}, {0, g.y + g.h * 0.8f}, Color::hex("#4FB0E8"), Color::hex("#8AD6F5")));
  for (int i = 0; i < 8; ++i)
    roomViewPine(p, roomViewAt(g, 0.06f + 0.13f * float(i), 0.72f), g.h * 0.14f, Color::hex("#3E8A56"), false);
  roomViewHill(p, g, 0.86f, 0.04f, 0.5f, Color::hex("#8AD46E"), Color::hex("#5DB85A"));
  for (int i = 0; i < 9; ++i) {
    Vec2 c = roomViewAt(g, 0.05f + 0.11f * float(i), 0.93f + 0.04f * designkit::scatter(i, 71));
    p.fill(Path().addStar(c, 7.f, 3.f, 6), Paint::solid(i % 2 ? Color::white() : Color::hex("#FFD21F")));
  }
}

void roomViewSnow(Painter& p, const Rect& g) {
  roomViewSky(p, g, Color::hex("#6C7FD0"), Color::hex("#F7C8D8"));
  designkit::glow(p, roomViewAt(g, 0.75f, 0.22f), g.w * 0.2f, Color::hex("#FFF6E0A0"));
  p.fillCircle(roomViewAt(g, 0.75f, 0.22f), g.w * 0.06f, Paint::solid(Color::hex("#FFF8E8")));
  roomViewHill(p, g, 0.66f, 0.05f, 0.8f, Color::hex("#EEF3FF"), Color::hex("#D6E2FA"));
  // These pines go in between the two hills, standing on the face of the far one, and pass true
  // for snow on each tier.
  for (int i = 0; i < 6; ++i)
    roomViewPine(p, roomViewAt(g, 0.02f + 0.19f * float(i), 0.7f), g.h * 0.24f, Color::hex("#3E8A6A"), true);
  roomViewHill(p, g, 0.86f, 0.04f, 2.2f, Color::white(), Color::hex("#E2EBFF"));
  // A snowman in the front garden.
  Vec2 s = roomViewAt(g, 0.3f, 0.9f);
  p.fillCircle(s, 30.f, Paint::solid(Color::white()));
  p.fillCircle(s + Vec2{0, -42}, 21.f, Paint::solid(Color::white()));
  p.fill(Path().moveTo(s + Vec2{0, -44}).lineTo(s + Vec2{18, -40}).lineTo(s + Vec2{0, -38}).close(),
         Paint::solid(Color::hex("#FF8A2A")));
  p.fillCircle(s + Vec2{-7, -48}, 3.f, Paint::solid(Color::hex("#3B2418")));
  p.fillCircle(s + Vec2{6, -48}, 3.f, Paint::solid(Color::hex("#3B2418")));
  // The body reaches up to 30 above its centre and the head down to 21, so a scarf 9 high from -30
  // covers exactly where they overlap.
  p.fillRoundedRect({s.x - 22, s.y - 30, 44, 9}, 4.f, Paint::solid(Color::hex("#D9414F")));
  // Snow falls last, in front of the whole scene. Each of the three `scatter` calls has its own
  // second argument, so position and size do not follow one another.
  for (int i = 0; i < 26; ++i) {
    Vec2 c{g.x + g.w * designkit::scatter(i, 81), g.y + g.h * designkit::scatter(i, 82)};
    p.fillCircle(c, 3.f + 3.f * designkit::scatter(i, 83), Paint::solid(Color{1, 1, 1, 0.9f}));
  }
}
}  // namespace

// Paints straight into the caller's painter and sets no clip. Some scenery runs past `glass`, so
// the caller has to clip to it or cover the overhang afterwards. A style outside the five draws
// nothing, whereas `roomStyleName` falls back to the meadow.
void paintRoomWindowView(Painter& p, RoomStyle style, const Rect& glass) {
  switch (style) {
    case RoomStyle::MeadowFarm:
      roomViewMeadow(p, glass);
      return;
    case RoomStyle::Seaside:
      roomViewSeaside(p, glass);
      return;
    case RoomStyle::Forest:
      roomViewForest(p, glass);
      return;
    case RoomStyle::Mountain:
      roomViewMountain(p, glass);
      return;
    case RoomStyle::Snow:
      roomViewSnow(p, glass);
      return;
  }
}

}  // namespace pv::villageart

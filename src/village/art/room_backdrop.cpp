/*
 * Paints one room's wall, floor, window and ornaments back to front into a single image.
 * paintRoomBackdrop maps the reference frame onto the image, works out how much of that space the
 * image shows, and hands strips of it to the wall and floor helpers, which stretch with the
 * screen. The window, the ornament and the left picture keep fixed reference positions whatever
 * the margins are. The order matters: later layers hide the overrun of earlier ones, and the edge
 * shade goes straight into the pixels at the end.
 */
#include "village/art/room_backdrop.h"

#include <algorithm>
#include <cmath>

#include "village/art/room_layout.h"
#include "village/art/room_paint_kit.h"

namespace pv::villageart {

namespace {

// Filled by position in roomWallLook, so moving or adding a field means changing its five rows
// too. Without wainscot the lower colour goes unused, while rail still colours the cornice.
struct RoomWallLook {
  Color wall, wallPattern, lower, rail, skirting, floor, floorJoint;
  bool wainscot;
};

RoomWallLook roomWallLook(RoomStyle s) {
  switch (s) {
    case RoomStyle::MeadowFarm:
      return {Color::hex("#FCE7B4"), Color::hex("#F7D28C"), Color::hex("#FFF8EA"), Color::hex("#E6C48A"),
              Color::hex("#FFF4DC"), Color::hex("#D9A066"), Color::hex("#A8703E"), true};
    case RoomStyle::Seaside:
      return {Color::hex("#D3EFF5"), Color::hex("#FFFFFF"), Color::hex("#F4FBFC"), Color::hex("#A8DCE8"),
              Color::hex("#FFFFFF"), Color::hex("#EBD8B4"), Color::hex("#C9AE84"), true};
    case RoomStyle::Forest:
      return {Color::hex("#D09260"), Color::hex("#B0703F"), Color::hex("#B0703F"), Color::hex("#8A5432"),
              Color::hex("#7A4A2A"), Color::hex("#966238"), Color::hex("#6E4426"), false};
    case RoomStyle::Mountain:
      return {Color::hex("#EDC08A"), Color::hex("#DDA86E"), Color::hex("#C98E58"), Color::hex("#A86A3A"),
              Color::hex("#8A5432"), Color::hex("#B8804E"), Color::hex("#8A5A32"), true};
    case RoomStyle::Snow:
      return {Color::hex("#DDE7F8"), Color::hex("#FFFFFF"), Color::hex("#F7F9FF"), Color::hex("#BFD0EC"),
              Color::hex("#FFFFFF"), Color::hex("#C99468"), Color::hex("#9C6A44"), true};
  }
  // Reached for a value outside the five named styles. The call goes one level deep, because
  // MeadowFarm returns from the switch.
  return roomWallLook(RoomStyle::MeadowFarm);
}

// Lays the style's pattern over a flat wall colour. Patterns may run past the bottom of r, so the
// skirting and floor have to be painted afterwards.
void roomWallPaper(Painter& p, RoomStyle s, const RoomWallLook& l, const Rect& r) {
  p.fill(Path::rect(r), Paint::solid(l.wall));
  switch (s) {
    case RoomStyle::MeadowFarm: {  // little flowers in a dropped grid
      int row = 0;
      // Odd rows start 45 further right, half the step, so their flowers fall between those of the
      // row above. Rows count from r.y, so the pattern moves with the top of the visible area.
      for (float y = r.y + 30.f; y < r.y + r.h; y += 90.f, ++row)
        for (float x = r.x + (row % 2 ? 45.f : 0.f); x < r.x + r.w; x += 90.f)
          roomkit::flower(p, {x, y}, 7.f, l.wallPattern, Color::hex("#FFFFFF"));
      break;
    }
    case RoomStyle::Seaside:
      // Rounding down to a multiple of 90 ties the stripes to reference space, not to the screen
      // edge: an r.x of -100 starts at -180. The start can lie almost 90 too far left, so the
      // width grows by 90 to still reach the right side.
      roomkit::stripes(p, {std::floor(r.x / 90.f) * 90.f, r.y, r.w + 90.f, r.h}, 45.f, 90.f, roomkit::mix(l.wall, l.wallPattern, 0.75f),
              true);
      break;
    case RoomStyle::Forest: {  // stacked round logs
      // Logs sit on multiples of 72, so a taller top margin uncovers more of them without shifting
      // those below. A log is 68 tall, which leaves 4 units of wall colour between neighbours.
      for (float y = std::floor(r.y / 72.f) * 72.f; y < r.y + r.h; y += 72.f) {
        p.fillRoundedRect({r.x - 20.f, y + 2.f, r.w + 40.f, 68.f}, 34.f,
                          Paint::linear({0, y}, {0, y + 72.f}, roomkit::lighten(l.wall, 0.1f), l.wallPattern));
        p.line({r.x, y + 20.f}, {r.x + r.w, y + 20.f}, 2.f, Paint::solid(Color{1, 1, 1, 0.18f}));
      }
      break;
    }
    case RoomStyle::Mountain: {  // knotty pine boards
      for (float x = std::floor(r.x / 110.f) * 110.f; x < r.x + r.w; x += 110.f) {
        p.fill(Path::rect({x + 2.f, r.y, 30.f, r.h}), Paint::solid(roomkit::lighten(l.wall, 0.06f)));
        p.line({x, r.y}, {x, r.y + r.h}, 4.f, Paint::solid(roomkit::darken(l.wallPattern, 0.12f)));
        for (int k = 0; k < 3; ++k) {
          // Boards are 110 apart and k stays below 3, so no two knots share a seed. The height is
          // a share of r.h, so knots move when the visible wall grows.
          float ky = r.y + r.h * designkit::scatter(int(x) + k, 91);
          p.fillEllipse({x + 30.f + 50.f * designkit::scatter(int(x) + k, 92), ky}, {7, 11},
                        Paint::solid(roomkit::darken(l.wallPattern, 0.1f)));
        }
      }
      break;
    }
    case RoomStyle::Snow: {
      int row = 0;
      for (float y = r.y + 40.f; y < r.y + r.h; y += 120.f, ++row)
        for (float x = r.x + (row % 2 ? 60.f : 0.f); x < r.x + r.w; x += 120.f)
          roomkit::snowflake(p, {x, y}, 16.f, 3.f, roomkit::mix(l.wall, l.wallPattern, 0.85f));
      break;
    }
  }
}

// The rail is centred on r.y and reaches 12 units up over the wallpaper, which must already be
// there. Without a wainscot nothing is drawn and the wall pattern runs on to the skirting.
void roomLowerWall(Painter& p, RoomStyle s, const RoomWallLook& l, const Rect& r) {
  if (!l.wainscot) return;
  p.fill(Path::rect(r), Paint::solid(l.lower));
  for (float x = std::floor(r.x / 60.f) * 60.f; x < r.x + r.w; x += 60.f)
    p.line({x, r.y}, {x, r.y + r.h}, 3.f, Paint::solid(roomkit::darken(l.lower, 0.08f)));
  p.fill(Path::rect({r.x, r.y - 12.f, r.w, 24.f}),
         Paint::linear({0, r.y - 12.f}, {0, r.y + 12.f}, roomkit::lighten(l.rail, 0.2f), l.rail));
  // Hearts land on 60, 180, 300 and so on, which is on alternate plank lines, since those are 60
  // apart.
  if (s == RoomStyle::Mountain)
    for (float x = std::floor(r.x / 120.f) * 120.f + 60.f; x < r.x + r.w; x += 120.f)
      p.fill(roomkit::heart({x, r.y + 60.f}, 34.f), Paint::solid(Color::hex("#D9413A")));
}

// r.y must lie below the vanishing point at y 500, because xAt divides by the distance between
// them.
void roomFloor(Painter& p, const RoomWallLook& l, const Rect& r) {
  // Boards running away from the viewer towards a point above the window; one fill or stroke per
  // layer keeps the whole floor to a few passes. Further away is lighter: the daylight falls there.
  const Vec2 vp{540.f, 500.f};
  const float y0 = r.y, y1 = r.y + r.h;
  // Follows the ray from vp through {xTop, y0} down to y. With y0 at 1300, say, and y at 2100 the
  // distance from vp doubles from 800 to 1600, so an xTop of 640, 100 right of vp, becomes 740.
  auto xAt = [&](float xTop, float y) { return vp.x + (xTop - vp.x) * (y - vp.y) / (y0 - vp.y); };
  // The gradient spans a fixed 900 units rather than r.h, so a given height on the floor has the
  // same tone on short and tall screens.
  p.fill(Path::rect(r), Paint::linear({0, y0}, {0, y0 + 900.f}, roomkit::lighten(l.floor, 0.1f), roomkit::darken(l.floor, 0.1f)));
  Path light, seams, joints;
  int i = 0;
  // i also advances for skipped boards. It seeds the scatter calls, so a board keeps its tone
  // whichever of its neighbours are in view.
  for (float x = -1200.f; x < 2280.f; x += 64.f, ++i) {
    if (xAt(x + 64.f, y1) < r.x || xAt(x, y1) > r.x + r.w) continue;
    if (designkit::scatter(i, 7) > 0.6f) {
      Vec2 q[4] = {{x, y0}, {x + 64.f, y0}, {xAt(x + 64.f, y1), y1}, {xAt(x, y1), y1}};
      light.addPolygon(q);
    }
    designkit::chainTo(seams, {x, y0}, {xAt(x, y1), y1}, 40.f);
    for (int k = 0; k < 3; ++k) {
      // One joint per depth band: at a scatter value of 0.5 they sit at 0.2, 0.5 and 0.8 of the
      // floor's depth. The seed i * 3 + k differs for every board and joint.
      float yj = y0 + (y1 - y0) * (0.1f + 0.3f * float(k) + 0.2f * designkit::scatter(i * 3 + k, 8));
      joints.moveTo({xAt(x, yj), yj}).lineTo({xAt(x + 64.f, yj), yj});
    }
  }
  Color lit = roomkit::lighten(l.floor, 0.1f);
  // Uses the same end points as the base fill, so the lighter boards darken towards the viewer in
  // step with the rest.
  p.fill(light, Paint::linear({0, y0}, {0, y0 + 900.f}, roomkit::lighten(lit, 0.1f), roomkit::darken(lit, 0.1f)));
  p.stroke(seams, 2.5f, Paint::solid(l.floorJoint.withAlpha(0.55f)));
  p.stroke(joints, 2.f, Paint::solid(l.floorJoint.withAlpha(0.4f)));
}

// The frame is a solid plate with the view painted over its middle. It reaches 26 beyond the glass
// and the shadow 30, which leaves a 4 unit dark rim.
void roomWindow(Painter& p, RoomStyle s) {
  const Rect w = roomWindowRect();
  const Color frame =
      s == RoomStyle::Forest || s == RoomStyle::Mountain ? Color::hex("#8A5A32") : Color::hex("#FFFBF2");
  roomkit::Tones f = roomkit::tones(frame);
  p.fillRoundedRect({w.x - 30, w.y - 30, w.w + 60, w.h + 60}, 16.f, Paint::solid(Color{0.2f, 0.1f, 0.f, 0.18f}));
  p.fillRoundedRect({w.x - 26, w.y - 26, w.w + 52, w.h + 52}, 14.f,
                    Paint::linear({0, w.y}, {0, w.y + w.h}, f.light, f.shade));
  // Keeps the view and the glints off the frame already painted. The sill lies outside the glass,
  // so the clip has to be cleared before it is drawn.
  p.setClip(Path::rect(w));
  paintRoomWindowView(p, s, w);
  // Reflections on the glass.
  for (float d : {0.2f, 0.32f, 0.7f}) {
    Path glint;
    // Leans from d on the bottom edge to d + 0.3 on the top, so the 0.7 streak ends in the top
    // right corner, where the clip trims its width.
    designkit::chainTo(glint, {w.x + w.w * d, w.y + w.h}, {w.x + w.w * (d + 0.3f), w.y}, 40.f);
    p.stroke(glint, w.w * (d > 0.5f ? 0.05f : 0.08f), Paint::solid(Color{1, 1, 1, 0.16f}));
  }
  p.fill(Path::rect({w.x, w.y, w.w, 16}), Paint::solid(Color{0, 0, 0, 0.12f}));
  p.clearClip();
  // Drawn after the glints, so the bars stand in front of the reflections.
  p.line({w.x + w.w * 0.5f, w.y}, {w.x + w.w * 0.5f, w.y + w.h}, 16.f, Paint::solid(f.base));
  p.line({w.x, w.y + w.h * 0.42f}, {w.x + w.w, w.y + w.h * 0.42f}, 16.f, Paint::solid(f.base));
  p.strokeRoundedRect(w, 2.f, 6.f, Paint::solid(f.shade));
  // The sill.
  p.fillRoundedRect({w.x - 48, w.y + w.h + 16, w.w + 96, 30}, 8.f,
                    Paint::linear({0, w.y + w.h + 16}, {0, w.y + w.h + 46}, f.light, f.shade));
}

void roomWallDecor(Painter& p, RoomStyle s) {
  // Right of the window, above the lamp.
  const Vec2 c{960, 420};
  switch (s) {
    case RoomStyle::MeadowFarm:
    case RoomStyle::Mountain: {  // a clock (the chalet's is a cuckoo clock)
      // The cuckoo house goes first, because the dial that both styles share is painted over its
      // middle.
      if (s == RoomStyle::Mountain) {
        Vec2 roof[3] = {{c.x - 80, c.y - 40}, {c.x, c.y - 110}, {c.x + 80, c.y - 40}};
        p.fillPolygon(roof, Paint::solid(Color::hex("#7A4A2A")));
        p.fillRoundedRect({c.x - 60, c.y - 50, 120, 130}, 10.f, Paint::solid(Color::hex("#A0643A")));
        for (float dx : {-24.f, 24.f}) {
          p.line({c.x + dx, c.y + 80}, {c.x + dx, c.y + 150}, 3.f, Paint::solid(Color::hex("#4A2C17")));
          p.fillRoundedRect({c.x + dx - 8, c.y + 150, 16, 34}, 6.f, Paint::solid(Color::hex("#C98A2A")));
        }
      }
      p.fillCircle(c + Vec2{3, 6}, 58.f, Paint::solid(Color{0.2f, 0.1f, 0.f, 0.2f}));
      p.fillCircle(c, 58.f, Paint::solid(Color::hex("#B07A45")));
      p.fillCircle(c, 48.f, Paint::solid(Color::hex("#FFF8E8")));
      for (int k = 0; k < 12; ++k) {
        float a = float(k) / 12.f * 2.f * kPi;
        // The larger dots are k 0, 3, 6 and 9, which fall at right, bottom, left and top because y
        // points down.
        p.fillCircle(c + Vec2{std::cos(a), std::sin(a)} * 38.f, k % 3 ? 2.5f : 4.5f,
                     Paint::solid(Color::hex("#8A5A2B")));
      }
      p.line(c, c + Vec2{0, -30}, 5.f, Paint::solid(Color::hex("#4A2C17")));
      p.line(c, c + Vec2{22, 8}, 5.f, Paint::solid(Color::hex("#4A2C17")));
      p.fillCircle(c, 6.f, Paint::solid(Color::hex("#E8524A")));
      break;
    }
    case RoomStyle::Seaside: {  // a life ring on a rope
      p.line({c.x, c.y - 120}, c + Vec2{0, -60}, 5.f, Paint::solid(Color::hex("#C9A87A")));
      p.fillCircle({c.x, c.y - 122}, 7.f, Paint::solid(Color::hex("#8A5A2B")));
      Path ring;
      ring.addCircle(c, 66.f);
      // Leaves a band from radius 34 to 66. The same path serves as fill and clip, so the red
      // wedges, which start at the centre, colour the band and not the hole.
      ring.addCircle(c, 34.f, true);
      p.fill(ring, Paint::solid(Color::white()));
      p.setClip(ring);
      for (int k = 0; k < 4; ++k) {
        float a = float(k) * kPi * 0.5f + kPi * 0.25f;
        // The length of 90 makes the wedge's straight outer side clear the ring: its middle is 90
        // * cos(0.4), about 83, from the centre, beyond the rim's 66.
        Vec2 pts[3] = {c, c + Vec2{std::cos(a - 0.4f), std::sin(a - 0.4f)} * 90.f,
                       c + Vec2{std::cos(a + 0.4f), std::sin(a + 0.4f)} * 90.f};
        p.fillPolygon(pts, Paint::solid(Color::hex("#E8524A")));
      }
      p.clearClip();
      p.stroke(Path::circle(c, 50.f), 3.f, Paint::solid(Color::hex("#C9A87A")));
      break;
    }
    case RoomStyle::Forest: {  // a framed leaf
      p.fillRoundedRect({c.x - 66, c.y - 86, 132, 172}, 10.f, Paint::solid(Color::hex("#6B4226")));
      p.fillRoundedRect({c.x - 52, c.y - 72, 104, 144}, 6.f, Paint::solid(Color::hex("#FFF4DC")));
      p.fill(roomkit::leafShape({c.x - 20, c.y + 50}, {c.x + 24, c.y - 52}, 56.f), Paint::solid(Color::hex("#5DB85A")));
      p.line({c.x - 20, c.y + 50}, {c.x + 22, c.y - 48}, 3.f, Paint::solid(Color::hex("#3A8F42")));
      break;
    }
    case RoomStyle::Snow: {  // a wreath with a bow
      Path wreath;
      for (int k = 0; k < 16; ++k) {
        float a = float(k) / 16.f * 2.f * kPi;
        // Circles of radius 22 stand about 20 apart, so they merge into one bumpy band without
        // gaps.
        wreath.addCircle(c + Vec2{std::cos(a), std::sin(a)} * 50.f, 22.f);
      }
      p.fill(wreath, Paint::solid(Color::hex("#3F8F6A")));
      for (int k = 0; k < 8; ++k) {
        float a = float(k) / 8.f * 2.f * kPi + 0.3f;
        p.fillCircle(c + Vec2{std::cos(a), std::sin(a)} * 56.f, 7.f, Paint::solid(Color::hex("#D9414F")));
      }
      Vec2 bow = c + Vec2{0, 52};
      p.fill(Path().moveTo(bow).lineTo(bow + Vec2{-30, -16}).lineTo(bow + Vec2{-30, 16}).close(),
             Paint::solid(Color::hex("#D9414F")));
      p.fill(Path().moveTo(bow).lineTo(bow + Vec2{30, -16}).lineTo(bow + Vec2{30, 16}).close(),
             Paint::solid(Color::hex("#D9414F")));
      p.fillCircle(bow, 9.f, Paint::solid(Color::hex("#B02A3A")));
      break;
    }
  }
}

// The motif is clipped to the 158 by 128 opening, so its shapes may overrun it: the meadow strip
// goes down to y 492 while the picture ends at 474.
void roomLeftPicture(Painter& p, RoomStyle s) {
  const Rect fr{80, 330, 190, 160};
  p.fillRoundedRect({fr.x + 4, fr.y + 8, fr.w, fr.h}, 10.f, Paint::solid(Color{0.2f, 0.1f, 0.f, 0.2f}));
  p.fillRoundedRect(
      fr, 10.f,
      Paint::solid(s == RoomStyle::Seaside || s == RoomStyle::Snow ? Color::hex("#FFFFFF") : Color::hex("#A0643A")));
  Rect in{fr.x + 16, fr.y + 16, fr.w - 32, fr.h - 32};
  p.fill(Path::rect(in), Paint::linear({0, in.y}, {0, in.y + in.h}, Color::hex("#BFE6FF"), Color::hex("#F4FBFF")));
  p.setClip(Path::rect(in));
  Vec2 c = in.center();
  switch (s) {
    case RoomStyle::MeadowFarm:
      p.fill(Path::rect({in.x, c.y + 22, in.w, 60}), Paint::solid(Color::hex("#8AD46E")));
      for (int k = 0; k < 3; ++k)
        roomkit::flower(p, {in.x + 30.f + float(k) * 48.f, c.y + 10.f}, 9.f,
               k == 1 ? Color::hex("#FF6F91") : Color::hex("#FFD21F"), Color::hex("#FFF4DC"));
      break;
    case RoomStyle::Seaside:
      p.fill(Path::rect({in.x, c.y + 6, in.w, 60}), Paint::solid(Color::hex("#4FAEE8")));
      p.fill(Path().addStar({c.x, c.y - 4}, 26.f, 11.f, 5), Paint::solid(Color::hex("#FF8A5A")));
      break;
    case RoomStyle::Forest:
      for (int k = 0; k < 3; ++k) {
        Vec2 f{in.x + 30.f + float(k) * 48.f, in.y + in.h};
        Vec2 tri[3] = {{f.x, f.y - 90.f}, {f.x + 26, f.y}, {f.x - 26, f.y}};
        p.fillPolygon(tri, Paint::solid(Color::hex("#3E9A50")));
      }
      break;
    case RoomStyle::Mountain:  // an edelweiss on green
      p.fill(Path::rect(in), Paint::solid(Color::hex("#9AD98A")));
      p.line({c.x, c.y + 10}, {c.x, in.y + in.h}, 4.f, Paint::solid(Color::hex("#3A8F42")));
      p.fill(Path().addStar({c.x, c.y - 4}, 36.f, 14.f, 8), Paint::solid(Color::white()));
      p.fillCircle({c.x, c.y - 4}, 9.f, Paint::solid(Color::hex("#FFD21F")));
      break;
    case RoomStyle::Snow:
      p.fill(Path::rect(in), Paint::solid(Color::hex("#8FB8E8")));
      roomkit::snowflake(p, c, 36.f, 6.f, Color::white());
      break;
  }
  p.clearClip();
}
// A soft shade down the side edges that frames the room, `share` of the width on each side, at most
// `strength` dark. Written straight into the pixels: as painter layers, two tall translucent strips
// cost a fifth of the whole backdrop.
void roomSideShade(Image& img, float share, float strength) {
  // Counts image pixels, not reference units, as the painter's transform plays no part here. A
  // width of 1080 and a share of 0.09 give 97 columns on each side; tiny images still get one.
  const int W = img.width(), edge = std::max(1, int(float(W) * share));
  // The tint the edges lean towards. Its blue is 0, which is why the blue sum below has no target
  // term.
  const float dr = 0.25f * 255.f, dg = 0.12f * 255.f;
  for (int y = 0; y < img.height(); ++y) {
    Rgba8* row = &img.at(0, y);
    for (int i = 0; i < edge && i < W; ++i) {
      // Sampled at the column's centre: with strength 0.16 and 97 columns it falls from about
      // 0.159 at the rim to 0.0008. strength must stay within 0 to 1, or the blends below could
      // leave the byte range.
      float a = strength * (1.f - (float(i) + 0.5f) / float(edge));
      for (Rgba8* px : {&row[i], &row[W - 1 - i]}) {
        // Adding 0.5 makes the cast round to nearest instead of down. A red of 232 in the
        // outermost column comes to about 205.2 and is stored as 205.
        px->r = uint8_t(float(px->r) + (dr - float(px->r)) * a + 0.5f);
        px->g = uint8_t(float(px->g) + (dg - float(px->g)) * a + 0.5f);
        px->b = uint8_t(float(px->b) * (1.f - a) + 0.5f);
      }
    }
  }
}
}  // namespace

Image paintRoomBackdrop(RoomStyle style, int w, int h) {
  Image img(designkit::clampSide(w), designkit::clampSide(h), Color::hex("#E8D8C0"));
  Painter p(img);
  // Takes the image's own size, not w and h, which may have been clamped; otherwise the frame
  // would not fit the pixels.
  const RoomFrame frame = roomFrame(img.width(), img.height());
  p.setTransform(Affine::scale(frame.scale).then(Affine::translate(frame.offset)));
  // What the screen shows, in reference pixels: the frame and the margins around it.
  const Rect vis{-frame.offset.x / frame.scale, -frame.offset.y / frame.scale, float(img.width()) / frame.scale,
                 float(img.height()) / frame.scale};
  const RoomWallLook l = roomWallLook(style);
  const float railY = 860.f, skirtTop = kRoomFloorY - 40.f;
  roomWallPaper(p, style, l, {vis.x, vis.y, vis.w, skirtTop - vis.y});
  roomLowerWall(p, style, l, {vis.x, railY, vis.w, skirtTop - railY});
  // A cornice where the wall meets the ceiling, seen only on tall screens.
  if (vis.y < -40.f) {
    p.fill(Path::rect({vis.x, vis.y, vis.w, -60.f - vis.y}), Paint::solid(roomkit::lighten(l.wall, 0.35f)));
    // The moulding starts at -70 while the strip above ends at -60, so they overlap and no
    // wallpaper shows between them.
    p.fill(Path::rect({vis.x, -70.f, vis.w, 34.f}), Paint::linear({0, -70}, {0, -36}, roomkit::lighten(l.rail, 0.25f), l.rail));
  }
  // A Forest log can reach nearly 70 units below skirtTop. This strip hides the first 40 and the
  // floor, painted next, hides the rest.
  p.fill(Path::rect({vis.x, skirtTop, vis.w, 40.f}),
         Paint::linear({0, skirtTop}, {0, kRoomFloorY}, roomkit::lighten(l.skirting, 0.1f), roomkit::darken(l.skirting, 0.1f)));
  roomFloor(p, l, {vis.x, kRoomFloorY, vis.w, vis.y + vis.h - kRoomFloorY});
  p.fill(Path::rect({vis.x, kRoomFloorY, vis.w, 40.f}),
         Paint::linear({0, kRoomFloorY}, {0, kRoomFloorY + 40.f}, Color{0.2f, 0.1f, 0.f, 0.22f},
                       Color{0.2f, 0.1f, 0.f, 0.f}));
  roomWindow(p, style);
  roomWallDecor(p, style);
  roomLeftPicture(p, style);
  // Daylight from the window on the floor, and a soft vignette round the room.
  const Rect win = roomWindowRect();
  // The patch widens from 10 inside the window's sides to 140 outside them. Its gradient reaches
  // zero alpha at 420, where the shape ends, so the near edge leaves no hard line.
  Vec2 patch[4] = {{win.x + 10, kRoomFloorY + 10},
                   {win.x + win.w - 10, kRoomFloorY + 10},
                   {win.x + win.w + 140, kRoomFloorY + 420},
                   {win.x - 140, kRoomFloorY + 420}};
  p.fillPolygon(patch, Paint::linear({0, kRoomFloorY}, {0, kRoomFloorY + 420}, Color{1, 0.97f, 0.85f, 0.22f},
                                     Color{1, 0.97f, 0.85f, 0.f}));
  // Works on pixels already painted, so a layer added after this would lack the shade.
  roomSideShade(img, 0.09f, 0.16f);
  return img;
}

}  // namespace pv::villageart

// The fireplace of the chalet and the cabin: a framed picture or mirror over the mantel, the stone
// or brick surround and the hearth, the fire lit once the piece is coloured. Canonical box 290×700
// (the place of the other rooms' shelf).
#include <cmath>

#include "village/art/room_piece_painters.h"

namespace pv::villageart::roompaint {

namespace {

// Flames over a pair of logs: lit (orange and yellow, glowing) or a cold hearth.
void fireplaceFire(Painter& p, const PieceLook& look, Vec2 base) {
  // The glow goes down first so that the logs and flames sit on top of it. With a plain look it is
  // left out, the logs turn grey, and the early return further down skips the flames.
  if (!look.plain) designkit::glow(p, base + Vec2{0, -50}, 120.f, Color::hex("#FFB03080"));
  const Color log = look.plain ? Color::hex("#8F8676") : Color::hex("#7A4A2A");
  // Each log is 120 wide. This one reaches 80 to the left of the base and the next 80 to the
  // right, so they share the middle 80 and, tilted by opposite angles, read as a crossed pair.
  designkit::turned(p, base + Vec2{-20, -8}, -0.15f, [&] {
    woodBox(p, {base.x - 80, base.y - 24, 120, 26}, 12.f, log, false);
  });
  designkit::turned(p, base + Vec2{20, -8}, 0.15f, [&] {
    woodBox(p, {base.x - 40, base.y - 24, 120, 26}, 12.f, darken(log, 0.1f), false);
  });
  if (look.plain) return;
  // Here b is the middle of the flame's foot, h its height and w half its width at the foot. The
  // outer control points lie 1.2 w out, so the sides bulge before they run up to the tip, and the
  // two sides use slightly different numbers to keep the flame from looking mirrored.
  auto flame = [&](Vec2 b, float h, float w, Color c) {
    Path f;
    f.moveTo({b.x - w, b.y});
    f.cubicTo({b.x - w * 1.2f, b.y - h * 0.5f}, {b.x - w * 0.1f, b.y - h * 0.6f}, {b.x, b.y - h});
    f.cubicTo({b.x + w * 0.2f, b.y - h * 0.6f}, {b.x + w * 1.2f, b.y - h * 0.45f}, {b.x + w, b.y});
    f.close();
    p.fill(f, Paint::solid(c));
  };
  // Painted from the largest and darkest to the smallest and palest, since a later flame covers an
  // earlier one. With the base at y 664 this tip reaches 664 - 16 - 120 = 528, below the crown of
  // the opening at about 491.
  flame(base + Vec2{0, -16}, 120.f, 52.f, Color::hex("#FF7A1A"));
  flame(base + Vec2{-36, -16}, 80.f, 30.f, Color::hex("#FF9A2A"));
  flame(base + Vec2{38, -16}, 90.f, 30.f, Color::hex("#FF9A2A"));
  flame(base + Vec2{0, -18}, 76.f, 30.f, Color::hex("#FFD23F"));
  flame(base + Vec2{0, -20}, 36.f, 14.f, Color::hex("#FFF6C8"));
}

// Fills the rectangle with the shade tone as mortar, then lays rows of stones with gaps that let
// it show. The rows overrun the rectangle at the sides and the bottom, so the caller has to set a
// clip first.
void fireplaceStones(Painter& p, const PieceLook& look, const Rect& r) {
  Tones s = tones(look.f.main);
  p.fill(Path::rect(r), Paint::solid(s.shade));
  if (look.style == RoomStyle::Snow) {  // bricks
    float bw = 58.f, bh = 28.f;
    int row = 0;
    // Odd rows start half a brick to the left, which staggers the joints. For the 290 wide
    // surround an even row holds five bricks from x 0, and an odd row six from x -29.
    for (float y = r.y; y < r.y + r.h; y += bh, ++row)
      for (float x = r.x - (row % 2 ? bw * 0.5f : 0.f); x < r.x + r.w; x += bw) {
        Rect b{x + 2.f, y + 2.f, bw - 4.f, bh - 4.f};
        // The key comes from the brick's own position, so the tone varies along a row as well as
        // between rows.
        float v = designkit::scatter(int(x * 7 + y), 3);
        p.fillRoundedRect(b, 4.f, Paint::solid(mix(s.base, s.light, v * 0.6f)));
      }
  } else {  // rounded field stones
    int row = 0;
    for (float y = r.y + 4.f; y < r.y + r.h; y += 46.f, ++row)
      for (float x = r.x - (row % 2 ? 30.f : 0.f); x < r.x + r.w + 30.f; x += 62.f) {
        float v = designkit::scatter(int(x * 13 + y), 5);
        // Stones start 62 apart and are 56 + 6v wide, so v = 0 leaves a gap of 6 and v = 1 just
        // closes it.
        Rect b{x + 3.f, y + 3.f, 56.f + v * 6.f, 40.f};
        p.fillRoundedRect(b, 18.f, Paint::linear({0, b.y}, {0, b.y + b.h}, mix(s.light, s.base, v), s.base));
      }
  }
}
}  // namespace

// Paints from back to front in canonical coordinates: the picture, the surround, the fire, the
// hearth slab, then the mantel and what hangs from it or stands on it. The painter's transform is
// changed on the way and put back at the end, so an early return added in between would have to
// restore it too.
void fireplace(Painter& p, const PieceLook& look, Vec2) {
  const Color mantel = look.f.second, accent = look.f.accent;
  floorShadow(p, {130, 690}, {134, 12}, 0.3f);
  // Drawn a little narrower than the shelf it replaces, leaning left, so the sofa's arm does not
  // cover its fire.
  Affine keep = p.transform();
  // The caller's transform is chained last, so the squeeze happens inside the canonical box: x 0
  // moves to 4 and x 290 to 0.86 × 290 + 4 = 253.4. The floor shadow above is painted before this
  // and keeps its full width.
  p.setTransform(Affine::scale(0.86f, 1.f).then(Affine::translate({4.f, 0.f})).then(keep));
  // Over the mantel, a framed picture: the peaks for the chalet, a mirror for the cabin.
  Tones fr = tones(mantel);
  Rect frame{40, 40, 210, 290};
  p.fillRoundedRect({frame.x + 4, frame.y + 8, frame.w, frame.h}, 14.f, Paint::solid(Color{0.1f, 0.05f, 0.f, 0.25f}));
  p.fillRoundedRect(frame, 14.f, Paint::linear({0, frame.y}, {0, frame.y + frame.h}, fr.light, fr.shade));
  Rect pic{frame.x + 22, frame.y + 22, frame.w - 44, frame.h - 44};
  Path picShape = Path::roundedRect(pic, 8.f);
  if (look.style == RoomStyle::Mountain) {
    p.fill(picShape, Paint::linear({0, pic.y}, {0, pic.y + pic.h}, look.live(Color::hex("#8FD0FF")),
                                   look.live(Color::hex("#E2F4FF"))));
    // The mountain's foot runs 20 past the left edge of the picture and 30 past the right, so
    // without the clip it would spill over the frame.
    p.setClip(picShape);
    Vec2 peak[3] = {
        {pic.x - 20, pic.y + pic.h}, {pic.x + pic.w * 0.45f, pic.y + 60}, {pic.x + pic.w + 30, pic.y + pic.h}};
    p.fillPolygon(peak, Paint::solid(look.live(Color::hex("#7E8FB8"))));
    Vec2 cap[3] = {{pic.x + pic.w * 0.45f, pic.y + 60},
                   {pic.x + pic.w * 0.62f, pic.y + 110},
                   {pic.x + pic.w * 0.28f, pic.y + 110}};
    p.fillPolygon(cap, Paint::solid(Color::hex("#FFFFFF")));
    p.fill(Path::rect({pic.x, pic.y + pic.h - 50, pic.w, 50}), Paint::solid(look.live(Color::hex("#5DB85A"))));
    p.clearClip();
  } else {
    p.fill(picShape, Paint::linear({pic.x, pic.y}, {pic.x + pic.w, pic.y + pic.h}, look.live(Color::hex("#CFE6F5")),
                                   look.live(Color::hex("#F4FAFF"))));
    p.setClip(picShape);
    for (float d : {40.f, 90.f})
      p.line({pic.x + d, pic.y + pic.h}, {pic.x + pic.w, pic.y + d + 20.f}, 14.f, Paint::solid(Color{1, 1, 1, 0.55f}));
    p.clearClip();
  }
  // Stroked after the clip is cleared, so that the line keeps its full width and covers the
  // clipped edge.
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
  // The glow is wider than the opening, which runs from x 56 to 234, and the clip keeps it off the
  // stones.
  p.setClip(opening);
  fireplaceFire(p, look, {145, 664});
  p.clearClip();
  p.stroke(opening, 8.f, Paint::solid(darken(look.f.main, 0.3f)));
  // The hearth slab starts at y 668 and so hides the lower edge of the opening and its outline at
  // 676.
  p.fillRoundedRect({-4, 668, 298, 30}, 8.f, Paint::solid(darken(look.f.main, 0.12f)));
  p.fillRoundedRect({-4, 668, 298, 8}, 4.f, Paint::solid(lighten(look.f.main, 0.2f)));
  // The mantel shelf with its things.
  woodBox(p, {-6, 384, 302, 34}, 10.f, mantel);
  if (look.style == RoomStyle::Snow) {  // stockings
    // The two stockings swap colours: the first is accent with a pale cuff, the second pale with
    // an accent cuff. Both start at y 418, the underside of the mantel (384 + 34).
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
  // A small clock. Its case and the candles beside it end at y 384, the top of the mantel, so they
  // must move along with it.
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

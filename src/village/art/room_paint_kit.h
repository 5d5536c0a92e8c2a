// Means shared by the design rooms' piece painters (internal to the room art): the look a piece is
// painted in, tones of a colour lit from above, soft upholstered boxes, wood, and small patterns.
//
// Pieces are drawn in the reference pixels of their place in the room (0, 0 at the place's top-left),
// lit from the upper left, flat shapes with one highlight and a soft contact shadow on the floor; no
// dark outlines (those are for characters).
#pragma once
#include "engine/render/painter.h"
#include "village/art/design_kit.h"
#include "village/art/room_layout.h"

namespace pv::villageart::roomkit {

using designkit::darken;
using designkit::lighten;
using designkit::mix;

/// What a piece is painted in: its room, the colourway (or the plain finish) and whether it is the
/// plain starting look, which mutes living details (leaves, lit lamps, fire, book spines).
struct PieceLook {
  RoomStyle style = RoomStyle::MeadowFarm;
  RoomFinish f;
  bool plain = true;

  /// Leaves: fresh green, or a grey sage in the plain look.
  Color leaf() const;
  Color leafDark() const;
  /// A colour for a living detail (a book, a bauble, a flower): `c` itself when coloured, else a
  /// grey-beige of the same lightness.
  Color live(Color c) const;
};

/// A colour lit from above: a lighter top, the colour, a shade and a deep shade.
struct Tones {
  Color light, base, shade, deep;
};
Tones tones(Color c);

/// A soft upholstered box: a vertical gradient from a lighter top to a shaded bottom, a faint darker
/// rim and a highlight along the top.
void softBox(Painter& p, const Rect& r, float radius, Color base);
/// A painted or natural wood box with a few grain lines along its length.
void woodBox(Painter& p, const Rect& r, float radius, Color wood, bool grain = true);
/// A wood board seen from the front: a lighter top edge over a darker face.
void board(Painter& p, const Rect& r, Color wood);
/// A turned wooden leg from `top` down `length`, `width` wide at the top.
void turnedLeg(Painter& p, Vec2 top, float length, float width, Color wood);
/// A tapered leg from `top` down `length`, leaning outward by `lean` (pixels at the foot).
void taperedLeg(Painter& p, Vec2 top, float length, float width, float lean, Color wood);
/// A small round pillow, tilted by `radians`, with a seam and a button.
void pillow(Painter& p, Vec2 c, Vec2 half, float radians, Color base);
/// Gingham: a check of `a` over `ground` in `r`, cells `cell` wide (call with a clip set).
void gingham(Painter& p, const Rect& r, float cell, Color ground, Color a);
/// Stripes of `c` across `r`, vertical or horizontal, `width` wide every `step`.
void stripes(Painter& p, const Rect& r, float width, float step, Color c, bool vertical);
/// A five-petal flower.
void flower(Painter& p, Vec2 c, float r, Color petal, Color heart);
/// A six-armed snowflake.
void snowflake(Painter& p, Vec2 c, float r, float width, Color color);
/// A heart, its point down.
Path heart(Vec2 c, float size);
/// A leaf: a pointed ellipse from `base` to `tip`, `width` across.
Path leafShape(Vec2 base, Vec2 tip, float width);
/// Floor shadow under a piece (the design kit's).
using designkit::floorShadow;

}  // namespace pv::villageart::roomkit

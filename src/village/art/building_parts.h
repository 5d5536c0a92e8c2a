// Pieces the five village buildings are made of (internal to this folder): the building site (plot,
// foundation, scaffold, ladder, stacks of material), walls and their boards and stones, windows and
// doors, and the garden of the decorated house (bushes, flowers, fence, lights, lanterns).
//
// All in the building's design frame: 1000 units square, x right, y down, the ground at `kGround`.
// Every colour passes through the picture's Ink, so the same calls paint day and dusk.
#pragma once
#include "village/art/village_art_kit.h"

namespace pv::villageart::parts {

using kit::Ink;

/// Design frame of a building picture and the height of its ground line in it.
constexpr float kFrame = 1000.f;
constexpr float kGround = 880.f;

/// The patch of ground the building stands on: a flat ellipse at the ground line.
void plot(Painter& p, const Ink& ink, float cx, float halfW, Color top, Color rim);
/// Soft shadow on the ground under a footprint from x0 to x1.
void contactShadow(Painter& p, const Ink& ink, float x0, float x1);
/// A stone footing from the ground up to `kGround - h`, x0..x1.
void foundation(Painter& p, const Ink& ink, float x0, float x1, float h, Color stone);

/// Wooden scaffold of `decks` levels from the ground up to `top`, with poles at both ends and between,
/// ledgers, one cross brace per bay and a board on every deck.
void scaffold(Painter& p, const Ink& ink, float x0, float x1, float top, int decks);
/// A wooden bar from `a` to `b`, `w` thick, with a lighter top edge (scaffold poles, rungs, boards).
void woodBar(Painter& p, const Ink& ink, Vec2 a, Vec2 b, float w, Color wood);
void ladder(Painter& p, const Ink& ink, Vec2 foot, Vec2 top, float width);
void plankStack(Painter& p, const Ink& ink, Vec2 foot, float w, Color wood);
void brickStack(Painter& p, const Ink& ink, Vec2 foot, float w, Color brick);
void bucket(Painter& p, const Ink& ink, Vec2 foot, float w);

/// A wall of flat `base` in `shape` (whose bounds are `box`): a shaded right side, a light band along
/// the top-left edge (the one highlight) and a darker foot.
void wall(Painter& p, const Ink& ink, const Path& shape, Rect box, Color base);
/// Thin board lines across `box`, clipped to `shape`.
void boards(Painter& p, const Ink& ink, const Path& shape, Rect box, float spacing, bool vertical, Color line);
/// Rounded stones laid in rows over `box`, clipped to `shape`.
void stones(Painter& p, const Ink& ink, const Path& shape, Rect box, float size, Color base, int seed);
/// Rows of rounded shingles over a roof `shape` (bounds `box`), `row` units apart.
void shingles(Painter& p, const Ink& ink, const Path& shape, Rect box, float row, Color line);

/// Openings: a dark hole (walls up, nothing fitted), boards nailed across, or glass (the sky's
/// reflection by day, a warm lamp-lit pane at dusk).
enum class Glass { Open, Boarded, Glazed };
void window(Painter& p, const Ink& ink, Rect r, Color frame, Glass g, bool arched = false);
void roundWindow(Painter& p, const Ink& ink, Vec2 c, float r, Color frame, Glass g);
/// A plank door (or, unbuilt, its dark doorway) with a knob; `arched` rounds its top.
void door(Painter& p, const Ink& ink, Rect r, Color wood, bool built, bool arched);
void shutters(Painter& p, const Ink& ink, Rect window, Color c);
/// A window box of flowers under a window, `r` the box.
void flowerBox(Painter& p, const Ink& ink, Rect r, Color box, int seed);
/// A brick or stone chimney; smoke curls from it when `smoke`.
void chimney(Painter& p, const Ink& ink, Rect r, Color brick, bool smoke);
void smokePuffs(Painter& p, const Ink& ink, Vec2 from, float size);

/// Garden pieces.
void bush(Painter& p, const Ink& ink, Vec2 foot, float r, Color leaf, int seed, bool flowers);
void flower(Painter& p, const Ink& ink, Vec2 c, float r, Color petal);
void flowerRow(Painter& p, const Ink& ink, float x0, float x1, float y, float r, int seed);
/// Picket fence (pointed white boards) or rail fence (posts and two rails) along the ground at `y`.
void fence(Painter& p, const Ink& ink, float x0, float x1, float y, float h, Color wood, bool picket);
/// A garland of round bulbs on a wire sagging from `a` to `b`; lit and glowing at dusk.
void stringLights(Painter& p, const Ink& ink, Vec2 a, Vec2 b, float sag, int bulbs, int seed);
/// A lantern hanging from `top`, `h` tall.
void lantern(Painter& p, const Ink& ink, Vec2 top, float h);
/// A garden lamp on a post standing on `foot`.
void lampPost(Painter& p, const Ink& ink, Vec2 foot, float h);
/// Stepping stones from `from` to `to`, `w` wide.
void pathStones(Painter& p, const Ink& ink, Vec2 from, Vec2 to, float w);

}  // namespace pv::villageart::parts

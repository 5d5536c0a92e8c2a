// Shared means of the bubble level's painted art: the palette, colour mixing, and the glossy bubble
// body that every bubble sprite is built on.
//
// Every sprite is painted at a fixed pixel size (`kBubblePx` for bubbles) and scaled by the sprite
// renderer. Geometry here is in those pixels, x right and y down. The bubble's own colour must stay
// visible at the texture's sample point (0.6, 0.6) — the aim dots read it — so the shading keeps a
// flat band of the base colour there and symbols, faces and highlights are kept clear of it
// (`kSamplePoint`, `kSampleClearance`).
#pragma once
#include "engine/core/color.h"
#include "engine/core/vec2.h"
#include "engine/render/image.h"
#include "engine/render/painter.h"
#include "level/item_kind.h"

namespace pv::art {

/// Side of every bubble, pet, overlay and powerup texture.
constexpr int kBubblePx = 128;
/// The bubble fills ~94 % of its texture; the rest is room for the soft shadow.
constexpr float kBubbleRadius = 60.f;
constexpr Vec2 kBubbleCentre{64.f, 63.f};
/// Image pixel that Image::sample(0.6, 0.6) reads (v counts up from the bottom).
constexpr Vec2 kSamplePoint{0.6f * kBubblePx, 0.4f * kBubblePx};
/// Radius around `kSamplePoint` that decoration keeps away from.
constexpr float kSampleClearance = 6.f;

/// The six bubble colours; any other value gives a neutral grey.
Color paletteColor(ItemColor c);

Color mix(Color a, Color b, float t);
inline Color lighten(Color c, float t) { return mix(c, Color::white(), t); }
inline Color darken(Color c, float t) { return mix(c, Color::black(), t); }
/// Dark brown of the pets' outlines and features.
Color inkColor();

/// A transparent kBubblePx square.
Image blankBubbleImage();

/// Soft contact shadow under a circle.
void bubbleShadow(Painter& p, Vec2 c, float r, float strength = 0.3f);
/// The body of a glossy bubble: flat `base` with a darker crescent at the lower right and a thin
/// darker rim. The area around `kSamplePoint` stays exactly `base`.
void bubbleBody(Painter& p, Vec2 c, float r, Color base);
/// Only the shading part of `bubbleBody` (crescent, faint lift, rim) in tones of `tone`, for bodies
/// that are not one flat colour.
void bubbleShade(Painter& p, Vec2 c, float r, Color tone);
/// The glass over a bubble's content: the one highlight at the upper left, a small spark and a faint
/// rim light at the lower right. Drawn last, over symbols and faces.
void bubbleGloss(Painter& p, Vec2 c, float r, float strength = 1.f);
/// Shadow, body and gloss of a plain bubble in one go. To paint content between body and gloss,
/// call the pieces above instead.
void glossyBubble(Painter& p, Vec2 c, float r, Color base);

/// Runs `draw` with the painter's transform rotated by `radians` about `pivot` (then restored).
template <class F>
void rotatedAbout(Painter& p, Vec2 pivot, float radians, F&& draw) {
  Affine keep = p.transform();
  p.setTransform(Affine::translate(-pivot).then(Affine::rotate(radians)).then(Affine::translate(pivot)).then(keep));
  draw();
  p.setTransform(keep);
}

/// Four-pointed twinkle (a star with thin, curved arms) centred at `c`.
void twinkle(Painter& p, Vec2 c, float radius, Color color);

}  // namespace pv::art

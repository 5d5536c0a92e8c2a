// The riddle's loose pieces and pins: lava blobs and the glow behind them, the treasure (a gold coin
// and three gems) and the wooden pins that hold everything apart.
//
// Pure painting into new transparent Images (pixels, y down); riddle_sprites.h keeps the textures.
// Sizes are clamped to [1, Image::kMaxSide]. Each piece is drawn to fill about 85 % of its square so
// a circle collider of 0.42 × the sprite's side matches what the player sees.
#pragma once
#include "engine/render/image.h"

namespace pv::riddleart {

/// Reference side of a lava or treasure piece and of the glow drawn behind lava.
constexpr int kPiecePx = 64;
constexpr int kGlowPx = 128;

/// Number of lava blob shapes; a body of lava mixes them so it does not look tiled.
constexpr int kLavaShapes = 3;
/// A small glowing blob of lava: dark red rim, orange body and a pale yellow hot core, shown at
/// ~40-70 px. `shape` picks one of `kLavaShapes` outlines (taken modulo, any int is fine).
Image paintLavaPiece(int shape = 0, int px = kPiecePx);
/// Soft orange light fading to nothing at the edge, drawn additively or plainly behind each lava
/// piece at about twice the piece's size so the pool glows as one.
Image paintLavaGlow(int px = kGlowPx);

enum class TreasureKind { Coin, Ruby, Emerald, Sapphire };
constexpr int kTreasureKinds = 4;
/// A shiny treasure piece shown at ~40-70 px: a gold coin with a star, a red cushion-cut ruby, a green
/// step-cut emerald or a blue round sapphire, each with a white sparkle.
Image paintTreasure(TreasureKind kind, int px = kPiecePx);

/// Height of a pin picture for a peg `thickness` pixels thick: room for the ring handle, which is
/// wider than the peg.
int pinImageHeight(int thickness);
/// Width of the ring handle at the pin's left end, for a peg `thickness` pixels thick; the wooden
/// peg (and the collider that matters for the puzzle) runs from about there to the right end.
int pinHandleWidth(int thickness);
/// A pin lying horizontally: a ring handle on the left, a metal collar, then a wooden peg with a
/// rounded metal-capped tip on the right. The picture is `length` × pinImageHeight(thickness) and
/// the peg's axis runs along its vertical middle; the scene rotates it into place. Typical on-screen
/// size 300-700 × 28-40 px.
Image paintPin(int length, int thickness);

}  // namespace pv::riddleart

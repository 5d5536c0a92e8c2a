// The player's profile and the gifts: round profile pictures (the game's pets), the mark of the chosen
// one, the gift box, the "watch a video" icon of the free-coins offer, and coin piles for the shop.
//
// Pure painting into new transparent px×px images (pixels, y down); sizes are clamped to
// [1, Image::kMaxSide].
#pragma once
#include "engine/render/image.h"

namespace pv::villageart {

/// Number of profile pictures; indices are taken modulo this (negative ones from the end), so a
/// stored index always shows a picture.
constexpr int kAvatarCount = 6;
/// A round picture: a pet's face (kitten, puppy, bunny, duckling, fox cub, hamster) on a disc of its
/// colour inside a cream ring with a brown edge.
Image paintAvatar(int index, int px);
/// A green badge with a white check, for the corner of the chosen picture.
Image paintSelectionMark(int px);
/// A glowing golden ring drawn over the chosen picture at the picture's own size.
Image paintSelectionRing(int px);

/// A wrapped present with a ribbon and a bow; open, its lid pops off over a glow of coins.
Image paintGiftBox(bool open, int px);
/// A screen with a play button and a coin: watch a video for free coins.
Image paintWatchVideoIcon(int px);

/// Coin piles for the shop's offers and the raids' rewards, growing with the size: a few coins (0),
/// two stacks, three stacks, a heap, and a sack on a heap (kCoinPileSizes - 1); other sizes are
/// clamped. Five sizes, one per reward of an attack.
constexpr int kCoinPileSizes = 5;
Image paintCoinPile(int size, int px);

}  // namespace pv::villageart

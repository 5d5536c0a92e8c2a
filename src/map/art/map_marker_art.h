// Pictures of the level markers and of the map's counters: the marker discs in their four looks, the
// padlock of a locked marker, and the heart and coin icons of the lives and coins counters.
//
// Pure painting (pixels, y down); map_sprites.h keeps the textures made from them.
#pragma once
#include "engine/render/image.h"

namespace pv::mapart {

/// How a marker looks: locked (grey stone), open but not yet completed (blue), completed (green), or
/// the newest open level, where the player goes next (orange with a golden ring).
enum class MarkerLook { Locked, Open, Done, Current };

/// Side of a marker disc picture; the disc fills about 80 % of it, the rest is its shadow and ring.
constexpr int kMarkerPx = 128;
constexpr int kIconPx = 96;

Image paintMarkerDisc(MarkerLook look);
Image paintPadlock();
Image paintHeartIcon();
Image paintCoinIcon();

}  // namespace pv::mapart

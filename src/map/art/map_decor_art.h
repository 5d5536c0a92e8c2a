// The scenery of the level map, painted into the land pictures: trees, bushes, flowers, rocks,
// palms, shells, toadstools, houses, lanterns, snowmen, the cottage at the start and the castle at
// the end of the road.
//
// Coordinates are the land painter's "paint space": world units with y pointing down (x, −y), so
// "up" on screen is −y. The painter's transform maps them to pixels. Each piece stands on its foot
// and casts a soft shadow there.
#pragma once
#include "engine/render/painter.h"
#include "map/map_layout.h"

namespace pv::mapart {

/// Paints one piece of scenery at its foot (converted to paint space).
void paintDecor(Painter& p, const MapDecor& d);

/// The height range of world y a piece may paint into, for cutting the land into pictures.
struct DecorReach {
  float below, above, side;  // world units from the foot
};
DecorReach decorReach(const MapDecor& d);

}  // namespace pv::mapart

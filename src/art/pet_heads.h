// The six animal heads (internal to the art folder). Each paints the whole pet for the face's mood,
// from the ears at the back to the paws at the front.
#pragma once
#include "art/pet_features.h"

namespace pv::art::pet {

void paintKitten(Painter& p, const Face& f);
void paintPuppy(Painter& p, const Face& f);
void paintBunny(Painter& p, const Face& f);
void paintDuckling(Painter& p, const Face& f);
void paintFoxCub(Painter& p, const Face& f);
void paintHamster(Painter& p, const Face& f);

}  // namespace pv::art::pet

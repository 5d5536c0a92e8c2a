// A pet that an effect has just set free: out of its bubble, cheering, and carried by a pair of
// little white wings on its way to the goal icon.
//
// The picture is kPetReleaseWidth × kPetReleaseHeight pixels, the pet's head in the middle with the
// wings spread to both sides; geometry is in those pixels, x right and y down.
#pragma once
#include "art/pet_art.h"
#include "engine/render/texture.h"

namespace pv::art {

constexpr int kPetReleaseWidth = 192;
constexpr int kPetReleaseHeight = 128;

/// Paints the winged pet of `kind` (pure: every call paints afresh).
Image paintPetRelease(PetKind kind);

/// The winged pet of `kind`, painted once per run and kept (main thread only, like every Texture).
const Texture& petReleaseTexture(PetKind kind);

}  // namespace pv::art

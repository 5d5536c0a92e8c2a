// The pets the player frees: a kitten, a puppy, a bunny, a duckling, a fox cub and a hamster, each a
// round face with big eyes sitting inside a bubble of its colour.
//
// Sprite names are "pet_<kind>_<colour>" (pet_puppy_blue); "_blink" and "_cheer" after the name give
// the idle blink (eyes closed) and the happy face shown when the pet is freed.
#pragma once
#include <optional>
#include <string_view>

#include "engine/render/image.h"
#include "level/item_kind.h"

namespace pv::art {

enum class PetKind { Kitten, Puppy, Bunny, Duckling, FoxCub, Hamster };
enum class PetMood { Idle, Blink, Cheer };

constexpr PetKind kAllPets[] = {PetKind::Kitten, PetKind::Puppy,  PetKind::Bunny,
                                PetKind::Duckling, PetKind::FoxCub, PetKind::Hamster};

/// The word used in sprite names: "kitten", "puppy", "bunny", "duckling", "fox", "hamster".
const char* petKindName(PetKind k);
std::optional<PetKind> petKindFromName(std::string_view name);
/// The bubble colour each pet comes in (kitten violet, puppy blue, bunny green, duckling yellow, fox
/// red, hamster orange).
ItemColor petHomeColor(PetKind k);

/// A kBubblePx pet in a bubble of `bubble` (a plain colour; others give a grey bubble). The bubble's
/// colour shows at the sample point as for ordinary bubbles.
Image paintPet(PetKind kind, ItemColor bubble, PetMood mood = PetMood::Idle);

}  // namespace pv::art

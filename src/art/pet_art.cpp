/*
 * Links pet kinds to their name words and home colours, and paints a pet inside its bubble. The
 * picture is layered as shadow, bubble body, light pool, face and gloss, so the shine falls over
 * the pet as if it sat behind glass.
 */
#include "art/pet_art.h"

#include "art/art_kit.h"
#include "art/pet_heads.h"

namespace pv::art {

const char* petKindName(PetKind k) {
  switch (k) {
    case PetKind::Kitten: return "kitten";
    case PetKind::Puppy: return "puppy";
    case PetKind::Bunny: return "bunny";
    case PetKind::Duckling: return "duckling";
    case PetKind::FoxCub: return "fox";
    case PetKind::Hamster: return "hamster";
  }
  return "?";
}

// Searches with `petKindName`, so both directions share one word list. The match is exact: "fox"
// is found, "Fox" gives nullopt. A new kind must also be added to `kAllPets` or its name is never
// found.
std::optional<PetKind> petKindFromName(std::string_view name) {
  for (PetKind k : kAllPets)
    if (name == petKindName(k)) return k;
  return std::nullopt;
}

ItemColor petHomeColor(PetKind k) {
  switch (k) {
    case PetKind::Kitten: return ItemColor::VIOLET;
    case PetKind::Puppy: return ItemColor::BLUE;
    case PetKind::Bunny: return ItemColor::GREEN;
    case PetKind::Duckling: return ItemColor::YELLOW;
    case PetKind::FoxCub: return ItemColor::RED;
    case PetKind::Hamster: return ItemColor::ORANGE;
  }
  return ItemColor::None;
}

Image paintPet(PetKind kind, ItemColor bubble, PetMood mood) {
  Image img = blankBubbleImage();
  Painter p(img);
  Vec2 c = kBubbleCentre;
  float r = kBubbleRadius;
  Color base = paletteColor(bubble);
  bubbleShadow(p, c, r);
  bubbleBody(p, c, r, base);
  // The pet sits low in the bubble, leaving the upper right (where the aim colour is read) clear.
  pet::Face face{{60.f, 86.f}, 29.f, mood};
  // Keeps ears and fur inside the bubble, a little short of its edge. It is lifted again before
  // the gloss, which covers the whole bubble.
  p.setClip(Path::circle(c, r * 0.985f));
  // A soft lighter pool behind the pet lifts it off the bubble colour.
  p.fillCircle(face.head, face.R * 1.15f,
               Paint::radial(face.head, face.R * 1.15f, {{0.f, Color{1, 1, 1, 0.3f}}, {0.7f, Color{1, 1, 1, 0.12f}},
                                                        {1.f, Color{1, 1, 1, 0.f}}}));
  switch (kind) {
    case PetKind::Kitten: pet::paintKitten(p, face); break;
    case PetKind::Puppy: pet::paintPuppy(p, face); break;
    case PetKind::Bunny: pet::paintBunny(p, face); break;
    case PetKind::Duckling: pet::paintDuckling(p, face); break;
    case PetKind::FoxCub: pet::paintFoxCub(p, face); break;
    case PetKind::Hamster: pet::paintHamster(p, face); break;
  }
  p.clearClip();
  bubbleGloss(p, c, r);
  return img;
}

}  // namespace pv::art

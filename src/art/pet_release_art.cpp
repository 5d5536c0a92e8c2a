#include "art/pet_release_art.h"

#include <array>
#include <string>

#include "art/art_kit.h"
#include "art/pet_heads.h"

namespace pv::art {
namespace {

constexpr Vec2 kReleaseHead{96.f, 70.f};
constexpr float kReleaseHeadRadius = 30.f;

/// The right wing, rooted behind the head: a sweep up and out to the tip, then three feather
/// scallops back along the lower edge. The left wing is its mirror image.
Path releaseWingPath() {
  const Vec2 root{112.f, 58.f};
  Path w;
  w.moveTo(root);
  w.cubicTo({124.f, 34.f}, {156.f, 20.f}, {184.f, 26.f});
  w.quadTo({186.f, 40.f}, {174.f, 48.f});
  w.quadTo({178.f, 60.f}, {162.f, 64.f});
  w.quadTo({162.f, 76.f}, {144.f, 74.f});
  w.quadTo({132.f, 80.f}, {118.f, 72.f});
  w.close();
  return w;
}

void paintReleaseWing(Painter& p) {
  const Path wing = releaseWingPath();
  p.shadow(wing, Color{0.f, 0.f, 0.f, 0.18f}, {0.f, 3.f}, 3.f);
  pet::outlined(p, wing,
                Paint::linear({118.f, 30.f}, {150.f, 78.f}, Color::white(), Color::hex("#D6ECFF")));
  // Feather lines following the scallops give the wing its shape.
  const Paint feather = Paint::solid(Color::hex("#9CC4E8"));
  const std::array<std::array<Vec2, 2>, 3> lines{{{{{124.f, 60.f}, {172.f, 46.f}}},
                                                  {{{122.f, 64.f}, {160.f, 62.f}}},
                                                  {{{120.f, 68.f}, {142.f, 72.f}}}}};
  for (const auto& l : lines) p.line(l[0], l[1], 2.2f, feather);
}

}  // namespace

Image paintPetRelease(PetKind kind) {
  Image img(kPetReleaseWidth, kPetReleaseHeight);
  Painter p(img);
  paintReleaseWing(p);
  const Affine keep = p.transform();
  p.setTransform(Affine::translate({-float(kPetReleaseWidth), 0.f}).then(Affine::scale(-1.f, 1.f)).then(keep));
  paintReleaseWing(p);
  p.setTransform(keep);

  // A soft glow behind the head, so the freed pet reads against any bubble colour.
  p.fillCircle(kReleaseHead, kReleaseHeadRadius * 1.35f,
               Paint::radial(kReleaseHead, kReleaseHeadRadius * 1.35f,
                             {{0.f, Color{1.f, 0.97f, 0.8f, 0.55f}}, {1.f, Color{1.f, 0.97f, 0.8f, 0.f}}}));
  const pet::Face face{kReleaseHead, kReleaseHeadRadius, PetMood::Cheer};
  switch (kind) {
    case PetKind::Kitten: pet::paintKitten(p, face); break;
    case PetKind::Puppy: pet::paintPuppy(p, face); break;
    case PetKind::Bunny: pet::paintBunny(p, face); break;
    case PetKind::Duckling: pet::paintDuckling(p, face); break;
    case PetKind::FoxCub: pet::paintFoxCub(p, face); break;
    case PetKind::Hamster: pet::paintHamster(p, face); break;
  }
  twinkle(p, {30.f, 96.f}, 9.f, Color::hex("#FFE58A"));
  twinkle(p, {166.f, 100.f}, 7.f, Color::hex("#FFE58A"));
  return img;
}

const Texture& petReleaseTexture(PetKind kind) {
  static std::array<Texture, std::size(kAllPets)> cache;
  Texture& t = cache[size_t(kind)];
  if (!t) t = Texture(paintPetRelease(kind), std::string("pet_release_") + petKindName(kind));
  return t;
}

}  // namespace pv::art

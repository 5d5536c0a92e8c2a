/*
 * Paints the wheel's textures on demand and looks them up again afterwards. A getter brings its
 * arguments into range, and `kept` searches one map by kind and up to three numbers, running the
 * paint function only when the key is new. The backdrop bypasses the map and has a single slot.
 */
#include "village/art/wheel_sprites.h"

#include <algorithm>

#include "engine/render/image.h"
#include "village/art/wheel_art.h"
#include "village/art/wheel_backdrop.h"
#include "village/art/wheel_prize_art.h"

namespace pv::villageart {

namespace {
// Sizes are clamped before they become keys, so that 0 and -5 both find the entry for 1 instead of
// storing the same picture twice.
int wheelSpriteSide(int px) { return std::clamp(px, 1, Image::kMaxSide); }
}  // namespace

template <class Paint>
const Texture& WheelSprites::kept(Kind kind, int a, int b, int c, const char* name, Paint&& paint) {
  Key key{int(kind), a, b, c};
  auto it = kept_.find(key);
  // Adding to a `std::map` does not move its other entries, so references handed out earlier stay
  // valid. `name` is not part of the key.
  if (it == kept_.end()) it = kept_.emplace(key, Texture(paint(), name)).first;
  return it->second;
}

const Texture& WheelSprites::face(int d) {
  d = wheelSpriteSide(d);
  return kept(Kind::Face, d, 0, 0, "wheel-face", [&] { return paintWheelFace(d); });
}
const Texture& WheelSprites::ring(int d) {
  d = wheelSpriteSide(d);
  return kept(Kind::Ring, d, 0, 0, "wheel-ring", [&] { return paintWheelRing(d); });
}
const Texture& WheelSprites::bulb(int d, bool lit) {
  d = wheelSpriteSide(d);
  // The lit state is part of the kind, so both bulbs stay stored and blinking repaints nothing.
  return kept(lit ? Kind::BulbOn : Kind::BulbOff, d, 0, 0, lit ? "wheel-bulb-on" : "wheel-bulb-off",
              [&] { return paintWheelBulb(d, lit); });
}
const Texture& WheelSprites::hub(int d) {
  d = wheelSpriteSide(d);
  return kept(Kind::Hub, d, 0, 0, "wheel-hub", [&] { return paintWheelHub(d); });
}
const Texture& WheelSprites::gloss(int d) {
  d = wheelSpriteSide(d);
  return kept(Kind::Gloss, d, 0, 0, "wheel-gloss", [&] { return paintWheelGloss(d); });
}
const Texture& WheelSprites::pointer(int d) {
  d = wheelSpriteSide(d);
  return kept(Kind::Pointer, d, 0, 0, "wheel-pointer", [&] { return paintWheelPointer(d); });
}
const Texture& WheelSprites::stand(int d) {
  d = wheelSpriteSide(d);
  return kept(Kind::Stand, d, 0, 0, "wheel-stand", [&] { return paintWheelStand(d); });
}

const Texture& WheelSprites::prizePicture(int k, int px) {
  // `%` keeps the sign in C++, hence the second step: with 8 sectors, -1 gives -1, then 7.
  k = ((k % kWheelSectors) + kWheelSectors) % kWheelSectors;
  px = wheelSpriteSide(px);
  return kept(Kind::Prize, k, px, 0, "wheel-prize", [&] { return paintWheelPrizePicture(k, px); });
}
const Texture& WheelSprites::prizePanel(int w, int h) {
  w = wheelSpriteSide(w);
  h = wheelSpriteSide(h);
  return kept(Kind::Panel, w, h, 0, "wheel-prize-panel", [&] { return paintWheelPrizePanel(w, h); });
}
const Texture& WheelSprites::prizeRays(int px) {
  px = wheelSpriteSide(px);
  return kept(Kind::Rays, px, 0, 0, "wheel-prize-rays", [&] { return paintWheelPrizeRays(px); });
}
const Texture& WheelSprites::prizeGlow(int px) {
  px = wheelSpriteSide(px);
  return kept(Kind::Glow, px, 0, 0, "wheel-prize-glow", [&] { return paintWheelPrizeGlow(px); });
}
const Texture& WheelSprites::button(int w, int h, WheelButtonTone tone) {
  w = wheelSpriteSide(w);
  h = wheelSpriteSide(h);
  return kept(Kind::Button, w, h, int(tone), "wheel-button", [&] { return paintWheelButton(w, h, tone); });
}

const Texture& WheelSprites::backdrop(int w, int h) {
  w = wheelSpriteSide(w);
  h = wheelSpriteSide(h);
  // An empty texture or a change in either side repaints. The assignment reuses the same member,
  // so a reference from an earlier call then shows the new backdrop.
  if (!backdrop_ || backdrop_.width() != w || backdrop_.height() != h)
    backdrop_ = Texture(paintWheelBackdrop(w, h), "wheel-backdrop");
  return backdrop_;
}

// Emptying `backdrop_` as well makes the next `backdrop` call paint again, even at the same size.
void WheelSprites::clear() {
  kept_.clear();
  backdrop_ = Texture();
}

}  // namespace pv::villageart

// WheelSprites: the wheel scene's textures, painted the first time each is asked for and kept by
// this object (the wheel scene or the session owns one; there is no shared instance).
//
// Every picture is asked for at the pixel size it is shown at, so it draws 1:1; each size is kept
// separately, so ask for the sizes the layout really uses (a wheel diameter, a panel size), not for
// every size of an animation. The backdrop keeps one size: asking for another replaces it.
// References stay valid until `clear`, the object's end, or (for the backdrop) the next backdrop of
// another size; copy a Texture to keep it longer (copies share the pixels). Main thread only, like
// every Texture.
#pragma once
#include <array>
#include <map>

#include "engine/render/texture.h"
#include "village/art/wheel_panel_art.h"

namespace pv::villageart {

class WheelSprites {
 public:
  /// The parts of a wheel `diameter` pixels across (see wheel_art.h for sizes and layers).
  const Texture& face(int diameter);
  const Texture& ring(int diameter);
  const Texture& bulb(int diameter, bool lit);
  const Texture& hub(int diameter);
  const Texture& gloss(int diameter);
  const Texture& pointer(int diameter);
  const Texture& stand(int diameter);

  /// Sector k's prize picture (k wrapped to 0..7), px square.
  const Texture& prizePicture(int k, int px);
  const Texture& prizePanel(int w, int h);
  const Texture& prizeRays(int px);
  const Texture& prizeGlow(int px);
  const Texture& button(int w, int h, WheelButtonTone tone);

  /// The backdrop for a w×h screen.
  const Texture& backdrop(int w, int h);

  /// How many textures are kept (the backdrop included).
  size_t size() const { return kept_.size() + (backdrop_ ? 1 : 0); }
  /// Forgets every texture.
  void clear();

 private:
  enum class Kind { Face, Ring, BulbOff, BulbOn, Hub, Gloss, Pointer, Stand, Prize, Panel, Rays, Glow, Button };
  using Key = std::array<int, 4>;
  template <class Paint>
  const Texture& kept(Kind kind, int a, int b, int c, const char* name, Paint&& paint);

  std::map<Key, Texture> kept_;
  Texture backdrop_;
};

}  // namespace pv::villageart

// The colour lamps: glass jars with a gold lid and base that fill with coloured liquid, the badge of
// their powerup on the glass, a soft glow for a full lamp, and the sparks and bolt of the lightning
// that carries the powerup to the catapult.
//
// A lamp is drawn in layers of the same `kLampSize` picture (back glass, liquid, front glass), so
// widgets stacked in one rect line up. The liquid is its own picture of the inside of the jar
// (`kLampInside`, pixels from the jar picture's top-left): a widget over exactly that part of the
// jar, filled from the bottom, shows the charge. Pixels: x right, y down.
//
// `LampArt::sprite` paints each picture the first time it is asked for and keeps it for the run
// (main thread only). Names: lamp_back_<colour>, lamp_front_<fire|grow|water|triple>,
// lamp_liquid_<blue|green|red|violet|yellow|orange>, lamp_glow, lamp_spark, lamp_bolt. An unknown
// name gives BubbleArt's "missing" picture.
#pragma once
#include <string>

#include "engine/core/vec2.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "level/item_kind.h"

namespace pv::art {

constexpr Vec2 kLampSize{128.f, 176.f};
constexpr Rect kLampInside{19.f, 45.f, 90.f, 114.f};
constexpr int kLampGlowPx = 256;

/// The empty jar: its shadow and the glass behind the liquid, tinted with the lamp's colour.
Image paintLampBack(ItemColor color);
/// The liquid filling the whole inside, `kLampInside` sized.
Image paintLampLiquid(ItemColor color);
/// Glass rim and gloss, gold lid with its ring, gold base and the powerup's badge.
Image paintLampFront(Powerups power);
/// White halo with soft rays (tinted by whoever draws it).
Image paintLampGlow();
/// A small white twinkle with a soft core: one spark of the lightning.
Image paintLampSpark();
/// A white zig-zag bolt with a soft halo, running left to right across a 256×64 picture.
Image paintLampBolt();

}  // namespace pv::art

namespace pv {

class LampArt {
 public:
  static const Texture& sprite(const std::string& name);
};

/// The lower-case colour word of the lamp pictures ("red"); "none" for other values.
const char* lampColorName(ItemColor c);
/// The lower-case powerup word of the lamp pictures ("fire"); "none" for NONE.
const char* lampPowerName(Powerups p);

}  // namespace pv

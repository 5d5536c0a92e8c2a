// The textures of the effect objects, painted once per process on first use.
//
// Names: the bubble level's own art (see art_catalogue.h: "pop_ring", "burst_particle", "pop_red",
// "pop_stone", "spark", ...) and the effect pieces of effect_art_extra.h:
//   fx_droplet_<blue|green|red|violet|yellow|orange|white|water>, fx_smoke, fx_flame, fx_vine_leaf,
//   fx_wave_crest, fx_confetti, fx_glow, fx_praise_ribbon
// An unknown name gives the loud "missing" texture (and one warning), as BubbleArt does.
// Main thread only. References stay valid for the rest of the process; copies share the pixels.
#pragma once
#include <memory>
#include <string_view>

#include "engine/render/texture.h"

namespace pv::effects {

const Texture& effectTexture(std::string_view name);
/// A shared copy for ParticleBurst::texture (the pixels are shared, not copied).
std::shared_ptr<Texture> particleTexture(std::string_view name);

}  // namespace pv::effects

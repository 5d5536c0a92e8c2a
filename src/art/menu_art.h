// Painted icons of the popups: the pause button, the settings switches (speaker, note, bell), the
// gear, and the red slash laid over a switch that is off. Each is painted once per run on first use
// (main thread) and kept; the textures are square, transparent around the drawing.
#pragma once
#include "engine/render/texture.h"

namespace pv::menuart {

const Texture& pauseIcon();
const Texture& speaker();
const Texture& musicNote();
const Texture& bell();
const Texture& gear();
const Texture& offSlash();
/// A stack of three coins, for the coin shop's offers.
const Texture& coinStack();

}  // namespace pv::menuart

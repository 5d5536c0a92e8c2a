// The effect objects of a bubble level: the pops of destroyed bubbles by resource name, the fire
// explosion of one cell, the vine leaf of the grow powerup, the water wave of one row cell, the
// score text and the praise banner (see score_popup.h and praise_banner.h for those two).
//
// Pops ("Particles/BubbleExplosion" and every `onDestroyEffect` name of assets/data/items.json) and
// the fire explosion are throwaway objects: created at a world point, they play for well under
// 1.5 s of game time and then destroy themselves. Their owner may destroy them earlier at any time.
// The leaf stays until its owner destroys it; the wave until its owner does, or at most ~2 s.
// Particles live in world space and do not follow the object after they are emitted; sprites keep
// their world size under a scaled parent (a grid cell).
//
// The functions the bubble and destruction code calls (effectTemplate, setEffectSortingOrder,
// leafGrown, showPraise) are declared in bubbles/match/effect_links.h and defined here.
// Main thread only.
#pragma once
#include <string_view>
#include <vector>

#include "bubbles/match/effect_links.h"
#include "engine/scene/object_template.h"

namespace pv::effects {

/// Every name effectTemplate knows, "Particles/BubbleExplosion" first.
const std::vector<std::string_view>& effectNames();

/// One cell of the fire powerup's explosion ("FireEffect"): a flash of flame, tongues of fire,
/// embers and smoke; about 0.9 s, then it removes itself.
ObjectTemplate fireEffectTemplate();

/// One leaf of the grow powerup's vine ("LeafEffect"): its root carries the leaf's SpriteRenderer
/// and a LeafGrowth (leaf_growth.h) that reports the end of the ~0.25 s growth.
ObjectTemplate leafEffectTemplate();

/// The water wave on one row cell ("WaveEffect"): a crest that surges up with a splash of drops.
/// It stays until its owner destroys it, or removes itself after about 2 s at most.
ObjectTemplate waveEffectTemplate();

}  // namespace pv::effects

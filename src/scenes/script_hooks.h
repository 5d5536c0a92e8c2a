// What the game tells the automation script (engine/app/script.h): how a click by name taps a
// control, what a dump shows of the game, and how a prefs step reaches the live economy.
//
// All of it reads and changes the running game, so call it from the main thread between frames, as
// the script runner does.
#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace pv {
class Engine;
class Host;
class Scene;
}  // namespace pv

namespace popvale {

/// The script's click: the object at a name or path, tapped as a finger would (pv::tapObject). A
/// control under a popup is not clicked; `why` then names the popup and the object on top.
bool scriptClick(pv::Scene& scene, const std::string& path, std::string& why);

/// The game's part of a dump: "level" (number, score, moves_left, stars, pets_freed, pets_to_free,
/// catapult, waiting; null while no bubble level runs), "popups" (names of the open popups), and
/// the belongings "Lifes", "Gems", "Stars", "Shields" as the economy holds them.
nlohmann::ordered_json scriptDumpFields(pv::Engine& engine);

/// After a prefs step: belongings among `keys` ("Lifes", "Gems", "Stars", "Shields") are taken from
/// the store into the live economy, so the labels show them and the next save keeps them.
void takePrefsIntoGame(pv::Engine& engine, const std::vector<std::string>& keys);

/// Fills the host's click, dumpFields and prefsWritten hooks with the above.
void installScriptHooks(pv::Engine& engine, pv::Host& host);

}  // namespace popvale

#include "scenes/script_hooks.h"

#include <cmath>

#include "bubbles/ball.h"
#include "economy/economy.h"
#include "economy/economy_keys.h"
#include "engine/app/engine.h"
#include "engine/app/host.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "engine/store/pref_store.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_inspect.h"
#include "level/level_record.h"
#include "play/level_controller.h"
#include "services/open_popups.h"

namespace popvale {

namespace {

nlohmann::ordered_json bubbleColour(const pv::Ball* b) {
  if (!b || !b->itemKind()) return nullptr;
  return pv::colorName(b->itemKind()->color);
}

nlohmann::ordered_json levelFields() {
  pv::LevelController* ms = pv::LevelController::inst.get();
  if (!ms) return nullptr;
  nlohmann::ordered_json l;
  l["number"] = ms->currentLevel;
  l["score"] = pv::LevelController::score;
  // Moves are whole in play; the offer's extra moves keep them whole too. Shown as the label does.
  l["moves_left"] = int(pv::LevelRecord::limitAmount());
  l["stars"] = ms->stars;
  l["pets_freed"] = pv::LevelRecord::getTargetCount();
  l["pets_to_free"] = pv::LevelRecord::getTotalTargetCount();
  l["catapult"] = bubbleColour(ms->catapultBubble());
  // In the order they come to the catapult; a place left empty (too few moves) is left out.
  nlohmann::ordered_json waiting = nlohmann::ordered_json::array();
  for (const pv::Ball* b : {ms->secondBubble(), ms->firstBubble()})
    if (nlohmann::ordered_json c = bubbleColour(b); !c.is_null()) waiting.push_back(c);
  l["waiting"] = waiting;
  return l;
}

}  // namespace

bool scriptClick(pv::Scene& scene, const std::string& path, std::string& why) {
  pv::SceneObject* o = pv::findForClick(scene, path);
  if (!o) {
    why = "no active object named '" + path + "'";
    return false;
  }
  pv::SceneObject* cover = nullptr;
  if (pv::tapObject(*o, why, &cover)) return true;
  if (cover)
    if (pv::SceneObject* popup = pv::popupOf(*cover); popup && popup != pv::popupOf(*o))
      why = "covered by the popup '" + popup->name() + "' ('" + pv::objectPath(*cover) + "' is on top)";
  why = "'" + path + "' cannot be tapped: " + why;
  return false;
}

nlohmann::ordered_json scriptDumpFields(pv::Engine& engine) {
  nlohmann::ordered_json d;
  d["level"] = levelFields();
  nlohmann::ordered_json popups = nlohmann::ordered_json::array();
  if (pv::Scene* s = engine.activeScene())
    for (std::string& name : pv::openPopups(*s)) popups.push_back(std::move(name));
  d["popups"] = popups;
  d["Lifes"] = pv::Economy::lives;
  d["Gems"] = pv::Economy::gems;
  d["Stars"] = pv::Economy::stars;
  d["Shields"] = pv::Economy::shields;
  return d;
}

void takePrefsIntoGame(pv::Engine& engine, const std::vector<std::string>& keys) {
  pv::PrefStore& p = engine.prefs();
  using namespace pv::prefkeys;
  // The economy keeps its values in memory and writes them back at every scene change and pause:
  // a value written only to the store would be lost at the next of those.
  for (const std::string& k : keys) {
    if (k == kGems) pv::Economy::gems = p.getInt(kGems);
    else if (k == kLives) pv::Economy::lives = p.getInt(kLives);
    else if (k == kStars) pv::Economy::stars = p.getInt(kStars);
    else if (k == kShields) pv::Economy::shields = p.getInt(kShields);
  }
}

void installScriptHooks(pv::Engine& e, pv::Host& host) {
  host.hooks().click = [&e](const std::string& path, std::string& why) {
    pv::Scene* s = e.activeScene();
    if (!s) {
      why = "no scene is running";
      return false;
    }
    return scriptClick(*s, path, why);
  };
  host.hooks().dumpFields = [&e] { return scriptDumpFields(e); };
  host.hooks().prefsWritten = [&e](const std::vector<std::string>& keys) { takePrefsIntoGame(e, keys); };
}

}  // namespace popvale

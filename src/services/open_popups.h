// Which popups are open: every popup root (the level-start popup, the shops, the level-end and riddle
// windows, the tutorial card, the rate and advert cards, ...) carries the tag "Popup", and a popup is
// open while its root is active in the hierarchy. Dumps list them; a script's click that a popup
// covers is told which one. Main thread only.
#pragma once
#include <string>
#include <vector>

namespace pv {

class Scene;
class SceneObject;

inline constexpr const char* kPopupTag = "Popup";

/// Marks the root object of a popup.
void markPopup(SceneObject& root);
/// The names of the open popups, in creation order (a popup opened inside another follows it).
std::vector<std::string> openPopups(Scene& scene);
/// The innermost popup root at or above the object, or nullptr.
SceneObject* popupOf(SceneObject& object);

}  // namespace pv

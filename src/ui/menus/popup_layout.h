// Building blocks of the popup layouts (scene data): a full-screen dimmed root that takes every
// press and carries the popup script, a cream panel that pops in with a title ribbon and a close
// button, buttons named after their action, labels and icons. Sizes in reference pixels.
#pragma once
#include <functional>
#include <string>

#include "engine/core/color.h"
#include "engine/core/vec2.h"
#include "engine/render/texture.h"

namespace pv {

class PopupActions;
class Scene;
class SceneObject;
class UIButton;
class UIImage;
class UIText;

namespace popupui {

inline const Color kBrown = Color::hex("#8A5A2B");
inline const Color kOrange = Color::hex("#F28C28");
inline const Color kGreen = Color::hex("#4CB944");
inline const Color kBlue = Color::hex("#3C8FD6");
inline const Color kRed = Color::hex("#E0483E");

struct Popup {
  SceneObject* root = nullptr;   // dimmed, carries the PopupActions; left active
  SceneObject* panel = nullptr;  // the cream panel
  PopupActions* script = nullptr;
};

/// A popup named `name` under `parent`; `closeButton` adds a round "CloseMenu" button at the panel's
/// top-right corner.
Popup makePopup(Scene& s, SceneObject& parent, const std::string& name, const std::string& title, Vec2 panelSize,
                bool closeButton = true);
/// A rounded button named `name` with a caption, calling `action` when clicked.
UIButton& button(Scene& s, SceneObject& parent, const std::string& name, const std::string& caption, Vec2 anchor,
                 Vec2 pos, Vec2 size, Color color, std::function<void()> action);
UIText& text(Scene& s, SceneObject& parent, const std::string& name, const std::string& value, Vec2 anchor, Vec2 pos,
             Vec2 size, float fontSize, Color color, bool outlined = false);
UIImage& icon(Scene& s, SceneObject& parent, const std::string& name, const Texture& tex, Vec2 anchor, Vec2 pos,
              Vec2 size);

}  // namespace popupui
}  // namespace pv

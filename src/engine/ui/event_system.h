// The widget event system: pointer presses and releases go to the topmost widget under the pointer,
// then to world objects; scripts click objects by name, as a tap on them would.
//
// uiUpdate runs once per frame right after input is applied (FramePhases::afterInput; installUI puts
// it there). It walks the frame's input events in order, so a press and a release queued for the same
// frame make a click. A press goes to the topmost raycast target under the pointer, topmost meaning
// drawn last: the canvas with the highest sortingOrder, then later in the hierarchy. The nearest
// selectable on or above that target takes the press; if the target has none, the press stops there.
// A press on no widget goes to the world: the WorldClickable under the pointer (world_clickable.h).
// Callbacks run inside uiUpdate and may create, destroy or deactivate objects, or load a scene.
#pragma once
#include <string>

#include "engine/core/vec2.h"

namespace pv {

class Engine;
class Scene;
class SceneObject;
class UIInputField;
class UISelectable;

void uiUpdate(Scene& scene);

/// True when an active raycast target is under the screen point (output pixels).
bool pointerOverUI(Scene& scene, Vec2 screen);

/// The selectable that a press at the screen point would go to, or nullptr (also when the press
/// would stop on a widget without one).
UISelectable* uiSelectableAt(Scene& scene, Vec2 screen);

/// The automation script's click: an interactable UIButton calls onClick, a UIToggle flips, a
/// UIInputField takes the focus, a WorldClickable calls onClick. Otherwise false, with `why` set to
/// "inactive", "not interactable" or "not clickable".
bool clickObject(SceneObject& object, std::string& why);

/// The automation script's click held to what a finger can do: clickObject's checks, then a press
/// at the object's tap point (ui_inspect.h) must reach it through the hit test a real press uses
/// (the topmost widget there, else the world clickable there). When something else would take the
/// press, `why` says "covered by '<path>'" and `cover` (if given) points at it; an object off
/// screen fails too. Nothing is clicked then.
bool tapObject(SceneObject& object, std::string& why, SceneObject** cover = nullptr);

/// The active object at a name or a path of names ("MenuPlay/Play"). The first name is looked for
/// among the roots first, then at any depth; later names follow children, or, when no child path
/// matches, descendants at any depth. Creation order decides between namesakes. nullptr if none.
SceneObject* findForClick(Scene& scene, const std::string& nameOrPath);

/// The input field being edited in the scene, or nullptr (a host may show an on-screen keyboard).
UIInputField* uiFocusedField(Scene& scene);
/// Moves the focus (nullptr ends the current edit).
void uiSetFocus(Scene& scene, UIInputField* field);

/// Puts uiUpdate into the engine's after-input phase (after what was there), answers
/// Input::pointerOverUI with pointerOverUI, and picks up surviving canvases after every scene load.
void installUI(Engine& engine);

}  // namespace pv

/*
 * Turns the frame's input events into presses, drags, clicks and text for widgets, and into clicks
 * on world objects. A press records its target in the scene's UIEventState, moves update that
 * target, and a release clicks it only if the pointer is still over it. Keys and text go to the
 * focused field held in the same state. Scripted clicks resolve an object by name, then either act
 * on it directly or first run the same hit test as a real press. installUI connects all this to
 * the engine.
 */
#include "engine/ui/event_system.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/app/engine.h"
#include "engine/components/camera.h"
#include "engine/components/collider.h"
#include "engine/components/physics_scene.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_input_field.h"
#include "engine/ui/ui_inspect.h"
#include "engine/ui/ui_selectable.h"
#include "engine/ui/ui_tree.h"
#include "engine/ui/world_clickable.h"

namespace pv {

namespace {

/// Per-scene pointer and focus state.
struct UIEventState {
  // At most one of pressed and worldPressed is set, since a press that hits a widget never reaches
  // the world.
  Ref<UISelectable> pressed;
  Ref<WorldClickable> worldPressed;
  Vec2 pressAt;
  Ref<UIInputField> focused;
};

PixelSize outputOf(Scene& s) { return toPixelSize(s.engine().screenSize()); }

// Climbs from the hit object to the nearest enabled selectable, so a press on a label inside a
// button reaches the button. A disabled selectable is passed over, but one that is merely not
// interactable still takes the hit.
UISelectable* handlerOf(SceneObject* hit) {
  for (SceneObject* o = hit; o; o = o->parent())
    for (auto* sel : o->getComponents<UISelectable>())
      if (sel->enabled()) return sel;
  return nullptr;
}

WorldClickable* worldClickableAt(Scene& s, Vec2 screen) {
  if (!s.hasPhysics()) return nullptr;
  Camera* cam = Camera::main(s);
  if (!cam) return nullptr;
  Vec2 world = cam->screenToWorldPoint(screen);
  PhysicsScene& ps = PhysicsScene::of(s);
  WorldClickable* best = nullptr;
  // The tiny radius makes this in effect a point query.
  for (ColliderId id : ps.overlapCircle(world, 1e-3f)) {
    Collider2D* c = ps.component(id);
    if (!c || !c->isActiveAndEnabled()) continue;
    WorldClickable* w = c->object().getComponentInParent<WorldClickable>();
    if (!w || !w->isActiveAndEnabled()) continue;
    // Higher priority wins, then the higher serial, so the result does not depend on the order in
    // which the query returns colliders.
    if (!best || w->priority > best->priority ||
        (w->priority == best->priority && w->object().serial() > best->object().serial()))
      best = w;
  }
  return best;
}

void endPress(UIEventState& st) {
  if (UISelectable* sel = st.pressed.get()) sel->setPressed(false);
  st.pressed = {};
  st.worldPressed = {};
}

void handlePress(Scene& s, UIEventState& st, Vec2 p) {
  endPress(st);  // a press without a release before it: the old one ends without a click
  st.pressAt = p;
  SceneObject* hit = uiRaycast(s, p, outputOf(s));
  UISelectable* sel = hit ? handlerOf(hit) : nullptr;
  // A press anywhere but on the focused field ends its edit, including one on empty space or the
  // world.
  if (UIInputField* f = st.focused.get(); f && f != sel) uiSetFocus(s, nullptr);
  if (hit) {
    if (sel && sel->isInteractable()) {
      st.pressed = sel;
      sel->setPressed(true);
      sel->pointerPress(p);
    }
    // Any widget hit ends the press here, even one that is not interactable, so nothing behind it
    // gets clicked.
    return;
  }
  st.worldPressed = worldClickableAt(s, p);
}

void handleMove(Scene& s, UIEventState& st, Vec2 p) {
  UISelectable* sel = st.pressed.get();
  if (!sel) return;
  sel->pointerDrag(p);
  // The drag call may have ended or replaced the press, so the state is checked again before
  // touching the widget. Sliding off lifts the pressed look, and sliding back restores it while
  // the press lasts.
  if (st.pressed.get() == sel) sel->setPressed(uiSelectableAt(s, p) == sel);
}

void handleRelease(Scene& s, UIEventState& st, Vec2 p) {
  if (UISelectable* sel = st.pressed.get()) {
    // Cleared before calling into the widget, so code run from there finds no press in progress.
    st.pressed = {};
    sel->setPressed(false);
    sel->pointerRelease(p);
    if (sel->isInteractable() && uiSelectableAt(s, p) == sel) sel->click();
    return;
  }
  WorldClickable* w = st.worldPressed.get();
  st.worldPressed = {};
  if (!w || !w->isActiveAndEnabled()) return;
  float scale = Canvas::scaleFor(outputOf(s), Canvas::kReferenceResolution, Canvas::kDefaultMatch);
  // maxDrag is in reference pixels. On a 540x960 output the scale is 0.5, so a maxDrag of 20
  // allows 10 output pixels between press and release.
  if (Vec2::distance(p, st.pressAt) > w->maxDrag * scale) return;
  if (uiRaycast(s, p, outputOf(s))) return;  // released over a widget that appeared meanwhile
  if (worldClickableAt(s, p) == w) fireCallbacks(w->onClick);
}

// One enabled group with blocksRaycasts off, on the object or any ancestor, is enough; a nested
// group cannot turn it back on.
bool blockedByGroup(const SceneObject& o) {
  for (const SceneObject* p = &o; p; p = p->parent())
    for (CanvasGroup* g : p->getComponents<CanvasGroup>())
      if (g->enabled() && !g->blocksRaycasts) return true;
  return false;
}

std::vector<std::string_view> splitPath(std::string_view path) {
  std::vector<std::string_view> out;
  size_t start = 0;
  // The <= keeps a trailing empty part: "A/" gives "A" and "", and an empty path gives one empty
  // name. findForClick rejects both. The parts are views into the caller's string.
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    if (slash == std::string_view::npos) slash = path.size();
    out.push_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  return out;
}

bool usable(const SceneObject* o) { return o && !o->destroyed() && o->activeInHierarchy(); }

// Follows `names` below `o`: children first; with `deep`, descendants at any depth.
SceneObject* follow(SceneObject* o, const std::vector<std::string_view>& names, size_t i, bool deep) {
  if (i == names.size()) return o;
  // A copy, because the deep search appends to it while walking; the loop therefore uses an index,
  // not iterators.
  std::vector<SceneObject*> level(o->children().begin(), o->children().end());
  // Breadth-first over the descendants keeps nearer namesakes first.
  for (size_t k = 0; k < level.size(); ++k) {
    SceneObject* c = level[k];
    // Skipping here also leaves out the children of an unusable object, as they are never
    // appended.
    if (!usable(c)) continue;
    if (c->name() == names[i])
      if (SceneObject* r = follow(c, names, i + 1, deep)) return r;
    // Reached also when a namesake matched but the rest of the path failed below it, so the search
    // goes on to other candidates.
    if (deep) level.insert(level.end(), c->children().begin(), c->children().end());
  }
  return nullptr;
}

}  // namespace

void uiUpdate(Scene& s) {
  Input& in = s.engine().input();
  const auto& events = in.frameEvents();
  UIEventState& st = s.extension<UIEventState>();
  if (events.empty()) return;
  for (const InputEvent& e : events) {
    switch (e.kind) {
      case InputEvent::Kind::PointerDown: handlePress(s, st, e.screen); break;
      case InputEvent::Kind::PointerMove: handleMove(s, st, e.screen); break;
      case InputEvent::Kind::PointerUp: handleRelease(s, st, e.screen); break;
      case InputEvent::Kind::Text:
        // Focus is read for each event, so text queued after a press goes to whichever field holds
        // the focus by then.
        if (UIInputField* f = st.focused.get()) f->typeText(e.key);
        break;
      case InputEvent::Kind::Key:
        if (UIInputField* f = st.focused.get()) f->pressKey(e.key);
        break;
      case InputEvent::Kind::Wheel: break;
    }
  }
}

bool pointerOverUI(Scene& s, Vec2 screen) { return uiRaycast(s, screen, outputOf(s)) != nullptr; }

UISelectable* uiSelectableAt(Scene& s, Vec2 screen) {
  SceneObject* hit = uiRaycast(s, screen, outputOf(s));
  return hit ? handlerOf(hit) : nullptr;
}

namespace {

// What a click on the object would act on, or false with the reason it has none to act on.
bool clickTargetOf(SceneObject& o, UISelectable*& sel, WorldClickable*& world, std::string& why) {
  sel = nullptr;
  world = nullptr;
  if (o.destroyed() || !o.activeInHierarchy()) {
    why = "inactive";
    return false;
  }
  // Takes the first enabled selectable, or the first of all when none is enabled, so the caller
  // hears "not interactable" rather than "not clickable".
  for (auto* c : o.getComponents<UISelectable>())
    if (!sel || (c->enabled() && !sel->enabled())) sel = c;
  if (sel) {
    if (!sel->isInteractable() || blockedByGroup(o)) {
      why = "not interactable";
      return false;
    }
    return true;
  }
  if (auto* w = o.getComponent<WorldClickable>()) {
    if (!w->enabled()) {
      why = "not interactable";
      return false;
    }
    world = w;
    return true;
  }
  why = "not clickable";
  return false;
}

}  // namespace

bool clickObject(SceneObject& o, std::string& why) {
  UISelectable* sel;
  WorldClickable* w;
  if (!clickTargetOf(o, sel, w, why)) return false;
  if (sel) return sel->performClick(why);
  fireCallbacks(w->onClick);
  return true;
}

bool tapObject(SceneObject& o, std::string& why, SceneObject** cover) {
  if (cover) *cover = nullptr;
  UISelectable* sel;
  WorldClickable* w;
  if (!clickTargetOf(o, sel, w, why)) return false;
  Vec2 p;
  if (!tapPointOf(o, p, why)) return false;
  Scene& s = o.scene();
  // The press of a real tap: the topmost widget under the finger, else the world clickable there.
  SceneObject* hit = uiRaycast(s, p, outputOf(s));
  // The hit may be a child of the object, so its handler is compared, not the hit itself.
  if (sel && hit && handlerOf(hit) == sel) return sel->performClick(why);
  if (w && !hit) {
    WorldClickable* under = worldClickableAt(s, p);
    if (under == w) {
      fireCallbacks(w->onClick);
      return true;
    }
    // A different world clickable on top is reported as the cover, just as a widget would be.
    if (under) hit = &under->object();
  }
  if (!hit) {
    why = "a tap on it reaches nothing (it takes no presses)";
    return false;
  }
  if (cover) *cover = hit;
  why = "covered by '" + objectPath(*hit) + "'";
  return false;
}

SceneObject* findForClick(Scene& s, const std::string& nameOrPath) {
  std::vector<std::string_view> names = splitPath(nameOrPath);
  for (auto n : names)
    if (n.empty()) return nullptr;
  std::vector<SceneObject*> all = s.objects();
  // Roots first, then the first name at any depth; exact child paths before deeper matches.
  for (bool deep : {false, true})
    for (bool rootsOnly : {true, false})
      for (SceneObject* o : all) {
        // The second pass visits roots again, harmlessly: they have already failed at this depth.
        if (rootsOnly && o->parent() != nullptr) continue;
        if (!usable(o) || o->name() != names[0]) continue;
        if (SceneObject* r = follow(o, names, 1, deep)) return r;
      }
  return nullptr;
}

UIInputField* uiFocusedField(Scene& s) { return s.extension<UIEventState>().focused.get(); }

void uiSetFocus(Scene& s, UIInputField* f) {
  UIEventState& st = s.extension<UIEventState>();
  UIInputField* old = st.focused.get();
  // Setting the same focus again must not fire onEndEdit or restart the edit.
  if (old == f) return;
  // Stored before the listeners run, so a nested uiSetFocus sees the new holder. If it moves the
  // focus on, f has focused_ still false and gets no onEndEdit for an edit that never began.
  st.focused = f;
  if (old && old->focused_) {
    old->focused_ = false;
    fireCallbacks(old->onEndEdit, old->text_);
  }
  // A listener may have moved the focus again; only the field still holding it starts an edit.
  if (f && st.focused.get() == f) {
    f->focused_ = true;
    f->editStart_ = f->text_;
    f->caretEpoch_ = s.engine().time().realTime;
  }
}

void installUI(Engine& e) {
  // The earlier hook is copied into the new one and runs first. Calling installUI twice would
  // chain uiUpdate twice, handling each event twice per frame.
  auto previous = e.phases().afterInput;
  e.phases().afterInput = [previous](Scene& s) {
    if (previous) previous(s);
    uiUpdate(s);
  };
  Engine* ep = &e;
  e.input().setOverUiTest([ep](Vec2 p) {
    // The active scene is looked up on every call, so the answer follows scene changes; with no
    // scene it is false.
    Scene* s = ep->activeScene();
    return s && pointerOverUI(*s, p);
  });
  e.onSceneLoaded([](Scene& s) { uiRescanCanvases(s); });
}

}  // namespace pv

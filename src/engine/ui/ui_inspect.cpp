/*
 * Answers, without drawing, which texts are on screen and where an object could be tapped.
 * uiVisibleLabels walks the canvases with the same node functions and skip rules as the drawing
 * pass, and names each label by its object path. tapPointOf handles one object, either through its
 * collider and the main camera or through its UI geometry. Both measure against the engine's
 * screen size.
 */
#include "engine/ui/ui_inspect.h"

#include <algorithm>
#include <map>

#include "engine/app/engine.h"
#include "engine/components/camera.h"
#include "engine/components/collider.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_input_field.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_tree.h"
#include "engine/ui/world_clickable.h"

namespace pv {

namespace {

// The upright box around the four mapped corners. For a rotated widget it is larger than the
// widget itself: a 100×100 square turned by 45° gives about 141×141.
Rect screenBox(const UIGeometry& g) {
  const Rect& r = g.layout;
  Vec2 c[4] = {g.toScreen.apply({r.x, r.y}), g.toScreen.apply({r.x + r.w, r.y}), g.toScreen.apply({r.x, r.y + r.h}),
               g.toScreen.apply({r.x + r.w, r.y + r.h})};
  float x0 = c[0].x, x1 = x0, y0 = c[0].y, y1 = y0;
  for (const Vec2& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// The part of a box inside the output; empty (w or h ≤ 0) when none is.
Rect onScreenPart(const Rect& b, PixelSize out) {
  // A box at x = -50 with width 30 gives x0 = 0 and x1 = -20, hence a width of -20; callers must
  // test for a positive size.
  float x0 = std::max(b.x, 0.f), y0 = std::max(b.y, 0.f);
  float x1 = std::min(b.x + b.w, float(out.w)), y1 = std::min(b.y + b.h, float(out.h));
  return {x0, y0, x1 - x0, y1 - y0};
}

struct LabelWalk {
  PixelSize out;
  std::vector<VisibleLabel> labels;
  std::map<std::string, int> seen;

  void add(const SceneObject& o, const std::string& text) {
    std::string path = objectPath(o);
    // The first label of a path keeps it plain and later ones get "#2", "#3" and so on. The count
    // follows drawing order, so siblings with the same name stay distinct.
    int n = ++seen[path];
    if (n > 1) path += "#" + std::to_string(n);
    labels.push_back({std::move(path), text});
  }

  // Follows the drawing pass: what it skips cannot be seen.
  void node(const UINode& n, const UIParts& parts) {
    if (n.degenerate || n.alpha <= 0.f) return;
    // Off-screen or invalid geometry hides only this object's own labels. The children are still
    // visited, as they may lie outside their parent's rect.
    Rect part = n.geo.valid ? onScreenPart(screenBox(n.geo), out) : Rect{};
    if (part.w > 0.f && part.h > 0.f) {
      for (int i = 0; i < parts.graphicCount; ++i)
        if (auto* t = dynamic_cast<UIText*>(parts.graphics[i]); t && !t->text.empty() && t->color.a * n.tint.a > 0.f)
          add(*n.obj, t->text);
      // Only typed text counts; a placeholder is not reported.
      if (parts.input && !parts.input->text().empty()) add(*n.obj, parts.input->text());
    }
    for (SceneObject* child : n.obj->children()) {
      if (child->destroyed() || !child->activeSelf()) continue;
      UIParts cp = uiPartsOf(*child);
      node(uiChildNode(n, *child, cp, true), cp);
    }
  }
};

// Takes the first active collider whose getComponentInParent lookup gives this very clickable, so
// one that belongs to a nested clickable is passed over.
Collider2D* tapColliderOf(SceneObject& o, WorldClickable& w) {
  std::vector<Collider2D*> colliders;
  o.getComponentsInChildren<Collider2D>(colliders);
  for (Collider2D* c : colliders)
    if (c->isActiveAndEnabled() && c->object().getComponentInParent<WorldClickable>() == &w) return c;
  return nullptr;
}

}  // namespace

// Builds the path from the object up to its root, with the root first, as in
// "Canvas/Panel/Button".
std::string objectPath(const SceneObject& o) {
  std::string path = o.name();
  for (const SceneObject* p = o.parent(); p; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

std::vector<VisibleLabel> uiVisibleLabels(Scene& scene) {
  LabelWalk walk{toPixelSize(scene.engine().screenSize()), {}, {}};
  for (Canvas* canvas : uiCanvasesInDrawOrder(scene)) {
    UIParts parts = uiPartsOf(canvas->object());
    walk.node(uiRootNode(canvas, &canvas->object(), parts, walk.out), parts);
  }
  // `labels` is a member of a local, which a plain return would copy, hence the explicit move.
  return std::move(walk.labels);
}

// On success `screen` is set and `why` is left alone; on failure `why` gives the reason. An object
// that has both a WorldClickable and a UIRect is treated as a widget.
bool tapPointOf(SceneObject& o, Vec2& screen, std::string& why) {
  Scene& s = o.scene();
  PixelSize out = toPixelSize(s.engine().screenSize());
  if (auto* w = o.getComponent<WorldClickable>(); w && !o.getComponent<UIRect>()) {
    Collider2D* c = tapColliderOf(o, *w);
    Camera* cam = Camera::main(s);
    if (!c || !cam) {
      why = c ? "no camera shows it" : "it has no collider a tap could hit";
      return false;
    }
    screen = cam->worldToScreenPoint(c->object().transformPoint(c->offset));
    // The right and bottom limits are exclusive: on an output 1080 wide, x = 1080 is already
    // outside.
    if (screen.x < 0.f || screen.y < 0.f || screen.x >= float(out.w) || screen.y >= float(out.h)) {
      why = "off screen";
      return false;
    }
    return true;
  }
  UIGeometry g = uiGeometryOf(o, out);
  Rect part = onScreenPart(screenBox(g), out);
  if (!g.valid || part.w <= 0.f || part.h <= 0.f) {
    why = g.valid ? "off screen" : "it has no size on screen";
    return false;
  }
  // The middle of the visible part, not of the widget: a box from -40 to 60 is tapped at x = 30.
  screen = part.center();
  return true;
}

}  // namespace pv

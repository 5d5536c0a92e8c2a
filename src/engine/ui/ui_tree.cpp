/*
 * Turns scene objects into placed UI nodes and finds the one under a screen point. A walk starts
 * with uiRootNode and goes down through uiChildNode, which combines the parent's node with the
 * child's UIParts, so transform, alpha, tint and interactivity build up from the root. uiRaycast
 * does such a walk without the visual effects and tests each candidate with uiNodeContains. Nodes
 * are plain values computed afresh on each walk, so a parent's node must be built before its
 * children's.
 */
#include "engine/ui/ui_tree.h"

#include <algorithm>

#include "engine/object/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_input_field.h"
#include "engine/ui/ui_selectable.h"

namespace pv {

UIParts uiPartsOf(const SceneObject& o) {
  UIParts p;
  bool anyGraphic = false;
  for (auto& up : o.components()) {
    Component* c = up.get();
    if (!c->alive()) continue;
    if (auto* g = dynamic_cast<UIGraphic*>(c)) {
      if (!g->enabled()) continue;
      // Graphics beyond kMaxGraphics are left out of the list but still count here and for
      // raycastable.
      anyGraphic = true;
      if (g->raycastTarget) p.raycastable = true;
      if (p.graphicCount < UIParts::kMaxGraphics) p.graphics[p.graphicCount++] = g;
    } else if (auto* r = dynamic_cast<UIRect*>(c)) {
      if (!p.rect) p.rect = r;
    } else if (auto* s = dynamic_cast<UISelectable*>(c)) {
      if (s->enabled() && !p.selectable) {
        p.selectable = s;
        p.input = dynamic_cast<UIInputField*>(s);
      }
    } else if (auto* g2 = dynamic_cast<CanvasGroup*>(c)) {
      if (g2->enabled() && !p.group) p.group = g2;
    } else if (auto* cv = dynamic_cast<Canvas*>(c)) {
      if (!p.canvas) p.canvas = cv;
    }
  }
  // A disabled graphic counts as none here. An enabled graphic with raycastTarget off keeps the
  // selectable from being hit through its own rect.
  if (p.selectable && !anyGraphic) p.raycastable = true;
  return p;
}

namespace {

float det(const Affine& m) { return m.a * m.d - m.b * m.c; }

// Nested groups multiply: two groups at 0.5 give 0.25. The flags can only be switched off on the
// way down; a deeper group cannot switch them back on.
void applyGroup(UINode& n, const UIParts& parts) {
  if (!parts.group) return;
  n.alpha *= std::clamp(parts.group->alpha, 0.f, 1.f);
  n.interactable = n.interactable && parts.group->interactable;
  n.blocksRaycasts = n.blocksRaycasts && parts.group->blocksRaycasts;
}


}  // namespace

void uiPlace(const Rect& parent, const UIRect& r, Rect& out, Vec2& pivot) {
  // Inputs are y-up fractions and offsets; layout space is y-down from the canvas' top-left.
  float left = parent.x + parent.w * r.anchorMin.x;
  float right = parent.x + parent.w * r.anchorMax.x;
  float top = parent.y + parent.h * (1.f - r.anchorMax.y);
  float bottom = parent.y + parent.h * (1.f - r.anchorMin.y);
  // With equal anchors the span is zero and sizeDelta is the whole size; with spread anchors it is
  // added to the stretched span. Example: parent 200x100 at the origin, anchors and pivot 0.5,
  // sizeDelta 40x20, anchoredPosition (10, 5) gives pivot (110, 45) and rect (90, 35, 40, 20).
  float w = right - left + r.sizeDelta.x;
  float h = bottom - top + r.sizeDelta.y;
  Vec2 anchorRef{left + (right - left) * r.pivot.x, bottom - (bottom - top) * r.pivot.y};
  pivot = {anchorRef.x + r.anchoredPosition.x, anchorRef.y - r.anchoredPosition.y};
  out = {pivot.x - w * r.pivot.x, pivot.y - h * (1.f - r.pivot.y), w, h};
}

UINode uiRootNode(Canvas* canvas, SceneObject* obj, const UIParts& parts, PixelSize out) {
  UINode n;
  n.obj = obj;
  float s = canvas ? canvas->scaleFor(out) : Canvas::scaleFor(out, Canvas::kReferenceResolution, Canvas::kDefaultMatch);
  n.geo.canvasScale = s;
  // Dividing by the scale makes one layout unit cover s output pixels, which toScreen multiplies
  // back.
  n.geo.layout = {0.f, 0.f, float(out.w) / s, float(out.h) / s};
  n.geo.pivot = n.geo.layout.center();
  n.geo.toScreen = Affine{s, 0.f, 0.f, s, 0.f, 0.f};
  n.geo.valid = n.geo.layout.w > 0 && n.geo.layout.h > 0;
  n.degenerate = !n.geo.valid;
  if (obj) applyGroup(n, parts);
  return n;
}

UINode uiChildNode(const UINode& parent, SceneObject& child, const UIParts& parts, bool visual) {
  UINode n;
  n.obj = &child;
  n.alpha = parent.alpha;
  n.interactable = parent.interactable;
  n.blocksRaycasts = parent.blocksRaycasts;
  n.tint = parent.tint;
  n.geo.canvasScale = parent.geo.canvasScale;
  if (parts.rect) {
    uiPlace(parent.geo.layout, *parts.rect, n.geo.layout, n.geo.pivot);
  } else {
    // An object without a UIRect passes its parent's rect through, so its children are anchored as
    // if it were not there.
    n.geo.layout = parent.geo.layout;
    n.geo.pivot = parent.geo.layout.center();
  }
  Vec2 scale = child.localScale();
  // Hit tests skip the press squash, so the touch area keeps its size while the widget is drawn
  // smaller.
  if (visual && parts.selectable) scale *= parts.selectable->visualScale();
  float rot = child.localRotation();
  if (scale == Vec2{1.f, 1.f} && rot == 0.f) {
    n.geo.toScreen = parent.geo.toScreen;
  } else {
    // Scale and turn about the pivot; y is down here, so a counter-clockwise turn is a negative angle.
    Affine local = Affine::trs(n.geo.pivot, -rot, scale) * Affine::trs(-n.geo.pivot, 0.f, {1.f, 1.f});
    n.geo.toScreen = parent.geo.toScreen * local;
  }
  // Only degenerate is inherited. A zero-sized rect makes this node invalid but not its children,
  // since their sizeDelta can still give them an area.
  n.degenerate = parent.degenerate || std::fabs(det(n.geo.toScreen)) < 1e-12f;
  n.geo.valid = !n.degenerate && n.geo.layout.w > 0 && n.geo.layout.h > 0;
  applyGroup(n, parts);
  if (visual && parts.selectable) n.tint = (n.tint) * (parts.selectable->stateColor());
  return n;
}

bool uiNodeContains(const UINode& n, Vec2 screen) {
  if (!n.geo.valid) return false;
  // Mapping the point back into layout space lets a turned or scaled rect be tested as an upright
  // one. The valid check above comes first because a degenerate transform has no usable inverse.
  // Edges count as inside.
  Vec2 q = n.geo.toScreen.inverse().apply(screen);
  const Rect& r = n.geo.layout;
  return q.x >= r.x && q.x <= r.x + r.w && q.y >= r.y && q.y <= r.y + r.h;
}

namespace {

// Reverse drawing order: later children (and their subtrees) are on top of earlier ones, and every
// child is on top of its parent.
SceneObject* raycastNode(const UINode& n, const UIParts& parts, Vec2 p) {
  // The whole subtree can be skipped, because children inherit both conditions and cannot undo
  // them. The node's own rect is not checked here, so children reaching outside it can still be
  // hit.
  if (!n.blocksRaycasts || n.degenerate) return nullptr;
  const auto& kids = n.obj->children();
  for (size_t i = kids.size(); i-- > 0;) {
    SceneObject* c = kids[i];
    if (c->destroyed() || !c->activeSelf()) continue;
    UIParts cp = uiPartsOf(*c);
    if (SceneObject* hit = raycastNode(uiChildNode(n, *c, cp, false), cp, p)) return hit;
  }
  if (parts.raycastable && uiNodeContains(n, p)) return n.obj;
  return nullptr;
}

}  // namespace

SceneObject* uiRaycast(Scene& scene, Vec2 screen, PixelSize out) {
  std::vector<Canvas*> canvases = uiCanvasesInDrawOrder(scene);
  // Canvases drawn last are on top, so the walk goes backwards and the first hit ends it.
  for (size_t i = canvases.size(); i-- > 0;) {
    Canvas* c = canvases[i];
    UIParts parts = uiPartsOf(c->object());
    UINode root = uiRootNode(c, &c->object(), parts, out);
    if (SceneObject* hit = raycastNode(root, parts, screen)) return hit;
  }
  return nullptr;
}

}  // namespace pv

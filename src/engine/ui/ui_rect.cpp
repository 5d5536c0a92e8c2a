/*
 * Works out a widget's place by walking up its parents and then replaying the layout downwards.
 * nodeOf gathers the chain to the topmost enabled canvas, builds the root node and folds each
 * child into it; the size, corner, hit-test and screen conversions read that result. The setters
 * go the other way, turning a wanted size or screen point into sizeDelta or anchoredPosition.
 */
#include "engine/ui/ui_rect.h"

#include <vector>

#include "engine/app/engine.h"
#include "engine/object/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_tree.h"

namespace pv {

namespace {

PixelSize engineOutput(const Component& c) { return toPixelSize(c.scene().engine().screenSize()); }

// The topmost enabled canvas above `o` (or `o` itself), and the objects from `o` up to below it.
Canvas* chainToCanvas(const SceneObject& o, std::vector<SceneObject*>& chain) {
  Canvas* root = nullptr;
  size_t rootAt = 0;
  // The walk goes on past the first canvas it meets, so an enabled canvas higher up replaces a
  // nested one as the root.
  for (SceneObject* p = const_cast<SceneObject*>(&o); p; p = p->parent()) {
    chain.push_back(p);
    if (Canvas* c = p->getComponent<Canvas>(); c && c->enabled()) {
      root = c;
      rootAt = chain.size() - 1;
    }
  }
  // Cuts off the objects above the root canvas, which have no part in the layout, and leaves the
  // canvas object as the last entry. Without a canvas the whole chain is kept.
  if (root) chain.resize(rootAt + 1);
  return root;
}

// The chain is stored leaf first, so the index runs down from the root end: each node needs its
// parent's finished geometry.
UINode nodeOf(const SceneObject& o, PixelSize out) {
  std::vector<SceneObject*> chain;
  Canvas* canvas = chainToCanvas(o, chain);
  UINode n;
  size_t i = chain.size();
  if (canvas) {
    --i;
    n = uiRootNode(canvas, chain[i], uiPartsOf(*chain[i]), out);
  } else {
    // Outside any canvas: laid out on the whole output as a default canvas would.
    n = uiRootNode(nullptr, nullptr, UIParts{}, out);
  }
  while (i-- > 0) n = uiChildNode(n, *chain[i], uiPartsOf(*chain[i]), false);
  return n;
}

}  // namespace

UIGeometry uiGeometryOf(const SceneObject& o, PixelSize output) { return nodeOf(o, output).geo; }

void UIRect::setSize(Vec2 size) {
  Vec2 span = anchorMax - anchorMin;
  // With both anchors on one point the parent adds nothing to the size, so its geometry need not
  // be computed.
  if (span == Vec2{0.f, 0.f}) {
    sizeDelta = size;
    return;
  }
  Vec2 parentSize = Canvas::kReferenceResolution;
  if (SceneObject* p = object().parent()) {
    Rect pr = uiGeometryOf(*p, engineOutput(*this)).layout;
    parentSize = {pr.w, pr.h};
  } else {
    Rect pr = uiRootNode(nullptr, nullptr, UIParts{}, engineOutput(*this)).geo.layout;
    parentSize = {pr.w, pr.h};
  }
  // Inverts size = span * parent + sizeDelta. For a wanted width of 300 in a parent 1000 wide with
  // an anchor span of 0.5, sizeDelta.x becomes 300 - 500 = -200.
  sizeDelta = {size.x - span.x * parentSize.x, size.y - span.y * parentSize.y};
}

void UIRect::stretchToParent() {
  anchorMin = {0.f, 0.f};
  anchorMax = {1.f, 1.f};
  anchoredPosition = {0.f, 0.f};
  sizeDelta = {0.f, 0.f};
}

Rect UIRect::layoutRect() const { return geometry().layout; }
Vec2 UIRect::size() const {
  Rect r = layoutRect();
  return {r.w, r.h};
}
UIGeometry UIRect::geometry() const { return geometry(engineOutput(*this)); }
UIGeometry UIRect::geometry(PixelSize output) const { return uiGeometryOf(object(), output); }

Rect UIRect::screenRect() const { return screenRect(engineOutput(*this)); }
Rect UIRect::screenRect(PixelSize output) const {
  // Under rotation any corner can be the extreme one, so all four are compared.
  auto c = worldCorners(output);
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const Vec2& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

std::array<Vec2, 4> UIRect::worldCorners() const { return worldCorners(engineOutput(*this)); }
std::array<Vec2, 4> UIRect::worldCorners(PixelSize output) const {
  UIGeometry g = geometry(output);
  const Rect& r = g.layout;
  // Layout y points down, so r.y + r.h is the bottom edge.
  return {g.toScreen.apply({r.x, r.y + r.h}), g.toScreen.apply({r.x, r.y}), g.toScreen.apply({r.x + r.w, r.y}),
          g.toScreen.apply({r.x + r.w, r.y + r.h})};
}

bool UIRect::contains(Vec2 p) const { return contains(p, engineOutput(*this)); }
bool UIRect::contains(Vec2 p, PixelSize output) const {
  UINode n;
  n.geo = geometry(output);
  return uiNodeContains(n, p);
}

Vec2 UIRect::screenToNormalized(Vec2 p) const {
  UIGeometry g = geometry();
  // Leaves early because a zero size would divide by zero below and a zero scale has no inverse.
  if (!g.valid) return {0.5f, 0.5f};
  Vec2 q = g.toScreen.inverse().apply(p);
  return {(q.x - g.layout.x) / g.layout.w, 1.f - (q.y - g.layout.y) / g.layout.h};
}

void UIRect::setScreenPosition(Vec2 p) {
  PixelSize out = engineOutput(*this);
  UINode parent;
  if (SceneObject* po = object().parent()) {
    // An enabled root canvas is left where it is.
    if (Canvas* c = object().getComponent<Canvas>(); c && c->enabled() && c->isRootCanvas()) return;
    parent = nodeOf(*po, out);
  } else {
    if (object().getComponent<Canvas>()) return;
    parent = uiRootNode(nullptr, nullptr, UIParts{}, out);
  }
  if (parent.degenerate) return;
  // The pivot stays put under the rect's own scale and turn, so only the parent's mapping matters.
  Vec2 want = parent.geo.toScreen.inverse().apply(p);
  Rect placed;
  Vec2 pivotNow;
  uiPlace(parent.geo.layout, *this, placed, pivotNow);
  // Shifts by the distance still missing, so the anchors stay as they are. Layout y points down
  // and anchoredPosition up, hence the minus: a pivot at y 300 wanted at y 250 adds 50.
  anchoredPosition += Vec2{want.x - pivotNow.x, -(want.y - pivotNow.y)};
}

Canvas* UIRect::canvas() const {
  std::vector<SceneObject*> chain;
  return chainToCanvas(object(), chain);
}

}  // namespace pv

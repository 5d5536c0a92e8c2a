/*
 * Computes the scale from reference to output pixels and keeps each scene's list of canvases. The
 * enable and disable hooks edit the list, and uiRescanCanvases fills in canvases whose hook put
 * them in another scene's list. Drawing order is worked out afresh on each call, so changes to
 * sortingOrder or parents need no notification.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"

namespace pv {

float Canvas::scaleFor(PixelSize out, Vec2 reference, float match) {
  if (out.w <= 0 || out.h <= 0 || reference.x <= 0 || reference.y <= 0) return 1.f;
  float m = std::clamp(std::isfinite(match) ? match : kDefaultMatch, 0.f, 1.f);
  // Blending in log space keeps the scale symmetric: halving the width and doubling the height at
  // match 0.5 leaves it unchanged.
  float lw = std::log2(float(out.w) / reference.x);
  float lh = std::log2(float(out.h) / reference.y);
  // For a 1080x1920 reference and a 540x1920 output, lw is -1 and lh is 0; match 0.5 gives 2^-0.5,
  // about 0.71.
  return std::exp2(lw + (lh - lw) * m);
}

Vec2 Canvas::sizeFor(PixelSize out) const {
  float s = scaleFor(out);
  return {float(out.w) / s, float(out.h) / s};
}

bool Canvas::isRootCanvas() const {
  for (SceneObject* p = object().parent(); p; p = p->parent())
    if (Canvas* c = p->getComponent<Canvas>(); c && c->enabled()) return false;
  return true;
}

void Canvas::onEnable() {
  auto& v = scene().extension<CanvasList>().items;
  if (std::find(v.begin(), v.end(), this) == v.end()) v.push_back(this);
}

void Canvas::onDisable() {
  auto& v = scene().extension<CanvasList>().items;
  // Empty refs are dropped in the same pass.
  v.erase(std::remove_if(v.begin(), v.end(), [this](const Ref<Canvas>& r) { return !r || r.get() == this; }), v.end());
}

std::vector<Canvas*> uiCanvasesInDrawOrder(Scene& s) {
  auto& items = s.extension<CanvasList>().items;
  items.erase(std::remove_if(items.begin(), items.end(), [](const Ref<Canvas>& r) { return !r; }), items.end());
  std::vector<Canvas*> out;
  out.reserve(items.size());
  for (auto& r : items) {
    Canvas* c = r.get();
    if (c->isActiveAndEnabled() && !c->object().destroyed() && c->isRootCanvas()) out.push_back(c);
  }
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return a->object().serial() < b->object().serial();
  });
  return out;
}

void uiRescanCanvases(Scene& s) {
  auto& v = s.extension<CanvasList>().items;
  for (Canvas* c : s.findObjectsOfType<Canvas>())
    if (c->isActiveAndEnabled() && std::find(v.begin(), v.end(), c) == v.end()) v.push_back(c);
}

PixelSize toPixelSize(Vec2 size) {
  // The cap comes before rounding so the result fits an int. NaN, infinite and negative sizes
  // become 0, for which scaleFor returns 1.
  auto px = [](float v) { return std::isfinite(v) && v > 0 ? int(std::lround(std::min(v, 1e6f))) : 0; };
  return {px(size.x), px(size.y)};
}

}  // namespace pv

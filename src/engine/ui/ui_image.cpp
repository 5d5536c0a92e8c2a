/*
 * Works out which texture pixels of an image go where, and how much of a pixel a radial fill
 * covers. uiImagePieces first lays out one quad, or up to nine for a sliced image, and then crops
 * them for a horizontal or vertical fill. Radial fills pass through it uncropped, since a wedge
 * cannot be expressed as rectangles; uiRadialCoverage gives the value for a single point instead.
 * Neither function changes the image or keeps state.
 */
#include "engine/ui/ui_image.h"

#include <algorithm>
#include <cmath>

#include "engine/object/scene_object.h"
#include "engine/ui/ui_rect.h"

namespace pv {

void UIImage::setNativeSize() {
  if (!texture) return;
  if (UIRect* r = object().getComponent<UIRect>()) r->setSize({float(texture.width()), float(texture.height())});
}

namespace {

// Shrinks one side and centres the result: a square texture in a 200×100 rect gives 100×100, moved
// 50 to the right. Empty sizes return the rect unchanged, which avoids dividing by zero.
Rect fitAspect(const Rect& r, Vec2 tex) {
  if (tex.x <= 0 || tex.y <= 0 || r.w <= 0 || r.h <= 0) return r;
  float want = tex.x / tex.y;
  if (r.w / r.h > want) {
    float w = r.h * want;
    return {r.x + (r.w - w) * 0.5f, r.y, w, r.h};
  }
  float h = r.w / want;
  return {r.x, r.y + (r.h - h) * 0.5f, r.w, h};
}

// Keeps the part of a piece inside `region`, cutting its texture pixels in proportion.
bool crop(ImagePiece& p, const Rect& region) {
  float x0 = std::max(p.local.x, region.x), x1 = std::min(p.local.x + p.local.w, region.x + region.w);
  float y0 = std::max(p.local.y, region.y), y1 = std::min(p.local.y + p.local.h, region.y + region.h);
  if (x1 <= x0 || y1 <= y0) return false;
  // Texture pixels per layout unit, taken before `local` is overwritten. A piece 100 wide showing
  // 50 texels and cut to 40 keeps 20 texels.
  float su = p.src.w / p.local.w, sv = p.src.h / p.local.h;
  p.src = {p.src.x + (x0 - p.local.x) * su, p.src.y + (y0 - p.local.y) * sv, (x1 - x0) * su, (y1 - y0) * sv};
  p.local = {x0, y0, x1 - x0, y1 - y0};
  return true;
}

}  // namespace

ImagePieces uiImagePieces(const UIImage& img, const Rect& rect, Vec2 tex, const SliceBorders& b, float texelUnits,
                          bool sliced) {
  ImagePieces out;
  if (rect.w <= 0 || rect.h <= 0 || tex.x <= 0 || tex.y <= 0) return out;
  float amount = std::isfinite(img.fillAmount) ? std::clamp(img.fillAmount, 0.f, 1.f) : 1.f;
  bool linearFill = img.fillMethod != FillMethod::Radial360 && amount < 1.f;
  if (linearFill && amount <= 0.f) return out;

  Rect content = rect;
  if (!sliced) {
    if (img.preserveAspect) content = fitAspect(rect, tex);
    out.items[out.count++] = {content, {0.f, 0.f, tex.x, tex.y}};
  } else {
    // The right border gets only what the left one leaves, so the source columns stay in order:
    // with 10 texels, left 8 and right 5 become 8 and 2.
    float bl = std::clamp(b.left, 0.f, tex.x), br = std::clamp(b.right, 0.f, tex.x - bl);
    float bt = std::clamp(b.top, 0.f, tex.y), bb = std::clamp(b.bottom, 0.f, tex.y - bt);
    float L = bl * texelUnits, R = br * texelUnits, T = bt * texelUnits, B = bb * texelUnits;
    // Borders larger than the rect shrink together instead of overlapping.
    if (L + R > rect.w) {
      // Borders of 30 and 10 in a rect 20 wide become 15 and 5. Only the drawn size shrinks; the
      // texels stay the same and are squeezed.
      float k = rect.w / (L + R);
      L *= k;
      R *= k;
    }
    if (T + B > rect.h) {
      float k = rect.h / (T + B);
      T *= k;
      B *= k;
    }
    float xs[4] = {rect.x, rect.x + L, rect.x + rect.w - R, rect.x + rect.w};
    float ys[4] = {rect.y, rect.y + T, rect.y + rect.h - B, rect.y + rect.h};
    float us[4] = {0.f, bl, tex.x - br, tex.x};
    float vs[4] = {0.f, bt, tex.y - bb, tex.y};
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) {
        Rect d{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
        Rect s{us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]};
        // Drops cells without area, such as those of a zero border or a squeezed-out centre. With
        // no borders at all, a single stretched piece remains.
        if (d.w > 1e-6f && d.h > 1e-6f && s.w > 1e-6f && s.h > 1e-6f) out.items[out.count++] = {d, s};
      }
  }

  if (linearFill) {
    // Starts from the fitted `content`, not `rect`, so half a fill shows half of the visible
    // picture. Origins that do not suit the method fall back to left or bottom.
    Rect region = content;
    if (img.fillMethod == FillMethod::Horizontal) {
      region.w = content.w * amount;
      if (img.fillOrigin == FillOrigin::Right) region.x = content.x + content.w - region.w;
    } else {
      region.h = content.h * amount;
      // Layout space is y down: a fill from the bottom keeps the lower part.
      if (img.fillOrigin != FillOrigin::Top) region.y = content.y + content.h - region.h;
    }
    // Compacts the list in place; `kept` does not get ahead of `i`, so no unread piece is
    // overwritten.
    int kept = 0;
    for (int i = 0; i < out.count; ++i) {
      ImagePiece p = out.items[i];
      if (crop(p, region)) out.items[kept++] = p;
    }
    out.count = kept;
  }
  return out;
}

// Measures the point's angle from the origin direction in the fill's turning direction, then turns
// its distance to the wedge's two edges into coverage. A quarter fill from Top ends pointing
// right, and a point exactly on that edge gets 0.5.
float uiRadialCoverage(Vec2 v, float amount, FillOrigin origin, bool clockwise) {
  if (!(amount > 0.f)) return 0.f;
  if (amount >= 1.f) return 1.f;
  float r = v.length();
  // The angle has no meaning at the centre, so the filled share itself is returned.
  if (r < 1e-4f) return amount;
  Vec2 o;
  switch (origin) {
    case FillOrigin::Bottom: o = {0.f, 1.f}; break;
    case FillOrigin::Right: o = {1.f, 0.f}; break;
    case FillOrigin::Top: o = {0.f, -1.f}; break;
    case FillOrigin::Left: o = {-1.f, 0.f}; break;
  }
  // With y down, a positive angle from the origin direction turns clockwise on screen.
  float a = std::atan2(Vec2::cross(o, v), Vec2::dot(o, v));
  if (!clockwise) a = -a;
  const float twoPi = 2.f * kPi;
  if (a < 0.f) a += twoPi;
  float end = amount * twoPi;
  // Pixel distance from a point at angle d away from an edge ray.
  auto dist = [r](float d) { return d < kPi * 0.5f ? r * std::sin(d) : r; };
  auto cov = [](float x) { return std::clamp(x, 0.f, 1.f); };
  // Inside the wedge the nearer edge decides, reaching 1 half a pixel in. Outside, coverage falls
  // to 0 half a pixel away, and 2π - a is the gap back to the start edge.
  if (a <= end) return std::min(cov(0.5f + dist(a)), cov(0.5f + dist(end - a)));
  return std::max(cov(0.5f - dist(a - end)), cov(0.5f - dist(twoPi - a)));
}

}  // namespace pv

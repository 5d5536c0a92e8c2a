/*
 * Turns shapes into pixels in two stages: a path is flattened through the current transform and
 * rasterised to a coverage mask, then fillMask mixes the paint into the target by that coverage.
 * The shape shorthands build a temporary path and go through fill or stroke. drawImage either
 * composites pixel for pixel or samples the source through the inverse transform. The transform
 * and the optional clip mask are shared state, so set them before the drawing they should affect.
 */
#include "engine/render/painter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/pixel_ops.h"

namespace pv {

Painter::Painter(Image& target) : img_(&target) {}

// The clip becomes pixel coverage here, so a later setTransform does not move it.
void Painter::setClip(const Path& clip, FillRule rule) { clip_ = rasterFill(clip.flatten(xf_), rule, bounds()); }

void Painter::fillMask(const Mask& mask, const Paint& paint) {
  // The row pointers below are unchecked, so the loop must stay where the mask, the target and the
  // clip overlap.
  PixelBox box = mask.box.intersect(bounds());
  if (clip_) box = box.intersect(clip_->box);
  if (box.empty()) return;
  // The mask is already in pixels: evaluate the paint through the transform it was given in.
  Paint::Eval eval(paint, xf_);
  const bool rowConstant = eval.solid() || eval.constantAlongRows();
  for (int y = box.y0; y < box.y1; ++y) {
    // This colour is used only when the paint does not vary along x, so the x passed here does not
    // matter.
    const Premul rowColor = eval.at(0.5f, float(y) + 0.5f);
    // Coverage rows are packed from the mask box's own corner. With that corner at (10, 5), a
    // width of 20 and drawing from (12, 7), the offset is 2 * 20 + 2 = 42.
    const float* cov = &mask.cov[size_t(y - mask.box.y0) * size_t(mask.box.width()) + size_t(box.x0 - mask.box.x0)];
    const float* clip =
        clip_ ? &clip_->cov[size_t(y - clip_->box.y0) * size_t(clip_->box.width()) + size_t(box.x0 - clip_->box.x0)]
              : nullptr;
    Rgba8* dst = &img_->at(box.x0, y);
    for (int i = 0, n = box.width(); i < n; ++i) {
      float c = clip ? cov[i] * clip[i] : cov[i];
      if (c <= 0.f) continue;
      Premul s = rowConstant ? rowColor : eval.at(float(box.x0 + i) + 0.5f, float(y) + 0.5f);
      if (c >= 1.f && s.a >= 1.f) {
        dst[i] = opaqueRgba8(s);  // the common inside-the-shape case: no read, no division
      } else {
        blendOver(dst[i], s * c);
      }
    }
  }
}

void Painter::fill(const Path& path, const Paint& paint, FillRule rule) {
  fillMask(rasterFill(path.flatten(xf_), rule, bounds()), paint);
}

void Painter::stroke(const Path& path, float width, const Paint& paint) {
  // The path is already in pixels when it is stroked, so the width must be converted too. One
  // factor serves all directions, so the line keeps an even thickness under uneven scaling.
  fillMask(rasterStroke(path.flatten(xf_), width * xf_.meanScale(), bounds()), paint);
}

void Painter::shadow(const Path& path, Color color, Vec2 offset, float blurRadius) {
  // The offset is applied after the transform and stays in pixels, while the blur radius scales
  // with the drawing.
  Affine moved = xf_.then(Affine::translate(offset));
  float r = blurRadius * xf_.meanScale();
  // Rasterise a little beyond the target so that the blur near an edge sees what lies past it.
  int pad = int(std::ceil(r)) + 2;
  // For r = 4.3 the pad is 5 + 2 = 7, so the mask spans -7 to width + 7; fillMask later trims it
  // to the target.
  PixelBox wide{-pad, -pad, img_->width() + pad, img_->height() + pad};
  Mask m = blurred(rasterFill(path.flatten(moved), FillRule::NonZero, wide), r, wide);
  Affine keep = xf_;
  // The mask is already in pixels and fillMask hands xf_ to the paint, so the transform is
  // identity for this call and then restored.
  xf_ = {};
  fillMask(m, Paint::solid(color));
  xf_ = keep;
}

void Painter::fillCircle(Vec2 centre, float radius, const Paint& paint) { fill(Path().addCircle(centre, radius), paint); }

void Painter::fillEllipse(Vec2 centre, Vec2 radii, const Paint& paint) { fill(Path().addEllipse(centre, radii), paint); }

void Painter::fillRoundedRect(const Rect& r, float radius, const Paint& paint) {
  fill(Path().addRoundedRect(r, radius), paint);
}

void Painter::fillPolygon(std::span<const Vec2> points, const Paint& paint) { fill(Path().addPolygon(points), paint); }

void Painter::strokeCircle(Vec2 centre, float radius, float width, const Paint& paint) {
  stroke(Path().addCircle(centre, radius), width, paint);
}

void Painter::strokeRoundedRect(const Rect& r, float radius, float width, const Paint& paint) {
  stroke(Path().addRoundedRect(r, radius), width, paint);
}

void Painter::line(Vec2 a, Vec2 b, float width, const Paint& paint) {
  Vec2 pts[2] = {a, b};
  stroke(Path().addPolygon(pts, false), width, paint);
}

namespace {
// Bilinear sample in premultiplied alpha at (fx, fy) in `src`'s pixels (top row first, pixel
// centres at +0.5). A sample whose four texels are all clear is clear, without any arithmetic:
// sprites are mostly transparent around their shapes.
Premul painterSample(const Image& src, float fx, float fy) {
  const int w = src.width(), h = src.height();
  // Clamping lets a NaN through, and converting one to int is undefined, so non-finite coordinates
  // are replaced first.
  if (!std::isfinite(fx)) fx = 0.f;
  if (!std::isfinite(fy)) fy = 0.f;
  // Subtracting 0.5 makes whole numbers fall on pixel centres. For fx = 2.25 this gives 1.75: x0
  // is 1 and tx is 0.75, so column 2 weighs three quarters.
  fx = std::clamp(fx - 0.5f, 0.f, float(w - 1));
  fy = std::clamp(fy - 0.5f, 0.f, float(h - 1));
  const int x0 = int(fx), y0 = int(fy);
  // On the last column or row the neighbour is the pixel itself, which keeps the reads inside the
  // image.
  const int x1 = std::min(x0 + 1, w - 1), y1 = std::min(y0 + 1, h - 1);
  const Rgba8 &p00 = src.at(x0, y0), &p10 = src.at(x1, y0), &p01 = src.at(x0, y1), &p11 = src.at(x1, y1);
  if ((p00.a | p10.a | p01.a | p11.a) == 0) return {};
  const float tx = fx - float(x0), ty = fy - float(y0);
  Premul top = toPremul(p00) * (1.f - tx) + toPremul(p10) * tx;
  Premul bottom = toPremul(p01) * (1.f - tx) + toPremul(p11) * tx;
  return top * (1.f - ty) + bottom * ty;
}
}  // namespace

void Painter::drawImage(const Image& src, const Rect& dst, float opacity) {
  // A zero width or height would divide by zero in the source scaling below.
  if (src.empty() || dst.w == 0.f || dst.h == 0.f) return;
  opacity = std::clamp(opacity, 0.f, 1.f);
  // A picture put down pixel for pixel (no rotation, no scaling, whole-pixel offset) is a plain
  // composite: no coverage mask and no filtering to compute.
  if (xf_.b == 0.f && xf_.c == 0.f) {
    const float ox = xf_.a * dst.x + xf_.tx, oy = xf_.d * dst.y + xf_.ty;
    auto whole = [](float v) { return std::abs(v - std::round(v)) < 1e-3f; };
    // The signed size is compared, so a mirrored picture takes the general route. A 64-pixel image
    // in a 32-unit rectangle under a scale of 2 qualifies.
    if (std::abs(xf_.a * dst.w - float(src.width())) < 1e-3f && std::abs(xf_.d * dst.h - float(src.height())) < 1e-3f &&
        whole(ox) && whole(oy)) {
      const int x0 = int(std::lround(ox)), y0 = int(std::lround(oy));
      if (!clip_) {
        compositeOver(*img_, src, x0, y0, opacity);
        return;
      }
      PixelBox box = PixelBox{x0, y0, x0 + src.width(), y0 + src.height()}.intersect(bounds()).intersect(clip_->box);
      for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x) {
          const Rgba8& sp = src.at(x - x0, y - y0);
          if (sp.a == 0) continue;
          float c = clipAt(x, y) * opacity;
          if (c > 0.f) blendOver(img_->at(x, y), toPremul(sp) * c);
        }
      return;
    }
  }
  // Coverage of the destination quad gives clean edges; the bilinear sample supplies the colour.
  Mask m = rasterFill(Path().addRect(dst).flatten(xf_), FillRule::NonZero, bounds());
  if (m.empty()) return;
  // pixel → path units → source pixels
  Affine toSrc = xf_.inverse()
                     .then(Affine::translate({-dst.x, -dst.y}))
                     .then(Affine::scale(float(src.width()) / dst.w, float(src.height()) / dst.h));
  PixelBox box = clip_ ? m.box.intersect(clip_->box) : m.box;
  for (int y = box.y0; y < box.y1; ++y) {
    for (int x = box.x0; x < box.x1; ++x) {
      float c = m.at(x, y) * clipAt(x, y) * opacity;
      if (c <= 0.f) continue;
      Vec2 sp = toSrc.apply({float(x) + 0.5f, float(y) + 0.5f});
      Premul px = painterSample(src, sp.x, sp.y);
      if (px.a <= 0.f) continue;
      blendOver(img_->at(x, y), px * c);
    }
  }
}

void Painter::blur(float radius) {
  // A radius below 1.5 rounds to k = 0 and leaves the image alone; 10 gives 3.
  int k = std::max(0, int(std::lround(radius / 3.f)));
  if (k == 0 || img_->empty()) return;
  int w = img_->width(), h = img_->height();
  // The blur works on a copy of the whole image, so colour from outside the clip can spread into
  // it while the pixels outside stay as they were.
  std::vector<float> buf(size_t(w) * size_t(h) * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Premul p = toPremul(img_->at(x, y));
      float* d = &buf[(size_t(y) * w + x) * 4];
      d[0] = p.r, d[1] = p.g, d[2] = p.b, d[3] = p.a;
    }
  boxBlur3(buf, w, h, 4, k);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const float* d = &buf[(size_t(y) * w + x) * 4];
      Premul blurredPx{d[0], d[1], d[2], d[3]};
      float c = clipAt(x, y);
      if (c <= 0.f) continue;
      Rgba8& px = img_->at(x, y);
      if (c >= 1.f) {
        px = toRgba8(blurredPx);
      } else {
        // Partial clip coverage mixes old and blurred: at c = 0.25 the pixel keeps three quarters
        // of its old value.
        Premul old = toPremul(px);
        px = toRgba8(old * (1.f - c) + blurredPx * c);
      }
    }
}

}  // namespace pv

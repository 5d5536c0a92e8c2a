/*
 * Implements the drawing calls on an SDL renderer that it owns from attach to detach. The shared
 * context ties textures to that renderer, and drawTexture passes it to the texture to obtain the
 * SDL copy to draw. With nothing attached, draws still count in the statistics but have no other
 * effect. Blending is set once per attach and again after the clear in beginFrame, and the other
 * draws rely on it.
 */
#include "engine/render/sdl_renderer.h"

#include <atomic>
#include <cmath>

#include "engine/core/log.h"

namespace pv {
namespace {

std::atomic<uint64_t> g_nextContext{1};

uint32_t preferredFormat(SDL_Renderer* r) {
  // Uploading in the renderer's own first format with alpha lets the software blitter take its
  // fast path instead of converting every pixel on every draw.
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(r, &info) == 0) {
    for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
      Uint32 f = info.texture_formats[i];
      // Only packed four-byte formats with alpha qualify, which rules out the YUV formats;
      // ARGB8888 is the fallback.
      if (!SDL_ISPIXELFORMAT_FOURCC(f) && SDL_ISPIXELFORMAT_ALPHA(f) && SDL_BYTESPERPIXEL(f) == 4) return f;
    }
  }
  return SDL_PIXELFORMAT_ARGB8888;
}

}  // namespace

SdlRenderer::~SdlRenderer() { detach(); }

// Takes ownership: the renderer passed in is destroyed by the next attach, by detach or by the
// destructor.
void SdlRenderer::attach(SDL_Renderer* r) {
  detach();
  if (!r) return;
  ctx_ = std::make_shared<detail::GpuContext>();
  ctx_->renderer = r;
  ctx_->textureFormat = preferredFormat(r);
  // The counter never hands out the same id twice in practice, so a new context can be told from
  // an old one even if SDL reuses an address.
  ctx_->id = g_nextContext++;
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::detach() {
  if (!ctx_) return;
  // The pointer is copied out because the context holding it is released before the destroy call.
  SDL_Renderer* r = ctx_->renderer;
  // Expire the textures' weak references first: SDL_DestroyRenderer frees their SDL textures.
  ctx_.reset();
  SDL_DestroyRenderer(r);
}

void SdlRenderer::beginFrame(Color clear) {
  stats_ = {};
  if (!ctx_) return;
  SDL_Renderer* r = ctx_->renderer;
  SDL_RenderSetClipRect(r, nullptr);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r, clear.r8(), clear.g8(), clear.b8(), clear.a8());
  SDL_RenderClear(r);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::drawTexture(const Texture& tex, const Rect& dst, const DrawParams& p) {
  ++stats_.textures;
  if (!ctx_) return;
  SDL_Texture* t = tex.gpuFor(ctx_);
  if (!t) return;
  // SDL keeps these values on the texture, so they are set for each draw; otherwise the previous
  // tint would carry over.
  SDL_SetTextureColorMod(t, p.tint.r8(), p.tint.g8(), p.tint.b8());
  SDL_SetTextureAlphaMod(t, p.tint.a8());
  SDL_FRect d{dst.x, dst.y, dst.w, dst.h};
  SDL_Rect s;
  // A null source means the whole texture to SDL, and a null pivot below means the centre of the
  // destination.
  const SDL_Rect* sp = nullptr;
  if (p.src) {
    s = {int(std::lround(p.src->x)), int(std::lround(p.src->y)), int(std::lround(p.src->w)), int(std::lround(p.src->h))};
    sp = &s;
  }
  SDL_FPoint c;
  const SDL_FPoint* cp = nullptr;
  if (p.pivot) {
    c = {p.pivot->x, p.pivot->y};
    cp = &c;
  }
  int flip = (p.flipX ? SDL_FLIP_HORIZONTAL : 0) | (p.flipY ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyExF(ctx_->renderer, t, sp, &d, double(p.angleDeg), cp, SDL_RendererFlip(flip));
}

void SdlRenderer::fillRect(const Rect& r, Color c) {
  ++stats_.rects;
  if (!ctx_) return;
  SDL_SetRenderDrawColor(ctx_->renderer, c.r8(), c.g8(), c.b8(), c.a8());
  SDL_FRect fr{r.x, r.y, r.w, r.h};
  SDL_RenderFillRectF(ctx_->renderer, &fr);
}

void SdlRenderer::drawLine(Vec2 a, Vec2 b, Color c, float width) {
  ++stats_.lines;
  if (!ctx_) return;
  if (width <= 1.f) {
    SDL_SetRenderDrawColor(ctx_->renderer, c.r8(), c.g8(), c.b8(), c.a8());
    SDL_RenderDrawLineF(ctx_->renderer, a.x, a.y, b.x, b.y);
    return;
  }
  // This is the line's perpendicular at half the width. From (0, 0) to (10, 0) with width 4 it is
  // (0, -2), so the quad spans y from -2 to 2.
  Vec2 n = Vec2(b.y - a.y, a.x - b.x).normalized() * (width * 0.5f);
  if (n == Vec2{}) return;
  SDL_Color col{c.r8(), c.g8(), c.b8(), c.a8()};
  SDL_Vertex v[4] = {{{a.x + n.x, a.y + n.y}, col, {0, 0}},
                     {{b.x + n.x, b.y + n.y}, col, {0, 0}},
                     {{b.x - n.x, b.y - n.y}, col, {0, 0}},
                     {{a.x - n.x, a.y - n.y}, col, {0, 0}}};
  // Two triangles share the diagonal between corners 0 and 2.
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(ctx_->renderer, nullptr, v, 4, idx, 6);
}

void SdlRenderer::setClip(const Rect& r) {
  if (!ctx_) return;
  int x0 = int(std::lround(r.x)), y0 = int(std::lround(r.y));
  // Both edges are rounded, not the size, so clips that share an edge meet exactly. With x = 0.4
  // and w = 10.2 the clip runs from 0 to 11.
  int x1 = int(std::lround(r.x + r.w)), y1 = int(std::lround(r.y + r.h));
  // An empty or inverted request must hide everything rather than disable clipping: use a pixel
  // outside the output.
  SDL_Rect c = (x1 > x0 && y1 > y0) ? SDL_Rect{x0, y0, x1 - x0, y1 - y0} : SDL_Rect{-2, -2, 1, 1};
  SDL_RenderSetClipRect(ctx_->renderer, &c);
}

void SdlRenderer::clearClip() {
  if (ctx_) SDL_RenderSetClipRect(ctx_->renderer, nullptr);
}

PixelSize SdlRenderer::outputSize() const {
  PixelSize s;
  if (ctx_) SDL_GetRendererOutputSize(ctx_->renderer, &s.w, &s.h);
  return s;
}

Image SdlRenderer::readPixels() {
  PixelSize s = outputSize();
  Image img(s.w, s.h);
  // Without a context the size is 0 by 0, so this return also keeps the null context from being
  // used below.
  if (img.empty()) return img;
  if (SDL_RenderReadPixels(ctx_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, img.pixels(), s.w * 4) != 0) {
    log::error("cannot read back the frame: {}", SDL_GetError());
    return {};
  }
  return img;
}

}  // namespace pv

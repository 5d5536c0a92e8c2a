/*
 * Holds one CPU image per shared state and makes a GPU copy for each renderer context when it is
 * first needed. Handles share the state, so a new image set through one is seen by the others.
 * Setting an image raises a version number, and gpuFor uploads again only when a copy's version is
 * behind. Copies refer to their context weakly, because a destroyed renderer takes its textures
 * with it.
 */
#include "engine/render/texture.h"

#include <SDL.h>

#include <vector>

#include "engine/core/log.h"
#include "engine/render/gpu_context.h"

namespace pv {
namespace detail {

struct TextureState {
  struct Gpu {
    std::weak_ptr<GpuContext> ctx;
    uint64_t ctxId = 0;
    SDL_Texture* tex = nullptr;
    // Zero means never uploaded; image versions start at 1, so a new copy always gets its pixels.
    uint64_t version = 0;
  };
  Image image;
  std::string name;
  uint64_t version = 1;
  bool smooth = true;
  bool failed = false;  // logged once, not on every frame
  std::vector<Gpu> gpus;

  // An expired context means SDL has already freed the texture with its renderer, and destroying
  // it again would touch freed memory.
  ~TextureState() {
    for (auto& g : gpus)
      if (!g.ctx.expired() && g.tex) SDL_DestroyTexture(g.tex);
  }

  bool upload(const Gpu& g, uint32_t format) {
    const Image& im = image;
    if (format == SDL_PIXELFORMAT_RGBA32) return SDL_UpdateTexture(g.tex, nullptr, im.bytes(), im.width() * 4) == 0;
    // Buffer size and pitch are taken from the RGBA image, so `format` must also use four bytes
    // per pixel.
    std::vector<uint8_t> buf(im.byteSize());
    if (SDL_ConvertPixels(im.width(), im.height(), SDL_PIXELFORMAT_RGBA32, im.bytes(), im.width() * 4, format,
                          buf.data(), im.width() * 4) != 0)
      return false;
    return SDL_UpdateTexture(g.tex, nullptr, buf.data(), im.width() * 4) == 0;
  }
};

}  // namespace detail

namespace {
const Image& emptyImage() {
  static const Image e;
  return e;
}
const std::string& emptyName() {
  static const std::string e;
  return e;
}
}  // namespace

Texture::Texture(Image image, std::string name) : s_(std::make_shared<detail::TextureState>()) {
  s_->image = std::move(image);
  s_->name = std::move(name);
}

Texture Texture::load(const std::string& path, std::string* error) {
  auto img = Image::load(path, error);
  return img ? Texture(std::move(*img), path) : Texture();
}

Texture Texture::loadSvg(const std::string& path, int w, int h, std::string* error) {
  auto img = Image::loadSvg(path, w, h, error);
  return img ? Texture(std::move(*img), path) : Texture();
}

Texture::operator bool() const { return s_ && !s_->image.empty(); }
int Texture::width() const { return s_ ? s_->image.width() : 0; }
int Texture::height() const { return s_ ? s_->image.height() : 0; }
const std::string& Texture::name() const { return s_ ? s_->name : emptyName(); }
const Image& Texture::image() const { return s_ ? s_->image : emptyImage(); }

void Texture::setImage(Image image) {
  // An empty handle gets a state of its own here; copies made from it earlier stay empty.
  if (!s_) s_ = std::make_shared<detail::TextureState>();
  s_->image = std::move(image);
  ++s_->version;
  // A new image earns another try after a failed creation or upload.
  s_->failed = false;
}

void Texture::setSmooth(bool smooth) {
  if (!s_ || s_->smooth == smooth) return;
  s_->smooth = smooth;
  // Existing GPU copies are switched at once; later ones read `smooth` when they are created.
  for (auto& g : s_->gpus)
    if (!g.ctx.expired() && g.tex) SDL_SetTextureScaleMode(g.tex, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

SDL_Texture* Texture::gpuFor(const std::shared_ptr<detail::GpuContext>& ctx) const {
  if (!s_ || s_->image.empty() || !ctx) return nullptr;
  auto& st = *s_;
  // The failure flag is shared by all contexts, so after one failure each renderer gets nullptr
  // until setImage is called.
  if (st.failed) return nullptr;
  detail::TextureState::Gpu* g = nullptr;
  for (auto& e : st.gpus)
    if (e.ctxId == ctx->id) g = &e;
  if (g && g->version == st.version) return g->tex;

  if (!g) {
    // Erasing and pushing can both move the vector's elements, so `g` is taken only afterwards.
    std::erase_if(st.gpus, [](const auto& e) { return e.ctx.expired(); });
    st.gpus.push_back({ctx, ctx->id, nullptr, 0});
    g = &st.gpus.back();
  }
  const Image& im = st.image;
  int tw = 0, th = 0;
  if (g->tex) SDL_QueryTexture(g->tex, nullptr, nullptr, &tw, &th);
  // An SDL texture cannot change size, so a different image size needs a new one; an equal size
  // reuses the old.
  if (g->tex && (tw != im.width() || th != im.height())) {
    SDL_DestroyTexture(g->tex);
    g->tex = nullptr;
  }
  if (!g->tex) {
    g->tex = SDL_CreateTexture(ctx->renderer, ctx->textureFormat, SDL_TEXTUREACCESS_STATIC, im.width(), im.height());
    if (!g->tex) {
      log::error("cannot create texture '{}' ({}x{}): {}", st.name, im.width(), im.height(), SDL_GetError());
      st.failed = true;
      return nullptr;
    }
    // Both modes belong to the SDL texture, so they are set again whenever it is recreated.
    SDL_SetTextureBlendMode(g->tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(g->tex, st.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  }
  if (!st.upload(*g, ctx->textureFormat)) {
    log::error("cannot upload texture '{}': {}", st.name, SDL_GetError());
    st.failed = true;
    return nullptr;
  }
  // Recorded only after a successful upload, so stale pixels never pass as current.
  g->version = st.version;
  return g->tex;
}

}  // namespace pv

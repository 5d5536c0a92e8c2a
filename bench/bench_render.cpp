// Rendering cost of a full portrait frame: 800 sprites at 1080×1920 on the software renderer, drawn
// through pv::Renderer and, as the reference, by bare SDL calls on the same SDL renderer.
// Budget: engine frame ≤ 1.1× the bare SDL frame (see the "ratio" counter of BM_RenderRatio800).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/offscreen_renderer.h"
#include "engine/render/painter.h"

namespace {

using namespace pv;

constexpr int kSprites = 800;
constexpr float kSpriteSize = 64.f;

struct Sprite {
  // One index serves both Scene::textures and Scene::bare, so the two lists must keep the same
  // order.
  int texture;
  Rect dst;
  DrawParams params;
};

struct Scene {
  // Null when creation failed, with the lists below left empty. Being declared first, it is
  // destroyed after them.
  std::unique_ptr<OffscreenRenderer> renderer;
  std::vector<Texture> textures;
  std::vector<SDL_Texture*> bare;  // the same images as plain SDL textures
  std::vector<Sprite> sprites;
};

Image bubbleImage(Color base) {
  Image img(64, 64);
  Painter p(img);
  // The rim keeps 65% of each channel and the highlight goes halfway to white: a channel of 0.2
  // gives 0.13 and 0.6.
  Color dark{base.r * 0.65f, base.g * 0.65f, base.b * 0.65f, 1.f};
  Color light{base.r + (1 - base.r) * 0.5f, base.g + (1 - base.g) * 0.5f, base.b + (1 - base.b) * 0.5f, 1.f};
  p.fillCircle({32, 32}, 30, Paint::radial({22, 20}, 44, {{0, light}, {0.5f, base}, {1, dark}}));
  p.fillEllipse({22, 18}, {10, 6}, Paint::solid(Color{1, 1, 1, 0.7f}));
  return img;
}

// Built on the first call and shared by the benchmarks after that. They reach it through ready()
// before their loops, so the set-up is not timed.
Scene& scene() {
  static Scene s = [] {
    Scene sc;
    sc.renderer = OffscreenRenderer::create({1080, 1920});
    if (!sc.renderer) return sc;
    const char* colours[] = {"#2E86FF", "#33C24A", "#FF3B55", "#A64DFF", "#FFD21F", "#FF7A1A"};
    SDL_Renderer* r = sc.renderer->sdlRenderer();
    for (const char* c : colours) {
      Image img = bubbleImage(Color::hex(c));
      // The surface borrows the image's pixels without copying them, so img must stay intact until
      // the texture has been created; that is why it is moved into sc.textures only at the end.
      SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormatFrom(img.pixels(), img.width(), img.height(), 32,
                                                             img.width() * 4, SDL_PIXELFORMAT_RGBA32);
      SDL_Texture* t = SDL_CreateTextureFromSurface(r, surf);
      SDL_FreeSurface(surf);
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);  // as the engine's textures
      sc.bare.push_back(t);
      sc.textures.emplace_back(std::move(img), c);
    }
    uint32_t seed = 12345;
    auto next = [&seed] {
      seed = seed * 1664525u + 1013904223u;
      return float(seed >> 8) / float(1u << 24);
    };
    for (int i = 0; i < kSprites; ++i) {
      Sprite s;
      // The 6 must match the number of colours above, as it bounds the index into both texture
      // lists.
      s.texture = i % 6;
      s.dst = {next() * (1080.f - kSpriteSize), next() * (1920.f - kSpriteSize), kSpriteSize, kSpriteSize};
      // Even sprites are tinted, and every eighth is also translucent. With the rotation below,
      // that makes 400 tinted (100 of them translucent), 200 rotated and 200 plain.
      if (i % 2 == 0) s.params.tint = Color{0.8f + 0.2f * next(), 0.8f + 0.2f * next(), 1.f, i % 8 == 0 ? 0.6f : 1.f};
      if (i % 4 == 1) s.params.angleDeg = 360.f * next();
      sc.sprites.push_back(s);
    }
    return sc;
  }();
  return s;
}

void engineFrame(Scene& s) {
  Renderer& r = *s.renderer;
  r.beginFrame(Color::hex("#8FD3FF"));
  for (const Sprite& sp : s.sprites) r.drawTexture(s.textures[size_t(sp.texture)], sp.dst, sp.params);
  r.endFrame();
}

void bareFrame(Scene& s) {
  SDL_Renderer* r = s.renderer->sdlRenderer();
  SDL_SetRenderDrawColor(r, 0x8F, 0xD3, 0xFF, 0xFF);
  SDL_RenderClear(r);
  for (const Sprite& sp : s.sprites) {
    SDL_Texture* t = s.bare[size_t(sp.texture)];
    const Color& c = sp.params.tint;
    // Colour and alpha modulation stay on an SDL texture until changed, and many sprites share
    // one, so they are set even for untinted sprites; otherwise an earlier tint would carry over.
    SDL_SetTextureColorMod(t, c.r8(), c.g8(), c.b8());
    SDL_SetTextureAlphaMod(t, c.a8());
    SDL_FRect d{sp.dst.x, sp.dst.y, sp.dst.w, sp.dst.h};
    SDL_RenderCopyExF(r, t, nullptr, &d, double(sp.params.angleDeg), nullptr, SDL_FLIP_NONE);
  }
  // SDL can queue draw calls; flushing makes them run inside the timed span.
  SDL_RenderFlush(r);
}

bool ready(benchmark::State& state) {
  if (scene().renderer) return true;
  state.SkipWithError("no offscreen renderer");
  return false;
}

void BM_RenderEngine800(benchmark::State& state) {
  if (!ready(state)) return;
  for (auto _ : state) engineFrame(scene());
  state.counters["sprites"] = kSprites;
}
BENCHMARK(BM_RenderEngine800)->Unit(benchmark::kMillisecond);

void BM_RenderBareSdl800(benchmark::State& state) {
  if (!ready(state)) return;
  for (auto _ : state) bareFrame(scene());
  state.counters["sprites"] = kSprites;
}
BENCHMARK(BM_RenderBareSdl800)->Unit(benchmark::kMillisecond);

// Both frames in every iteration, alternating which goes first, so that drift in the machine's
// speed affects both sides alike. "ratio" is the median of the per-iteration ratios (robust to a
// stray slow frame on a busy machine); "mean_ratio" compares the mean frame times.
void BM_RenderRatio800(benchmark::State& state) {
  if (!ready(state)) return;
  using Clock = std::chrono::steady_clock;
  auto timed = [](void (*frame)(Scene&)) {
    auto t0 = Clock::now();
    frame(scene());
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
  };
  double engine = 0, bare = 0;
  std::vector<double> ratios;
  for (auto _ : state) {
    double e, b;
    // The count of stored ratios doubles as the iteration number: even passes start with the
    // engine, odd ones with bare SDL.
    if (ratios.size() % 2 == 0) {
      e = timed(engineFrame);
      b = timed(bareFrame);
    } else {
      b = timed(bareFrame);
      e = timed(engineFrame);
    }
    engine += e;
    bare += b;
    ratios.push_back(b > 0 ? e / b : 0);
  }
  // The median below would index past the end of an empty list.
  if (ratios.empty()) return;
  // A full sort is not needed: this puts the middle value in its sorted place, the same index that
  // "ratio" reads.
  std::nth_element(ratios.begin(), ratios.begin() + long(ratios.size() / 2), ratios.end());
  double n = double(ratios.size());
  state.counters["engine_ms"] = engine / n;
  state.counters["bare_sdl_ms"] = bare / n;
  state.counters["ratio"] = ratios[ratios.size() / 2];
  // Engine times of 10, 10 and 40 ms against 10 ms each give a median ratio of 1 but a mean ratio
  // of 60 / 30 = 2.
  state.counters["mean_ratio"] = bare > 0 ? engine / bare : 0;
  state.counters["budget_ratio"] = 1.1;
}
// Three seconds at least, to collect more pairs of frames for the median.
BENCHMARK(BM_RenderRatio800)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

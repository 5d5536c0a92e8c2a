#include "map/map_landscape.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <system_error>

#include "engine/components/camera.h"
#include "engine/components/sprite_renderer.h"
#include "engine/core/log.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "map/art/map_land_art.h"
#include "map/map_layout.h"

namespace pv {

namespace {
bool landJobDone(const std::future<Image>& f) {
  return f.valid() && f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}
}  // namespace

MapLandscape::~MapLandscape() {
  // A future of std::async waits for its task when it goes; the tasks read `layout`, which the
  // shared pointer in each task keeps alive.
  for (Piece& p : pieces_)
    if (p.job.valid()) p.job.wait();
}

void MapLandscape::buildPieces(float minTop) {
  if (!layout || !pieces_.empty()) return;
  const float margin = 1.f / mapart::kLandPxPerUnit;  // one pixel of overlap hides any seam
  int count = std::max(1, int(std::ceil(std::max(layout->top(), minTop) / pieceHeight)));
  for (int i = 0; i < count; ++i) {
    Piece p;
    p.y0 = float(i) * pieceHeight - margin;
    p.y1 = float(i + 1) * pieceHeight + margin;
    SceneObject& o = scene().createObject("Land" + std::to_string(i), &object());
    o.setPosition({0.f, (p.y0 + p.y1) * 0.5f});
    auto& sr = o.addComponent<SpriteRenderer>();
    sr.size = {2.f * MapLayout::kHalfWidth, p.y1 - p.y0};
    sr.sortingOrder = sortingOrder;
    p.sprite = &sr;
    pieces_.push_back(std::move(p));
  }
}

bool MapLandscape::piecePainted(int i) const { return i >= 0 && i < pieceCount() && pieces_[size_t(i)].painted; }

Image MapLandscape::paintNow(const Piece& p) const { return mapart::paintLand(*layout, p.y0, p.y1); }

void MapLandscape::show(Piece& p, Image img) {
  p.painted = true;
  if (SpriteRenderer* sr = p.sprite.get()) sr->sprite = Texture(std::move(img), "map-land");
}

void MapLandscape::startJob(Piece& p) {
  std::shared_ptr<const MapLayout> lay = layout;
  float y0 = p.y0, y1 = p.y1;
  try {
    p.job = std::async(std::launch::async, [lay, y0, y1] { return mapart::paintLand(*lay, y0, y1); });
  } catch (const std::system_error& e) {
    // No thread to spare: paint here instead (a short stall, never a hole).
    log::warn("map: cannot paint the land in the background ({}); painting it now", e.what());
    show(p, paintNow(p));
  }
}

void MapLandscape::onStart() { update(); }
void MapLandscape::onLateFrame() { update(); }

void MapLandscape::update() {
  busy_ = false;
  Camera* cam = Camera::main(scene());
  if (!cam || !layout || pieces_.empty()) return;
  Rect view = cam->view().visibleWorldRect();
  const float lo = view.y, hi = view.y + view.h, h = std::max(view.h, 1.f);
  // Beside the land (a window wider than the map) the ground's colour goes on.
  cam->backgroundColor = mapart::groundColorAt(*layout, (lo + hi) * 0.5f);
  auto overlaps = [](const Piece& p, float a, float b) { return p.y1 > a && p.y0 < b; };

  for (Piece& p : pieces_)
    if (landJobDone(p.job)) show(p, p.job.get());

  // What the view shows must be there now: start every missing piece at once, then wait for them.
  for (Piece& p : pieces_)
    if (overlaps(p, lo, hi) && !p.painted && !p.job.valid()) startJob(p);
  for (Piece& p : pieces_)
    if (overlaps(p, lo, hi) && !p.painted && p.job.valid()) show(p, p.job.get());

  // Ahead of the view, nearest first.
  int jobs = int(std::count_if(pieces_.begin(), pieces_.end(), [](const Piece& p) { return p.job.valid(); }));
  std::vector<Piece*> ahead;
  for (Piece& p : pieces_)
    if (!p.painted && overlaps(p, lo - aheadScreens * h, hi + aheadScreens * h)) ahead.push_back(&p);
  const float mid = (lo + hi) * 0.5f;
  std::sort(ahead.begin(), ahead.end(), [mid](const Piece* a, const Piece* b) {
    return std::fabs((a->y0 + a->y1) * 0.5f - mid) < std::fabs((b->y0 + b->y1) * 0.5f - mid);
  });
  for (Piece* p : ahead)
    if (!p->job.valid() && jobs < maxJobs) {
      startJob(*p);
      ++jobs;
    }

  for (Piece& p : pieces_)
    if (p.painted && !overlaps(p, lo - dropScreens * h, hi + dropScreens * h)) {
      p.painted = false;
      if (SpriteRenderer* sr = p.sprite.get()) sr->sprite = Texture();
    }
  busy_ = std::any_of(ahead.begin(), ahead.end(), [](const Piece* p) { return !p->painted; });
}

}  // namespace pv

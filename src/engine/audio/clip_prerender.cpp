/*
 * Walks the clips on a worker thread and signals completion through one atomic flag.
 */
#include "engine/audio/clip_prerender.h"

namespace pv {

ClipPrerenderer::ClipPrerenderer(std::vector<ClipPtr> clips) : clips_(std::move(clips)) {
  worker_ = std::jthread([this](std::stop_token stop) {
    for (const ClipPtr& c : clips_) {
      if (stop.stop_requested()) break;
      // Called only for its side effect of rendering; the returned span is unused.
      if (c) c->samples();
    }
    // Also reached after an early stop, so wait() returns then too.
    done_.store(true, std::memory_order_release);
    done_.notify_all();
  });
}

ClipPrerenderer::~ClipPrerenderer() {
  worker_.request_stop();
  if (worker_.joinable()) worker_.join();
}

void ClipPrerenderer::wait() { done_.wait(false, std::memory_order_acquire); }

}  // namespace pv

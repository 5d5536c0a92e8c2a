// ClipPrerenderer: renders lazily-made clips on a background thread, so that the first play of a
// long clip (a music loop takes tens of milliseconds to synthesize) does not stall a frame.
//
// Clips the game plays before the worker reaches them render on the playing thread instead; each
// clip still renders exactly once (see AudioClip::fromGenerator). Rendering must not touch game
// state: generators are pure. A generator that fails logs from the worker thread.
#pragma once
#include <atomic>
#include <thread>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace pv {

class ClipPrerenderer {
 public:
  /// Starts rendering `clips` in order at once. Null clips are skipped.
  explicit ClipPrerenderer(std::vector<ClipPtr> clips);
  /// Stops after the clip in progress and joins the worker.
  ~ClipPrerenderer();
  ClipPrerenderer(const ClipPrerenderer&) = delete;
  ClipPrerenderer& operator=(const ClipPrerenderer&) = delete;

  /// True once every clip has rendered (or the worker was stopped).
  bool done() const { return done_.load(std::memory_order_acquire); }
  /// Blocks until done (for tools and tests; the game need not wait).
  void wait();

 private:
  std::vector<ClipPtr> clips_;
  std::atomic<bool> done_{false};
  std::jthread worker_;
};

}  // namespace pv

/*
 * Tracks voices by clock alone, with no device and no output: advance() adds unpaused time to each
 * voice and marks a non-looping one finished once it reaches its clip's length.
 */
#include "engine/audio/audio_backend.h"

namespace pv {
namespace {

class HeadlessBackend final : public AudioBackend {
 public:
  const char* name() const override { return "headless"; }
  bool isDevice() const override { return false; }
  bool start(Voice& v, float gain) override {
    v.gain = gain;
    return true;
  }
  void stop(Voice& v) override { v.finished = true; }
  void setGain(Voice& v, float gain) override { v.gain = gain; }
  bool playing(const Voice& v) const override {
    return !v.finished && (v.loop || v.elapsed < v.clip->lengthSeconds());
  }
  void advance(std::vector<Voice>& voices, double seconds, bool paused) override {
    // Negated so that a NaN step is refused along with zero and negative ones.
    if (paused || !(seconds > 0.0)) return;
    for (Voice& v : voices) {
      v.elapsed += seconds;
      if (!v.loop && v.elapsed >= v.clip->lengthSeconds()) v.finished = true;
    }
  }
  void pause(bool) override {}
};

}  // namespace

std::unique_ptr<AudioBackend> makeHeadlessBackend() { return std::make_unique<HeadlessBackend>(); }

}  // namespace pv

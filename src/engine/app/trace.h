// Trace: JSON lines describing what a run did, for tests and tools. Every line has `t` (game time),
// `frame` and `ev` (scene, state, analytics, sound, log, notification, ad, prefs_save, dump, error).
// The writer owns its file; lines are flushed as written so that a crash keeps what came before.
// write() may be called from any thread.
#pragma once
#include <cstdio>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

namespace pv {

class Engine;

class Trace {
 public:
  /// An empty path gives a trace that records nothing (calls are cheap no-ops).
  explicit Trace(const std::string& path);
  ~Trace();
  Trace(const Trace&) = delete;
  bool enabled() const { return file_ != nullptr; }
  void attach(const Engine* e) { engine_ = e; }
  /// Writes one event; `fields` are added after t, frame and ev.
  void write(const std::string& ev, nlohmann::ordered_json fields = nlohmann::ordered_json::object());

 private:
  std::mutex mutex_;  // a background thread's log line may arrive while the main thread writes
  std::FILE* file_ = nullptr;
  const Engine* engine_ = nullptr;
};

}  // namespace pv

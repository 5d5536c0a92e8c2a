#include "engine/app/trace.h"

#include "engine/app/engine.h"
#include "engine/core/log.h"

namespace pv {

Trace::Trace(const std::string& path) {
  if (path.empty()) return;
  file_ = std::fopen(path.c_str(), "w");
  if (!file_) log::error("cannot write the trace file '{}'", path);
}

Trace::~Trace() {
  if (file_) std::fclose(file_);
}

void Trace::write(const std::string& ev, nlohmann::ordered_json fields) {
  if (!file_) return;
  nlohmann::ordered_json line;
  line["t"] = engine_ ? engine_->time().time : 0.0;
  line["frame"] = engine_ ? engine_->time().frameCount : 0;
  line["ev"] = ev;
  for (auto& [k, v] : fields.items()) line[k] = v;
  // Game text may hold bytes that are not UTF-8; replace them rather than lose the line.
  std::string s = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  std::lock_guard<std::mutex> lock(mutex_);
  std::fputs(s.c_str(), file_);
  std::fputc('\n', file_);
  std::fflush(file_);
}

}  // namespace pv

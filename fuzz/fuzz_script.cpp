// libFuzzer target for the automation script reader: any text must parse to steps or to an error
// naming a line, never crash; parsed steps then run against a fresh headless engine for a few frames.
#include <cstdint>
#include <string>

#include "engine/app/engine.h"
#include "engine/app/script.h"
#include "engine/app/trace.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::string err;
  auto script = pv::ScriptRunner::parse(text, err);
  if (!script) {
    if (err.find("line ") == std::string::npos) __builtin_trap();
    return 0;
  }
  pv::EngineConfig cfg;
  cfg.virtualClock = true;
  pv::Engine e(cfg);
  e.registerScene("s", 0, [](pv::Scene& s) { s.createObject("X"); });
  e.loadScene("s");
  pv::Trace trace("");
  pv::ScriptHooks hooks;
  for (int i = 0; i < 40; ++i) {
    if (script->tick(e, trace, hooks) != pv::ScriptRunner::Status::Running) break;
    e.frame();
  }
  return 0;
}

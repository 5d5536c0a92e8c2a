/*
 * Turns JSON lines into checked steps and plays them across frames. Parsing tests the shape of the
 * lines up front, so a malformed one stops the script before a step has run. While playing, tick
 * takes the current step through begin, which acts and notes what to wait for, then through poll
 * once per tick until it reports an end. The two share the waiting fields (untilTime_,
 * untilFrame_, deadline_, phase_, tapAt_), so a step kind has to be handled consistently in both.
 * An error is left as text in failure_, and a non-empty text there ends the run.
 */
#include "engine/app/script.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>

#include "engine/app/engine.h"
#include "engine/app/trace.h"
#include "engine/core/log.h"
#include "engine/store/pref_store.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_inspect.h"

namespace pv {
namespace {

// The order decides the kind when an object holds several of these names: {"tap": [1, 2], "wait":
// 1} is a wait, and its tap is ignored. A name absent here is refused by validate, whatever begin
// and poll can do.
const char* const kStepKeys[] = {"wait", "frames", "tap", "press", "move", "release", "click", "key", "load",
                                 "until", "prefs", "autoplay", "clock", "pause", "focus", "screenshot", "dump",
                                 "type", "quit"};

std::string stepKind(const nlohmann::json& j) {
  for (const char* k : kStepKeys)
    if (j.contains(k)) return k;
  return {};
}

bool isPoint(const nlohmann::json& v) {
  return v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number();
}

// Checks a step's shape so a typo fails at load time, not halfway through a run.
std::string validate(const nlohmann::json& j) {
  if (!j.is_object()) return "a step is a JSON object";
  std::string k = stepKind(j);
  if (k.empty()) return "unknown step (expected one of wait, frames, tap, press, move, release, click, key, load, until, prefs, autoplay, clock, pause, focus, screenshot, dump, type, quit)";
  // stepKind has found k in the object, which a const lookup with [] requires.
  const auto& v = j[k];
  if (k == "wait" || k == "clock") {
    // The type test comes first because get<double>() throws on a non-number. A clock step may be
    // negative, a wait may not.
    if (!v.is_number() || !std::isfinite(v.get<double>()) || (k == "wait" && v.get<double>() < 0))
      return k + " needs a number of seconds";
  } else if (k == "frames") {
    // 2.0 is refused as well: a number written with a decimal point parses as a float, not an
    // integer.
    if (!v.is_number_integer() || v.get<int64_t>() < 0) return "frames needs a whole number ≥ 0";
  } else if (k == "tap" || k == "press" || k == "move" || k == "release") {
    if (!isPoint(v)) return k + " needs [x, y]";
    if (j.contains("space") && j["space"] != "world" && j["space"] != "screen") return "space is \"world\" or \"screen\"";
  } else if (k == "click" || k == "key" || k == "load" || k == "screenshot" || k == "dump" || k == "type") {
    if (!v.is_string() || v.get<std::string>().empty()) return k + " needs a non-empty text";
  } else if (k == "until") {
    // Both may be given, and then poll wants both to hold at once.
    if (!v.is_object() || !(v.contains("state") || v.contains("scene"))) return "until needs {\"state\": …} or {\"scene\": …}";
    if (j.contains("timeout") && !j["timeout"].is_number()) return "timeout needs seconds";
  } else if (k == "prefs") {
    if (!v.is_object()) return "prefs needs an object of keys and values";
    for (auto& [key, val] : v.items())
      if (!val.is_number() && !val.is_string()) return "prefs value of '" + key + "' must be a number or a text";
  } else if (k == "autoplay" || k == "pause" || k == "focus" || k == "quit") {
    if (!v.is_boolean()) return k + " needs true or false";
  }
  return {};
}

// The clock the steps count on: game time and frames, and while the application is paused (no game
// frame runs then) the host's own time and frames, so that a script goes on through a pause.
struct ScriptClock {
  double time;
  uint64_t frameCount;
};
// Adds both parts instead of choosing one: 10 s of game time and 3 s of pause read as 13.
ScriptClock scriptClock(const Engine& e) {
  const Time& t = e.time();
  return {t.time + t.pausedTime, t.frameCount + t.pausedFrames};
}

}  // namespace

// Stops at the first bad line and returns no runner, so a script loads whole or not at all. A text
// of just blank and comment lines gives a runner without steps, whose first tick returns Done.
std::optional<ScriptRunner> ScriptRunner::parse(const std::string& text, std::string& error) {
  ScriptRunner r;
  std::istringstream in(text);
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    // Blank and comment lines count too, so that the number in a message matches the one an editor
    // shows.
    ++n;
    // '\r' is skipped so that an empty line in a file with CRLF endings still counts as blank.
    size_t b = line.find_first_not_of(" \t\r");
    if (b == std::string::npos || line[b] == '#') continue;
    // The false turns exceptions off; bad text comes back as a discarded value instead.
    nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
    if (j.is_discarded()) {
      error = "script line " + std::to_string(n) + ": not valid JSON";
      return std::nullopt;
    }
    if (std::string why = validate(j); !why.empty()) {
      error = "script line " + std::to_string(n) + ": " + why;
      return std::nullopt;
    }
    r.steps_.push_back({n, std::move(j)});
  }
  return r;
}

std::optional<ScriptRunner> ScriptRunner::load(const std::string& path, std::string& error) {
  std::ifstream f(path, std::ios::binary);
  if (!f) {
    error = "cannot read the script file '" + path + "'";
    return std::nullopt;
  }
  std::stringstream ss;
  ss << f.rdbuf();
  return parse(ss.str(), error);
}

// Just records the message. The caller still has to return, and tick ends the run when it finds
// the text non-empty.
void ScriptRunner::fail(const Step& s, const std::string& why) {
  failure_ = "script line " + std::to_string(s.line) + " (" + s.body.dump() + "): " + why;
}

// Sets ok on each path, which lets begin leave its own flag uninitialised. Without a "space" the
// point is a world point and needs the camera hook; a screen point without its hook passes through
// unchanged. Relies on validate for the two numeric entries.
Vec2 ScriptRunner::pointOf(const nlohmann::json& step, const char* key, const ScriptHooks& hooks, bool& ok,
                           std::string& why) {
  const auto& v = step[key];
  Vec2 p{v[0].get<float>(), v[1].get<float>()};
  bool screen = step.value("space", std::string("world")) == "screen";
  ok = true;
  if (screen) return hooks.referenceToScreen ? hooks.referenceToScreen(p) : p;
  if (!hooks.worldToScreen) {
    ok = false;
    why = "no camera to turn a world point into a screen point";
    return p;
  }
  return hooks.worldToScreen(p);
}

// Runs once per step, on the tick that reaches it, and performs the step's action. For steps that
// take time it records the starting point that poll measures from.
bool ScriptRunner::begin(Step& s, Engine& e, Trace& trace, const ScriptHooks& hooks) {
  const auto& j = s.body;
  std::string k = stepKind(j);
  phase_ = 0;
  const ScriptClock t = scriptClock(e);
  // poll has no deadline for load or autoplay, so one begun during a pause could hold the script
  // without any error.
  if ((k == "load" || (k == "autoplay" && j["autoplay"].get<bool>())) && e.paused()) {
    fail(s, "the application is paused: nothing loads or plays until {\"pause\": false}");
    return false;
  }
  if (k == "wait") {
    untilTime_ = t.time + j["wait"].get<double>();
    // Remembering the frame makes even {"wait": 0} last until a later one. A wait of 0.5 begun at
    // frame 100 and time 5.0 ends at the first frame after 100 whose time has reached 5.5.
    untilFrame_ = t.frameCount;
  } else if (k == "frames") {
    // A count of 3 begun at frame 100 ends at 103; 0 is met at once, so the next step starts in
    // the same tick.
    untilFrame_ = t.frameCount + j["frames"].get<uint64_t>();
  } else if (k == "tap" || k == "press" || k == "move" || k == "release") {
    bool ok;
    std::string why;
    Vec2 p = pointOf(j, k.c_str(), hooks, ok, why);
    if (!ok) {
      fail(s, why);
      return false;
    }
    // Kept for tap, whose release poll sends later at the same place.
    tapAt_ = p;
    if (k == "tap" || k == "press") e.input().pointerDown(p);
    if (k == "move") e.input().pointerMove(p);
    if (k == "release") e.input().pointerUp(p);
    untilFrame_ = t.frameCount;
  } else if (k == "click") {
    // Nothing is clicked yet: poll makes the attempts, so a button that appears late can still be
    // hit.
    deadline_ = t.time + j.value("timeout", 5.0);
  } else if (k == "key") {
    e.input().key(j["key"].get<std::string>());
    untilFrame_ = t.frameCount;
  } else if (k == "type") {
    if (!e.activeScene() || !uiFocusedField(*e.activeScene())) {
      fail(s, "no input field is being edited (click one first)");
      return false;
    }
    // As a keyboard would send it: the text between line breaks, and Return for each break.
    const std::string text = j["type"].get<std::string>();
    size_t start = 0;
    // "ab\n\ncd" sends the text ab, Return, Return, then the text cd: the empty piece between the
    // breaks is left out.
    for (size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1) {
      if (nl > start) e.input().text(text.substr(start, nl - start));
      e.input().key("Return");
    }
    if (start < text.size()) e.input().text(text.substr(start));
    untilFrame_ = t.frameCount;
  } else if (k == "load") {
    if (!e.loadScene(j["load"].get<std::string>())) {
      fail(s, "no scene named '" + j["load"].get<std::string>() + "'");
      return false;
    }
  } else if (k == "until") {
    deadline_ = t.time + j.value("timeout", 30.0);
  } else if (k == "prefs") {
    // A separate pass checks all values before the first is written, so one bad value leaves the
    // store untouched. Unsigned numbers get their own test because those above INT64_MAX would
    // turn negative when read as int64_t. 2147483647 fits, 2147483648 does not.
    for (auto& [key, val] : j["prefs"].items()) {
      // The store holds 32-bit values: a larger one would come back as another number.
      bool fits = val.is_number_integer()
                      ? (val.is_number_unsigned() ? val.get<uint64_t>() <= uint64_t(INT32_MAX)
                                                  : val.get<int64_t>() >= INT32_MIN && val.get<int64_t>() <= INT32_MAX)
                      : !val.is_number() || std::fabs(val.get<double>()) <= double(FLT_MAX);
      if (!fits) {
        fail(s, "prefs value of '" + key + "' is out of range (" + val.dump() + ")");
        return false;
      }
    }
    PrefStore& p = e.prefs();
    std::vector<std::string> keys;
    for (auto& [key, val] : j["prefs"].items()) {
      keys.push_back(key);
      // Integers are tested first because is_number() is true for them too: 3 is stored as an int,
      // 3.0 as a float.
      if (val.is_number_integer())
        p.setInt(key, int32_t(val.get<int64_t>()));
      else if (val.is_number())
        p.setFloat(key, val.get<float>());
      else
        p.setString(key, val.get<std::string>());
    }
    p.save();
    if (hooks.prefsWritten) hooks.prefsWritten(keys);
  } else if (k == "autoplay") {
    if (j["autoplay"].get<bool>()) {
      // This text is reported when no hook is set; a hook that refuses can replace it with its own
      // reason.
      std::string why = "autoplay needs the level bot, which this build does not have yet";
      if (!hooks.startAutoplay || !hooks.startAutoplay(why)) {
        fail(s, why);
        return false;
      }
    }
  } else if (k == "clock") {
    e.deviceClock().advance(j["clock"].get<double>());
  } else if (k == "pause") {
    e.setPaused(j["pause"].get<bool>());
  } else if (k == "focus") {
    e.setFocused(j["focus"].get<bool>());
  } else if (k == "screenshot") {
    std::string why = "screenshots are not available";
    if (!hooks.screenshot || !hooks.screenshot(j["screenshot"].get<std::string>(), why)) {
      fail(s, why);
      return false;
    }
  } else if (k == "dump") {
    trace.write("dump", dumpEvent(e, j["dump"].get<std::string>(), hooks));
  } else if (k == "quit") {
    // {"quit": false} does nothing, and the script goes on.
    if (j["quit"].get<bool>()) {
      e.notifyQuit();
      quit_ = true;
    }
  }
  return true;
}

// False means either still waiting or failed; tick tells them apart by failure_. Steps that begin
// completes by itself fall through to the final true.
bool ScriptRunner::poll(Step& s, Engine& e, const ScriptHooks& hooks) {
  const auto& j = s.body;
  std::string k = stepKind(j);
  const ScriptClock t = scriptClock(e);
  // The small tolerance keeps rounding in summed frame times from costing an extra frame.
  if (k == "wait") return t.frameCount > untilFrame_ && t.time + 1e-9 >= untilTime_;
  if (k == "frames") return t.frameCount >= untilFrame_;
  // A tap begun at frame 100 is released once the count is 101 and ends at 102.
  if (k == "tap") {
    // Press seen by one frame, release in the next, as a finger does.
    if (phase_ == 0 && t.frameCount > untilFrame_) {
      e.input().pointerUp(tapAt_);
      phase_ = 1;
      untilFrame_ = t.frameCount;
      return false;
    }
    return phase_ == 1 && t.frameCount > untilFrame_;
  }
  if (k == "press" || k == "move" || k == "release" || k == "key" || k == "type") return t.frameCount > untilFrame_;
  if (k == "click") {
    std::string why = "nothing can click objects here";
    // The attempt comes before the deadline check, so even a timeout of 0 gets one try, and the
    // message reported is that of the last try.
    if (hooks.click && hooks.click(j["click"].get<std::string>(), why)) return true;
    if (t.time >= deadline_) {
      fail(s, why);
      return false;
    }
    return false;
  }
  // The name alone is not enough: when the active scene is loaded again, it would match before the
  // change has happened.
  if (k == "load") return e.pendingScene().empty() && e.activeScene() && e.activeScene()->name() == j["load"];
  if (k == "until") {
    const auto& u = j["until"];
    bool ok = true;
    // Without a levelState hook a wanted state can't be met, and the step runs into its timeout.
    if (u.contains("state")) ok = ok && hooks.levelState && hooks.levelState() == u["state"].get<std::string>();
    if (u.contains("scene")) ok = ok && e.activeScene() && e.activeScene()->name() == u["scene"].get<std::string>();
    if (ok) return true;
    if (t.time >= deadline_) {
      std::string seen = hooks.levelState ? hooks.levelState() : std::string();
      fail(s, "timed out; scene is '" + (e.activeScene() ? e.activeScene()->name() : std::string("none")) +
                  "', level state '" + seen + "'");
    }
    return false;
  }
  if (k == "autoplay") return !(hooks.autoplayRunning && hooks.autoplayRunning());
  return true;
}

// Goes on to the next step as soon as one is done, so prefs, clock and wait in a row all begin in
// one call. Just a step that has to wait hands control back with Running.
ScriptRunner::Status ScriptRunner::tick(Engine& e, Trace& trace, const ScriptHooks& hooks) {
  while (next_ < steps_.size()) {
    if (!failure_.empty()) return Status::Failed;
    Step& s = steps_[next_];
    if (!active_) {
      if (!begin(s, e, trace, hooks)) return Status::Failed;
      active_ = true;
    }
    bool done = poll(s, e, hooks);
    if (!failure_.empty()) return Status::Failed;
    if (!done) return Status::Running;
    active_ = false;
    ++next_;
    // Steps after a quit are left unrun, and the result is Done, not a failure.
    if (quit_) return Status::Done;
  }
  return Status::Done;
}

// The game's fields are copied after label, scene and state and before labels and prefs. A game
// field called "scene" therefore replaces the value above, while one called "prefs" is itself
// replaced.
nlohmann::ordered_json dumpEvent(Engine& e, const std::string& label, const ScriptHooks& hooks) {
  nlohmann::ordered_json d;
  d["label"] = label;
  d["scene"] = e.activeScene() ? e.activeScene()->name() : "";
  d["state"] = hooks.levelState ? hooks.levelState() : "";
  if (hooks.dumpFields) {
    nlohmann::ordered_json fields = hooks.dumpFields();  // keep it alive while iterating
    for (auto& [k, v] : fields.items()) d[k] = v;
  }
  // Keyed by object path, so if two labels share a path the later one wins.
  nlohmann::ordered_json labels = nlohmann::ordered_json::object();
  if (Scene* s = e.activeScene())
    for (VisibleLabel& l : uiVisibleLabels(*s)) labels[l.path] = std::move(l.text);
  d["labels"] = labels;
  nlohmann::ordered_json prefs = nlohmann::ordered_json::object();
  // The visit stores the value under its own type, so numbers stay numbers in the output.
  for (auto& entry : e.prefs().entries())
    std::visit([&](auto&& v) { prefs[entry.key] = v; }, entry.value);
  d["prefs"] = prefs;
  return d;
}

}  // namespace pv

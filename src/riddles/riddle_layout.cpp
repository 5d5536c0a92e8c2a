/*
 * Turns the riddles' JSON text into RiddleLayout values, repairing what it can. Loading reads one
 * file per riddle and passes its text to the parser, which walks the document with a LayoutReader;
 * the reader fills one layout and records problems in it. Pins are read before the pull lists,
 * whose steps are checked against the pins that were kept. When a file cannot be used, or leaves
 * no pin or no treasure, the built-in layout goes through the same parser and takes its place.
 */
#include "riddles/riddle_layout.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "level/riddle_schedule.h"

namespace pv::riddles {

using nlohmann::json;

namespace {

// The first riddle, also what stands in for a broken entry: one pin holds the treasure above the
// hero, a second one the lava beside it; a funnel leads both down onto the hero.
constexpr const char* kBuiltInLayout = R"({
  "riddle": 1, "title": "Riddle 1",
  "walls": [
    {"name": "WallLeft", "pos": [-5.0, -0.4], "size": [1.0, 13.2]},
    {"name": "WallRight", "pos": [5.0, -0.4], "size": [1.0, 13.2]},
    {"name": "Ceiling", "pos": [0, 6.2], "size": [10.0, 0.5]},
    {"name": "Divider", "pos": [0, 3.35], "size": [0.5, 5.3]},
    {"name": "FunnelLeft", "pos": [-2.8, -2.75], "size": [4.4, 0.35], "angle": -36.3},
    {"name": "FunnelRight", "pos": [2.8, -2.75], "size": [4.4, 0.35], "angle": 36.3},
    {"name": "Floor", "pos": [0, -7.0], "size": [10.0, 0.6]}
  ],
  "pins": [
    {"name": "PinTreasure", "pos": [-2.6, 0.5], "size": [5.2, 0.3], "direction": [-1, 0], "speed": 3,
     "handle": "left"},
    {"name": "PinLava", "pos": [2.6, 0.5], "size": [5.2, 0.3], "direction": [1, 0], "speed": 3,
     "handle": "right"}
  ],
  "lava": {"box": {"pos": [2.35, 3.2], "size": [3.9, 4.6]}, "count": 80, "radius": 0.17},
  "treasure": {"box": {"pos": [-2.35, 2.4], "size": [3.2, 2.2]}, "amount": 10, "templates": ["coin", "gem"]},
  "hero": [0, -5.75],
  "solution": [{"pin": "PinTreasure", "delay": 0.5}],
  "wrong": [{"pin": "PinLava", "delay": 0.5}]
})";

// Holds a reference to the layout it fills, so that layout must outlive the reader. In number, vec
// and text a missing key quietly gives the default or false, and a value of the wrong type does
// the same after a problem is recorded.
struct LayoutReader {
  RiddleLayout& out;
  std::string where;

  void problem(const std::string& what) {
    std::string msg = where + ": " + what;
    log::warn("{}", msg);
    out.problems.push_back(msg);
  }

  // A value outside lo..hi moves to the nearer end: a delay of 45 in the range 0..30 becomes 30.
  // The default is returned without a range check.
  float number(const json& o, const char* key, float def, float lo, float hi) {
    if (!o.is_object() || !o.contains(key)) return def;
    const json& v = o[key];
    // NaN would slip past the range test below, because both comparisons are false for it.
    if (!v.is_number() || !std::isfinite(v.get<double>())) {
      problem(std::string("\"") + key + "\" is not a number; using " + std::to_string(def));
      return def;
    }
    const float f = v.get<float>();
    if (f < lo || f > hi) {
      problem(std::string("\"") + key + "\" is out of range; clamped");
      return std::clamp(f, lo, hi);
    }
    return f;
  }

  // Writes v only on success, so a caller can preset a default and ignore the result. Clamping is
  // silent here, unlike in number(): with a limit of 20, [25, -3] becomes (20, -3).
  bool vec(const json& o, const char* key, Vec2& v, float limit) {
    if (!o.is_object() || !o.contains(key)) return false;
    const json& a = o[key];
    if (!a.is_array() || a.size() != 2 || !a[0].is_number() || !a[1].is_number()) {
      problem(std::string("\"") + key + "\" is not a pair of numbers");
      return false;
    }
    const float x = a[0].get<float>(), y = a[1].get<float>();
    if (!std::isfinite(x) || !std::isfinite(y)) {
      problem(std::string("\"") + key + "\" is not finite");
      return false;
    }
    v = {std::clamp(x, -limit, limit), std::clamp(y, -limit, limit)};
    return true;
  }

  std::string text(const json& o, const char* key, const std::string& def) {
    if (!o.is_object() || !o.contains(key)) return def;
    if (!o[key].is_string()) {
      problem(std::string("\"") + key + "\" is not text");
      return def;
    }
    return o[key].get<std::string>();
  }

  bool box(const json& o, const char* key, BoxLayout& b) {
    if (!o.is_object() || !o.contains(key) || !o[key].is_object()) return false;
    const json& j = o[key];
    bool ok = vec(j, "pos", b.pos, 20.f);
    // vec stands left of && so that the size is read, and its problems reported, even when the
    // position has failed.
    ok = vec(j, "size", b.size, 20.f) && ok;
    b.size = {std::max(b.size.x, 0.05f), std::max(b.size.y, 0.05f)};
    return ok;
  }

  void walls(const json& list) {
    if (!list.is_array()) {
      // Walls are optional: the caller passes null for an absent key, and that is not reported.
      if (!list.is_null()) problem("\"walls\" is not a list");
      return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
      const json& w = list[i];
      WallLayout wall;
      // The default name counts list positions, skipped entries included: the third entry is Wall3
      // even if the second is dropped.
      wall.name = text(w, "name", "Wall" + std::to_string(i + 1));
      if (!w.is_object() || !vec(w, "pos", wall.pos, 20.f) || !vec(w, "size", wall.size, 30.f)) {
        problem("wall " + std::to_string(i + 1) + " has no position or size; skipped");
        continue;
      }
      // The sign goes before the minimum is applied: a width of -4 becomes 4, and 0 becomes 0.05.
      wall.size = {std::max(std::fabs(wall.size.x), 0.05f), std::max(std::fabs(wall.size.y), 0.05f)};
      wall.angle = number(w, "angle", 0.f, -360.f, 360.f);
      out.walls.push_back(wall);
    }
  }

  void pins(const json& list) {
    if (!list.is_array()) {
      problem("\"pins\" is missing or not a list");
      return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
      const json& p = list[i];
      PinLayout pin;
      pin.name = text(p, "name", "Pin" + std::to_string(i + 1));
      if (!p.is_object() || !vec(p, "pos", pin.pos, 20.f) || !vec(p, "size", pin.size, 20.f)) {
        problem("pin " + std::to_string(i + 1) + " has no position or size; skipped");
        continue;
      }
      // Pull steps find pins by name, so names must stay unique. Generated names such as Pin2 take
      // part in the check too.
      if (std::any_of(out.pins.begin(), out.pins.end(), [&](const PinLayout& o) { return o.name == pin.name; })) {
        problem("pin name \"" + pin.name + "\" is used twice; the second is skipped");
        continue;
      }
      pin.size = {std::max(std::fabs(pin.size.x), 0.1f), std::max(std::fabs(pin.size.y), 0.05f)};
      pin.angle = number(p, "angle", 0.f, -360.f, 360.f);
      // The result is ignored: without a usable direction the pin keeps its default of (-1, 0).
      vec(p, "direction", pin.direction, 20.f);
      pin.speed = number(p, "speed", 0.1f, -10.f, 10.f);
      if (p.contains("limits")) {
        const json& l = p["limits"];
        if (!l.is_object()) problem("pin \"" + pin.name + "\": \"limits\" is not an object");
        pin.minX = number(l, "minX", 0.f, -50.f, 50.f);
        pin.maxX = number(l, "maxX", 0.f, -50.f, 50.f);
        pin.minY = number(l, "minY", 0.f, -50.f, 50.f);
        pin.maxY = number(l, "maxY", 0.f, -50.f, 50.f);
      }
      pin.timeToDestroy = number(p, "timeToDestroy", 1.f, 0.f, 60.f);
      pin.handleLeft = text(p, "handle", "left") != "right";
      out.pins.push_back(pin);
    }
  }

  // Matches steps against out.pins, so pins() must have run first. A skipped step takes its delay
  // with it; the next step's wait does not grow.
  std::vector<PullStep> pulls(const json& e, const char* key) {
    std::vector<PullStep> steps;
    if (!e.contains(key)) return steps;
    const json& list = e[key];
    if (!list.is_array()) {
      problem(std::string("\"") + key + "\" is not a list");
      return steps;
    }
    for (const json& s : list) {
      PullStep step;
      step.pin = text(s, "pin", "");
      if (step.pin.empty() ||
          std::none_of(out.pins.begin(), out.pins.end(), [&](const PinLayout& p) { return p.name == step.pin; })) {
        problem(std::string("\"") + key + "\" names an unknown pin \"" + step.pin + "\"; step skipped");
        continue;
      }
      step.delay = number(s, "delay", 0.f, 0.f, 30.f);
      steps.push_back(step);
    }
    return steps;
  }
};

}  // namespace

bool isTreasureTemplate(const std::string& name) { return name == "coin" || name == "gem" || name == "ruby"; }

RiddleLayout parseRiddleLayout(const json& e, int riddle) {
  RiddleLayout out;
  out.riddle = riddle;
  out.title = "Riddle " + std::to_string(riddle);
  LayoutReader r{out, "riddles/" + std::to_string(riddle) + ".json"};
  // The built-in document is an object with pins and treasure, so the fallback's call back into
  // this function goes only one level deep.
  if (!e.is_object()) return fallbackRiddleLayout(riddle, "not a JSON object");
  if (e.contains("riddle") && !(e["riddle"].is_number_integer() && e["riddle"].get<int>() == riddle))
    r.problem("\"riddle\" does not name this file's riddle; ignored");
  out.title = r.text(e, "title", out.title);
  r.walls(e.contains("walls") ? e["walls"] : json());
  r.pins(e.contains("pins") ? e["pins"] : json());

  json pools = e.contains("lava") ? e["lava"] : json::object();
  // A single pool is wrapped in a list so that one loop serves both forms. A missing key becomes
  // one empty pool, which is reported and skipped; an empty list gives no lava without a message.
  if (!pools.is_array()) pools = json::array({pools});
  for (const json& pool : pools) {
    LavaPool p;
    if (!r.box(pool, "box", p.box)) {
      r.problem("a lava pool has no box; skipped");
      continue;
    }
    // The fraction is cut off after clamping, so 80.9 gives 80. The limit of 300 holds for each
    // pool, not for their sum.
    p.count = int(r.number(pool, "count", 80.f, 0.f, 300.f));
    p.radius = r.number(pool, "radius", 0.17f, 0.05f, 1.f);
    out.lava.push_back(p);
  }

  const json treasure = e.contains("treasure") ? e["treasure"] : json::object();
  // Without a box the amount stays 0, which leads to the fallback at the end.
  if (!r.box(treasure, "box", out.treasureBox)) r.problem("treasure has no box; no treasure");
  else out.treasureAmount = int(r.number(treasure, "amount", 10.f, 0.f, 60.f));
  if (treasure.contains("templates") && treasure["templates"].is_array())
    for (const json& t : treasure["templates"]) {
      std::string name = t.is_string() ? t.get<std::string>() : std::string();
      if (isTreasureTemplate(name)) out.treasureTemplates.push_back(name);
      else r.problem("unknown treasure template \"" + name + "\"; skipped");
    }
  if (out.treasureTemplates.empty()) out.treasureTemplates = {"coin"};

  // Set first, because vec leaves it alone when the key is missing or malformed.
  out.hero = {0.f, -5.75f};
  if (!r.vec(e, "hero", out.hero, 20.f)) r.problem("no usable \"hero\" position; the hero stands at the bottom");
  out.solution = r.pulls(e, "solution");
  out.wrong = r.pulls(e, "wrong");

  // Missing walls or lava do not cause a replacement. An amount of 0.5 has already been cut to 0
  // and counts as no treasure.
  if (out.pins.empty() || out.treasureAmount == 0)
    return fallbackRiddleLayout(riddle, out.pins.empty() ? "no usable pin" : "no treasure");
  return out;
}

RiddleLayout fallbackRiddleLayout(int riddle, const std::string& why) {
  // Parsed once, on the first fallback, and reused afterwards.
  static const json builtIn = json::parse(kBuiltInLayout);
  RiddleLayout out = parseRiddleLayout(builtIn, riddle);
  out.riddle = riddle;
  out.title = "Riddle " + std::to_string(riddle);
  std::string msg = "riddles/" + std::to_string(riddle) + ".json: " + why + "; using the built-in riddle";
  log::error("{}", msg);
  out.problems.push_back(msg);
  return out;
}

int lavaPieces(const RiddleLayout& l) {
  int n = 0;
  for (const LavaPool& p : l.lava) n += p.count;
  return n;
}

RiddleLayout parseRiddleFile(const std::string& text, int riddle) {
  // The last argument turns exceptions off: bad text, an empty file included, yields a discarded
  // value instead of a throw.
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded()) return fallbackRiddleLayout(riddle, "not valid JSON");
  return parseRiddleLayout(doc, riddle);
}

std::vector<RiddleLayout> loadRiddleLayouts(const std::string& assetsDir) {
  std::vector<RiddleLayout> out;
  // Each pass adds exactly one layout, even on failure, so the index keeps matching the riddle
  // number.
  for (int k = 1; k <= kRiddleCount; ++k) {
    const std::string path = assetsDir + "/data/riddles/" + std::to_string(k) + ".json";
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      out.push_back(fallbackRiddleLayout(k, "cannot read " + path));
      continue;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    out.push_back(parseRiddleFile(ss.str(), k));
  }
  return out;
}

}  // namespace pv::riddles

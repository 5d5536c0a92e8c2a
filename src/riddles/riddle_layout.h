// The layouts of the twelve riddle variants, one file each: assets/data/riddles/<k>.json for
// riddle k (1..12), so that each puzzle can be edited on its own.
//
// File format (JSON; world units, y up, origin at the centre of the screen, which shows about
// x −5.4..5.4 and y −9.6..9.6; angles in degrees counter-clockwise; seconds for times):
//
//     { "riddle": 1,                         // optional; must match the file's k when given
//       "title": "Riddle 1",                 // optional; the plaque at the top
//       "walls": [ {"name": "WallLeft", "pos": [x, y], "size": [w, h], "angle": 0} ],
//       "pins": [ {"name": "PinTreasure",    // unique in the riddle: scripts and plans use it
//                  "pos": [x, y], "size": [length, thickness], "angle": 0,
//                  "direction": [dx, dy],    // the pull, in the pin's own axes
//                  "speed": 0.1,             // each 0.01 s step moves speed × direction
//                  "limits": {"minX": 0, "maxX": 0, "minY": 0, "maxY": 0},   // 0 = no limit
//                  "timeToDestroy": 1.0,     // the pin goes this long after its first pull
//                  "handle": "left"} ],      // optional: the end with the grip, "left" or "right"
//       "lava": {"box": {"pos": [x, y], "size": [w, h]}, "count": 90, "radius": 0.17},
//                                            // or a list of such pools, all one body of lava
//       "treasure": {"box": {"pos": [x, y], "size": [w, h]}, "amount": 10,
//                    "templates": ["coin", "gem"]},      // any of "coin", "gem", "ruby"
//       "hero": [x, y],                      // the hero's feet stand 0.95 below this point
//       "solution": [ {"pin": "PinTreasure", "delay": 0.0} ],   // a pull order that wins
//       "wrong":    [ {"pin": "PinLava", "delay": 0.0} ] }      // a pull order that loses
//
// A pull's delay is the wait before it, counted from the previous pull (or from the start).
//
// Lava pieces are laid on a grid from the bottom of each pool's box upwards, `count` of them of
// `radius`; treasure pieces are dropped at random inside the treasure box when the scene starts.
// Sensible ranges: 60–150 lava pieces in all (the physics budget), radius 0.12–0.3, 1–30 treasure pieces.
//
// Bad data never stops the game: a field of the wrong type or out of range falls back to its
// default or is clamped, a malformed wall or pin is skipped, and a missing, unreadable or empty
// entry is replaced by the built-in first riddle, so every riddle can always be played and won.
// Every such repair is logged ("riddles/<k>.json: ...") and kept in `problems`.
#pragma once
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/vec2.h"
#include "riddles/riddle_plan.h"

namespace pv::riddles {

struct WallLayout {
  std::string name;
  Vec2 pos, size{1.f, 1.f};
  float angle = 0.f;
};

struct PinLayout {
  std::string name;
  Vec2 pos, size{4.f, 0.3f};
  float angle = 0.f;
  Vec2 direction{-1.f, 0.f};
  float speed = 0.1f;
  float minX = 0.f, maxX = 0.f, minY = 0.f, maxY = 0.f;
  float timeToDestroy = 1.0f;
  bool handleLeft = true;
};

struct BoxLayout {
  Vec2 pos, size{1.f, 1.f};
};

struct LavaPool {
  BoxLayout box;
  int count = 0;
  float radius = 0.17f;
};

struct RiddleLayout {
  int riddle = 1;  // 1..12
  std::string title;
  std::vector<WallLayout> walls;
  std::vector<PinLayout> pins;
  std::vector<LavaPool> lava;
  BoxLayout treasureBox;
  int treasureAmount = 0;
  std::vector<std::string> treasureTemplates;
  Vec2 hero;
  std::vector<PullStep> solution, wrong;
  /// What was repaired while reading this entry; empty for a clean one.
  std::vector<std::string> problems;
};

/// The treasure template names a layout may use.
bool isTreasureTemplate(const std::string& name);

/// Reads one entry; `riddle` is the number the entry is expected to have.
RiddleLayout parseRiddleLayout(const nlohmann::json& entry, int riddle);
/// Reads riddle `riddle`'s file text (a broken text gives the built-in layout, with its problem).
RiddleLayout parseRiddleFile(const std::string& text, int riddle);
/// The lava pieces of a layout, all pools together.
int lavaPieces(const RiddleLayout& l);
/// The built-in layout (the first riddle's), renumbered to `riddle`, with `why` as its problem.
RiddleLayout fallbackRiddleLayout(int riddle, const std::string& why);
/// Reads `assetsDir`/data/riddles/1.json … 12.json; always returns 12, index k − 1 for riddle k (a
/// missing or broken file gives the built-in layout for that riddle).
std::vector<RiddleLayout> loadRiddleLayouts(const std::string& assetsDir);

}  // namespace pv::riddles

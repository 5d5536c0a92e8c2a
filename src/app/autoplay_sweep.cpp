/*
 * Sets up one engine on a virtual clock and has the bot play the numbered level files through it
 * in turn, reseeding the random source before each. An observer wrapped around the trace's own
 * tallies the shots while the bot plays. The loop prints a line per level and adds the result to
 * the totals and to its range; the summary is built from those counters at the end. The observer
 * refers to locals of the function, so it is removed before they go out of scope.
 */
#include "app/autoplay_sweep.h"

#include "app/shot_trace.h"

#include <ctime>
#include <filesystem>
#include <fmt/format.h>
#include <ostream>
#include <vector>

#include "bot/headless_play.h"
#include "engine/app/engine.h"
#include "engine/app/trace.h"
#include "engine/components/physics_scene.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/event_system.h"
#include "level/level_record.h"
#include "scenes/game_scene.h"
#include "scenes/menu_scene.h"
#include "scenes/scenes.h"

namespace popvale {

namespace {
// Far beyond any level: a bot that has not finished by then is stopped and reported.
constexpr uint64_t kSweepFramesPerLevel = 60ull * 60ull * 30ull;

struct SweepRange {
  int from, to;  // to < 0: no upper end
  int played = 0, won = 0;
};

std::string sweepLine(const pv::BotResult& r) {
  // A win is tested first, so a result flagged both won and lost would print as won; with neither
  // flag set the level reads as stopped.
  const char* how = r.won ? "won" : r.lost ? "lost" : "stopped";
  std::string s = fmt::format("level {:3}  {:7}  moves {:3}/{:<3}  score {:6}  at-win {:6}  stars {}  pets {:2}/{:<2}  frames {:6}  cpu {:.2f} s",
                              r.level, how, r.movesUsed, r.movesLimit, r.score, r.scoreAtWin, r.stars, r.petsFreed, r.pets,
                              r.frames, r.cpuSeconds);
  if (!r.note.empty()) s += "  (" + r.note + ")";
  return s;
}
}  // namespace

int runAutoplaySweep(const Options& o, const std::string& assetsDir, std::ostream& out) {
  pv::log::setConsoleLevel(pv::log::Level::Warn);
  pv::EngineConfig cfg;
  cfg.virtualClock = true;
  cfg.seed = o.seed.value_or(1);
  cfg.assetsDir = assetsDir;  // no data folder: the preference store lives in memory only
  pv::Engine engine(cfg);
  pv::installPhysics(engine);
  pv::installUI(engine);
  nameGameLayers(engine.physicsLayers());
  if (auto err = pv::LevelRecord::useAssets(assetsDir)) {
    out << "autoplay: " << err->describe() << "\n";
    return 1;
  }
  engine.registerScene("menu", kSceneMenu, buildMenuScene);
  engine.registerScene("game", kSceneGame, buildGameScene);

  // Every shot's aim line prediction against where it settled, into the trace when asked for.
  pv::Trace trace(o.trace);
  trace.attach(&engine);
  int currentLevel = 0, shots = 0, agreeing = 0, unpredicted = 0, unsettled = 0;
  traceShots(trace, [&currentLevel] { return currentLevel; });
  // traceShots has just installed its writer as the observer. It is moved out here and called from
  // the replacement below, so shots are counted and still traced; installing the counter first
  // would let traceShots overwrite it.
  auto traceShot = std::move(pv::ShotReports::observer);
  pv::ShotReports::observer = [&](const pv::ShotReport& r) {
    ++shots;
    agreeing += r.agrees();
    unpredicted += !r.predicted();
    unsettled += !r.landed();
    traceShot(r);
  };

  // Both ends are inclusive and the ranges do not overlap: level 30 counts in 11-30, level 31 in
  // 31-60, and level 250 in the open-ended last one.
  std::vector<SweepRange> ranges = {{1, 10}, {11, 30}, {31, 60}, {61, 100}, {101, -1}};
  const std::clock_t cpu0 = std::clock();
  int played = 0, won = 0;
  for (int n = 1;; ++n) {
    std::error_code ec;
    // The first number without a regular file ends the sweep, so levels must be numbered without
    // gaps. The error_code overload makes a filesystem error end it too, instead of throwing.
    if (!std::filesystem::is_regular_file(pv::LevelRecord::levelPath(n), ec)) break;
    if (o.level && *o.level != n) continue;
    // Each level on its own random sequence, so that a level's result does not depend on the others.
    pv::rng().seed(cfg.seed * 1000003ull + uint64_t(n));
    // The trace callback reads this through a reference, so it must be set before the level is
    // played for its shots to carry the right number.
    currentLevel = n;
    pv::BotResult r = pv::playLevelHeadless(engine, n, kSweepFramesPerLevel);
    out << sweepLine(r) << "\n" << std::flush;
    ++played;
    won += r.won;
    for (SweepRange& g : ranges)
      if (n >= g.from && (g.to < 0 || n <= g.to)) {
        ++g.played;
        g.won += r.won;
      }
  }
  const double cpu = double(std::clock() - cpu0) / double(CLOCKS_PER_SEC);
  std::string summary = "won";
  for (const SweepRange& g : ranges) {
    // Ranges in which nothing was played are left out: a run of level 35 alone lists just 31-60.
    if (!g.played) continue;
    std::string name = g.to < 0 ? fmt::format("{}+", g.from) : fmt::format("{}-{}", g.from, g.to);
    summary += fmt::format("  {}: {}/{}", name, g.won, g.played);
  }
  out << summary << fmt::format("  all: {}/{}  in {:.1f} s cpu", won, played, cpu) << "\n";
  out << fmt::format("shots {}: landed where the aim line predicted {}, elsewhere {} (no cell predicted {}, settled in none {})",
                     shots, agreeing, shots - agreeing, unpredicted, unsettled)
      << "\n";
  stopTracingShots();
  if (played == 0) out << "autoplay: no level file in " << assetsDir << "/Levels\n";
  return played > 0 && won == played ? 0 : 1;
}

}  // namespace popvale

// CLI11 is heavy to compile: it stays in this one file.
#include <CLI/CLI.hpp>
#include <cstdio>

#include "app/options.h"

namespace popvale {

// CLI11 writes each value straight into the field bound to it during parse, so the fields of
// absent options keep their defaults, and an empty optional tells the caller that the option was
// not given. Every return path sets exitCode first.
std::optional<Options> parseOptions(int argc, char** argv, int& exitCode) {
  Options o;
  CLI::App app{"Popvale: rescue the pets, pop the bubbles, build the village."};
  app.set_version_flag("--version", std::string("popvale ") + POPVALE_VERSION);
  // Held as text because one argument fills two fields; it is split and range-checked after the
  // parse.
  std::string window;
  app.add_flag("--headless", o.headless, "No window and no audio device; a virtual 60 Hz clock as fast as the CPU allows");
  app.add_option("--data-dir", o.dataDir, "Folder for preferences, the save file and logs (default: the user's data folder)");
  app.add_option("--assets", o.assetsDir, "Folder of the game's assets (default: found next to the program)");
  app.add_option("--scene", o.scene, "First scene: map, game, riddle, menu, Level_1, Level_Design, steal, attack");
  app.add_option("--level", o.level, "Level number stored in \"OpenLevel\" before the first scene starts")->check(CLI::Range(0, 100000));
  app.add_option("--seed", o.seed, "Seed of the random source, for repeatable runs");
  app.add_option("--script", o.script, "Automation script: JSON lines run in order")->check(CLI::ExistingFile);
  app.add_option("--trace", o.trace, "Write a JSON-lines trace of the run to this file");
  auto* frames = app.add_option("--frames", o.frames, "Stop after this many frames");
  auto* seconds = app.add_option("--seconds", o.seconds, "Stop after this many seconds of game time")->check(CLI::PositiveNumber);
  // Giving both limits is a parse error, so at most one of frames and seconds is ever set.
  frames->excludes(seconds);
  app.add_option("--screenshot", o.screenshot,
                 "Write the last frame as a PNG as the window shows it (headless: 1080 wide at the --window shape)");
  app.add_option("--window", window, "Window size WxH (default 540x960); headless, the shape of the screen drawn for");
  app.add_flag("--fullscreen", o.fullscreen, "Start in fullscreen");
  app.add_flag("--mute", o.mute, "No sound and no music");
  app.add_flag("--check-levels", o.checkLevels, "Read every level file, print one line per level, exit non-zero if any is unreadable");
  app.add_flag("--autoplay-all", o.autoplayAll,
               "Play every level headless with the bot, print one line per level (won, moves, score, stars), exit 1 if one is not won");
  // In CLI11 the help and version exceptions derive from ParseError, so their handlers must come
  // first; otherwise asking for help would be reported as a bad argument with status 2.
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    exitCode = app.exit(e);
    return std::nullopt;
  } catch (const CLI::CallForVersion& e) {
    exitCode = app.exit(e);
    return std::nullopt;
  } catch (const CLI::ParseError& e) {
    // CLI11 has its own exit codes for the different parse errors; they are all replaced by 2
    // here.
    std::fprintf(stderr, "popvale: %s\nRun 'popvale --help' for the list of options.\n", e.what());
    exitCode = 2;
    return std::nullopt;
  }
  if (!window.empty()) {
    int w = 0, h = 0;
    char x = 0;
    // All three conversions must succeed before the values are judged: 540x960 gives 540, x and
    // 960, while 540 alone stops after one and is refused. Each side must lie in 64 to 16384, so
    // 32x960 is refused as well.
    if (std::sscanf(window.c_str(), "%d%c%d", &w, &x, &h) != 3 || (x != 'x' && x != 'X') || w < 64 || h < 64 ||
        w > 16384 || h > 16384) {
      std::fprintf(stderr, "popvale: --window: expected WxH such as 540x960, got '%s'\nRun 'popvale --help' for the list of options.\n",
                   window.c_str());
      exitCode = 2;
      return std::nullopt;
    }
    o.windowW = w;
    o.windowH = h;
  }
  exitCode = 0;
  return o;
}

}  // namespace popvale

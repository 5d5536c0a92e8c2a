/*
 * Parses the options, then hands the run to the level check, the autoplay sweep or the game.
 */
#include "app/popvale_main.h"

#include <cstdio>
#include <iostream>

#include "app/autoplay_sweep.h"
#include "app/game_app.h"
#include "app/options.h"
#include "level/level_check.h"

namespace popvale {

int runMain(int argc, char** argv) {
  int code = 0;
  auto opts = parseOptions(argc, argv, code);
  if (!opts) return code;
  if (opts->checkLevels) {
    std::string assets = findAssets(opts->assetsDir, argv[0]);
    int bad = pv::checkLevels(assets, std::cout);
    // Reduced to 0 or 1, since a raw 256 would reach a POSIX shell as 0.
    return bad == 0 ? 0 : 1;
  }
  try {
    if (opts->autoplayAll) return runAutoplaySweep(*opts, findAssets(opts->assetsDir, argv[0]), std::cout);
    return runGame(*opts, argv[0]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "popvale: %s\n", e.what());
    return 1;
  }
}

}  // namespace popvale

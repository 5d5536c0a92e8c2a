// GameApp: the popvale program once its options are parsed: the engine set up for the game (data
// folder, assets, physics layers, seed), the scenes registered, the first scene chosen, the host run.
#pragma once
#include "app/options.h"

namespace popvale {

/// Finds the assets folder: --assets, $POPVALE_ASSETS, beside the program, or the source tree.
std::string findAssets(const std::string& overrideDir, const char* argv0);

/// Runs the game; returns the process exit status.
int runGame(const Options& o, const char* argv0);

}  // namespace popvale

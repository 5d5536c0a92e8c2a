// Command-line options of the popvale program (see README "Command line").
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace popvale {

struct Options {
  bool headless = false;
  std::string dataDir;
  std::string assetsDir;
  std::string scene;                 // first scene; empty: the game's default
  std::optional<int> level;          // stored in "OpenLevel" before the first scene starts
  std::optional<uint64_t> seed;
  std::string script;
  std::string trace;
  std::optional<uint64_t> frames;
  std::optional<double> seconds;
  std::string screenshot;
  int windowW = 540, windowH = 960;
  bool fullscreen = false;
  bool mute = false;
  bool checkLevels = false;
  bool autoplayAll = false;          // play every level with the bot and print the results
  bool version = false;
};

/// Parses argv. Returns nullopt when the program should exit at once with `exitCode` (0 for --help,
/// 2 for a bad argument, after printing the message and a hint).
std::optional<Options> parseOptions(int argc, char** argv, int& exitCode);

}  // namespace popvale

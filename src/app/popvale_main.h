// The popvale program: command line, engine start-up, the main loop. Exit status: 0 normal end,
// 2 bad arguments, 3 a failed script step, 1 anything else.
#pragma once

namespace popvale {
int runMain(int argc, char** argv);
}

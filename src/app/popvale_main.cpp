#include "app/popvale_main.h"

#include <cstdio>

namespace popvale {
int runMain(int, char**) {
  std::puts("popvale: starting");
  return 0;
}
}  // namespace popvale

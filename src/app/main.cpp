/*
 * Forwards the process arguments to runMain and returns its exit status.
 */
#include "app/popvale_main.h"

int main(int argc, char** argv) { return popvale::runMain(argc, argv); }

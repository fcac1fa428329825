/*
 * Turns argv into Arguments and returns run_palvane's result as exit status.
 */
#include "app/run.h"

int main(int argc, char** argv) { return run_palvane(arguments_of(argc, argv)); }

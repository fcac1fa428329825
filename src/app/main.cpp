#include "app/run.h"

int main(int argc, char** argv) { return run_console(arguments_of(argc, argv)); }

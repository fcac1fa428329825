// The program's run: banner, start-up, the prompt loop and the way out.
#pragma once

// Everything main does; returns the exit status.
int run_console(int argc, char** argv);

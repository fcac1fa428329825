// The program's run: banner, start-up, the prompt loop and the way out.
#pragma once

#include <string>

// Prints `text` and ends the line.
void print_line(std::u16string_view text);

void cmdHelp();
void cmdEndAA();

// Everything main does; returns the exit status.
int run_console(int argc, char** argv);

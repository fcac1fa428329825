// The process's console streams, the same on every platform.
#include "console/terminal.h"

Terminal& terminal() {
  static Terminal console(stdin, stdout);
  return console;
}

Terminal& error_terminal() {
  static Terminal errors(stdin, stderr);
  return errors;
}

void print_line(std::u16string_view text) {
  terminal().write_line(text);
}

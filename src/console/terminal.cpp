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

std::u16string message_text(std::u16string_view english, std::u16string_view japanese) {
  std::u16string text = u"palvane: ";
  text.append(english).append(u"\npalvane: ").append(japanese);
  return text;
}

void complain(std::u16string_view english, std::u16string_view japanese) {
  error_terminal().write_line(message_text(english, japanese));
}

// Line editing on a POSIX terminal with libedit: cursor keys, the usual
// control keys, history kept between runs, Tab completion. Lines are bytes in
// the locale's encoding, edited character by character. The Windows console
// edits lines itself.
#pragma once

#include <histedit.h>
#include <locale.h>

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "console/completion.h"

class LineEditor {
 public:
  // `complete` is given the text before the cursor.
  using Completer = std::function<Completion(std::string_view line)>;

  LineEditor(std::FILE* in, std::FILE* out, std::string history_file, Completer complete);
  ~LineEditor();
  LineEditor(const LineEditor&) = delete;
  LineEditor& operator=(const LineEditor&) = delete;

  // Shows `prompt` and reads one line, without its line end; false at end of
  // input. A line that is not empty goes into the history and its file.
  bool read(const std::string& prompt, std::string& line);

 private:
  static char* prompt_of(EditLine* el);
  static unsigned char on_tab(EditLine* el, int key);
  unsigned char complete_at_cursor();
  void remember(const std::string& line);

  locale_t locale_;  // the locale characters are edited in
  std::FILE* out_;
  std::string history_file_;
  Completer complete_;
  std::string prompt_;
  History* history_ = nullptr;
  EditLine* el_ = nullptr;
};

// The history file. It is written as libedit writes it (each line escaped
// with strvis) but in the C locale, so that every byte comes back whatever
// the user's locale; in a multibyte locale the escaping would garble some
// characters (a full-width space) and leave a Shift_JIS byte 0x5C bare. It
// is read leniently: what does not decode is taken as it stands, so that a
// file written the old way loses no line.
void save_history(History* history, const std::string& file);
void load_history(History* history, const std::string& file);

// Where the history is kept: $XDG_STATE_HOME/palvane/history, else
// ~/.local/state/palvane/history (a relative XDG_STATE_HOME counts as unset);
// empty when neither is set.
std::string history_file_path(const char* xdg_state_home, const char* home);

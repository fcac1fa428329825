// Where typed lines come from, and the record of a session.
//
// The record (--record FILE) is what the screen showed: everything written to
// standard output and, since a console shows what is typed but a pipe does
// not, each typed line after its prompt. A replay (--replay FILE) types the
// lines of a recorded session and shows each after its prompt, so that its
// output reads as the record did. Where the input ends, the prompt stands
// alone on its line; where Ctrl+C or a closed window ends it, so does the
// prompt, and nothing follows it.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/file_paths.h"
#include "sessions/session.h"
#include "sessions/session_file.h"

// Empties `line` and says on standard error that it was refused: longer
// than `longest`, or more than memory holds.
void refuse_line(std::u16string& line, std::size_t longest);

class Typing {
 public:
  Typing() = default;
  ~Typing();
  Typing(const Typing&) = delete;
  Typing& operator=(const Typing&) = delete;

  // Keeps the record in the file `path`; false when it cannot be written.
  // The record is UTF-8 with LF line ends on every platform, each line as a
  // check of the same output reads it (see output_line).
  bool record_to(const std::filesystem::path& path);
  // Writes the rest of the record, closes it and puts it in its place;
  // false when some of it could not be written (said on standard error), and
  // the file is then as it was. However the process ends before, the record
  // so far takes the file's place.
  bool finish();
  // Types the lines of the session in the file `path`; false when it cannot
  // be read.
  bool replay(const std::filesystem::path& path);
  // Whether a session is recorded, or replayed.
  bool recording() const { return static_cast<bool>(record_); }
  bool replaying() const { return replay_.has_value(); }

  // The next typed line; false at the end of input.
  bool next(std::u16string& line);
  // `line` comes first, shown after its prompt as if typed: the line a
  // palvane started anew was about to run.
  void type_first(std::u16string line) { first_ = std::move(line); }

  // What the module wrote to standard output during a call, shown already
  // (bytes as they came): kept in the record where it showed, and counted
  // as lines printed by a replay.
  void module_printed(std::string_view bytes);

  // Whether the input of a replay ended where its recording was ended by
  // Ctrl+C or a closed window: at a prompt alone on the file's last line.
  // The run then ends as that one did, without the farewell.
  bool ends_interrupted() const;

 private:
  void watch_output();
  void printed(std::u16string_view text);
  void record(std::u16string_view text);
  void record_bytes(std::string_view bytes);
  void write_record(std::string_view line, bool ended);
  // Says on standard error that the record failed, and why.
  void record_failed(const std::string& why);

  UniqueFile record_;
  std::filesystem::path record_path_;  // as given
  WritePlace place_;                   // where it is written until it takes its place
  std::string unended_;       // printed after the last line end, as standard output's bytes
  std::string waiting_line_;  // the prompt waiting for a line, as recorded
  bool record_failed_ = false;
  std::optional<Replay> replay_;
  std::size_t lines_printed_ = 0;
  std::optional<std::u16string> first_;
};

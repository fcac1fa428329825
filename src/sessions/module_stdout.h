// The module's own standard output in its place among palvane's: after what
// palvane printed before a call into the module, before what it prints
// after. While a session is recorded, what the module writes to standard
// output during its calls is taken through a pipe, shown as it comes and
// kept in the record where it showed, so that a check finds it there.
#pragma once

#include <memory>
#include <string>

#include "host/shiori.h"

class Typing;

// Standard output taken into a pipe while a call runs: what is written to
// it goes on to the real standard output as it comes, and is kept.
class StdoutCapture {
 public:
  StdoutCapture();
  ~StdoutCapture();
  StdoutCapture(const StdoutCapture&) = delete;
  StdoutCapture& operator=(const StdoutCapture&) = delete;

  // False, with nothing changed, when standard output cannot be taken.
  bool begin();
  // Standard output given back; what was written while it was taken.
  std::string end();

 private:
  struct Impl;  // stdout_capture_posix.cpp, stdout_capture_win32.cpp
  std::unique_ptr<Impl> impl_;
};

// Told by `host` around each of its calls for as long as it lives. What
// the module writes to standard output during a call is taken through a
// pipe while `typing` records (every call) or replays (a load, and every
// call of a module that printed before): a record keeps it where it
// showed, and a replay counts its lines to keep step with the file.
class StdoutInPlace final : public ModuleStdout {
 public:
  StdoutInPlace(CShiori& host, Typing& typing);
  ~StdoutInPlace() override;
  StdoutInPlace(const StdoutInPlace&) = delete;
  StdoutInPlace& operator=(const StdoutInPlace&) = delete;

 private:
  void calling(bool may_print) override;
  void flushing() override;
  void returned() override;

  CShiori& host_;
  Typing& typing_;
  std::unique_ptr<StdoutCapture> capture_;  // only for a session
  bool capturing_ = false;
};

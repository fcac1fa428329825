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

// Told by `host` around each of its calls for as long as it lives.
class StdoutInPlace final : public ModuleStdout {
 public:
  // `record`: the session being recorded, or null. `replaying`: palvane's
  // output goes out before every call, so that what a module writes
  // straight to standard output shows in its place, as a record has it.
  StdoutInPlace(CShiori& host, Typing* record, bool replaying);
  ~StdoutInPlace() override;
  StdoutInPlace(const StdoutInPlace&) = delete;
  StdoutInPlace& operator=(const StdoutInPlace&) = delete;

 private:
  void calling(bool may_print) override;
  void flushing() override;
  void returned() override;

  CShiori& host_;
  Typing* record_;
  bool replaying_;
  std::unique_ptr<StdoutCapture> capture_;  // only while recording
  bool capturing_ = false;
};

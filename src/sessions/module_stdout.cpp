#include "sessions/module_stdout.h"

#include "console/terminal.h"
#include "host/c_output.h"
#include "sessions/typing.h"

StdoutInPlace::StdoutInPlace(CShiori& host, Typing& typing) : host_(host), typing_(typing) {
  if (typing_.recording() || typing_.replaying()) capture_ = std::make_unique<StdoutCapture>();
  host_.set_module_stdout(this);
}

StdoutInPlace::~StdoutInPlace() { host_.set_module_stdout(nullptr); }

// What was printed so far goes out first (and none of it into the pipe).
// A module that never printed costs nothing, so that a replay of it stays
// as fast as a scripted run; a record takes every call.
void StdoutInPlace::calling(bool may_print) {
  if (!may_print && !typing_.recording()) return;
  terminal().flush();
  if (!capture_) return;
  flush_c_output();
  capturing_ = capture_->begin();
}

void StdoutInPlace::flushing() {
  if (!capturing_) terminal().flush();
}

void StdoutInPlace::returned() {
  if (!capturing_) return;
  capturing_ = false;
  const std::string printed = capture_->end();
  if (!printed.empty()) typing_.module_printed(printed);
}

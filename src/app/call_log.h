// The call log of --log: every call into the module in full, appended to a
// file as UTF-8 lines with LF ends, the trace's lines headed by the time of
// day, for grep and diff to read.
//
// A write per call would make a scripted run several times slower, so the
// lines wait in memory until there are 64 KiB of them, until palvane waits
// for input, or until the log closes; and if the process ends early (a crash
// inside the module, the module ending the process, a control event), they
// are written then, before it goes: a crash leaves the call it happened in
// as the log's last lines.
#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

#include "host/shiori.h"
#include "platform/file_paths.h"

class CallLog final : public CallRecorder {
 public:
  CallLog() = default;
  ~CallLog() override;
  CallLog(const CallLog&) = delete;
  CallLog& operator=(const CallLog&) = delete;

  // false when `path` cannot be opened for appending. One log at a time.
  bool open(const std::filesystem::path& path);
  // Writes out what waits; false once a write failed (the user was told,
  // and the log stopped).
  bool write_out();
  // A line of palvane's own between the calls, headed by the time of day.
  void note(std::u16string_view text);
  const std::filesystem::path& path() const { return path_; }

  void calling(const ModuleCall& call, std::string_view bytes) override;
  void returned(const ModuleCall& call, BOOL result, long long microseconds) override;
  void answered(const ShioriExchange& exchange) override;

 private:
  // For a process ending early: what waits, written without waiting for the lock.
  static void write_out_now();
  // The caller holds the lock.
  void write_locked();
  // Writes out once a block is full.
  void added();

  UniqueFile file_;
  std::filesystem::path path_;  // as given, for a message
  bool failed_ = false;
  std::mutex mutex_;    // calls may come from a control event's thread
  std::string buffer_;  // the lines not yet written
};

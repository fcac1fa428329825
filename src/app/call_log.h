// The call log of --log: every call into the module in full, appended to a
// file as UTF-8 lines with LF ends, the trace's lines headed by the time of
// day, for grep and diff to read.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "host/shiori.h"
#include "platform/file_paths.h"

class CallLog final : public CallRecorder {
 public:
  // false when `path` cannot be opened for appending.
  bool open(const std::filesystem::path& path);
  // false when a write failed (the user was told, and the log stopped).
  bool intact() const { return !failed_; }

  void calling(const ModuleCall& call, std::string_view bytes) override;
  void returned(const ModuleCall& call, BOOL result, long long microseconds) override;
  void answered(const ShioriExchange& exchange) override;

 private:
  // Hands `lines` to the system at once: the module's call may never return.
  void write(const std::vector<std::u16string>& lines);

  UniqueFile file_;
  std::filesystem::path path_;  // as given, for a message
  bool failed_ = false;
  std::string buffer_;  // kept between calls: no allocation per call
};

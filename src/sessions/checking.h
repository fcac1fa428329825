// --check: each session file typed into a fresh palvane, and what it printed
// compared with the file.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

// How long a checked session may run when the command line does not say.
inline constexpr unsigned kDefaultTimeout = 120;

// What a check is asked to do.
struct CheckOptions {
  std::vector<std::filesystem::path> files;     // session files and folders, as given
  std::optional<std::filesystem::path> module;  // what each session's palvane loads
  // What each session's palvane is given besides its file and the module.
  std::vector<std::filesystem::path> session_options;
  bool update = false;                         // a file that differs is rewritten with the output
  bool in_place = false;                       // run in the current folder, not a copy of it
  std::optional<std::filesystem::path> junit;  // the report's file
  unsigned timeout = kDefaultTimeout;          // seconds a session may run
  unsigned jobs = 1;                           // sessions run at once
  bool keep = false;                           // a failing session's scratch folder stays
  unsigned shard = 0, shards = 1;              // only the shard-th (from 1) of `shards` shares runs
};

// Checks every session file; the exit status (0 all match, 1 some differ,
// 2 a file that cannot be read or a report that cannot be written).
int run_checks(const CheckOptions& options);

// Why a module did not load, in the terms of the person who built it. The
// system's own answer (GetLastError, dlerror) is read first, so ask right after
// LoadLibraryA failed, before anything else touches the loader.
#pragma once

#include <string>
#include <string_view>
#include <vector>

enum class LoadProblem {
  none,
  no_folder,                // the current folder could not be had
  not_found,                // no file at the path
  unreadable,               // there, but it cannot be opened; detail: the system's reason
  not_a_library,            // neither a DLL nor an ELF shared object
  wrong_machine,            // detail: what it is built as
  missing_library,          // detail: what it needs (Windows: the DLL's name; POSIX: dlerror)
  folder_not_in_code_page,  // the current folder's name has characters the ANSI code page lacks
  refused,                  // the system said no for another reason; detail: its words
  missing_export,           // detail: the exports it lacks
  no_memory,                // the directory block could not be had
};

struct LoadFailure {
  LoadProblem problem = LoadProblem::none;
  std::string detail;  // bytes in the ANSI code page, as file names are
};

// Why LoadLibraryA(path) just failed.
LoadFailure diagnose_load_failure(const std::string& path);

// What the first bytes of a file say it is built as: a machine and a format
// ("x86-64 Windows DLL", "x86 (32-bit) ELF library"); empty when they name
// neither a PE image nor an ELF file.
std::string built_as(std::string_view head);
inline constexpr char kPeFormat[] = "Windows DLL";
inline constexpr char kElfFormat[] = "ELF library";

// What a module must be built as for this palvane, in the same words: the
// machine the build names (PALVANE_MACHINE) and this system's format.
std::string module_build();

// The DLL names in a PE image's import table; none when it is no PE image.
std::vector<std::string> pe_imports(std::string_view image);

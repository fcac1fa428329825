/*
 * Copies built fixture modules into a temporary directory, moves the process there, loads
 * libraries and parses the log found in a directory. The classes undo their work in their
 * destructors, in reverse order of declaration, so a CurrentDir declared after its TempDir leaves
 * the directory before it is removed. The current directory belongs to the whole process, so tests
 * that change it cannot overlap within one process.
 */
#include "support/fixture_support.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

namespace {

// Made absolute (with its drive on Windows) before any test changes directory.
const fs::path kFixtureDir = fs::absolute(PALVANE_FIXTURE_DIR);

}  // namespace

std::string module_file(const std::string& name) { return name + kModuleSuffix; }

TempDir::TempDir() {
  std::random_device random;
  // create_directory returns false when the directory already exists, so another number is drawn;
  // other failures throw.
  do {
    path_ = fs::temp_directory_path() / ("palvane-host-" + std::to_string(random()));
  } while (!fs::create_directory(path_));
}

TempDir::~TempDir() {
  // The error code form does not throw on a failed removal; an exception leaving a destructor
  // would end the program.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

CurrentDir::CurrentDir(const fs::path& dir) : saved_(fs::current_path()) { fs::current_path(dir); }

CurrentDir::~CurrentDir() {
  std::error_code ignored;
  fs::current_path(saved_, ignored);
}

fs::path copy_fixture(const std::string& name, const fs::path& dir) {
  fs::create_directories(dir);
  const std::string file = name.find('.') == std::string::npos ? module_file(name) : name;
  const fs::path target = dir / file;
  fs::copy_file(kFixtureDir / file, target, fs::copy_options::overwrite_existing);
  return target;
}

std::string current_dir_with_separator() { return fs::current_path().string() + kPathSeparator; }

Library::Library(const fs::path& file) : handle_(LoadLibraryA(file.string().c_str())) {
  EXPECT_NE(handle_, nullptr) << file.string();
}

Library::~Library() {
  if (handle_ != nullptr) FreeLibrary(handle_);
}

std::string read_file(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<Record> read_log(const fs::path& dir) {
  const std::string log = read_file(dir / "recorder.log");
  std::vector<Record> records;
  std::size_t pos = 0;
  while (pos < log.size()) {
    const std::size_t eol = log.find('\n', pos);
    if (eol == std::string::npos) break;
    std::istringstream line(log.substr(pos, eol - pos));
    pos = eol + 1;
    Record record;
    line >> record.kind >> record.length;
    if (record.kind != "unload") {
      // The load block carries its terminating zero too.
      const std::size_t size = static_cast<std::size_t>(record.length) + (record.kind == "load");
      record.bytes = log.substr(pos, size);
      // Skips the bytes and the one separator after them. For "load 3" the size is 4, so the next
      // header starts 5 bytes on; an "unload" header is followed directly by the next one.
      pos += size + 1;
    }
    records.push_back(record);
  }
  return records;
}

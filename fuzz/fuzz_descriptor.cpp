// descript.txt: the input's bytes are written to a file, read back with
// OpenTextFile and looked up with DescriptDataRead. The first byte gives the
// key's length (0..15), the key's bytes follow, the rest is the file; a zero
// length looks up "shiori", as palvane does.
//
// Checked: OpenTextFile gives the file up to its first NUL; the lookup agrees
// with a plain reading of the rules (first line whose key, blanks trimmed, is
// the one asked for; a UTF-8 BOM is skipped; CR LF, LF and CR end lines) and
// its value never holds a line end.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "descriptor/descriptor.h"

namespace {

std::string g_path;

void check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
  }
}

std::string trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

std::string reference_lookup(std::string text, const std::string& key) {
  if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
  std::string line;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    const bool end = i == text.size() || text[i] == '\r' || text[i] == '\n';
    if (!end) {
      line += text[i];
      continue;
    }
    const auto comma = line.find(',');
    if (comma != std::string::npos && trim(line.substr(0, comma)) == key)
      return line.substr(comma + 1);
    line.clear();
    if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n') ++i;
  }
  return {};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // In memory when the machine has a tmpfs there: a file per run on disk is slow.
  const char* dir = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
  g_path = std::string(dir) + "/palvane-fuzz-descript-" + std::to_string(getpid()) + ".txt";
  std::atexit([] { std::remove(g_path.c_str()); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t key_size = data[0] % 16;
  if (size < 1 + key_size) return 0;
  const std::string key = key_size == 0
                              ? std::string("shiori")
                              : std::string(reinterpret_cast<const char*>(data + 1), key_size);
  const std::string file(reinterpret_cast<const char*>(data + 1 + key_size), size - 1 - key_size);

  std::FILE* f = std::fopen(g_path.c_str(), "wb");
  check(f != nullptr, "the file can be written");
  std::fwrite(file.data(), 1, file.size(), f);
  std::fclose(f);

  const std::string text = OpenTextFile(g_path);
  check(text == file.substr(0, file.find('\0')), "OpenTextFile reads up to the first NUL");

  const std::string value = DescriptDataRead(text, key);
  check(value.find_first_of("\r\n") == std::string::npos, "a value holds no line end");
  check(value == reference_lookup(text, key), "the lookup follows the rules");
  return 0;
}

// descript.txt is read whole, as raw bytes, and looked up line by line. No
// conversion happens here: a value comes back in the file's own encoding.
#include "descriptor/descriptor.h"

#include <exception>
#include <string_view>

#include "platform/platform.h"
#include "text/text.h"

namespace {

// size + 2 must fit the 32-bit count.
constexpr DWORD kTooBig = 0xFFFFFFFEu;

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// Closes the file on every way out of OpenTextFile.
class File {
 public:
  explicit File(HANDLE handle) : handle_(handle) {}
  ~File() {
    if (is_open()) CloseHandle(handle_);
  }
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  bool is_open() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE get() const { return handle_; }

 private:
  HANDLE handle_;
};

std::string_view trim_blanks(std::string_view s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// The value of `line` if its key is `key`.
bool value_of(std::string_view line, std::string_view key, std::string& value) {
  const auto comma = line.find(',');
  if (comma == std::string_view::npos || trim_blanks(line.substr(0, comma)) != key) return false;
  value = std::string(line.substr(comma + 1));
  return true;
}

// The length of the line end at `pos`: CR LF, LF or a lone CR.
std::size_t line_end_length(std::string_view text, std::size_t pos) {
  return text.compare(pos, 2, "\r\n") == 0 ? 2 : 1;
}

}  // namespace

std::string OpenTextFile(std::string strFileName) {
  // Exclusive, so nobody changes the file while we read it.
  File file(CreateFileA(strFileName.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                        FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.is_open()) return {};
  DWORD high = 0;
  const DWORD size = GetFileSize(file.get(), &high);
  // Also refuses a failed answer, INVALID_FILE_SIZE.
  if (high != 0 || size >= kTooBig) return {};
  std::string text;
  try {
    text.resize(size);
  } catch (const std::exception&) {
    return {};
  }
  DWORD got = 0;
  if (size > 0) ReadFile(file.get(), text.data(), size, &got, nullptr);
  text.resize(got < size ? got : size);  // a short read keeps what arrived
  const auto nul = text.find('\0');
  if (nul != std::string::npos) text.resize(nul);
  return text;
}

// A line's key is what stands before its first comma, blanks around it
// removed; the value is everything after that comma, untrimmed.
std::string DescriptDataRead(const std::string& strDescript, std::string dataname) {
  std::string_view text = strDescript;
  if (text.compare(0, kUtf8Bom.size(), kUtf8Bom) == 0) text.remove_prefix(kUtf8Bom.size());
  std::size_t pos = 0;
  while (pos <= text.size()) {
    auto end = text.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) end = text.size();
    std::string value;
    if (value_of(text.substr(pos, end - pos), dataname, value)) return value;
    if (end == text.size()) break;
    pos = end + line_end_length(text, end);
  }
  return {};
}

std::string& ReplaceAll(std::string& haystack, std::string str1, std::string str2) {
  if (str1.empty()) return haystack;  // nothing to find; the loop would not end
  auto p = haystack.find(str1);
  while (p != std::string::npos) {
    haystack.replace(p, str1.size(), str2);
    p = haystack.find(str1, p + str2.size());
  }
  return haystack;
}

std::vector<std::u16string>& strsplit(const std::u16string& ws, std::u16string sps,
                                      std::vector<std::u16string>& vecWords) {
  split_into(ws, sps, vecWords);
  return vecWords;
}

bool names_utf8_charset(const std::string& strDescript) {
  return equals_ignoring_case(DescriptDataRead(strDescript, "charset"), "UTF-8");
}

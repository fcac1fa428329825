#include "text/iconv_posix.h"

#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "text/text.h"

Iconv::Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}

Iconv::~Iconv() {
  if (ok()) iconv_close(cd_);
}

int Iconv::convert(const char* in, std::size_t in_size, char* out, std::size_t out_size) {
  if (!ok()) {
    errno = EINVAL;
    return -1;
  }
  iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // forget a failed sequence
  char* src = const_cast<char*>(in);
  char* dst = out;
  std::size_t out_left = out_size;
  if (iconv(cd_, &src, &in_size, &dst, &out_left) == static_cast<std::size_t>(-1)) return -1;
  return static_cast<int>(out_size - out_left);
}

namespace {

bool surrogate_pair_at(const char* p) {
  char16_t u[2];
  std::memcpy(u, p, sizeof u);
  return is_high_surrogate(u[0]) && is_low_surrogate(u[1]);
}

}  // namespace

bool Iconv::convert_all(const char* in, std::size_t size, std::size_t unit,
                        const std::string& substitute, std::string& out) {
  if (!ok()) return false;
  iconv(cd_, nullptr, nullptr, nullptr, nullptr);
  char* src = const_cast<char*>(in);
  std::size_t left = size;
  bool substituted = false;
  char chunk[4096];
  while (left > 0) {
    char* dst = chunk;
    std::size_t room = sizeof chunk;
    const std::size_t rc = iconv(cd_, &src, &left, &dst, &room);
    out.append(chunk, static_cast<std::size_t>(dst - chunk));
    if (rc != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
    out += substitute;
    substituted = true;
    std::size_t skip = std::min(unit, left);
    if (unit == 2 && left >= 4 && surrogate_pair_at(src)) skip = 4;
    src += skip;
    left -= skip;
  }
  return substituted;
}

namespace {

// "Shift_JIS", "SJIS", "shift-jis", "MS_Kanji"...: the name's letters alone.
bool names_shift_jis(const std::string& codeset) {
  std::string letters;
  for (unsigned char c : codeset) {
    if (std::isalnum(c)) letters += static_cast<char>(std::toupper(c));
  }
  return letters == "SHIFTJIS" || letters == "SJIS" || letters == "MSKANJI" ||
         letters == "CSSHIFTJIS";
}

// The C locale, or a name whose codeset is UTF-8: both come out as UTF-8
// below, and asking the system would read its locale files at every start.
bool settles_utf8(std::string_view name) {
  if (name.empty() || name == "C" || name == "POSIX") return true;
  const std::size_t dot = name.find('.');
  if (dot == std::string_view::npos) return false;
  const std::string_view codeset = name.substr(dot + 1, name.find('@', dot) - dot - 1);
  return equals_ignoring_case(codeset, "UTF-8") || equals_ignoring_case(codeset, "utf8");
}

}  // namespace

std::string_view locale_name_for(const char* category) {
  for (const char* variable : {"LC_ALL", category, "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

std::string locale_codeset() {
  if (settles_utf8(locale_name_for("LC_CTYPE"))) return "UTF-8";
  std::string codeset;
  locale_t user = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(0));
  if (user != static_cast<locale_t>(0)) {
    codeset = nl_langinfo_l(CODESET, user);
    freelocale(user);
  }
  if (names_shift_jis(codeset)) return "CP932";
  // The C locale names plain ASCII, which is no choice at all.
  if (codeset.empty() || codeset == "ANSI_X3.4-1968" || codeset == "ASCII") return "UTF-8";
  if (codeset == "UTF-8") return codeset;  // converted without iconv: nothing to load
  return Iconv("UTF-8", codeset.c_str()).ok() ? codeset : "UTF-8";
}

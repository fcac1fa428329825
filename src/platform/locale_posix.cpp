#include "platform/locale_posix.h"

#include <langinfo.h>
#include <locale.h>

#include <cctype>
#include <cstdlib>
#include <string>

#include "platform/locale.h"
#include "text/iconv_posix.h"
#include "text/text.h"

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

bool user_reads_japanese() { return locale_name_for("LC_MESSAGES").substr(0, 2) == "ja"; }

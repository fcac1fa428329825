// Request composition: the forms of request and ask, the request text
// composed straight into bytes in the host's current charset, the user's
// headers in it, and a request given whole.
#include <algorithm>
#include <cstdarg>
#include <new>
#include <string_view>
#include <utility>

#include "encoding/encoding.h"
#include "host/response.h"
#include "host/shiori.h"
#include "text/text.h"

namespace {

// A Reference this long is freed once composed, when the caller lets it go.
constexpr std::size_t kLargeText = 65536;

bool is_ascii(std::u16string_view text) {
  return std::all_of(text.begin(), text.end(), [](char16_t c) { return c < 0x80; });
}

// Appends `text` in `charset` as converting the whole request would: up to
// its first NUL, where the request then ends (false). ASCII is itself in both
// charsets.
bool append_in(Charset charset, std::u16string_view text, std::string& out) {
  const std::size_t at = out.size();
  // A short text is checked and copied in one pass, into room reserved.
  constexpr std::size_t kShort = 16;
  if (text.size() <= kShort) {
    bool plain = true;
    for (const char16_t c : text) {
      plain = plain && c != 0 && c < 0x80;
      out.push_back(static_cast<char>(c));
    }
    if (plain) return true;
    out.resize(at);
  } else if (plain_ascii_run(text.data(), text.size()) == text.size()) {
    out.resize(at + text.size());
    narrow_ascii(text.data(), text.size(), &out[at]);
    return true;
  }
  const std::size_t nul = text.find(u'\0');
  text = text.substr(0, nul);
  if (is_ascii(text)) {
    const std::size_t at = out.size();
    out.resize(at + text.size());
    std::copy(text.begin(), text.end(), out.begin() + static_cast<std::ptrdiff_t>(at));
  } else {
    const std::u16string piece(text);
    out += encode(charset, piece.c_str());
  }
  return nul == std::u16string_view::npos;
}

// The ID is in the ANSI code page; ASCII needs no round trip through UTF-16.
bool append_id(Charset charset, const char* id, std::string& out) {
  const std::string_view bytes(id);
  if (std::all_of(bytes.begin(), bytes.end(),
                  [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    out += bytes;
    return true;
  }
  return append_in(charset, sjis_to_utf16(id), out);
}

// palvane's own lines that a header of the same name replaces.
constexpr std::u16string_view kSecurityLevel = u"SecurityLevel";
constexpr std::u16string_view kSender = u"Sender";
constexpr std::u16string_view kLineBreaks(u"\r\n\0", 3);

bool breaks_lines(std::u16string_view text) {
  return text.find_first_of(kLineBreaks) != std::u16string_view::npos;
}

// In any letter case: a module that reads names case-blind would see two.
bool is_reserved(std::u16string_view name) {
  const std::u16string lower = ascii_lower(name);
  return lower == u"charset" || lower == u"id" || lower.rfind(u"reference", 0) == 0;
}

bool ends_with(const std::string& text, std::string_view end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A request as a file may hold it: LF line ends, or no empty line at its end.
std::string framed(std::string_view text) {
  std::string out;
  out.reserve(text.size() + static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) +
              4);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
    out += text[i];
  }
  if (!ends_with(out, "\r\n")) out += "\r\n";      // the last line's end
  if (!ends_with(out, "\r\n\r\n")) out += "\r\n";  // the empty line
  return out;
}

}  // namespace

HeaderProblem header_problem(std::u16string_view name, std::u16string_view value) {
  if (name.empty() || breaks_lines(name) || name.find(u':') != std::u16string_view::npos)
    return HeaderProblem::bad_name;
  if (is_reserved(name)) return HeaderProblem::reserved;
  if (breaks_lines(value)) return HeaderProblem::bad_value;
  return HeaderProblem::none;
}

HeaderProblem CShiori::set_header(std::u16string name, std::u16string value) {
  const HeaderProblem problem = header_problem(name, value);
  if (problem != HeaderProblem::none) return problem;
  Lock lock(mutex_);
  for (RequestHeader& header : headers_) {
    if (header.name == name) {
      header.value = std::move(value);
      return problem;
    }
  }
  headers_.push_back({std::move(name), std::move(value)});
  return problem;
}

void CShiori::remove_header(std::u16string_view name) {
  Lock lock(mutex_);
  headers_.erase(
      std::remove_if(headers_.begin(), headers_.end(),
                     [name](const RequestHeader& header) { return header.name == name; }),
      headers_.end());
}

std::vector<RequestHeader> CShiori::headers() {
  Lock lock(mutex_);
  return headers_;
}

std::u16string_view CShiori::header_or(std::u16string_view name, std::u16string_view fixed) const {
  for (const RequestHeader& header : headers_) {
    if (header.name == name) return header.value;
  }
  return fixed;
}

Answer CShiori::ask(bool get, const char* id, const std::vector<std::u16string>& references) {
  Lock lock(mutex_);
  try {
    return guarded_exchange(compose(get, id, references), charset_);
  } catch (const std::bad_alloc&) {
    return out_of_memory_answer();
  }
}

Answer CShiori::ask(bool get, const char* id, std::vector<std::u16string>&& references) {
  Lock lock(mutex_);
  try {
    std::string bytes = compose(get, id, references);
    // Short ones keep their storage for the caller's next use.
    for (std::u16string& ref : references) {
      if (ref.size() > kLargeText) std::u16string().swap(ref);
    }
    return guarded_exchange(std::move(bytes), charset_);
  } catch (const std::bad_alloc&) {
    return out_of_memory_answer();
  }
}

Answer CShiori::ask(const char16_t* text) {
  Lock lock(mutex_);
  try {
    return guarded_exchange(encode(charset_, text), charset_);
  } catch (const std::bad_alloc&) {
    return out_of_memory_answer();
  }
}

Answer CShiori::ask_raw(std::string bytes) {
  Lock lock(mutex_);
  try {
    std::string request = framed(bytes);
    std::string().swap(bytes);  // a large request is not held twice through the call
    const Charset named = charset_named(request);
    return guarded_exchange(std::move(request), named);
  } catch (const std::bad_alloc&) {
    return out_of_memory_answer();
  }
}

std::u16string CShiori::request(bool getflg, const char* strID,
                                const std::vector<std::u16string>& vecRef) {
  return answer_text(ask(getflg, strID, vecRef));
}

std::u16string CShiori::request(bool getflg, const char* strID,
                                std::vector<std::u16string>&& vecRef) {
  return answer_text(ask(getflg, strID, std::move(vecRef)));
}

std::u16string CShiori::request(bool getflg, const char* strID, int count, ...) {
  std::vector<std::u16string> vecRef;
  va_list values;
  va_start(values, count);
  for (int n = 0; n < count; ++n) {
    const char16_t* value = va_arg(values, const char16_t*);
    vecRef.emplace_back(value != nullptr ? value : u"");
  }
  va_end(values);
  return request(getflg, strID, vecRef);
}

std::u16string CShiori::request(const char16_t* ps) { return answer_text(ask(ps)); }

std::string CShiori::compose(bool get, const char* id,
                             const std::vector<std::u16string>& references) {
  const Charset charset = charset_;
  std::size_t size = 128 + 24 * references.size();  // the fixed lines and each Reference's name
  for (const std::u16string& ref : references) size += ref.size();
  for (const RequestHeader& header : headers_) size += header.name.size() + header.value.size() + 4;
  std::string out;
  out.reserve(size);  // enough for ASCII, which most requests are
  out += get ? "GET SHIORI/3.0\r\nCharset: " : "NOTIFY SHIORI/3.0\r\nCharset: ";
  out += charset == Charset::utf8 ? "UTF-8" : "Shift_JIS";  // charset_name's, in ASCII
  out += "\r\nSecurityLevel: ";
  append_in(charset, header_or(kSecurityLevel, u"local"), out);
  out += "\r\nID: ";
  // A NUL ends the request text, and so what is sent, where it stands.
  if (!append_id(charset, id, out)) return out;
  for (std::size_t n = 0; n < references.size(); ++n) {
    out += "\r\nReference";
    out += std::to_string(n);
    out += ": ";
    if (!append_in(charset, references[n], out)) return out;
  }
  out += "\r\nSender: ";
  if (!append_in(charset, header_or(kSender, sender_), out)) return out;
  for (const RequestHeader& header : headers_) {
    if (header.name == kSecurityLevel || header.name == kSender) continue;
    out += "\r\n";
    append_in(charset, header.name, out);
    out += ": ";
    append_in(charset, header.value, out);
  }
  out += "\r\n\r\n";
  return out;
}

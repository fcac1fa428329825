// Request composition: the forms of request and ask, and the request text
// composed straight into bytes in the host's current charset.
#include <algorithm>
#include <cstdarg>
#include <new>
#include <string_view>
#include <utility>

#include "encoding/encoding.h"
#include "host/response.h"
#include "host/shiori.h"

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

}  // namespace

Answer CShiori::ask(bool get, const char* id, const std::vector<std::u16string>& references) {
  Lock lock(mutex_);
  try {
    return guarded_exchange(compose(get, id, references));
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
    return guarded_exchange(std::move(bytes));
  } catch (const std::bad_alloc&) {
    return out_of_memory_answer();
  }
}

Answer CShiori::ask(const char16_t* text) {
  Lock lock(mutex_);
  try {
    return guarded_exchange(encode(charset_, text));
  } catch (const std::bad_alloc&) {
    return out_of_memory_answer();
  }
}

std::u16string CShiori::request(bool getflg, const char* strID,
                                const std::vector<std::u16string>& vecRef) {
  return ask(getflg, strID, vecRef).text;
}

std::u16string CShiori::request(bool getflg, const char* strID,
                                std::vector<std::u16string>&& vecRef) {
  return ask(getflg, strID, std::move(vecRef)).text;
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

std::u16string CShiori::request(const char16_t* ps) { return ask(ps).text; }

std::string CShiori::compose(bool get, const char* id,
                             const std::vector<std::u16string>& references) {
  const Charset charset = charset_;
  std::size_t size = 128 + 24 * references.size();  // the fixed lines and each Reference's name
  for (const std::u16string& ref : references) size += ref.size();
  std::string out;
  out.reserve(size);  // enough for ASCII, which most requests are
  out += get ? "GET" : "NOTIFY";
  out += " SHIORI/3.0\r\nCharset: ";
  append_in(charset, charset_name(charset), out);
  out += "\r\nSecurityLevel: local\r\nID: ";
  // A NUL ends the request text, and so what is sent, where it stands.
  if (!append_id(charset, id, out)) return out;
  for (std::size_t n = 0; n < references.size(); ++n) {
    out += "\r\nReference";
    out += std::to_string(n);
    out += ": ";
    if (!append_in(charset, references[n], out)) return out;
  }
  out += "\r\nSender: ";
  if (!append_in(charset, sender_, out)) return out;
  out += "\r\n\r\n";
  return out;
}

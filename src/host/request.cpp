// Request composition: the forms of request and ask, the request text
// composed straight into bytes in the host's current charset, the user's
// headers in it, and a request given whole.
#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <iterator>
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

// Copies `text` to `out` when it is all ASCII without NUL; a short one is
// checked and copied in one pass.
bool copied_if_plain(std::u16string_view text, char* out) {
  constexpr std::size_t kShort = 16;
  if (text.size() > kShort) {
    if (plain_ascii_run(text.data(), text.size()) != text.size()) return false;
    narrow_ascii(text.data(), text.size(), out);
    return true;
  }
  bool plain = true;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned c = text[i];
    plain = plain && c - 1 < 0x7F;  // 1 to 0x7F
    out[i] = static_cast<char>(c);
  }
  return plain;
}

// `n` in decimal, written at the end of `digits`.
std::string_view decimal_in(std::size_t n, char (&digits)[20]) {
  char* first = std::end(digits);
  do {
    *--first = static_cast<char>('0' + n % 10);
  } while ((n /= 10) != 0);
  return {first, static_cast<std::size_t>(std::end(digits) - first)};
}

// The size of a request whose text is all ASCII, which most are: the pieces
// counted as the writer below would write them.
class RequestSize {
 public:
  void put(std::string_view bytes) { size_ += bytes.size(); }
  void put_number(std::size_t n) {
    char digits[20];
    put(decimal_in(n, digits));
  }
  bool put(std::u16string_view text) {
    size_ += text.size();
    return true;
  }
  std::size_t size() const { return size_; }

 private:
  std::size_t size_ = 0;
};

// Writes a request straight into the block it is handed over in, sized for
// ASCII; anything else makes room as it goes, and the block is then made
// exact, as a module may take its size for the request's.
class RequestWriter {
 public:
  RequestWriter(std::size_t room, Charset charset) : charset_(charset) { grow_to(room); }

  void put(std::string_view bytes) {
    make_room(bytes.size());
    std::memcpy(data() + at_, bytes.data(), bytes.size());
    at_ += bytes.size();
  }

  void put_number(std::size_t n) {
    char digits[20];
    put(decimal_in(n, digits));
  }

  // `text` in the charset, as converting the whole request would: up to its
  // first NUL, where the request then ends (false). ASCII is itself in both
  // charsets.
  bool put(std::u16string_view text) {
    make_room(text.size());
    if (copied_if_plain(text, data() + at_)) {
      at_ += text.size();
      return true;
    }
    const std::size_t nul = text.find(u'\0');
    text = text.substr(0, nul);
    if (is_ascii(text)) {
      std::copy(text.begin(), text.end(), data() + at_);
      at_ += text.size();
    } else {
      put(encode(charset_, std::u16string(text).c_str()));
    }
    return nul == std::u16string_view::npos;
  }

  RequestBlock finish() {
    if (at_ == capacity_) return {std::move(block_), at_};
    return request_block({data(), at_});
  }

 private:
  char* data() { return static_cast<char*>(block_.get()); }

  void make_room(std::size_t n) {
    if (at_ + n > capacity_) grow_to(std::max(at_ + n, 2 * capacity_));
  }

  void grow_to(std::size_t capacity) {
    GlobalBlock bigger(GlobalAlloc(GMEM_FIXED, capacity));
    if (bigger == nullptr) throw std::bad_alloc();
    if (at_ > 0) std::memcpy(bigger.get(), block_.get(), at_);
    block_ = std::move(bigger);
    capacity_ = capacity;
  }

  Charset charset_;
  GlobalBlock block_;
  std::size_t capacity_ = 0;
  std::size_t at_ = 0;
};

// An ID as its ANSI form reads back: what a typed ID is sent as. ASCII is
// that already.
std::u16string_view ansi_form(std::u16string_view id, std::u16string& storage) {
  if (plain_ascii_run(id.data(), id.size()) == id.size()) return id;
  storage = sjis_to_utf16(utf16_to_sjis(std::u16string(id).c_str()).c_str());
  return storage;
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
  // "Foo : x" or " Foo: x" would send a line no module reads as that header.
  if (name.empty() || breaks_lines(name) ||
      name.find_first_of(u": \t") != std::u16string_view::npos)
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
  return ask_sent(get, sjis_to_utf16(id), references, nullptr);
}

Answer CShiori::ask(bool get, const char* id, std::vector<std::u16string>&& references) {
  return ask_sent(get, sjis_to_utf16(id), references, &references);
}

Answer CShiori::ask(bool get, std::u16string_view id,
                    const std::vector<std::u16string>& references) {
  std::u16string storage;
  return ask_sent(get, ansi_form(id, storage), references, nullptr);
}

Answer CShiori::ask(bool get, std::u16string_view id, std::vector<std::u16string>&& references) {
  std::u16string storage;
  return ask_sent(get, ansi_form(id, storage), references, &references);
}

Answer CShiori::ask_sent(bool get, std::u16string_view id,
                         const std::vector<std::u16string>& references,
                         std::vector<std::u16string>* let_go) {
  Lock lock(mutex_);
  try {
    RequestBlock request = compose(get, id, references);
    if (let_go != nullptr) {
      // Short ones keep their storage for the caller's next use.
      for (std::u16string& ref : *let_go) {
        if (ref.size() > kLargeText) std::u16string().swap(ref);
      }
    }
    return guarded_exchange(std::move(request), charset_);
  } catch (const std::bad_alloc&) {
    return out_of_memory_answer();
  }
}

Answer CShiori::ask(const char16_t* text) {
  Lock lock(mutex_);
  try {
    RequestBlock request = request_block(encode(charset_, text));
    return guarded_exchange(std::move(request), charset_);
  } catch (const std::bad_alloc&) {
    return out_of_memory_answer();
  }
}

Answer CShiori::ask_raw(std::string bytes) {
  Lock lock(mutex_);
  try {
    std::string text = framed(bytes);
    std::string().swap(bytes);  // a large request is not held twice through the call
    const Charset named = charset_named(text);
    RequestBlock request = request_block(text);
    std::string().swap(text);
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

RequestBlock CShiori::compose(bool get, std::u16string_view id,
                              const std::vector<std::u16string>& references) {
  // A NUL ends the request text, and so what is sent, where it stands.
  const auto write = [&](auto& writer) {
    writer.put(get ? "GET SHIORI/3.0\r\nCharset: " : "NOTIFY SHIORI/3.0\r\nCharset: ");
    writer.put(charset_ == Charset::utf8 ? "UTF-8" : "Shift_JIS");  // charset_name's, in ASCII
    writer.put("\r\nSecurityLevel: ");
    writer.put(header_or(kSecurityLevel, u"local"));
    writer.put("\r\nID: ");
    if (!writer.put(id)) return;
    for (std::size_t n = 0; n < references.size(); ++n) {
      writer.put("\r\nReference");
      writer.put_number(n);
      writer.put(": ");
      if (!writer.put(references[n])) return;
    }
    writer.put("\r\nSender: ");
    if (!writer.put(header_or(kSender, sender_))) return;
    for (const RequestHeader& header : headers_) {
      if (header.name == kSecurityLevel || header.name == kSender) continue;
      writer.put("\r\n");
      writer.put(header.name);
      writer.put(": ");
      writer.put(header.value);
    }
    writer.put("\r\n\r\n");
  };
  RequestSize size;
  write(size);
  RequestWriter writer(size.size(), charset_);
  write(writer);
  return writer.finish();
}

RequestBlock request_block(std::string_view bytes) {
  RequestBlock request{GlobalBlock(GlobalAlloc(GMEM_FIXED, bytes.size())), bytes.size()};
  if (request.block == nullptr) throw std::bad_alloc();
  if (!bytes.empty()) std::memcpy(request.block.get(), bytes.data(), bytes.size());
  return request;
}

// The console on POSIX: bytes in the encoding of the user's locale (UTF-8 when
// the locale names none), converted with iconv descriptors opened once.
#include <langinfo.h>
#include <locale.h>
#include <unistd.h>

#include <cerrno>

#include "console/terminal.h"
#include "text/iconv_posix.h"

namespace {

constexpr const char* kWide = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? "UTF-16LE" : "UTF-16BE";

// The locale's encoding, as the environment sets it; the process locale stays.
std::string locale_codeset() {
  std::string codeset;
  locale_t user = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(0));
  if (user != static_cast<locale_t>(0)) {
    codeset = nl_langinfo_l(CODESET, user);
    freelocale(user);
  }
  // The C locale names plain ASCII, which is no choice at all.
  if (codeset.empty() || codeset == "ANSI_X3.4-1968" || codeset == "ASCII") return "UTF-8";
  // An encoding iconv does not know is no better.
  return Iconv(kWide, codeset.c_str()).ok() ? codeset : "UTF-8";
}

void write_all(int fd, const std::string& bytes) {
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // nowhere to write to: the text is dropped
    p += n;
    left -= static_cast<std::size_t>(n);
  }
}

// The locale's encoding, found once for every stream.
struct Codec {
  std::string codeset = locale_codeset();
  Iconv decoder{kWide, codeset.c_str()};
  Iconv encoder{codeset.c_str(), kWide};

  // Appends `text` encoded; what the encoding lacks becomes "?".
  void encode(std::u16string_view text, std::string& out) {
    encoder.convert_all(reinterpret_cast<const char*>(text.data()), text.size() * 2, 2, "?", out);
  }
};

Codec& codec() {
  static Codec c;
  return c;
}

}  // namespace

std::string console_bytes(std::u16string_view text) {
  std::string bytes;
  codec().encode(text, bytes);
  return bytes;
}

std::u16string console_text(std::string_view bytes) {
  std::string wide;
  codec().decoder.convert_all(bytes.data(), bytes.size(), 1, std::string("\xFD\xFF", 2), wide);
  return std::u16string(reinterpret_cast<const char16_t*>(wide.data()), wide.size() / 2);
}

struct Terminal::Impl {
  Impl(std::FILE* in, std::FILE* out) : in_fd(fileno(in)), out_fd(fileno(out)) {}

  int in_fd;
  int out_fd;
  std::string input;  // bytes read and not yet taken
  std::size_t input_pos = 0;
  bool input_ended = false;
  std::string output;  // encoded, not yet written
};

Terminal::Terminal(std::FILE* in, std::FILE* out) : impl_(std::make_unique<Impl>(in, out)) {}

Terminal::~Terminal() { flush(); }

bool Terminal::read_line(std::u16string& line) {
  Impl& t = *impl_;
  // The prompt must show before we wait; a line already read needs no wait,
  // so piped input costs one write per answer, not two.
  if (t.input.find('\n', t.input_pos) == std::string::npos) flush();
  auto read_more = [&t] {
    char chunk[65536];
    for (;;) {
      const ssize_t n = ::read(t.in_fd, chunk, sizeof chunk);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      t.input.append(chunk, static_cast<std::size_t>(n));
      return true;
    }
  };
  std::string bytes;
  if (!next_line(t.input, t.input_pos, t.input_ended, read_more, bytes)) return false;
  line = console_text(bytes);
  return true;
}

void Terminal::write(std::u16string_view text) {
  if (copy_) copy_(text);
  codec().encode(text, impl_->output);
}

void Terminal::end_line() {
  if (copy_) copy_(u"\n");
  impl_->output += '\n';
  flush();
}

void Terminal::flush() {
  write_all(impl_->out_fd, impl_->output);
  impl_->output.clear();
}

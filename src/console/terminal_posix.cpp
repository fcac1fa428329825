// The console on POSIX: bytes in the encoding of the user's locale (UTF-8 when
// the locale names none), converted with iconv descriptors opened once.
#include <langinfo.h>
#include <locale.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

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

// Async-signal-safe: a crash handler writes with it.
void write_all(int fd, const char* p, std::size_t left) {
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // nowhere to write to: the text is dropped
    p += n;
    left -= static_cast<std::size_t>(n);
  }
}

}  // namespace

struct Terminal::Impl {
  Impl(std::FILE* in, std::FILE* out)
      : in_fd(fileno(in)),
        out_fd(fileno(out)),
        codeset(locale_codeset()),
        decoder(kWide, codeset.c_str()),
        encoder(codeset.c_str(), kWide) {}

  void decode(const std::string& bytes, std::u16string& line) {
    std::string wide;
    decoder.convert_all(bytes.data(), bytes.size(), 1, std::string("\xFD\xFF", 2), wide);
    line.assign(reinterpret_cast<const char16_t*>(wide.data()), wide.size() / 2);
  }

  int in_fd;
  int out_fd;
  std::string codeset;
  Iconv decoder;
  Iconv encoder;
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
  t.decode(bytes, line);
  return true;
}

void Terminal::write(std::u16string_view text) {
  Impl& t = *impl_;
  t.encoder.convert_all(reinterpret_cast<const char*>(text.data()), text.size() * 2, 2, "?",
                        t.output);
}

void Terminal::end_line() {
  impl_->output += '\n';
  flush();
}

void Terminal::flush() {
  write_all(impl_->out_fd, impl_->output.data(), impl_->output.size());
  impl_->output.clear();
}

std::string Terminal::prepare(std::u16string_view text) {
  std::string bytes;
  impl_->encoder.convert_all(reinterpret_cast<const char*>(text.data()), text.size() * 2, 2, "?",
                             bytes);
  return bytes;
}

void Terminal::write_prepared(std::string_view prepared, const char* ascii) {
  // Every encoding a locale names writes ASCII as ASCII.
  write_all(impl_->out_fd, prepared.data(), prepared.size());
  write_all(impl_->out_fd, ascii, std::strlen(ascii));
  write_all(impl_->out_fd, "\n", 1);
}

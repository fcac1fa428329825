// The console on POSIX: bytes in the encoding of the user's locale (UTF-8 when
// the locale names none). UTF-8 is converted in place, any other encoding with
// iconv descriptors opened once; both give the same bytes. Output to a
// terminal is written line by line, to a pipe or a file in large blocks, and
// always before we wait for input.
#include <langinfo.h>
#include <locale.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <optional>

#include "console/terminal.h"
#include "text/iconv_posix.h"
#include "text/utf8.h"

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
  if (codeset == "UTF-8") return codeset;  // converted without iconv: nothing to load
  // An encoding iconv does not know is no better.
  return Iconv(kWide, codeset.c_str()).ok() ? codeset : "UTF-8";
}

// Waits until `fd` is ready, for a stream another program left non-blocking.
void wait_ready(int fd, short events) {
  pollfd ready{fd, events, 0};
  while (poll(&ready, 1, -1) < 0 && errno == EINTR) {
  }
}

// Output waiting in a pipe or file buffer is written once it reaches this.
constexpr std::size_t kBlock = 65536;

bool would_block() { return errno == EAGAIN || errno == EWOULDBLOCK; }

// False when the bytes cannot be written at all.
bool write_all(int fd, const std::string& bytes) {
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && would_block()) {
      wait_ready(fd, POLLOUT);
      continue;
    }
    if (n <= 0) return false;
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

struct Terminal::Impl {
  Impl(std::FILE* in, std::FILE* out)
      : in_fd(fileno(in)),
        out_fd(fileno(out)),
        // Standard error is written at once, as C's is.
        by_line(isatty(out_fd) || out == stderr),
        codeset(locale_codeset()),
        utf8(codeset == "UTF-8") {
    if (utf8) return;
    decoder.emplace(kWide, codeset.c_str());
    encoder.emplace(codeset.c_str(), kWide);
  }

  void decode(const std::string& bytes, std::u16string& line) {
    line.clear();
    if (utf8) {
      append_utf8_as_utf16(bytes.data(), bytes.size(), line);
      return;
    }
    std::string wide;
    decoder->convert_all(bytes.data(), bytes.size(), 1, std::string("\xFD\xFF", 2), wide);
    line.assign(reinterpret_cast<const char16_t*>(wide.data()), wide.size() / 2);
  }

  void encode(std::u16string_view text) {
    if (utf8) {
      append_utf16_as_utf8(text.data(), text.size(), '?', output);
      return;
    }
    encoder->convert_all(reinterpret_cast<const char*>(text.data()), text.size() * 2, 2, "?",
                        output);
  }

  int in_fd;
  int out_fd;
  bool by_line;
  std::string codeset;
  bool utf8;
  std::optional<Iconv> decoder;  // for any other encoding
  std::optional<Iconv> encoder;
  std::string input;  // bytes read and not yet taken
  std::size_t input_pos = 0;
  bool input_ended = false;
  std::string line_bytes;  // the line being taken, kept for its storage
  // Output is also flushed from the close handler's thread.
  std::mutex output_mutex;
  std::string output;  // encoded, not yet written
  bool broken = false;

  void write_output() {
    if (!broken && !write_all(out_fd, output)) broken = true;
    output.clear();
  }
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
      if (n < 0 && would_block()) {
        wait_ready(t.in_fd, POLLIN);
        continue;
      }
      if (n <= 0) return false;
      t.input.append(chunk, static_cast<std::size_t>(n));
      return true;
    }
  };
  if (!next_line(t.input, t.input_pos, t.input_ended, read_more, t.line_bytes)) return false;
  t.decode(t.line_bytes, line);
  let_long_line_go(t.input, t.input_pos, t.line_bytes, 4 * kBlock);
  return true;
}

void Terminal::write(std::u16string_view text) {
  Impl& t = *impl_;
  const std::lock_guard<std::mutex> lock(t.output_mutex);
  in_blocks(text, kBlock, [&t](std::u16string_view piece) {
    t.encode(piece);
    if (t.output.size() >= kBlock) t.write_output();
  });
}

void Terminal::end_line() {
  Impl& t = *impl_;
  const std::lock_guard<std::mutex> lock(t.output_mutex);
  t.output += '\n';
  if (t.by_line || t.output.size() >= kBlock) t.write_output();
}

void Terminal::flush() {
  Impl& t = *impl_;
  const std::lock_guard<std::mutex> lock(t.output_mutex);
  t.write_output();
}

bool Terminal::broken() const { return impl_->broken; }

void prepare_standard_streams() {
  for (int fd = 0; fd <= 2; ++fd) {
    // open takes the lowest free descriptor: the closed one.
    if (fcntl(fd, F_GETFD) == -1 && errno == EBADF) open("/dev/null", O_RDWR);
  }
  signal(SIGPIPE, SIG_IGN);
}

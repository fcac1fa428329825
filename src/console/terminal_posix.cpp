// The console on POSIX: bytes in the encoding of the user's locale (UTF-8 when
// the locale names none, CP932 for Shift_JIS). UTF-8 is converted in place,
// any other encoding with iconv descriptors opened once; both give the same
// bytes. What is the same on every platform is in terminal.cpp.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>

#include "console/completion.h"
#include "console/line_editor_posix.h"
#include "console/terminal.h"
#include "platform/locale_posix.h"
#include "text/iconv_posix.h"
#include "text/utf8.h"

namespace {

constexpr const char* kWide = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? "UTF-16LE" : "UTF-16BE";

// Waits until `fd` is ready, for a stream another program left non-blocking.
void wait_ready(int fd, short events) {
  pollfd ready{fd, events, 0};
  while (poll(&ready, 1, -1) < 0 && errno == EINTR) {
  }
}

bool would_block() { return errno == EAGAIN || errno == EWOULDBLOCK; }

// False when the bytes cannot be written at all. Async-signal-safe: a crash
// handler writes with it.
bool write_all(int fd, const char* p, std::size_t left) {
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

// The locale's encoding, found once for every stream.
struct Codec {
  Codec() {
    if (utf8) return;
    decoder.emplace(kWide, codeset.c_str());
    encoder.emplace(codeset.c_str(), kWide);
  }

  // Appends `text` encoded; what the encoding lacks becomes "?".
  void encode(std::u16string_view text, std::string& out) {
    if (utf8) {
      append_utf16_as_utf8(text.data(), text.size(), "?", out);
      return;
    }
    encoder->convert_all(reinterpret_cast<const char*>(text.data()), text.size() * 2, 2, "?", out);
  }

  void decode(std::string_view bytes, std::u16string& out) {
    out.clear();
    if (utf8) {
      append_utf8_as_utf16(bytes.data(), bytes.size(), out);
      return;
    }
    std::string wide;
    decoder->convert_all(bytes.data(), bytes.size(), 1, std::string("\xFD\xFF", 2), wide);
    out.assign(reinterpret_cast<const char16_t*>(wide.data()), wide.size() / 2);
  }

  std::string codeset = locale_codeset();
  bool utf8 = codeset == "UTF-8";
  std::optional<Iconv> decoder;  // for any other encoding
  std::optional<Iconv> encoder;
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
  std::u16string text;
  codec().decode(bytes, text);
  return text;
}

struct Terminal::Impl {
  Impl(std::FILE* in, std::FILE* out)
      : in_file(in),
        out_file(out),
        in_fd(fileno(in)),
        out_fd(fileno(out)),
        edits_lines(isatty(in_fd) == 1 && isatty(out_fd) == 1),
        out_tty(isatty(out_fd) == 1) {
    // The mode to give back: the editor changes it while it reads.
    if (edits_lines && tcgetattr(in_fd, &shell_mode) == 0) has_shell_mode = true;
  }

  // A terminal at both ends: lines are edited. The editor shows the prompt
  // itself, so that it can draw the line again.
  bool read_edited(const std::string& prompt, std::u16string& line) {
    if (!editor) {
      editor = std::make_unique<LineEditor>(
          in_file, out_file, history_file_path(std::getenv("XDG_STATE_HOME"), std::getenv("HOME")),
          [this](std::string_view before) {
            return complete(before, commands, file_command, list_folder, arguments);
          });
    }
    std::string bytes;
    if (!editor->read(prompt, bytes)) return false;
    codec().decode(bytes, line);
    return true;
  }

  // Appends a block of input; false at its end.
  bool read_more() {
    char chunk[kBlock];
    for (;;) {
      const ssize_t n = ::read(in_fd, chunk, sizeof chunk);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && would_block()) {
        wait_ready(in_fd, POLLIN);
        continue;
      }
      if (n <= 0) return false;
      input.buffer.append(chunk, static_cast<std::size_t>(n));
      return true;
    }
  }

  std::FILE* in_file;
  std::FILE* out_file;
  int in_fd;
  int out_fd;
  bool edits_lines;
  bool out_tty;
  termios shell_mode{};
  bool has_shell_mode = false;
  PendingInput<std::string> input;
  std::string line_bytes;              // the line being taken, kept for its storage
  std::unique_ptr<LineEditor> editor;  // made at the first edited line
  std::vector<std::string> commands;   // what Tab completes, in the console's encoding
  std::string file_command;
  ArgumentWords arguments;
};

void Terminal::Close::operator()(Impl* impl) const { delete impl; }

Terminal::Terminal(std::FILE* in, std::FILE* out, std::size_t longest)
    : impl_(new Impl(in, out)),
      longest_(longest),
      // Standard error is written at once, as C's is.
      by_line_(impl_->out_tty || out == stderr) {}

void Terminal::encode(std::u16string_view text, std::string& out) const {
  if (utf8_) {
    append_utf16_as_utf8(text.data(), text.size(), "?", out);
  } else {
    codec().encode(text, out);
  }
}

bool Terminal::write_raw(std::string_view bytes) {
  return write_all(impl_->out_fd, bytes.data(), bytes.size());
}

void Terminal::set_completion(const std::vector<std::u16string_view>& commands,
                              std::u16string_view file_command,
                              std::u16string_view argument_command,
                              std::function<std::vector<std::u16string>()> arguments) {
  Impl& t = *impl_;
  t.commands.clear();
  for (std::u16string_view command : commands) t.commands.push_back(console_bytes(command));
  t.file_command = console_bytes(file_command);
  t.arguments.command = console_bytes(argument_command);
  t.arguments.words = [arguments = std::move(arguments)] {
    std::vector<std::string> words;
    if (arguments) {
      for (const std::u16string& word : arguments()) words.push_back(console_bytes(word));
    }
    return words;
  };
}

Taken Terminal::read_line(std::u16string& line) {
  Impl& t = *impl_;
  const RaisedFlag reading(reading_);
  if (t.edits_lines) {
    if (before_wait_) before_wait_();
    return t.read_edited(take_prompt(), line) ? Taken::line : Taken::end;
  }
  // The prompt must show before we wait; a line already read needs no wait,
  // so piped input costs one write per answer, not two.
  if (!t.input.holds_line()) ready_to_wait();
  auto read_more = [&t] { return t.read_more(); };
  const Taken taken = next_line(t.input, read_more, t.line_bytes, longest_);
  if (taken == Taken::end) return taken;
  if (taken == Taken::refused ||
      !within_memory(line, [&] { codec().decode(t.line_bytes, line); })) {
    std::u16string().swap(line);
    return Taken::refused;
  }
  let_long_line_go(t.input, t.line_bytes, 4 * kBlock);
  return Taken::line;
}

bool Terminal::edits_lines() const { return impl_->edits_lines; }

bool Terminal::colours() const { return impl_->out_tty && !colour_refused(); }

bool Terminal::at_terminal() const { return impl_->out_tty; }

void Terminal::restore_for_exit() {
  Impl& t = *impl_;
  if (t.has_shell_mode) tcsetattr(t.in_fd, TCSANOW, &t.shell_mode);
  if (reading_.exchange(false) && t.out_tty) write_all(t.out_fd, "\n", 1);
}

void prepare_standard_streams() {
  for (int fd = 0; fd <= 2; ++fd) {
    // open takes the lowest free descriptor: the closed one.
    if (fcntl(fd, F_GETFD) == -1 && errno == EBADF) open("/dev/null", O_RDWR);
  }
  signal(SIGPIPE, SIG_IGN);
  // A full quota (ulimit -f) is a failed write, told and handled as any
  // other, not an end before the module's unload.
  signal(SIGXFSZ, SIG_IGN);
}

void Terminal::write_prepared(std::string_view prepared, const char* ascii) {
  write_prepared(prepared, ascii, {}, "");
}

void Terminal::write_prepared(std::string_view prepared, const char* ascii, std::string_view more,
                              const char* more_ascii) {
  // Every encoding a locale names writes ASCII as ASCII.
  write_raw(prepared);
  write_raw(ascii);
  write_raw(more);
  write_raw(more_ascii);
  write_raw("\n");
}

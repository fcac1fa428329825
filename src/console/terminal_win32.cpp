// The console on Windows. A real console is read and written as UTF-16, so
// every character shows whatever the code page; redirected input and output
// are bytes in the ANSI code page, with CR LF line ends as a console program's.
// What is the same on every platform is in terminal.cpp.
#include <io.h>
#include <windows.h>

#include <algorithm>

#include "console/terminal.h"
#include "text/utf8.h"

namespace {

HANDLE os_handle(std::FILE* f) { return reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(f))); }

// A copy of the stream's handle, the terminal's own: standard output taken
// into a pipe for a while (a session being recorded) closes the C runtime's.
HANDLE own_handle(std::FILE* f) {
  const HANDLE given = os_handle(f), self = GetCurrentProcess();
  HANDLE own = nullptr;
  if (given == INVALID_HANDLE_VALUE ||
      !DuplicateHandle(self, given, self, &own, 0, FALSE, DUPLICATE_SAME_ACCESS))
    return given;
  return own;
}

bool is_console(HANDLE h) {
  DWORD mode = 0;
  return GetConsoleMode(h, &mode) != 0;
}

// False when the bytes cannot be written at all.
bool write_all(HANDLE h, const char* p, DWORD left) {
  while (left > 0) {
    DWORD written = 0;
    if (!WriteFile(h, p, left, &written, nullptr) || written == 0) return false;
    p += written;
    left -= written;
  }
  return true;
}

// Appends `piece` in the ANSI code page, whose own default character stands
// in for what it lacks.
void encode_piece(std::u16string_view piece, std::string& out) {
  if (piece.empty()) return;
  auto wide = reinterpret_cast<LPCWSTR>(piece.data());
  const int size = static_cast<int>(piece.size());
  const int n = WideCharToMultiByte(CP_ACP, 0, wide, size, nullptr, 0, nullptr, nullptr);
  const std::size_t at = out.size();
  out.resize(at + static_cast<std::size_t>(n));
  WideCharToMultiByte(CP_ACP, 0, wide, size, &out[at], n, nullptr, nullptr);
}

// `bytes` in the ANSI code page as text. A byte gives at most one unit, so
// one call does.
void decode(std::string_view bytes, std::u16string& text) {
  text.clear();
  if (bytes.empty()) return;
  const int size = static_cast<int>(bytes.size());
  text.resize(bytes.size());
  const int n = MultiByteToWideChar(CP_ACP, 0, bytes.data(), size,
                                    reinterpret_cast<LPWSTR>(text.data()), size);
  text.resize(static_cast<std::size_t>(std::max(n, 0)));
}

// Appends `text` with each LF as CR LF; the text between is converted as it
// lies, in the ANSI code page or in UTF-8.
void encode_ansi(std::u16string_view text, std::string& out, bool utf8 = false) {
  while (!text.empty()) {
    const std::size_t lf = text.find(u'\n');
    const std::u16string_view piece = text.substr(0, lf);
    if (utf8) {
      append_utf16_as_utf8(piece.data(), piece.size(), "?", out);
    } else {
      encode_piece(piece, out);
    }
    if (lf == std::u16string_view::npos) return;
    out += "\r\n";
    text.remove_prefix(lf + 1);
  }
}

}  // namespace

std::string console_bytes(std::u16string_view text) {
  std::string bytes;
  encode_ansi(text, bytes);
  return bytes;
}

std::u16string console_text(std::string_view bytes) {
  std::u16string text;
  decode(bytes, text);
  // CR LF back to LF, as console_bytes made it.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!(text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')) text[kept++] = text[i];
  }
  text.resize(kept);
  return text;
}

struct Terminal::Impl {
  Impl(std::FILE* in_file, std::FILE* out_file)
      : in(os_handle(in_file)),
        out(own_handle(out_file)),
        in_console(is_console(in)),
        out_console(is_console(out)) {}

  // Fills one of the two input buffers; false at end of input.
  bool read_more() {
    if (in_console) {
      wchar_t chunk[4096];
      DWORD n = 0;
      if (!ReadConsoleW(in, chunk, 4096, &n, nullptr) || n == 0) return false;
      wide_input.buffer.append(reinterpret_cast<const char16_t*>(chunk), n);
    } else {
      char chunk[kBlock];
      DWORD n = 0;
      if (!ReadFile(in, chunk, sizeof chunk, &n, nullptr) || n == 0) return false;
      byte_input.buffer.append(chunk, n);
    }
    return true;
  }

  HANDLE in;
  HANDLE out;
  bool in_console;
  bool out_console;
  PendingInput<std::string> byte_input;
  PendingInput<std::u16string> wide_input;
  std::string line_bytes;  // the line being taken, kept for its storage
};

void Terminal::Close::operator()(Impl* impl) const { delete impl; }

Terminal::Terminal(std::FILE* in, std::FILE* out, std::size_t longest)
    : impl_(new Impl(in, out)),
      longest_(longest),
      // Standard error is written at once, as C's is.
      by_line_(impl_->out_console || out == stderr) {}

// A console is written UTF-16 units: they are kept as they are.
void Terminal::encode(std::u16string_view text, std::string& out) const {
  if (impl_->out_console) {
    out.append(reinterpret_cast<const char*>(text.data()), text.size() * 2);
  } else {
    encode_ansi(text, out, utf8_);
  }
}

// What fails on a console is not told: it breaks nothing for good.
bool Terminal::write_raw(std::string_view bytes) {
  const Impl& t = *impl_;
  if (!t.out_console) return write_all(t.out, bytes.data(), static_cast<DWORD>(bytes.size()));
  if (bytes.empty()) return true;
  DWORD written = 0;
  WriteConsoleW(t.out, bytes.data(), static_cast<DWORD>(bytes.size() / 2), &written, nullptr);
  return true;
}

Taken Terminal::read_line(std::u16string& line) {
  Impl& t = *impl_;
  const RaisedFlag reading(reading_);
  // The prompt must show before we wait; a line already read needs no wait.
  if (!(t.in_console ? t.wide_input.holds_line() : t.byte_input.holds_line())) ready_to_wait();
  auto read_more = [&t] { return t.read_more(); };
  const Taken taken = t.in_console ? next_line(t.wide_input, read_more, line, longest_)
                                   : next_line(t.byte_input, read_more, t.line_bytes, longest_);
  if (taken == Taken::end) return taken;
  if (taken == Taken::refused ||
      (!t.in_console && !within_memory(line, [&] { decode(t.line_bytes, line); }))) {
    std::u16string().swap(line);
    return Taken::refused;
  }
  if (!t.in_console) let_long_line_go(t.byte_input, t.line_bytes, 4 * kBlock);
  return Taken::line;
}

// A real console gives history and editing of its own (ReadConsoleW).
void Terminal::set_completion(const std::vector<std::u16string_view>&, std::u16string_view,
                              std::u16string_view, std::function<std::vector<std::u16string>()>) {}

// The console edits lines itself.
bool Terminal::edits_lines() const { return false; }

// A console older than Windows 10 takes no escapes: it refuses the mode.
bool Terminal::at_terminal() const { return impl_->out_console; }

bool Terminal::colours() const {
  const Impl& t = *impl_;
  DWORD mode = 0;
  if (!t.out_console || colour_refused() || !GetConsoleMode(t.out, &mode)) return false;
  return (mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0 ||
         SetConsoleMode(t.out, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
}

// The console's own line mode needs nothing back; the typed line is ended.
void Terminal::restore_for_exit() {
  const Impl& t = *impl_;
  if (!reading_.exchange(false) || !t.out_console) return;
  DWORD written = 0;
  WriteConsoleW(t.out, L"\r\n", 2, &written, nullptr);
}

// A Windows program ends on a closed pipe with an error, never by a signal,
// and a handle is never reused as a standard stream: nothing to prepare.
void prepare_standard_streams() {}

void Terminal::write_prepared(std::string_view prepared, const char* ascii) {
  write_prepared(prepared, ascii, {}, "");
}

namespace {

// ASCII as UTF-16 on the console, in pieces of a buffer on the stack.
void write_ascii_to_console(HANDLE out, const char* ascii) {
  wchar_t piece[128];
  while (*ascii != '\0') {
    DWORD n = 0;
    for (; ascii[n] != '\0' && n < 128; ++n) piece[n] = static_cast<unsigned char>(ascii[n]);
    DWORD written = 0;
    WriteConsoleW(out, piece, n, &written, nullptr);
    ascii += n;
  }
}

}  // namespace

void Terminal::write_prepared(std::string_view prepared, const char* ascii, std::string_view more,
                              const char* more_ascii) {
  const Impl& t = *impl_;
  if (t.out_console) {
    DWORD written = 0;
    WriteConsoleW(t.out, prepared.data(), static_cast<DWORD>(prepared.size() / 2), &written,
                  nullptr);
    write_ascii_to_console(t.out, ascii);
    WriteConsoleW(t.out, more.data(), static_cast<DWORD>(more.size() / 2), &written, nullptr);
    write_ascii_to_console(t.out, more_ascii);
    write_ascii_to_console(t.out, "\n");
    return;
  }
  write_raw(prepared);
  write_raw(ascii);
  write_raw(more);
  write_raw(more_ascii);
  write_raw("\r\n");
}

// The console layer: typed text is decoded, not widened byte by byte, and
// output goes on past a character its encoding lacks.
#include "console/terminal.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#ifndef _WIN32
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/locale_posix.h"
#include "text/iconv_posix.h"
#include "text/utf8.h"
#endif

namespace {

// "テスト" as the console's bytes: the ANSI code page on Windows, the
// locale's encoding (UTF-8 in the tests) on POSIX.
#ifdef _WIN32
const std::string kTestBytes = "\x83\x65\x83\x58\x83\x67";
const std::string kLineEnd = "\r\n";
#else
const std::string kTestBytes = "\xE3\x83\x86\xE3\x82\xB9\xE3\x83\x88";
const std::string kLineEnd = "\n";
#endif

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File file_with(const std::string& bytes) {
  File f(std::tmpfile());
  std::fwrite(bytes.data(), 1, bytes.size(), f.get());
  std::rewind(f.get());
  return f;
}

std::string contents(std::FILE* f) {
  std::rewind(f);
  std::string bytes;
  char chunk[256];
  std::size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) bytes.append(chunk, n);
  return bytes;
}

TEST(Terminal, ReadsLinesDecodedUntilInputEnds) {
  File in = file_with(kTestBytes + "\r\n" + "get a\n" + "\n" + "last");
  File out(std::tmpfile());
  Terminal terminal(in.get(), out.get());
  std::u16string line;
  for (const std::u16string expected : {u"テスト", u"get a", u"", u"last"}) {
    ASSERT_EQ(terminal.read_line(line), Taken::line);
    EXPECT_EQ(line, expected);
  }
  EXPECT_EQ(terminal.read_line(line), Taken::end);
  EXPECT_EQ(terminal.read_line(line), Taken::end);
}

// A line past the longest taken comes back empty and is dropped up to its
// LF, the lines around it intact; one that never ends is dropped as it comes.
TEST(Terminal, RefusesALineTooLongAndGoesOn) {
  const std::string long_line(100, 'x');
  File in = file_with("short\n" + long_line + "\nafter\n" + long_line + long_line);
  File out(std::tmpfile());
  Terminal terminal(in.get(), out.get(), 16);
  std::u16string line;
  const struct {
    Taken taken;
    std::u16string line;
  } expected[] = {{Taken::line, u"short"},
                  {Taken::refused, u""},
                  {Taken::line, u"after"},
                  {Taken::refused, u""},
                  {Taken::end, u""}};
  for (const auto& e : expected) {
    line = u"stale";
    ASSERT_EQ(terminal.read_line(line), e.taken);
    if (e.taken != Taken::end) {
      EXPECT_EQ(line, e.line);
    }
  }
}

TEST(Terminal, WritesEncodedAndSubstitutesWhatItCannotEncode) {
  File in = file_with("");
  File out(std::tmpfile());
  {
    Terminal terminal(in.get(), out.get());
    terminal.write(u">");
    terminal.write_line(u"テスト");
    terminal.write_line(std::u16string(u"a") + char16_t(0xD800) + u"b");  // a lone surrogate
  }
  EXPECT_EQ(contents(out.get()), ">" + kTestBytes + kLineEnd + "a?b" + kLineEnd);
}

// A line made ready ahead and written later, as a crash handler does, gives
// the same bytes as the line written at once.
TEST(Terminal, PreparedLineWritesAsTheSameLine) {
  File in = file_with("");
  File out(std::tmpfile());
  {
    Terminal terminal(in.get(), out.get());
    const std::string prepared = terminal.prepare(u"テスト: ");
    terminal.write_line(u"テスト: SIGSEGV");
    terminal.write_prepared(prepared, "SIGSEGV");
  }
  const std::string line = kTestBytes + ": SIGSEGV" + kLineEnd;
  EXPECT_EQ(contents(out.get()), line + line);
}

#ifndef _WIN32
// A pipe whose ends another program left non-blocking; the reading end is
// drained by a thread that starts late, so that writes find the pipe full.
struct NonBlockingPipe {
  NonBlockingPipe() {
    EXPECT_EQ(pipe(fds), 0);
    for (int fd : fds) fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    fcntl(fds[1], F_SETPIPE_SZ, 4096);
  }
  ~NonBlockingPipe() {
    for (int fd : fds) close(fd);
  }
  int fds[2];
};

TEST(Terminal, NonBlockingStreamsWaitInsteadOfFailing) {
  NonBlockingPipe input, output;
  File in(fdopen(dup(input.fds[0]), "r"));
  File out(fdopen(dup(output.fds[1]), "w"));
  std::string received;
  std::thread reader([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_EQ(write(input.fds[1], "typed late\n", 11), 11);
    char chunk[4096];
    while (received.size() < 300000) {
      const ssize_t n = read(output.fds[0], chunk, sizeof chunk);
      if (n > 0) received.append(chunk, static_cast<std::size_t>(n));
      if (n < 0) std::this_thread::yield();
    }
  });
  Terminal terminal(in.get(), out.get());
  terminal.write(std::u16string(300000, u'x'));
  terminal.flush();
  std::u16string line;
  EXPECT_EQ(terminal.read_line(line), Taken::line);  // nothing there at first: it waits
  EXPECT_EQ(line, u"typed late");
  reader.join();
  EXPECT_EQ(received, std::string(300000, 'x'));
  EXPECT_FALSE(terminal.broken());
}

TEST(Terminal, BrokenOnceTheReaderIsGone) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  close(fds[0]);
  signal(SIGPIPE, SIG_IGN);
  File in = file_with("");
  File out(fdopen(fds[1], "w"));
  Terminal terminal(in.get(), out.get());
  EXPECT_FALSE(terminal.broken());
  terminal.write_line(u"lost");
  terminal.flush();  // a pipe is written in blocks
  EXPECT_TRUE(terminal.broken());
}
// The console's encoding follows LC_ALL, else LC_CTYPE, else LANG; a name
// that says UTF-8, or the C locale, settles it without asking the system.
TEST(Terminal, LocaleCodesetFollowsTheEnvironment) {
  struct Case {
    const char* lc_all;
    const char* lc_ctype;
    const char* lang;
    const char* codeset;
  };
  const Case cases[] = {
      {nullptr, nullptr, nullptr, "UTF-8"},          {nullptr, nullptr, "C", "UTF-8"},
      {nullptr, nullptr, "C.UTF-8", "UTF-8"},        {"ja_JP.utf8", nullptr, nullptr, "UTF-8"},
      {nullptr, nullptr, "ja_JP.SJIS", "CP932"},     {"C.UTF-8", nullptr, "ja_JP.SJIS", "UTF-8"},
      {nullptr, "ja_JP.SJIS", "C.UTF-8", "CP932"},   {"", "", "de_DE.UTF-8@euro", "UTF-8"},
      {nullptr, nullptr, "no_SUCH.locale", "UTF-8"},
  };
  const char* names[] = {"LC_ALL", "LC_CTYPE", "LANG"};
  std::string saved[3];
  bool had[3];
  for (int i = 0; i < 3; ++i) {
    const char* value = std::getenv(names[i]);
    had[i] = value != nullptr;
    if (had[i]) saved[i] = value;
  }
  for (const Case& c : cases) {
    const char* values[] = {c.lc_all, c.lc_ctype, c.lang};
    for (int i = 0; i < 3; ++i) {
      if (values[i] != nullptr)
        setenv(names[i], values[i], 1);
      else
        unsetenv(names[i]);
    }
    EXPECT_EQ(locale_codeset(), c.codeset)
        << (c.lc_all ? c.lc_all : "-") << " " << (c.lc_ctype ? c.lc_ctype : "-") << " "
        << (c.lang ? c.lang : "-");
  }
  for (int i = 0; i < 3; ++i) {
    if (had[i])
      setenv(names[i], saved[i].c_str(), 1);
    else
      unsetenv(names[i]);
  }
}

// The UTF-8 console converts without iconv; every byte must come out as
// iconv's path made it, malformed input included.
TEST(Terminal, Utf8PathMatchesIconv) {
  Iconv decoder("UTF-16LE", "UTF-8");
  Iconv encoder("UTF-8", "UTF-16LE");
  const std::string tricky[] = {"plain",
                                "テスト",
                                "\xF0\x9F\x98\x80 pair",
                                "\xC0\xAF overlong",
                                "\xE0\x80\xAF",
                                "\xED\xA0\x80 surrogate",
                                "\xF4\x90\x80\x80 too high",
                                "\xF5\x80",
                                "\xE3\x81",
                                "\xE3\x81"
                                "A cut",
                                "\x80\xBF lone trails",
                                "\xFF\xFE",
                                "\xC2",
                                "\xF0\x9F\x98",
                                std::string("nul\0inside", 11),
                                "\xEF\xBF\xBF\xEF\xBF\xBE nonchars"};
  // Each alone and amid ASCII runs long enough for the block-wise copies.
  const std::string pad(70, 'a');
  std::vector<std::string> cases;
  for (const std::string& bytes : tricky) {
    cases.insert(cases.end(), {bytes, bytes + pad, pad + bytes + pad.substr(0, 33)});
  }
  for (const std::string& bytes : cases) {
    std::string wide;
    decoder.convert_all(bytes.data(), bytes.size(), 1, std::string("\xFD\xFF", 2), wide);
    std::u16string fast;
    append_utf8_as_utf16(bytes.data(), bytes.size(), fast);
    EXPECT_EQ(fast, std::u16string(reinterpret_cast<const char16_t*>(wide.data()), wide.size() / 2))
        << bytes;
  }
  const std::u16string texts[] = {u"plain",
                                  u"テスト\n",
                                  u"\xD83D\xDE00 pair",
                                  u"\xD83D lone high",
                                  u"lone low \xDE00",
                                  u"\xDE00\xD83D reversed",
                                  u"end \xD83D",
                                  std::u16string(u"nul\0in", 6),
                                  u"\xFFFF\xFFFE\x7F\x80\x7FF\x800"};
  const std::u16string wide_pad(pad.begin(), pad.end());
  for (const std::u16string& alone : texts) {
    for (const std::u16string& text :
         {alone, wide_pad + alone, wide_pad + alone + wide_pad.substr(0, 9)}) {
      std::string slow;
      encoder.convert_all(reinterpret_cast<const char*>(text.data()), text.size() * 2, 2, "?",
                          slow);
      std::string fast;
      append_utf16_as_utf8(text.data(), text.size(), "?", fast);
      EXPECT_EQ(fast, slow);
    }
  }
}

// A line given as ASCII bytes, taken a block at a time, is written and
// copied as the same line given as text.
TEST(Terminal, AsciiLineWrittenAsTheSameText) {
  for (const std::size_t size : {0, 1, 65535, 65536, 65537, 200000}) {
    std::string ascii;
    for (std::size_t i = 0; i < size; ++i) ascii += static_cast<char>('!' + i % 90);
    const std::u16string text(ascii.begin(), ascii.end());
    std::string written[2];
    std::u16string copied[2];
    for (int way = 0; way < 2; ++way) {
      File in = file_with("");
      File out(std::tmpfile());
      {
        Terminal terminal(in.get(), out.get());
        terminal.copy_output_to([&](std::u16string_view piece) { copied[way] += piece; });
        terminal.write(u">");
        if (way == 0) terminal.write_line(text);
        if (way == 1) terminal.write_ascii_line(ascii);
      }
      written[way] = contents(out.get());
    }
    EXPECT_EQ(written[1], written[0]) << size;
    EXPECT_EQ(copied[1], copied[0]) << size;
  }
}

// To a file, output waits in a buffer, but never past a read that waits or
// the end; a Value larger than the buffer is written whole, in order.
TEST(Terminal, BufferedToAFileYetNeverHeldBack) {
  File in = file_with("");
  File out(std::tmpfile());
  {
    Terminal terminal(in.get(), out.get());
    terminal.write(u">");
    terminal.write_line(u"answer");
    EXPECT_EQ(contents(out.get()), "");
    std::u16string line;
    EXPECT_EQ(terminal.read_line(line), Taken::end);
    EXPECT_EQ(contents(out.get()), ">answer\n");
    const std::u16string large = std::u16string(100000, u'あ') + u"\xD83D\xDE00";
    terminal.write_line(large);
  }
  const std::string all = contents(out.get());
  EXPECT_EQ(all.size(), 8 + 300000 + 4 + 1u);
  EXPECT_EQ(all.substr(all.size() - 5), "\xF0\x9F\x98\x80\n");
}
#endif

}  // namespace

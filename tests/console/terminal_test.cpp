// The console layer: typed text is decoded, not widened byte by byte, and
// output goes on past a character its encoding lacks.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "console/terminal.h"

#ifndef _WIN32
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <thread>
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
  ASSERT_TRUE(terminal.read_line(line));
  EXPECT_EQ(line, u"テスト");
  ASSERT_TRUE(terminal.read_line(line));
  EXPECT_EQ(line, u"get a");
  ASSERT_TRUE(terminal.read_line(line));
  EXPECT_EQ(line, u"");
  ASSERT_TRUE(terminal.read_line(line));
  EXPECT_EQ(line, u"last");
  EXPECT_FALSE(terminal.read_line(line));
  EXPECT_FALSE(terminal.read_line(line));
}

TEST(Terminal, WritesEncodedAndSubstitutesWhatItCannotEncode) {
  File in = file_with("");
  File out(std::tmpfile());
  {
    Terminal terminal(in.get(), out.get());
    terminal.write(u">");
    terminal.write(u"テスト");
    terminal.end_line();
    terminal.write(std::u16string(u"a") + char16_t(0xD800) + u"b");  // a lone surrogate
    terminal.end_line();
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
    terminal.write(u"テスト: SIGSEGV");
    terminal.end_line();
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
  EXPECT_TRUE(terminal.read_line(line));  // nothing there at first: it waits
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
  terminal.write(u"lost");
  terminal.end_line();
  EXPECT_TRUE(terminal.broken());
}
#endif

}  // namespace

// The console layer: typed text is decoded, not widened byte by byte, and
// output goes on past a character its encoding lacks.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "console/terminal.h"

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

}  // namespace

// Session files on disk: written whole or not at all, read back in their
// encoding, and printed output stored as a session stores it.
#include "sessions/session_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "console/terminal.h"
#include "sessions/scratch.h"
#ifndef _WIN32
#include <sys/resource.h>

#include <csignal>
#endif

namespace fs = std::filesystem;

namespace {

std::string contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<fs::path> files_in(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    files.push_back(entry.path().filename());
  return files;
}

TEST(SessionFile, WrittenWholeInPlaceOfTheOld) {
  ScratchFolder scratch;
  ASSERT_TRUE(scratch.ok());
  const fs::path file = scratch.path() / "s.txt";
  ASSERT_TRUE(write_file_atomically(file, "first\n"));
  ASSERT_TRUE(write_file_atomically(file, "second\n"));
  EXPECT_EQ(contents(file), "second\n");
  EXPECT_EQ(files_in(scratch.path()), std::vector<fs::path>{"s.txt"}) << "no file left beside it";
  EXPECT_FALSE(write_file_atomically(scratch.path() / "no folder" / "s.txt", "x"));
  EXPECT_EQ(files_in(scratch.path()), std::vector<fs::path>{"s.txt"});
}

#ifndef _WIN32
TEST(SessionFile, AFailedWriteLeavesTheFileAsItWas) {
  ScratchFolder scratch;
  ASSERT_TRUE(scratch.ok());
  const fs::path file = scratch.path() / "s.txt";
  ASSERT_TRUE(write_file_atomically(file, "kept\n"));
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  // A file size limit, as a full disk would stop the write part way.
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit small = old;
  small.rlim_cur = 4096;
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  const bool written = write_file_atomically(file, std::string(8192, 'x'));
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_FALSE(written);
  EXPECT_EQ(contents(file), "kept\n");
  EXPECT_EQ(files_in(scratch.path()), std::vector<fs::path>{"s.txt"});

  ASSERT_TRUE(write_file_atomically(file, "new\n"));
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}

TEST(SessionFile, WhatIsNoRegularFileIsWrittenNotReplaced) {
  ScratchFolder scratch;
  ASSERT_TRUE(scratch.ok());
  const fs::path real = scratch.path() / "real.txt", link = scratch.path() / "link.txt";
  ASSERT_TRUE(write_file_atomically(real, "old\n"));
  fs::create_symlink(real, link);
  ASSERT_TRUE(write_file_atomically(link, "new\n"));
  EXPECT_TRUE(fs::is_symlink(link)) << "the link stays a link";
  EXPECT_EQ(contents(real), "new\n");

  EXPECT_TRUE(write_file_atomically("/dev/null", "x"));
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  if (fs::exists("/dev/full")) {
    EXPECT_FALSE(write_file_atomically("/dev/full", "x")) << "the error shows at the flush";
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
  }
}
#endif

TEST(SessionFile, Utf16KeepsItsEncodingAndMark) {
  ScratchFolder scratch;
  ASSERT_TRUE(scratch.ok());
  const fs::path file = scratch.path() / "s.txt";
  const std::string bytes("\xFE\xFF\0>\0g\x30\x42\0\r\0\n\0x\0\r\0\n", 18);
  ASSERT_TRUE(write_file_atomically(file, bytes));
  SessionFile session;
  ASSERT_TRUE(read_session_file(file, session));
  EXPECT_EQ(session.lines, (Lines{u">g\u3042", u"x"}));
  EXPECT_EQ(session.format.encoding, SessionEncoding::utf16be);
  session.lines.push_back(u"y");
  ASSERT_TRUE(write_session_file(file, session));
  EXPECT_EQ(contents(file), bytes + std::string("\0y\0\r\0\n", 6));
}

// A replay reads the prompt lines alone; they must be the lines a full read
// gives, in every encoding a session file may be in.
TEST(SessionFile, PromptLinesReadAloneAsInAFullRead) {
  ScratchFolder scratch;
  ASSERT_TRUE(scratch.ok());
  const fs::path file = scratch.path() / "s.txt";
  const std::string bom = "\xEF\xBB\xBF";
  const std::string texts[] = {
      bom + ">get a\r\nanswer\r\n> shown\r\n>>sourced\r\n>\r\n",
      "* palvane ver 1.0 *\n>get \xE6\x97\xA5\n\xE6\x97\xA5\n" + bom + ">x\n>\\x1b (esc)\n",
      ">get \x93\xFA\n\x93\xFA\n>exit\n",            // code page 932
      std::string("\xFF\xFE>\0a\0\n\0b\0\n\0", 12),  // UTF-16
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    ASSERT_TRUE(write_file_atomically(file, text));
    SessionFile full, prompts;
    ASSERT_TRUE(read_session_file(file, full));
    ASSERT_TRUE(read_session_prompts(file, prompts));
    ASSERT_EQ(prompts.lines.size(), full.lines.size());
    auto is_prompt = [](const std::u16string& line) { return !line.empty() && line[0] == u'>'; };
    for (std::size_t i = 0; i < full.lines.size(); ++i) {
      EXPECT_EQ(is_prompt(prompts.lines[i]), is_prompt(full.lines[i])) << i;
      if (is_prompt(full.lines[i])) {
        EXPECT_EQ(prompts.lines[i], full.lines[i]) << i;
      }
    }
  }
}

TEST(SessionFile, OutputLinesEscapeWhatIsNoText) {
  const std::string text = console_bytes(u"日本");
  const struct {
    std::string bytes;
    Lines lines;
  } cases[] = {
      {"plain\r\n\ttab\n", {u"plain", u"\ttab"}},
      {"\x1b[1mbold\x1b[0m\\\n", {u"\\x1b[1mbold\\x1b[0m\\\\ (esc)"}},
      {"cr\rin\r\r\n", {u"cr\\x0din\\x0d (esc)"}},  // one CR goes with the line end
      // A lead byte with no trail byte is no character in UTF-8 or code page 932.
      {text + "\x81\x7F" + text + "\x81\n", {u"日本\\x81\\x7f日本\\x81 (esc)"}},
      {std::string("nul\0", 4), {u"nul\\x00 (esc)"}},
      {"no end", {u"no end"}},
      // Printable ASCII is kept as it is, unless it ends as an escaped line does.
      {"a\\b ~\nsaid (esc)\n", {u"a\\b ~", u"said (esc) (esc)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(output_lines(c.bytes), c.lines);
  }
  // A record's printed line, as a check reads the same output.
  EXPECT_EQ(output_line(u"\x1b[0m"), u"\\x1b[0m (esc)");
  EXPECT_EQ(output_line(u"日本"), u"日本");
}

// A check reads the output a block at a time: its lines must be those of
// the whole, wherever a line or its CR LF falls across blocks.
TEST(SessionFile, PrintedLinesReadByBlocksAsInTheWhole) {
  ScratchFolder scratch;
  ASSERT_TRUE(scratch.ok());
  const fs::path file = scratch.path() / "out";
  const std::string line_across(70000, 'x');  // longer than a block
  const std::string texts[] = {
      "",
      "no end",
      "a\r\nb\n\n\rc\r",
      std::string(65535, 'a') + "\r\nb\r\n",  // the CR last in a block, its LF first in the next
      std::string(65536, 'a') + "\nb",
      "short\n" + line_across + "\r\n" + line_across + "\n" + std::string(200000, 'y') + "\r",
      "\x1b[0m\n\xE6\x97\xA5\n",
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text.size());
    ASSERT_TRUE(write_file_atomically(file, text));
    FileLines printed(file, SessionFormat());
    Lines lines;
    std::string_view line;
    while (printed.next(line)) lines.push_back(printed_line(line));
    EXPECT_EQ(lines, output_lines(text));
  }
  std::string_view line;
  FileLines missing(scratch.path() / "none", SessionFormat());
  EXPECT_FALSE(missing.next(line));
}

// A check and a replay find a file's format a block at a time: it must be
// the one a whole read finds, wherever in the file what decides it stands.
TEST(SessionFile, FormatScannedAsInAWholeRead) {
  ScratchFolder scratch;
  ASSERT_TRUE(scratch.ok());
  const fs::path file = scratch.path() / "s.txt";
  const std::string bom = "\xEF\xBB\xBF", far(70000, 'a');
  const std::string texts[] = {
      "",
      "no end",
      ">get a\r\nb\n",
      bom + ">get a\nb\n",                               // UTF-8 by its mark alone
      far + "\n>get \xE6\x97\xA5\r\n",                   // UTF-8 seen late
      far + "\n>get \xE6\x97\xA5\n\xE6\n",               // then not UTF-8
      ">get \x93\xFA\r\n\x93\xFA\n",                     // code page 932
      far + "\r\n" + far + "\n",                         // the first line end far off
      std::string("\xFF\xFE>\0a\0\r\0\n\0b\0\n\0", 14),  // UTF-16
      std::string("\0>\0a\0\n", 6),                      // UTF-16, no mark
      std::string(8192, 'a').replace(1, 1, std::string("\0", 1)) + "\r\n",
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text.substr(0, 40));
    ASSERT_TRUE(write_file_atomically(file, text));
    SessionFile whole;
    ASSERT_TRUE(read_session_file(file, whole));
    SessionFormat format;
    std::size_t body = 99;
    ASSERT_TRUE(scan_session_file(file, format, body));
    EXPECT_EQ(format.encoding, whole.format.encoding);
    EXPECT_EQ(format.bom, whole.format.bom);
    EXPECT_EQ(format.crlf, whole.format.crlf);
    EXPECT_EQ(body, !format.bom ? 0 : format.encoding == SessionEncoding::utf8 ? 3 : 2);
    // Its lines, read a block at a time from there, are those of the whole.
    FileLines lines(file, format, body);
    Lines read;
    std::string_view line;
    while (lines.next(line)) read.push_back(session_line(line, format.encoding));
    EXPECT_EQ(read, whole.lines);
  }
}

}  // namespace

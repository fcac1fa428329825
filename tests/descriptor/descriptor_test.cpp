// Reading descript.txt and looking keys up in it. Files are written into
// temporary directories, as ctest may run tests side by side.
#include "descriptor/descriptor.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/fixture_support.h"

namespace {

using namespace std::string_literals;

// The lookup compares whole keys, so "myshiori" and "# shiori" do not match "shiori". Blanks
// around the key are dropped while the value keeps its own. An absent key, a line without a comma
// and an empty value all give "", so a caller cannot tell them apart from the result.
TEST(DescriptDataRead, FindsTheValueOfTheWholeKey) {
  struct Case {
    const char* what;
    std::string text;
    std::string value;
  };
  // Only the first comma splits a line: "shiori,a,b" has the key "shiori" and the value "a,b". A
  // lone CR ends a line as LF does; otherwise "shiori,foo.dll\rname,x\r" would give a value
  // running on into the next entry.
  const Case cases[] = {
      {"CR LF", "shiori,foo.dll\r\n", "foo.dll"},
      {"LF", "shiori,foo.dll\n", "foo.dll"},
      {"last line without a line end", "name,x\r\nshiori,foo.dll", "foo.dll"},
      {"value kept untrimmed", "shiori, foo.dll \r\n", " foo.dll "},
      {"blanks around the key", " \tshiori\t ,foo.dll\r\n", "foo.dll"},
      {"further commas stay in the value", "shiori,a,b\r\n", "a,b"},
      {"empty value", "shiori,\r\n", ""},
      {"no comma", "shiori\r\n", ""},
      {"line without a comma passed over", "shiori\r\nshiori,foo.dll\r\n", "foo.dll"},
      {"keys are case-sensitive", "Shiori,foo.dll\r\n", ""},
      {"absent", "name,x\r\n", ""},
      {"empty text", "", ""},
      {"longer key first", "myshiori,bar.dll\r\nshiori,foo.dll\r\n", "foo.dll"},
      {"key as a value first", "name,shiori\r\nshiori,foo.dll\r\n", "foo.dll"},
      {"key inside a value first", "homeurl,https://example.com/shiori/\r\nshiori,foo.dll\r\n",
       "foo.dll"},
      {"key inside another key", "# shiori,foo.dll\r\n", ""},
      {"commented-out line first", "// shiori,old.dll\r\nshiori,foo.dll\r\n", "foo.dll"},
      {"first of two", "shiori,foo.dll\r\nshiori,bar.dll\r\n", "foo.dll"},
      {"lines ended by CR alone", "shiori,foo.dll\rname,x\r", "foo.dll"},
      {"key after a lone CR", "name,x\rshiori,foo.dll\r", "foo.dll"},
      {"byte-order mark", "\xEF\xBB\xBFshiori,foo.dll\r\n", "foo.dll"},
      {"byte-order mark only at the start", "name,x\r\n\xEF\xBB\xBFshiori,foo.dll\r\n", ""},
      {"bytes of the value kept", "shiori,\x95\x5C.dll\r\n", "\x95\x5C.dll"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(DescriptDataRead(c.text, "shiori"), c.value);
  }
}

// Case is ignored in the value, but blanks are not: "charset, UTF-8" has the value " UTF-8", which
// is not the name.
TEST(NamesUtf8Charset, ReadsTheCharsetKey) {
  EXPECT_TRUE(names_utf8_charset("name,a\r\ncharset,UTF-8\r\n"));
  EXPECT_TRUE(names_utf8_charset("charset,utf-8"));
  EXPECT_FALSE(names_utf8_charset("charset,Shift_JIS\r\n"));
  EXPECT_FALSE(names_utf8_charset("charset, UTF-8\r\n"));
  EXPECT_FALSE(names_utf8_charset("name,UTF-8\r\n"));
  EXPECT_FALSE(names_utf8_charset(""));
}

// The search goes on behind the text just put in. With "a" replaced by "aa", "aaa" becomes six
// letters and the loop ends; searching the replacement again would find a new match each time.
TEST(ReplaceAll, ReplacesEveryMatchButNeverInsideAReplacement) {
  struct Case {
    std::string haystack, str1, str2, expected;
  };
  const Case cases[] = {
      {"a\r\r\rb\r", "\r", "", "ab"},
      {"aaa", "a", "aa", "aaaaaa"},
      {"abcabc", "bc", "x", "axax"},
      {"abc", "", "x", "abc"},  // an empty pattern ends at once
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.haystack + " / " + c.str1);
    std::string haystack = c.haystack;
    // The string is changed in place and returned by reference, hence the comparison of addresses
    // and the copy made from the const row.
    EXPECT_EQ(&ReplaceAll(haystack, c.str1, c.str2), &haystack);
    EXPECT_EQ(haystack, c.expected);
  }
}

// The delimiter counts as a whole, so ", " leaves "b,c" in one piece. A delimiter at the end adds
// an empty piece, and an empty text gives one empty piece, whereas an empty delimiter adds
// nothing, not even the text itself.
TEST(Strsplit, AppendsEveryPieceAfterWhatWasThere) {
  using Words = std::vector<std::u16string>;
  struct Case {
    std::u16string ws, sps;
    Words appended;
  };
  const Case cases[] = {
      {u"a b", u" ", {u"a", u"b"}},       {u"a ", u" ", {u"a", u""}}, {u"", u" ", {u""}},
      {u"a, b,c", u", ", {u"a", u"b,c"}}, {u"a b", u"", {}},  // an empty delimiter ends at once
  };
  for (const Case& c : cases) {
    // The word already present shows that the vector is added to, not cleared first.
    Words words{u"x"};
    Words expected{u"x"};
    expected.insert(expected.end(), c.appended.begin(), c.appended.end());
    EXPECT_EQ(&strsplit(c.ws, c.sps, words), &words);
    EXPECT_EQ(words, expected);
  }
}

// A file with the given bytes, in a directory of its own that goes with it.
struct TempFile {
  explicit TempFile(const std::string& bytes) {
    // Binary mode keeps CR LF and NUL bytes as given. The unnamed stream closes at the end of this
    // statement, so the file is complete and free to be opened when the constructor returns.
    std::ofstream(name, std::ios::binary).write(bytes.data(), bytes.size());
  }
  // Must stay declared before name, whose initializer asks it for the path; members are
  // initialized in order of declaration.
  TempDir dir;
  const std::string name = (dir.path() / "descript.txt").string();
};

// A handle held by the test, closed on every way out.
class Held {
 public:
  // The share mode of 0 asks for sole use of the file, so another open fails while this handle
  // lives. OPEN_EXISTING makes a missing file an error instead of creating it.
  explicit Held(const std::string& name)
      : handle_(CreateFileA(name.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr)) {}
  ~Held() { release(); }
  // A copy would close the same handle a second time.
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;

  bool is_open() const { return handle_ != INVALID_HANDLE_VALUE; }
  void release() {
    if (is_open()) CloseHandle(handle_);
    // Marks the handle as gone, so the destructor does nothing after an earlier release().
    handle_ = INVALID_HANDLE_VALUE;
  }

 private:
  HANDLE handle_;
};

TEST(OpenTextFile, GivesTheBytesBeforeTheFirstNul) {
  struct Case {
    const char* what;
    std::string bytes;
    std::string text;
  };
  // The s suffix keeps the bytes after a NUL, which a plain literal would lose on becoming a
  // string. In the UTF-16 row the high byte of the first letter is already NUL, so three bytes
  // remain: the two of the mark and "s".
  const Case cases[] = {
      {"empty file", "", ""},
      {"text", "shiori,foo.dll\r\n", "shiori,foo.dll\r\n"},
      {"NUL inside", "abc\0def"s, "abc"},
      {"UTF-16 with a byte-order mark", "\xFF\xFEs\0h\0i\0,\0"s, "\xFF\xFEs"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFile file(c.bytes);
    EXPECT_EQ(OpenTextFile(file.name), c.text);
  }
}

// Failure is reported as "", the same answer an empty file gives.
TEST(OpenTextFile, GivesNothingForWhatIsNoReadableFile) {
  EXPECT_EQ(OpenTextFile("no_such_descript.txt"), "");
  EXPECT_EQ(OpenTextFile("."), "");  // a directory
}

TEST(OpenTextFile, GivesNothingWhileAnotherHandleHoldsTheFile) {
  TempFile file("shiori,foo.dll\r\n");
  Held other(file.name);
  // Without a handle really held, the next check would say nothing about sharing, so the test
  // stops here.
  ASSERT_TRUE(other.is_open());
  EXPECT_EQ(OpenTextFile(file.name), "");

  // Reading the same file now succeeds, which shows that the open handle alone caused the empty
  // answer.
  other.release();
  EXPECT_EQ(OpenTextFile(file.name), "shiori,foo.dll\r\n");
  // and OpenTextFile let go of it again
  EXPECT_TRUE(Held(file.name).is_open());
}

}  // namespace

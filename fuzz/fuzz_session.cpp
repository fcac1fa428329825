// A session file, its pattern lines and the diff: the bytes read as a
// session file is (UTF-16, UTF-8, else one unit per byte), line by line;
// the first half as the expected lines, the second half as the actual ones.
//
// Checked: every expected line matches its own text, and a diff against its
// own texts is all the same; the edit script uses every line of both sides
// once, in order, and keeps only lines that match; the unified diff shows
// each removal and addition once, with hunk headers that count their lines;
// the update has one line per kept or added line, the kept ones as expected.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "sessions/diff.h"
#include "sessions/pattern.h"
#include "sessions/session.h"

namespace {

void check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
  }
}

// The lines as a session file is read: its encoding found, then each line
// decoded (UTF-8 where the file is, else one unit per byte).
Lines lines_of(std::string_view bytes) {
  const SessionFormat format = session_format(bytes, false);
  const bool utf8 = format.encoding == SessionEncoding::utf8;
  if (format.bom) bytes.remove_prefix(utf8 ? kBom.size() : kBomLe.size());
  const auto decode = [utf8](std::string_view line) {
    if (utf8) return utf8_text(line);
    std::u16string text;
    for (const char c : line) text += static_cast<char16_t>(static_cast<unsigned char>(c));
    return text;
  };
  Lines lines;
  if (!session_lines(bytes, format, decode, lines)) lines.clear();
  return lines;
}

void check_script(const std::vector<ExpectedLine>& expected, const Lines& actual,
                  const std::vector<Edit>& edits) {
  std::size_t i = 0, j = 0;
  for (const Edit edit : edits) {
    if (edit != Edit::added)
      check(i < expected.size(), "the script stays within the expected lines");
    if (edit != Edit::removed) check(j < actual.size(), "the script stays within the actual lines");
    if (edit == Edit::same) check(expected[i].matches(actual[j]), "kept lines match");
    i += edit != Edit::added;
    j += edit != Edit::removed;
  }
  check(i == expected.size() && j == actual.size(), "the script uses every line");
}

// The number after `mark` ("-" or "+") in "@@ -FROM,COUNT +FROM,COUNT @@".
std::size_t hunk_count(const std::u16string& header, char16_t mark) {
  const std::size_t at = header.find(std::u16string(1, u' ') + mark);
  const std::size_t end = header.find(u' ', at + 1);
  const std::u16string range = header.substr(at + 2, end - at - 2);
  const std::size_t comma = range.find(u',');
  if (comma == std::u16string::npos) return 1;
  std::size_t n = 0;
  for (std::size_t k = comma + 1; k < range.size(); ++k) n = n * 10 + (range[k] - u'0');
  return n;
}

void check_unified(const Lines& diff, std::size_t removed, std::size_t added) {
  std::size_t minus = 0, plus = 0;
  for (std::size_t k = 0; k < diff.size();) {
    check(diff[k].rfind(u"@@ -", 0) == 0, "a hunk starts with its header");
    const std::size_t want_expected = hunk_count(diff[k], u'-'),
                      want_actual = hunk_count(diff[k], u'+');
    std::size_t got_expected = 0, got_actual = 0;
    for (++k; k < diff.size() && diff[k].rfind(u"@@ -", 0) != 0; ++k) {
      check(!diff[k].empty(), "a diff line has its mark");
      const char16_t mark = diff[k][0];
      check(mark == u' ' || mark == u'-' || mark == u'+',
            "a diff line is context, removed or added");
      got_expected += mark != u'+';
      got_actual += mark != u'-';
      minus += mark == u'-';
      plus += mark == u'+';
    }
    check(got_expected == want_expected && got_actual == want_actual,
          "hunk headers count their lines");
  }
  check(minus == removed && plus == added, "each removal and addition shows once");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const Lines lines = lines_of(bytes);
  for (const std::u16string& line : lines)
    check(line.find(u'\n') == std::u16string::npos, "no line end in a line");

  const std::size_t half = lines.size() / 2;
  std::vector<ExpectedLine> expected;
  Lines own;
  for (std::size_t k = 0; k < half; ++k) {
    expected.emplace_back(lines[k]);
    check(expected.back().matches(lines[k]), "a line matches its own text");
    own.push_back(lines[k]);
  }
  const std::vector<Edit> unchanged = edit_script(expected, own);
  check(unchanged == std::vector<Edit>(half, Edit::same),
        "a diff against the own texts is all the same");

  const Lines actual(lines.begin() + static_cast<std::ptrdiff_t>(half), lines.end());
  const std::vector<Edit> edits = edit_script(expected, actual);
  check_script(expected, actual, edits);
  std::size_t same = 0, removed = 0, added = 0;
  for (const Edit edit : edits) {
    same += edit == Edit::same;
    removed += edit == Edit::removed;
    added += edit == Edit::added;
  }
  check_unified(unified_diff(expected, actual, edits), removed, added);

  const Lines updated = updated_lines(expected, actual, edits);
  check(updated.size() == same + added, "the update has a line per kept or added line");
  std::size_t i = 0, j = 0, u = 0;
  for (const Edit edit : edits) {
    if (edit == Edit::same)
      check(updated[u++] == expected[i].text(), "a kept line stays as expected");
    if (edit == Edit::added) check(updated[u++] == actual[j], "an added line is as printed");
    i += edit != Edit::added;
    j += edit != Edit::removed;
  }
  return 0;
}

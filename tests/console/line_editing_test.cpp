// Line editing on POSIX: what Tab completes, and where the history is kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "console/completion.h"
#include "console/line_editor_posix.h"
#include "support/fixture_support.h"

namespace {

const std::vector<std::string> kCommands = {"load",   "reload", "unload", "get",
                                            "notify", "help",   "exit",   "trace"};

std::vector<FolderEntry> fake_folder(const std::string& folder) {
  static const std::map<std::string, std::vector<FolderEntry>> folders = {
      {"",
       {{"shiori.dll"},
        {"shell.so"},
        {"日本語.dll"},
        {"my shiori.dll"},
        {"ghost", true},
        {".hidden"}}},
      {"ghost/", {{"master", true}, {"shiori.dll"}}},
  };
  const auto it = folders.find(folder);
  return it == folders.end() ? std::vector<FolderEntry>() : it->second;
}

TEST(Completion, CommandsAndFileNames) {
  struct Case {
    const char* line;
    std::string text;  // empty: nothing fits, or only choices to show
    std::vector<std::string> choices;
  };
  const Case cases[] = {
      {"rel", "reload ", {}},
      {"e", "exit ", {}},
      {"xyz", "", {}},
      {"", "", kCommands},
      {"load 日", "日本語.dll", {}},
      {"load sh", "sh", {"shell.so", "shiori.dll"}},
      {"load shi", "shiori.dll", {}},
      // a name with a space is quoted as the tokenizer reads it, and closed when whole
      {"load my", "\"my shiori.dll\"", {}},
      {"load \"my", "\"my shiori.dll\"", {}},
      // a folder is entered, not closed
      {"load gh", "ghost/", {}},
      {"load ghost/m", "ghost/master/", {}},
      {"load ghost/s", "ghost/shiori.dll", {}},
      // hidden entries only when asked for
      {"load ", "", {"ghost/", "my shiori.dll", "shell.so", "shiori.dll", "日本語.dll"}},
      {"load .", ".hidden", {}},
      // only the name after load completes
      {"load a b", "", {}},
      {"get sh", "", {}},
      {"loadx sh", "", {}},
  };
  for (const Case& c : cases) {
    const std::string line = c.line;
    const Completion found = complete(line, kCommands, "load", fake_folder);
    const std::size_t typed = line.size() - (line.rfind(' ') + 1);  // after the last space
    EXPECT_EQ(found.text, c.text) << c.line;
    EXPECT_EQ(found.choices, c.choices) << c.line;
    if (!found.text.empty()) {
      EXPECT_EQ(found.replaced, typed) << c.line;
    }
  }
}

// After "choose", the words the last talk offers: its choices' numbers.
TEST(Completion, ArgumentWordsAfterTheirCommand) {
  const ArgumentWords numbers{"choose", [] {
                                return std::vector<std::string>{"1", "2", "10", "11"};
                              }};
  const struct {
    const char* line;
    std::string text;
    std::vector<std::string> choices;
  } cases[] = {
      {"choose ", "", {"1", "2", "10", "11"}},
      {"choose 1", "1", {"1", "10", "11"}},
      {"choose 2", "2 ", {}},
      {"choose 3", "", {}},
      {"choose 1 1", "", {}},
      {"get 1", "", {}},
  };
  for (const auto& c : cases) {
    const Completion found = complete(c.line, kCommands, "load", fake_folder, numbers);
    EXPECT_EQ(found.text, c.text) << c.line;
    EXPECT_EQ(found.choices, c.choices) << c.line;
  }
}

TEST(Completion, ListsARealFolder) {
  TempDir dir;
  fs::create_directory(dir.path() / "ghost");
  std::ofstream(dir.path() / "日本語.dll") << "x";
  std::vector<FolderEntry> entries = list_folder(dir.path().string() + "/");
  std::sort(entries.begin(), entries.end(),
            [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].name, "ghost");
  EXPECT_TRUE(entries[0].folder);
  EXPECT_EQ(entries[1].name, "日本語.dll");
  EXPECT_FALSE(entries[1].folder);
}

TEST(LineEditor, HistoryFileUnderTheStateFolderNeverBesideTheModule) {
  struct Case {
    const char* xdg_state_home;
    const char* home;
    std::string path;
  };
  const Case cases[] = {
      {"/state", "/home/u", "/state/palvane/history"},
      {nullptr, "/home/u", "/home/u/.local/state/palvane/history"},
      {"", "/home/u", "/home/u/.local/state/palvane/history"},
      {"state", "/home/u", "/home/u/.local/state/palvane/history"},
      {nullptr, nullptr, ""},
      {nullptr, "home", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(history_file_path(c.xdg_state_home, c.home), c.path)
        << (c.xdg_state_home ? c.xdg_state_home : "(unset)") << " "
        << (c.home ? c.home : "(unset)");
  }
}

std::vector<std::string> entries(History* list) {
  std::vector<std::string> found;
  HistEvent event;
  for (int at = history(list, &event, H_LAST); at != -1; at = history(list, &event, H_PREV)) {
    found.push_back(event.str);
  }
  return found;
}

History* history_of(const std::vector<std::string>& lines) {
  History* list = history_init();
  HistEvent event;
  history(list, &event, H_SETSIZE, 100);
  for (const std::string& line : lines) history(list, &event, H_ENTER, line.c_str());
  return list;
}

// Every text that can be typed comes back from the history file, saved and
// loaded in the locale it was typed in: a full-width space in UTF-8, and in
// Shift_JIS the characters whose second byte is 0x5C (表, ソ, 能, 予).
TEST(LineEditor, HistoryFileRoundTripsEveryText) {
  const struct {
    const char* locale;
    std::vector<std::string> lines;
  } cases[] = {
      {"ja_JP.UTF-8", {"get OnTalk 全角　スペース", "get OnA \\x01 \"a b\"", "tab\there\\"}},
      {"ja_JP.SJIS",
       {"get OnTalk \x95\x5C\x8E\xA6 \x83\x5C \x94\x5C \x97\x5C",
        "\x81\x40"
        "end\x95\x5C"}},
  };
  const TempDir folder;
  const std::string file = (folder.path() / "history").string();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    const locale_t user = newlocale(LC_CTYPE_MASK, c.locale, static_cast<locale_t>(0));
    ASSERT_NE(user, static_cast<locale_t>(0)) << "scripts/setup generates it";
    const locale_t before = uselocale(user);
    History* typed = history_of(c.lines);
    save_history(typed, file);
    history_end(typed);
    History* loaded = history_of({});
    load_history(loaded, file);
    EXPECT_EQ(entries(loaded), c.lines);
    history_end(loaded);
    uselocale(before);
    freelocale(user);
  }
}

// A file that an older palvane wrote in a Shift_JIS locale holds a bare 0x5C
// where a character's second byte is one: the line is read as well as it
// can be, and the lines before it are still there.
TEST(LineEditor, OldHistoryFileLosesNoLine) {
  const TempDir folder;
  const std::string file = (folder.path() / "history").string();
  std::ofstream(file, std::ios::binary) << "_HiStOrY_V2_\n"
                                        << "older\\040line\n"
                                        << "get\\040OnTalk\\040\x95\\\x8E\xA6\n"
                                        << "newest\n";
  History* loaded = history_of({});
  load_history(loaded, file);
  const std::vector<std::string> expected = {"older line", "get OnTalk \x95\\\x8E\xA6", "newest"};
  EXPECT_EQ(entries(loaded), expected);
  history_end(loaded);
}

}  // namespace

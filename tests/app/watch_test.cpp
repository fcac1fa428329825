// The look at a module's folder: which edits count as a change, which file
// is named, and the folders that are not watched.
#include "app/watch.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>

#include "support/fixture_support.h"

namespace {

// Replaces the content, creating the folders on the way. The stream is a temporary, closed at the
// end of the statement, so the next look sees the whole text; binary mode keeps line ends
// untranslated.
void write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

// A module's folder: the module and one dictionary.
void ghost(const fs::path& folder) {
  write(folder / "shiori.dll", "module");
  write(folder / "dic" / "talk.dic", "hello");
}

// Each row runs in a fresh folder: take records its state, the edit alters it, changed compares. A
// new folder is not counted beside its file, so dic/new/a.dic leaves others at 0.
TEST(FolderWatch, NamesTheFirstChangeAndCountsTheOthers) {
  const struct {
    const char* what;
    void (*edit)(const fs::path& folder);
    const char* file;  // null: no change
    std::size_t others;
  } cases[] = {
      {"nothing", [](const fs::path&) {}, nullptr, 0},
      {"rewritten longer", [](const fs::path& f) { write(f / "dic" / "talk.dic", "hello!"); },
       "dic/talk.dic", 0},
      {"same size, later time",
       [](const fs::path& f) {
         const fs::path file = f / "dic" / "talk.dic";
         // Content and size stay the same and only the time moves. Setting it two seconds on
         // avoids a wait, even where file times are stored coarsely.
         fs::last_write_time(file, fs::last_write_time(file) + std::chrono::seconds(2));
       },
       "dic/talk.dic", 0},
      {"added in a new folder", [](const fs::path& f) { write(f / "dic" / "new" / "a.dic", "x"); },
       "dic/new/a.dic", 0},
      {"removed", [](const fs::path& f) { fs::remove(f / "shiori.dll"); }, "shiori.dll", 0},
      {"three, the first by name",
       [](const fs::path& f) {
         // z.txt is written first, so the name reported follows the order of names and not that of
         // writing; the other two are counted.
         for (const char* name : {"z.txt", "a.txt", "m.txt"}) write(f / name, name);
       },
       "a.txt", 2},
      {"hidden names and backups",
       [](const fs::path& f) {
         write(f / ".git" / "index", "x");
         write(f / "dic" / ".talk.dic.swp", "x");
         write(f / "dic" / "talk.dic~", "x");
         write(f / "dic" / "#talk.dic#", "x");
       },
       nullptr, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TempDir dir;
    ghost(dir.path());
    FolderWatch watch;
    ASSERT_TRUE(watch.take(dir.path()));
    c.edit(dir.path());
    const std::optional<FolderChange> change = watch.changed();
    ASSERT_EQ(change.has_value(), c.file != nullptr);
    if (!change) continue;
    EXPECT_EQ(change->file.generic_string(), c.file);
    EXPECT_EQ(change->others, c.others);
  }
}

TEST(FolderWatch, AFolderWithTooManyEntriesIsNotWatched) {
  const TempDir dir;
  ghost(dir.path());  // three entries: shiori.dll, dic and dic/talk.dic
  FolderWatch watch(3);
  ASSERT_TRUE(watch.take(dir.path()));
  write(dir.path() / "dic" / "more.dic", "x");
  // The new file makes four entries against a limit of three, so no change is reported though
  // there is one. After the failed take below, a later edit goes unreported too.
  EXPECT_FALSE(watch.changed());
  EXPECT_FALSE(watch.take(dir.path()));
  write(dir.path() / "dic" / "talk.dic", "rewritten");
  EXPECT_FALSE(watch.changed());
}

TEST(FolderWatch, ALinkedFolderIsNotEnteredALinkedFileIsWatched) {
#ifdef _WIN32
  GTEST_SKIP() << "making links takes a privilege on Windows";
#else
  const TempDir dir;
  ghost(dir.path());
  const TempDir elsewhere;
  write(elsewhere.path() / "shared.dic", "shared");
  fs::create_directory_symlink(dir.path(), dir.path() / "dic" / "loop");
  fs::create_symlink(elsewhere.path() / "shared.dic", dir.path() / "dic" / "shared.dic");
  // The tree has five names: shiori.dll, dic, and in it talk.dic, loop and shared.dic.
  FolderWatch watch(5);  // the loop, entered, would pass this at once
  ASSERT_TRUE(watch.take(dir.path()));
  // Only the target changes, not the link, so the watch has to look through the link; the change
  // is reported under the link's path.
  write(elsewhere.path() / "shared.dic", "shared, edited");
  const std::optional<FolderChange> change = watch.changed();
  ASSERT_TRUE(change);
  EXPECT_EQ(change->file.generic_string(), "dic/shared.dic");
#endif
}

}  // namespace

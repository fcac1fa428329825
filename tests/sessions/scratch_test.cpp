// The scratch copy of a folder: nothing written in it reaches outside.
#include "sessions/scratch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Binary mode keeps line ends as they are on disk. A file that cannot be opened reads as "", so
// comparing with non-empty text also shows that the file is there.
std::string contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Truncates the file, or creates it. Opening follows a symbolic link, so a write to a link lands
// in its target; the checks below depend on that.
void put(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

TEST(Scratch, LinksThatLeadOutAreCopiedAsWhatTheyLeadTo) {
  ScratchFolder scratch;
  ASSERT_TRUE(scratch.ok());
  const fs::path outside = scratch.path() / "outside", from = scratch.path() / "from";
  fs::create_directories(outside / "folder");
  fs::create_directories(from / "sub");
  put(outside / "save.txt", "outside");
  put(outside / "folder" / "in.txt", "outside too");
  put(from / "sub" / "mine.txt", "mine");
  std::error_code error;
  // Only this first link takes the error code, to skip where links cannot be made; the later calls
  // throw instead.
  fs::create_symlink(outside / "save.txt", from / "save.txt", error);
  if (error) GTEST_SKIP() << "no symbolic links here: " << error.message();
  // A relative target counts from the link's own folder: from/../outside/folder is outside/folder.
  fs::create_directory_symlink("../outside/folder", from / "folder");
  fs::create_directory_symlink(outside / "folder", outside / "folder" / "loop");
  fs::create_symlink(outside / "gone.txt", from / "dangling");
  fs::create_symlink(from / "sub" / "mine.txt", from / "absolute_in");
  fs::create_symlink("sub/mine.txt", from / "relative_in");
  fs::create_symlink("sub/later.txt", from / "dangling_in");
  // This target holds both "from" and "to", so following it would lead the copy back into itself.
  fs::create_directory_symlink(scratch.path(), from / "above");

  const fs::path to = scratch.path() / "to";
  std::vector<fs::path> left_out;
  ASSERT_TRUE(copy_folder(from, to, outside, left_out, error)) << error.message();
  // Directory iteration has no set order, so sort before comparing.
  std::sort(left_out.begin(), left_out.end());
  // A dangling link out, a folder that holds the copied one, a loop.
  EXPECT_EQ(left_out, (std::vector<fs::path>{"above", "dangling", "folder/loop"}));

  // Written through what were links out: the outside is untouched.
  EXPECT_FALSE(fs::is_symlink(to / "save.txt"));
  put(to / "save.txt", "changed");
  put(to / "folder" / "in.txt", "changed");
  EXPECT_EQ(contents(outside / "save.txt"), "outside");
  EXPECT_EQ(contents(outside / "folder" / "in.txt"), "outside too");

  // Links within stay links, into the copy.
  for (const char* name : {"absolute_in", "relative_in", "dangling_in"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(fs::is_symlink(to / name));
    // An absolute target replaces "to" in the join, and a relative one is appended to it. A link
    // still aimed at from/sub would fail here. The normalizing is purely lexical, so the dangling
    // link can be checked too.
    const fs::path led_to = (to / fs::read_symlink(to / name)).lexically_normal();
    EXPECT_EQ(led_to.parent_path(), to / "sub");
  }
  put(to / "absolute_in", "changed");
  EXPECT_EQ(contents(from / "sub" / "mine.txt"), "mine");
  EXPECT_EQ(contents(to / "sub" / "mine.txt"), "changed");
}

TEST(Scratch, AModuleInTheFolderIsTheCopysAndOneOutsideIsNamedByItsFullPath) {
  // Used only to build paths; the test creates nothing there. "../ghost2/x.so" counts from this
  // folder, and its result shares the leading text "ghost" yet lies outside.
  const fs::path folder = fs::temp_directory_path() / "ghost";
  const struct {
    fs::path module, named;
    bool outside;
  } cases[] = {
      {folder / "libaya5.so", "libaya5.so", false},
      {folder / "sub" / "yaya.dll", fs::path("sub") / "yaya.dll", false},
      {"libaya5.so", "libaya5.so", false},  // relative: the copy's already
      {"./libaya5.so", "./libaya5.so", false},
      {folder.parent_path() / "libaya5.so", folder.parent_path() / "libaya5.so", true},
      {fs::path("..") / "ghost2" / "x.so", folder.parent_path() / "ghost2" / "x.so", true},
  };
  for (const auto& c : cases) {
    // Starts as the opposite of the expected value, so a call that leaves it unset fails.
    bool outside = !c.outside;
    EXPECT_EQ(module_in_copy(c.module, folder, outside), c.named) << c.module;
    EXPECT_EQ(outside, c.outside) << c.module;
  }
}

}  // namespace

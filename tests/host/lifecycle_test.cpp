// Loading and unloading: the host's states, the path it loads from, the
// directory it hands over, and unload serialised with a running request.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "host_fixture.h"

namespace {

using HostLifecycle = HostFixture;

TEST(HostEmpty, HoldsNothingAndAnswersErr) {
  CShiori host("palvane");
  EXPECT_FALSE(host.isexist());
  EXPECT_FALSE(host.is_failed());
  EXPECT_EQ(host.current_charset(), Charset::shift_jis);
  EXPECT_EQ(host.module_path(), "");
  // Nothing loaded: no module to call.
  EXPECT_EQ(host.request(true, "version", 0), u"err");
  EXPECT_TRUE(host.unload());
  EXPECT_FALSE(host.is_failed());
}

TEST_F(HostLifecycle, LoadsAndUnloads) {
  load("table");
  EXPECT_TRUE(host.isexist());
  EXPECT_FALSE(host.is_failed());
  EXPECT_EQ(host.request(true, "version", 0), u"1.0.0");

  EXPECT_TRUE(host.unload());
  EXPECT_FALSE(host.isexist());
  EXPECT_FALSE(host.is_failed());
  // unload keeps the last path tried.
  EXPECT_EQ(host.module_path(), current_dir_with_separator() + module_file("table"));
}

TEST_F(HostLifecycle, FailedLoadRefusesUntilUnload) {
  copy_fixture("table", temp.path());
  const std::string missing = current_dir_with_separator() + module_file("missing");

  EXPECT_FALSE(host.load(module_file("missing").c_str(), ""));
  EXPECT_TRUE(host.is_failed());
  EXPECT_FALSE(host.isexist());
  EXPECT_EQ(host.module_path(), missing);

  // Refused at once: the path is not even rebuilt.
  EXPECT_FALSE(host.load(module_file("table").c_str(), ""));
  EXPECT_EQ(host.module_path(), missing);
  EXPECT_EQ(host.request(true, "version", 0), u"err");

  host.unload();
  EXPECT_FALSE(host.is_failed());
  EXPECT_TRUE(host.load(module_file("table").c_str(), ""));
  EXPECT_TRUE(host.isexist());
}

// A module lacking an export is refused without its load being called, and
// while refused it is not asked anything; unload calls its unload if it has one.
TEST_F(HostLifecycle, ModuleLackingAnExportIsRefused) {
  const struct {
    const char* fixture;
    int unload_calls;
  } cases[] = {{"no_load", 1}, {"no_request", 1}, {"no_unload", 0}};

  for (const auto& c : cases) {
    SCOPED_TRACE(c.fixture);
    Library library(copy_fixture(c.fixture, temp.path()));
    const auto load_calls = library.get<int(__cdecl*)()>("load_calls");
    const auto request_calls = library.get<int(__cdecl*)()>("request_calls");
    const auto unload_calls = library.get<int(__cdecl*)()>("unload_calls");
    ASSERT_NE(load_calls, nullptr);

    EXPECT_FALSE(host.load(module_file(c.fixture).c_str(), ""));
    EXPECT_TRUE(host.is_failed());
    EXPECT_FALSE(host.isexist());
    EXPECT_EQ(host.request(true, "version", 0), u"err");
    EXPECT_EQ(host.current_charset(), Charset::shift_jis);

    host.unload();
    EXPECT_FALSE(host.is_failed());
    EXPECT_EQ(load_calls(), 0);
    EXPECT_EQ(request_calls(), 0);
    EXPECT_EQ(unload_calls(), c.unload_calls);
  }
}

TEST_F(HostLifecycle, DestructorReleasesWithoutCallingUnload) {
  copy_fixture("recorder", temp.path());
  {
    CShiori other("palvane");
    ASSERT_TRUE(other.load(module_file("recorder").c_str(), ""));
  }
  const std::vector<Record> log = read_log(temp.path());
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].kind, "load");
}

// Where the module is loaded from, and which directory its load receives.
TEST_F(HostLifecycle, PathAndDirectoryBlock) {
  enum Name { kRelative, kAbsolute, kRooted };
  const struct {
    const char* what;
    const char* module_folder;  // where the module lies, under the temp dir
    const char* work_folder;    // the current directory, under the temp dir
    Name name;
  } cases[] = {
      {"plain name", "", "", kRelative},
      {"name with a folder", "sub", "", kRelative},
      {"absolute name", "sub", "work", kAbsolute},
#ifdef _WIN32
      {"name rooted on the current drive", "sub", "work", kRooted},
#endif
  };

  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir case_dir;
    const fs::path module = copy_fixture("recorder", case_dir.path() / c.module_folder);
    const fs::path work = case_dir.path() / c.work_folder;
    fs::create_directories(work);
    CurrentDir in_work(work);
    const std::string dir = current_dir_with_separator();

    std::string name = module.string();
    if (c.name == kRooted) name = module.relative_path().string().insert(0, "\\");
    if (c.name == kRelative)
      name = fs::path(c.module_folder).append(module_file("recorder")).string();
    const std::string expected_path = c.name == kRelative ? dir + name : name;

    CShiori case_host("palvane");
    ASSERT_TRUE(case_host.load(name.c_str(), "")) << name;
    EXPECT_EQ(case_host.module_path(), expected_path);
    case_host.unload();

    // The directory goes over with its zero byte, the length without it: the
    // current one for a relative name, the module's own folder for a full one.
    const std::string handed =
        c.name == kRelative ? dir : name.substr(0, name.size() - module_file("recorder").size());
    const std::vector<Record> log = read_log(c.name == kRelative ? work : module.parent_path());
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].kind, "load");
    EXPECT_EQ(log[0].length, static_cast<long>(handed.size()));
    EXPECT_EQ(log[0].bytes, handed + '\0');
    EXPECT_EQ(log[1].kind, "unload");
  }
}

// At the root the separator is appended all the same: "C:\\" or "//".
TEST_F(HostLifecycle, SeparatorAppendedAtRoot) {
  const fs::path module = copy_fixture("table", temp.path());
  CurrentDir at_root(module.root_path());
  const std::string name = module.relative_path().string();

  ASSERT_TRUE(host.load(name.c_str(), ""));
  EXPECT_EQ(host.module_path(), module.root_path().string() + kPathSeparator + name);
  host.unload();
}

TEST_F(HostLifecycle, CurrentDirectoryOfAnyLength) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows keeps the current directory below MAX_PATH";
#endif
  const fs::path deep =
      temp.path() / std::string(120, 'a') / std::string(120, 'b') / std::string(120, 'c');
  copy_fixture("recorder", deep);
  CurrentDir in_deep(deep);
  const std::string dir = current_dir_with_separator();
  ASSERT_GT(dir.size(), 261u);  // more than a MAX_PATH buffer holds

  ASSERT_TRUE(host.load(module_file("recorder").c_str(), ""));
  EXPECT_EQ(host.module_path(), dir + module_file("recorder"));
  host.unload();
  const std::vector<Record> log = read_log(deep);
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log[0].bytes, dir + '\0');
}

// The close handler's unload, from another thread, waits for the request
// under way instead of pulling the module out from under it.
TEST_F(HostLifecycle, UnloadWaitsForRunningRequest) {
  Library gate(copy_fixture("gate", temp.path()));
  const auto entered = gate.get<int(__cdecl*)()>("gate_entered");
  const auto release = gate.get<void(__cdecl*)()>("gate_release");
  const auto unload_during_request = gate.get<int(__cdecl*)()>("gate_unload_during_request");
  ASSERT_NE(release, nullptr);
  ASSERT_TRUE(host.load(module_file("gate").c_str(), ""));

  std::u16string answer;
  std::thread requester([&] { answer = host.request(true, "wait", 0); });
  while (entered() == 0) std::this_thread::yield();

  std::atomic<bool> unloaded{false};
  std::thread closer([&] {
    host.unload();
    unloaded = true;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(100));  // let it block
  EXPECT_FALSE(unloaded);

  release();
  requester.join();
  closer.join();
  EXPECT_EQ(answer, u"done");
  EXPECT_EQ(unload_during_request(), 0);
  EXPECT_FALSE(host.isexist());
}

// The way out: nothing new starts once the gate is closed, the call under
// way ends as usual, and unload waits for it only as long as it is told.
TEST_F(HostLifecycle, WayOutWaitsForTheCallUnderWayOnlySoLong) {
  Library gate(copy_fixture("gate", temp.path()));
  const auto entered = gate.get<int(__cdecl*)()>("gate_entered");
  const auto release = gate.get<void(__cdecl*)()>("gate_release");
  ASSERT_NE(release, nullptr);
  ASSERT_TRUE(host.load(module_file("gate").c_str(), ""));

  std::u16string answer;
  std::thread requester([&] { answer = host.request(true, "wait", 0); });
  while (entered() == 0) std::this_thread::yield();
  host.close_gate();
  EXPECT_FALSE(host.unload_within(std::chrono::milliseconds(50)));

  release();
  requester.join();
  EXPECT_EQ(answer, u"done");
  // The gate stays open in the module now, so a call would answer "done".
  EXPECT_EQ(host.request(true, "wait", 0), u"err");
  EXPECT_TRUE(host.unload_within(std::chrono::milliseconds(0)));
  EXPECT_FALSE(host.isexist());
  EXPECT_FALSE(host.load(module_file("gate").c_str(), ""));
}

}  // namespace

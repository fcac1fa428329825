// The console's control handler, called from a thread of its own as Windows
// calls it: every ending event unloads the module through its unload export
// before the process ends; only the close event is answered as handled. Each
// test runs in a process of its own, as the handler's state lasts a run.
#include <gtest/gtest.h>

#include <thread>

#include "app/commands.h"
#include "guards/ending.h"
#include "support/fixture_support.h"

namespace {

BOOL call_from_another_thread(DWORD event) {
  BOOL answer = -1;
  std::thread([&] { answer = WindowEventHandler(event); }).join();
  return answer;
}

// Loads the recorder, sends `event` from another thread, and checks that the
// module was unloaded before the answer and that nothing new may start.
void expect_unloaded_by(DWORD event, BOOL answer) {
  TempDir dir;
  copy_fixture("recorder", dir.path());
  CurrentDir cwd(dir.path());
  install_close_handler(shiori);
  ASSERT_TRUE(shiori.load(module_file("recorder").c_str(), ""));

  EXPECT_EQ(call_from_another_thread(event), answer);
  EXPECT_FALSE(shiori.isexist());
  EXPECT_EQ(read_log(dir.path()).back().kind, "unload");
  EXPECT_FALSE(shiori.load(module_file("recorder").c_str(), ""));
}

// Break, logoff and shutdown take the same road as Ctrl+C.
TEST(CloseHandler, CtrlCUnloadsThenLeavesTheEndToTheSystem) {
  expect_unloaded_by(CTRL_C_EVENT, FALSE);
}

TEST(CloseHandler, CloseEventUnloadsAndIsHandled) { expect_unloaded_by(CTRL_CLOSE_EVENT, TRUE); }

}  // namespace

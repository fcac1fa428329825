// The console's close handler, called from a thread of its own as Windows
// calls it: the close event unloads the module through its unload export;
// Ctrl+C and the other events are passed on untouched.
#include <gtest/gtest.h>

#include <thread>

#include "console/commands.h"
#include "support/fixture_support.h"

namespace {

BOOL call_from_another_thread(DWORD event) {
  BOOL answer = -1;
  std::thread([&] { answer = WindowEventHandler(event); }).join();
  return answer;
}

TEST(CloseHandler, CloseEventUnloadsOtherEventsPassOn) {
  TempDir dir;
  copy_fixture("recorder", dir.path());
  CurrentDir cwd(dir.path());
  ASSERT_TRUE(shiori.load(module_file("recorder").c_str(), ""));

  for (DWORD event : {CTRL_C_EVENT, CTRL_BREAK_EVENT, CTRL_LOGOFF_EVENT, CTRL_SHUTDOWN_EVENT}) {
    EXPECT_EQ(call_from_another_thread(event), FALSE) << "event " << event;
  }
  EXPECT_TRUE(shiori.isexist());
  EXPECT_EQ(read_log(dir.path()).back().kind, "load");

  EXPECT_EQ(call_from_another_thread(CTRL_CLOSE_EVENT), TRUE);
  EXPECT_FALSE(shiori.isexist());
  EXPECT_EQ(read_log(dir.path()).back().kind, "unload");
}

}  // namespace

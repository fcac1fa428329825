// The console's control handler, called from a thread of its own as Windows
// calls it: every ending event unloads the module through its unload export
// before the process ends; only the close event is answered as handled; a
// second close event waits for the first's unload. Each
// test runs in a process of its own, as the handler's state lasts a run.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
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

// A closing terminal sends its close event twice, a moment apart, while the
// module may be busy: the second is no person insisting, and waits for the
// first, which unloads once the request has returned, so the save is whole.
TEST(CloseHandler, ASecondCloseEventWaitsForTheFirstsUnload) {
  TempDir dir;
  copy_fixture("saver", dir.path());
  CurrentDir cwd(dir.path());
  install_close_handler(shiori);
  ASSERT_TRUE(shiori.load(module_file("saver").c_str(), ""));

  using std::chrono::milliseconds;
  std::thread busy([] { shiori.request(true, "OnBoot", 0); });  // a second long
  std::this_thread::sleep_for(milliseconds(200));
  std::thread first([] { WindowEventHandler(CTRL_CLOSE_EVENT); });
  std::this_thread::sleep_for(milliseconds(100));
  std::thread([] { WindowEventHandler(CTRL_CLOSE_EVENT); }).detach();  // waits for the end
  busy.join();
  first.join();

  std::ifstream save(dir.path() / "saver.sav", std::ios::binary);
  const std::string saved((std::istreambuf_iterator<char>(save)), std::istreambuf_iterator<char>());
  EXPECT_EQ(saved.size(), (std::size_t{20} << 20) + 4);
  EXPECT_EQ(saved.substr(saved.size() < 4 ? 0 : saved.size() - 4), "end\n");
}

}  // namespace

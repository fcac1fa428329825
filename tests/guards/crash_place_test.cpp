// Where a crash was, as a crash line names it: the module's file with the
// export nearest below the instruction, and no blame on the module for a
// crash in palvane's own code.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "guards/crash_report.h"
#include "platform/platform.h"
#include "support/fixture_support.h"

namespace {

template <typename Function>
const void* address_of(Function function) {
  const void* address = nullptr;
  std::memcpy(&address, &function, sizeof address);
  return address;
}

int own_code(int n) { return n + 1; }

TEST(CrashPlace, AnInstructionInTheModuleIsNamedByItsExport) {
  TempDir dir;
  const fs::path file = copy_fixture("trouble", dir.path());
  HMODULE module = LoadLibraryA(file.string().c_str());
  ASSERT_NE(module, nullptr);
  const void* request = address_of(GetProcAddress(module, "request"));
  install_crash_report();
  prepare_crash_place(request);

  const CrashSite site = crash_site_of(static_cast<const char*>(request) + 2);
  EXPECT_NE(site.base, 0u);
  ASSERT_NE(site.symbol, nullptr);
  EXPECT_STREQ(site.symbol, "request");
  EXPECT_EQ(site.symbol_address, reinterpret_cast<std::uintptr_t>(request));

  prepare_crash_report(u"palvane: a test of the crash line: ", u"");
  arm_crash_report();
  EXPECT_TRUE(write_crash_report("cause", site));
  FreeLibrary(module);
}

TEST(CrashPlace, ACrashInPalvanesOwnCodeIsNotBlamedOnTheModule) {
  install_crash_report();
  const CrashSite site = crash_site_of(address_of(&own_code));
  EXPECT_NE(site.base, 0u);
  prepare_crash_report(u"palvane: the module crashed: ", u"");
  arm_crash_report();
  EXPECT_FALSE(write_crash_report("cause", site));
}

}  // namespace

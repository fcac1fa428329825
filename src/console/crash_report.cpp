#include "console/crash_report.h"

#include <atomic>
#include <string>

#include "console/terminal.h"

namespace {

std::string g_line;  // only changed while disarmed
std::atomic<const std::string*> g_armed{nullptr};
Terminal* g_errors = nullptr;
Terminal* g_output = nullptr;

}  // namespace

void prepare_crash_report(std::u16string_view text) {
  g_armed.store(nullptr);
  g_errors = &error_terminal();
  g_output = &terminal();
  g_line = g_errors->prepare(text);
}

// The handlers run on the thread that arms, so no fence is needed.
void arm_crash_report() { g_armed.store(&g_line, std::memory_order_release); }

void disarm_crash_report() { g_armed.store(nullptr, std::memory_order_release); }

bool write_crash_report(const char* cause) noexcept {
  const std::string* line = g_armed.exchange(nullptr);
  if (line == nullptr) return false;
  g_output->write_pending_now();  // what was printed before the crash shows
  g_errors->write_prepared(*line, cause);
  return true;
}

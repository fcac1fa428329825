#include "console/crash_report.h"

#include <atomic>
#include <string>

#include "console/terminal.h"

namespace {

std::u16string g_text;  // what g_line was made from
std::string g_line;     // only changed while disarmed
std::atomic<const std::string*> g_armed{nullptr};
Terminal* g_errors = nullptr;
Terminal* g_output = nullptr;

}  // namespace

void arm_crash_report(std::u16string_view text) {
  g_armed.store(nullptr);
  // Requests in a row mostly have the same ID: the line made last serves again.
  if (g_errors == nullptr || text != g_text) {
    g_errors = &error_terminal();
    g_output = &terminal();
    g_text = text;
    g_line = g_errors->prepare(text);
  }
  g_armed.store(&g_line);
}

void disarm_crash_report() { g_armed.store(nullptr); }

bool write_crash_report(const char* cause) noexcept {
  const std::string* line = g_armed.exchange(nullptr);
  if (line == nullptr) return false;
  g_output->write_pending_now();  // what was printed before the crash shows
  g_errors->write_prepared(*line, cause);
  return true;
}

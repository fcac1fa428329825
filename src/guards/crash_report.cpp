/*
 * Keeps two prepared lines and a small table of final steps, so that a crash or an early exit only
 * has to write and call. Preparing disarms and fills the lines, arming publishes a pointer to
 * them, and whichever report runs first takes that pointer by exchange. Each report then takes the
 * final steps, armed or not.
 */
#include "guards/crash_report.h"

#include <atomic>
#include <string>

#include "console/terminal.h"

namespace {

// Only changed while disarmed.
struct Lines {
  std::string crash;
  std::string ended;
} g_lines;
std::atomic<const Lines*> g_armed{nullptr};
std::atomic<void (*)()> g_final_steps[4] = {};
Terminal* g_errors = nullptr;
Terminal* g_output = nullptr;

}  // namespace

void prepare_crash_report(std::u16string_view crash, std::u16string_view ended) {
  g_armed.store(nullptr);
  g_errors = &error_terminal();
  g_output = &terminal();
  g_lines.crash = g_errors->prepare(crash);
  g_lines.ended = g_errors->prepare(ended);
}

// The handlers run on the thread that arms, so no fence is needed.
void arm_crash_report() { g_armed.store(&g_lines, std::memory_order_release); }

void disarm_crash_report() { g_armed.store(nullptr, std::memory_order_release); }

void add_final_step(void (*step)()) {
  remove_final_step(step);
  for (std::atomic<void (*)()>& slot : g_final_steps) {
    // Set afresh for each slot: a failed exchange overwrites it with what the slot holds. A step
    // that finds all four slots taken is not stored.
    void (*empty)() = nullptr;
    if (slot.compare_exchange_strong(empty, step)) return;
  }
}

void remove_final_step(void (*step)()) {
  for (std::atomic<void (*)()>& slot : g_final_steps) {
    void (*expected)() = step;
    slot.compare_exchange_strong(expected, nullptr);
  }
}

void take_final_step() noexcept {
  for (std::atomic<void (*)()>& slot : g_final_steps) {
    if (void (*step)() = slot.exchange(nullptr)) step();
  }
}

bool write_crash_report(const char* cause) noexcept {
  const Lines* lines = g_armed.exchange(nullptr);
  if (lines != nullptr) {
    g_output->write_pending_now();  // what was printed before the crash shows
    g_errors->write_prepared(lines->crash, cause);
  }
  take_final_step();
  return lines != nullptr;
}

bool write_exit_report(const char* status) noexcept {
  const Lines* lines = g_armed.exchange(nullptr);
  // An empty line tells nothing, yet the exchange above has disarmed the report all the same.
  const bool told = lines != nullptr && !lines->ended.empty();
  if (told) {
    g_output->write_pending_now();
    g_errors->write_prepared(lines->ended, status);
  }
  take_final_step();
  return told;
}

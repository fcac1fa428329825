#include "guards/crash_report.h"

#include <atomic>
#include <cstdint>
#include <string>

#include "console/messages.h"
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

// The module's file: its base, and " in NAME" prepared. Only changed while
// disarmed.
struct Place {
  std::uintptr_t base = 0;
  std::string in_name;
} g_place;
std::uintptr_t g_own_base = 0;

// Text put together without the heap, which the crash may have broken.
class Ascii {
 public:
  void put(const char* text) {
    while (*text != '\0') put_char(*text++);
  }
  void put_hex(std::uintptr_t value) {
    constexpr char kHex[] = "0123456789ABCDEF";
    char digits[2 * sizeof value];
    int n = 0;
    do {
      digits[n++] = kHex[value & 0xF];
      value >>= 4;
    } while (value != 0);
    put("0x");
    while (n > 0) put_char(digits[--n]);
  }
  const char* text() {
    text_[length_] = '\0';
    return text_;
  }

 private:
  // A byte beyond ASCII (a file name's) shows as "?": the line is ASCII.
  void put_char(char c) {
    if (length_ + 1 >= sizeof text_) return;
    text_[length_++] = c >= 0x20 && c < 0x7F ? c : '?';
  }
  char text_[512];
  std::size_t length_ = 0;
};

const char* base_name(const char* path) {
  const char* name = path;
  for (const char* p = path; *p != '\0'; ++p) {
    if (*p == '/' || *p == '\\') name = p + 1;
  }
  return name;
}

// "+0x1139 (request+0x19)" after the file's name: the offset in the file,
// then the nearest symbol.
void put_offsets(Ascii& out, const CrashSite& site) {
  out.put("+");
  out.put_hex(site.address - site.base);
  if (site.symbol == nullptr || *site.symbol == '\0') return;
  out.put(" (");
  out.put(site.symbol);
  out.put("+");
  out.put_hex(site.address - site.symbol_address);
  out.put(")");
}

}  // namespace

void keep_crash_place(std::uintptr_t base, const char* path) {
  g_place.base = base;
  g_place.in_name.clear();
  if (base == 0 || path == nullptr || *path == '\0') return;
  // Technical words, as the cause before them: the same in either language.
  g_place.in_name = error_terminal().prepare(u" in " + quoted_name(base_name(path)));
}

void keep_own_base(std::uintptr_t base) { g_own_base = base; }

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

bool write_crash_report(const char* cause, const CrashSite& site) noexcept {
  const Lines* lines = g_armed.exchange(nullptr);
  const bool own = site.base != 0 && site.base == g_own_base;
  if (lines != nullptr && !own) {
    g_output->write_pending_now();  // what was printed before the crash shows
    Ascii where;
    std::string_view in_module;
    if (site.base != 0 && site.base == g_place.base && !g_place.in_name.empty()) {
      in_module = g_place.in_name;
      put_offsets(where, site);
    } else if (site.base != 0 && site.file != nullptr) {
      where.put(" in ");
      where.put(base_name(site.file));
      put_offsets(where, site);
    } else if (site.tell_address) {
      where.put(" at ");
      where.put_hex(site.address);
      where.put(", in no loaded file");
    }
    g_errors->write_prepared(lines->crash, cause, in_module, where.text());
  }
  take_final_step();
  return lines != nullptr && !own;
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

#include "console/line_editor_posix.h"

// strnvis is not used: either variant of it will do.
#define LIBBSD_NETBSD_VIS
#include <bsd/vis.h>
#include <sys/stat.h>

#include <cerrno>
#include <cwchar>
#include <fstream>
#include <utility>

#include "platform/locale_posix.h"

namespace {

constexpr int kHistorySize = 1000;

// Keys beyond libedit's emacs defaults, as a readline user expects them.
constexpr const char* kBindings[][2] = {
    {"^I", "palvane-complete"},    {"^R", "em-inc-search-prev"}, {"^W", "ed-delete-prev-word"},
    {"^U", "vi-kill-line-prev"},    // to the start of the line, not the whole line
    {"\033[1~", "ed-move-to-beg"},  // Home and End as the Linux console and tmux send them
    {"\033[4~", "ed-move-to-end"},
};

// The user's locale, or C.UTF-8 where the console takes UTF-8 for want of one:
// in the C locale libedit would edit byte by byte.
locale_t editing_locale() {
  const char* name = locale_codeset() == "UTF-8" ? "C.UTF-8" : "";
  return newlocale(LC_CTYPE_MASK, name, static_cast<locale_t>(0));
}

// Makes `locale` this thread's while the object lives; the process locale,
// which the module may rely on, stays.
class InLocale {
 public:
  explicit InLocale(locale_t locale)
      : previous_(locale != static_cast<locale_t>(0) ? uselocale(locale)
                                                     : static_cast<locale_t>(0)) {}
  ~InLocale() {
    if (previous_ != static_cast<locale_t>(0)) uselocale(previous_);
  }
  InLocale(const InLocale&) = delete;
  InLocale& operator=(const InLocale&) = delete;

 private:
  locale_t previous_;
};

// The characters `text` holds in the current locale, and the bytes of those
// that are whole (an invalid byte counts as one character, as libedit shows it).
struct Characters {
  int count = 0;
  std::size_t bytes = 0;
};

Characters characters(std::string_view text) {
  Characters found;
  std::mbstate_t state{};
  while (found.bytes < text.size()) {
    std::size_t n = std::mbrlen(text.data() + found.bytes, text.size() - found.bytes, &state);
    if (n == static_cast<std::size_t>(-2)) break;
    if (n == static_cast<std::size_t>(-1) || n == 0) {
      state = std::mbstate_t{};
      n = 1;
    }
    found.bytes += n;
    ++found.count;
  }
  return found;
}

// The folders above `file`, made as needed, for the owner alone.
void make_folders(const std::string& file) {
  for (std::size_t slash = file.find('/', 1); slash != std::string::npos;
       slash = file.find('/', slash + 1)) {
    mkdir(file.substr(0, slash).c_str(), 0700);  // one that exists is fine
  }
}

constexpr char kHistoryCookie[] = "_HiStOrY_V2_";  // libedit's first line

// The C locale, where strvis and strunvis work byte by byte.
locale_t c_locale() {
  static const locale_t c = newlocale(LC_CTYPE_MASK, "C", static_cast<locale_t>(0));
  return c;
}

// One saved line decoded; an escape that does not decode is kept as written.
std::string unescaped(const std::string& line) {
  std::string out(line.size() + 1, '\0');
  const int n = strunvis(out.data(), line.c_str());
  if (n >= 0) {
    out.resize(static_cast<std::size_t>(n));
    return out;
  }
  out.clear();
  for (std::size_t i = 0; i < line.size();) {
    std::size_t taken = 0;
    char decoded[8];
    // strvis writes \\, \^X, \M-X, \M^X and \ooo: 2 to 4 bytes.
    for (std::size_t length = 4; line[i] == '\\' && length >= 2 && taken == 0; --length) {
      if (strunvis(decoded, line.substr(i, length).c_str()) == 1) taken = length;
    }
    out += taken > 0 ? decoded[0] : line[i];
    i += taken > 0 ? taken : 1;
  }
  return out;
}

}  // namespace

void save_history(History* history_list, const std::string& file) {
  InLocale in_c(c_locale());
  HistEvent event;
  history(history_list, &event, H_SAVE, file.c_str());
}

void load_history(History* history_list, const std::string& file) {
  InLocale in_c(c_locale());
  std::ifstream in(file, std::ios::binary);
  std::string line;
  HistEvent event;
  for (bool first = true; std::getline(in, line); first = false) {
    if (first && line == kHistoryCookie) continue;
    const std::string text = unescaped(line);
    if (!text.empty()) history(history_list, &event, H_ENTER, text.c_str());
  }
}

LineEditor::LineEditor(std::FILE* in, std::FILE* out, std::string history_file, Completer complete)
    : locale_(editing_locale()),
      out_(out),
      history_file_(std::move(history_file)),
      complete_(std::move(complete)) {
  InLocale in_locale(locale_);
  HistEvent event;
  history_ = history_init();
  history(history_, &event, H_SETSIZE, kHistorySize);
  history(history_, &event, H_SETUNIQUE, 1);
  if (!history_file_.empty()) {
    make_folders(history_file_);
    load_history(history_, history_file_);  // none yet is fine
  }

  el_ = el_init("palvane", in, out, stderr);
  el_set(el_, EL_EDITOR, "emacs");
  // No signal handlers of libedit's: the ending signals are taken by a thread
  // of their own, which gives the terminal back itself, and a handler of
  // libedit's would run on that thread, beside the editor.
  el_set(el_, EL_SIGNAL, 0);
  el_set(el_, EL_CLIENTDATA, this);
  el_set(el_, EL_PROMPT, prompt_of);
  el_set(el_, EL_HIST, history, history_);
  // The wide call: the narrow one copies the names and never frees them.
  el_wset(el_, EL_ADDFN, L"palvane-complete", L"Complete a command or a file name", on_tab);
  for (const auto& binding : kBindings) el_set(el_, EL_BIND, binding[0], binding[1], nullptr);
}

LineEditor::~LineEditor() {
  el_end(el_);
  history_end(history_);
  if (locale_ != static_cast<locale_t>(0)) freelocale(locale_);
}

bool LineEditor::read(const std::string& prompt, std::string& line) {
  InLocale in_locale(locale_);
  prompt_ = prompt;
  // Keys typed once the prompt shows must reach the editor: the terminal
  // leaves its own line mode first (libedit would show the prompt before).
  el_set(el_, EL_PREP_TERM, 1);
  int count = 0;
  const char* text = el_gets(el_, &count);
  while (text == nullptr && count < 0 && errno == EINTR) text = el_gets(el_, &count);
  if (text == nullptr || count <= 0) {
    // libedit echoes Ctrl+D as "^D"; the end of input ends that line too.
    std::fputs("\n", out_);
    std::fflush(out_);
    return false;
  }
  line.assign(text, static_cast<std::size_t>(count));
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  remember(line);
  return true;
}

char* LineEditor::prompt_of(EditLine* el) {
  void* self = nullptr;
  el_get(el, EL_CLIENTDATA, &self);
  return static_cast<LineEditor*>(self)->prompt_.data();
}

unsigned char LineEditor::on_tab(EditLine* el, int) {
  void* self = nullptr;
  el_get(el, EL_CLIENTDATA, &self);
  return static_cast<LineEditor*>(self)->complete_at_cursor();
}

unsigned char LineEditor::complete_at_cursor() {
  const LineInfo* info = el_line(el_);
  const std::string_view before(info->buffer,
                                static_cast<std::size_t>(info->cursor - info->buffer));
  const Completion found = complete_(before);
  const std::string_view typed = before.substr(before.size() - found.replaced);
  // A common start may end inside a character; only whole ones go in.
  const std::string text = found.text.substr(0, characters(found.text).bytes);
  if (text.empty() && found.choices.empty()) return CC_REFRESH_BEEP;
  if (text != typed) {
    if (!typed.empty()) el_deletestr(el_, characters(typed).count);
    el_insertstr(el_, text.c_str());
    return CC_REFRESH;
  }
  if (found.choices.empty()) return CC_NORM;
  std::string list;
  for (const std::string& choice : found.choices) list += (list.empty() ? "" : "  ") + choice;
  std::fputs(("\n" + list + "\n").c_str(), out_);
  return CC_REDISPLAY;
}

void LineEditor::remember(const std::string& line) {
  if (line.find_first_not_of(' ') == std::string::npos) return;  // nothing worth recalling
  HistEvent event;
  history(history_, &event, H_ENTER, line.c_str());
  // Saved at once, so a run that ends by a signal loses nothing.
  if (!history_file_.empty()) save_history(history_, history_file_);
}

std::string history_file_path(const char* xdg_state_home, const char* home) {
  // A relative folder would put the history beside the module: never.
  if (xdg_state_home != nullptr && xdg_state_home[0] == '/') {
    return std::string(xdg_state_home) + "/palvane/history";
  }
  if (home != nullptr && home[0] == '/') return std::string(home) + "/.local/state/palvane/history";
  return {};
}

// The prompt's commands as one table, and the console's side of the module
// host: start-up, the close handler and the unload on the way out.
// Naming: the cmd… handlers, WindowEventHandler and `shiori` keep their
// established names; what is new is snake_case.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "host/shiori.h"
#include "platform/platform.h"

using Tokens = std::vector<std::u16string>;

// The one module host, announcing itself as "palvane".
extern CShiori shiori;

// What the commands work on.
struct Session {
  CShiori& host;
  std::string current_module;  // what load and reload load: bytes in the ANSI code page
};

enum class Next { prompt, exit };

// One row: a line whose first token is `word` and which has at least
// `min_tokens` tokens runs `run`; `help` is its entry in the help text.
struct Command {
  std::u16string_view word;
  std::size_t min_tokens;
  std::u16string_view help;
  Next (*run)(Session& session, Tokens& tokens);
};

// Runs the row a typed line reaches; a line no row takes is ignored, with a
// hint on standard error when it looks like an attempt at a command.
Next dispatch(Session& session, Tokens& tokens);

// The command `word` is likely a slip for (letter case, a letter or two);
// empty when none is close.
std::u16string_view nearest_command(std::u16string_view word);

void cmdShioriLoad(Session& session, std::string strShioriFileName);
void cmdShioriUnLoad(Session& session);
void cmdHelp();
void cmdEndAA();

// Unloads the module when the console is closed; passes every other event on.
BOOL WINAPI WindowEventHandler(DWORD dwCtrlType);
void install_close_handler();

// The descriptor's "shiori" key, else "shiori.dll"; the module argument (null:
// none) over both.
std::string startup_module_name(const char* argument);

void unload_if_loaded(Session& session);

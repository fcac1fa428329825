#include "console/commands.h"

#include "console/console_main.h"
#include "console/trace.h"
#include "descriptor/descriptor.h"
#include "encoding/encoding.h"

CShiori shiori("palvane");

namespace {

constexpr char kDescriptorFile[] = "descript.txt";
constexpr char kDescriptorKey[] = "shiori";
constexpr char kDefaultModule[] = "shiori.dll";
constexpr const char* kProbes[] = {"version", "ownerghostname", "craftman", "craftmanw"};

constexpr char16_t kLoadFailedBefore[] = u"* SHIORI(";
constexpr char16_t kLoadFailedAfter[] = u")の読み込みに失敗しました。";
constexpr char16_t kLoadedName[] = u"shiori: ";
constexpr char16_t kProbeSeparator[] = u": ";
constexpr char16_t kLoaded[] = u"* SHIORIを読み込みました *";
constexpr char16_t kUnloaded[] = u"* SHIORIを破棄しました *";
constexpr char16_t kNoContent[] = u"204 No Content";
constexpr char16_t kBadRequest[] = u"400 Bad Request";
constexpr char16_t kTraceUsage[] = u"* trace on で通信内容を表示、trace off で表示をやめます *";

void unload_if_loaded() {
  if (shiori.isexist()) cmdShioriUnLoad();
}

void send(bool getflg, Tokens& tokens) {
  if (!shiori.isexist()) return;
  const std::u16string id = tokens[1];
  tokens.erase(tokens.begin(), tokens.begin() + 2);
  print_line(shiori.request(getflg, utf16_to_sjis(id.c_str()).c_str(), tokens));
}

}  // namespace

void cmdShioriLoad(std::string strShioriFileName) {
  const std::u16string name = sjis_to_utf16(strShioriFileName.c_str());
  if (!shiori.load(strShioriFileName.c_str(), "")) {
    print_line(kLoadFailedBefore + name + kLoadFailedAfter);
    shiori.unload();  // clears the failure, so a later load can be tried
    return;
  }
  print_line(kLoadedName + name);
  for (const char* probe : kProbes) {
    const std::u16string answer = shiori.request(true, probe, 0);
    if (answer == kNoContent || answer == kBadRequest) continue;
    print_line(sjis_to_utf16(probe) + kProbeSeparator + answer);
  }
  print_line(kLoaded);
}

void cmdShioriUnLoad() {
  shiori.unload();
  print_line(kUnloaded);
}

BOOL WINAPI WindowEventHandler(DWORD dwCtrlType) {
  if (dwCtrlType != CTRL_CLOSE_EVENT) return FALSE;
  // Waits for an exchange under way: the host serialises its operations.
  shiori.unload();
  return TRUE;
}

std::string module_startup_name(const char* argument) {
  SetConsoleCtrlHandler(WindowEventHandler, TRUE);
  std::string name = DescriptDataRead(OpenTextFile(kDescriptorFile), kDescriptorKey);
  if (name.empty()) name = kDefaultModule;
  if (argument != nullptr) name = argument;
  return name;
}

void module_exit() { unload_if_loaded(); }

void command_load(Tokens& tokens, std::string& current_module) {
  unload_if_loaded();
  current_module = utf16_to_sjis(tokens[1].c_str());
  cmdShioriLoad(current_module);
}

void command_unload(Tokens&, std::string&) { unload_if_loaded(); }

void command_reload(Tokens&, std::string& current_module) {
  unload_if_loaded();
  cmdShioriLoad(current_module);
}

void command_get(Tokens& tokens, std::string&) { send(true, tokens); }

void command_notify(Tokens& tokens, std::string&) { send(false, tokens); }

void command_trace(Tokens& tokens, std::string&) {
  const std::u16string word = tokens.size() > 1 ? tokens[1] : u"";
  if (word == u"on" || word == u"off") {
    set_trace(shiori, word == u"on");
  } else {
    print_line(kTraceUsage);
  }
}

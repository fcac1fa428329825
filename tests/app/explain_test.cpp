// palvane's explanations: every message in both languages with the same
// blanks to fill, the nearest command for a slip, and the hint for a Windows
// module name where this system loads another kind.
#include "app/explain.h"

#include <gtest/gtest.h>

#include "app/commands.h"
#include "console/messages.h"

namespace {

// The "{n}" a text holds, as a set of digits.
std::string blanks(const std::u16string& text) {
  std::string found;
  for (std::size_t i = 0; i + 2 < text.size(); ++i) {
    if (text[i] == u'{' && text[i + 2] == u'}') found += static_cast<char>(text[i + 1]);
  }
  std::sort(found.begin(), found.end());
  return found;
}

TEST(Messages, BothLanguagesFillTheSameBlanks) {
  for (int i = 0; i < static_cast<int>(Message::count_); ++i) {
    SCOPED_TRACE(i);
    const auto id = static_cast<Message>(i);
    const std::u16string english = message_in(false, id);
    const std::u16string japanese = message_in(true, id);
    EXPECT_FALSE(english.empty());
    EXPECT_NE(english, japanese);
    EXPECT_EQ(blanks(english), blanks(japanese));
    // "palvane: " heads a row in both languages or in neither.
    EXPECT_EQ(english.rfind(u"palvane: ", 0), japanese.rfind(u"palvane: ", 0));
  }
  EXPECT_EQ(message_in(false, Message::unknown_command_near, {u"Get", u"get"}),
            u"palvane: unknown command \"Get\"; did you mean \"get\"?");
  EXPECT_EQ(message_in(true, Message::usage_get),
            u"palvane: 使い方: get (イベントID) (Reference0) (Reference1) ...");
}

// What a message quotes cannot steer the terminal: control characters, and
// bytes of a file name that are no character, show as \xNN.
TEST(Messages, QuotedTextShowsControlsEscaped) {
  EXPECT_EQ(message_in(false, Message::unknown_command, {u"xx\x1B[2A\x1B[2Kgotcha"}),
            u"palvane: unknown command \"xx\\x1B[2A\\x1B[2Kgotcha\"; help lists the commands");
  EXPECT_EQ(message_in(false, Message::unknown_command, {u"\x04"}),
            u"palvane: unknown command \"\\x04\"; help lists the commands");
  EXPECT_EQ(message_in(false, Message::unknown_command, {u"\u0085a\u007F"}),
            u"palvane: unknown command \"\\x85a\\x7F\"; help lists the commands");
  // Characters, a backslash and a full-width space stay as they are.
  EXPECT_EQ(message_in(false, Message::unknown_command, {u"C:\\表示\u3000x"}),
            u"palvane: unknown command \"C:\\表示\u3000x\"; help lists the commands");

  EXPECT_EQ(quoted_name("plain.dll"), u"plain.dll");
  EXPECT_EQ(quoted_name("a\tb\x1b.dll"), u"a\\x09b\\x1B.dll");
  // A lone lead or continuation byte is no character in any encoding here.
  EXPECT_EQ(quoted_name("bad\x81"), u"bad\\x81");
}

TEST(NearestCommand, OneOrTwoSlipsAway) {
  const struct {
    std::u16string typed;
    std::u16string nearest;  // empty: none is close
  } cases[] = {
      {u"Get", u"get"},      {u"EXIT", u"exit"},   {u"gett", u"get"},      {u"gte", u"get"},
      {u"lod", u"load"},     {u"hlep", u"help"},   {u"relaod", u"reload"}, {u"unlod", u"unload"},
      {u"notfy", u"notify"}, {u"Trace", u"trace"}, {u"nxtxfx", u""},       {u"x", u""},
      {u"テスト", u""},      {u"version", u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.typed.begin(), c.typed.end()));
    EXPECT_EQ(nearest_command(c.typed), c.nearest);
  }
}

// Only where a module is no .dll, and only for the failures a wrong kind of
// file gives.
TEST(LoadFailureText, WindowsNameHint) {
  const bool posix = std::string_view(kModuleSuffix) != ".dll";
  const std::u16string missing =
      load_failure_text({LoadProblem::not_found, ""}, "/m/yaya.dll", "yaya.dll");
  EXPECT_EQ(missing.find(u"yaya.so") != std::u16string::npos, posix);
  EXPECT_NE(missing.find(u"/m/yaya.dll"), std::u16string::npos);
  const std::u16string export_missing =
      load_failure_text({LoadProblem::missing_export, "request"}, "/m/yaya.dll", "yaya.dll");
  EXPECT_EQ(export_missing.find(u"yaya.so"), std::u16string::npos);
  EXPECT_NE(export_missing.find(u"request"), std::u16string::npos);
  EXPECT_EQ(load_failure_text({LoadProblem::not_found, ""}, "/m/yaya.so", "yaya.so").find(u"(such"),
            std::u16string::npos);
}

}  // namespace

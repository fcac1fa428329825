// The command line: options before the module name, the name as before.
#include "app/options.h"

#include <gtest/gtest.h>

#include <vector>

#include "console/messages.h"

namespace {

// Builds the argument list a program receives and parses it. The strings end with this call, so
// whatever Options keeps of them must be its own copy.
Options parse(std::vector<std::string> args) {
  // The program's name goes in before any pointer is taken: inserting moves the strings, which
  // would leave earlier pointers stale.
  args.insert(args.begin(), "palvane");
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  // argv ends with a null pointer, as main's does; the count passed on is that of the strings and
  // leaves it out.
  argv.push_back(nullptr);
  return parse_options(static_cast<int>(args.size()), argv.data());
}

// Brackets keep an empty argument and the borders between arguments visible in a failure: {"",
// "-"} shows as [][-].
std::string shown(const std::vector<std::string>& args) {
  std::string line;
  for (const std::string& arg : args) line += "[" + arg + "]";
  return line;
}

TEST(Options, ModuleNameAndFlags) {
  const struct {
    std::vector<std::string> args;
    // has_module is kept apart from the name because an empty argument is a name too: {""} gives
    // true and no arguments give false, while module is empty in both.
    bool help, version, trace, has_module;
    // unknown holds the option as typed, whole: "-tV" is reported as it stands and sets neither
    // trace nor version. It does not stop the parsing, so an a.dll after it still becomes the
    // module.
    std::string module, unknown;
  } cases[] = {
      {{}, false, false, false, false, "", ""},
      {{"a.dll"}, false, false, false, true, "a.dll", ""},
      {{""}, false, false, false, true, "", ""},
      {{"-"}, false, false, false, true, "-", ""},
      // What follows the module name is ignored, options included.
      // Options after the module name count as before it.
      {{"a.dll", "--trace", "-x"}, false, false, true, true, "a.dll", "-x"},
      {{"a.dll", "b.dll", "-t"}, false, false, true, true, "a.dll", ""},
      {{"-t", "a.dll"}, false, false, true, true, "a.dll", ""},
      {{"--trace", "--", "-a.dll"}, false, false, true, true, "-a.dll", ""},
      {{"--", "--"}, false, false, false, true, "--", ""},
      {{"--"}, false, false, false, false, "", ""},
      {{"-h"}, true, false, false, false, "", ""},
      {{"--help", "a.dll"}, true, false, false, true, "a.dll", ""},
      {{"-V"}, false, true, false, false, "", ""},
      {{"--version"}, false, true, false, false, "", ""},
      // The first unknown option is the one reported; letters do not combine.
      {{"-x", "--bogus", "a.dll"}, false, false, false, true, "a.dll", "-x"},
      {{"-tV"}, false, false, false, false, "", "-tV"},
      {{"--Trace"}, false, false, false, false, "", "--Trace"},
      {{"--help=x", "-h"}, true, false, false, false, "", "--help=x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(shown(c.args));
    const Options options = parse(c.args);
    EXPECT_EQ(options.help, c.help);
    EXPECT_EQ(options.version, c.version);
    EXPECT_EQ(options.trace, c.trace);
    EXPECT_EQ(options.has_module, c.has_module);
    EXPECT_EQ(options.module, c.module);
    EXPECT_EQ(options.unknown, c.unknown);
  }
}

TEST(Options, Sessions) {
  using Files = std::vector<std::filesystem::path>;
  // clang-format off
  const struct {
    // An option that takes a file takes the next argument whatever it looks like: in "--record
    // --replay x" the record file is named "--replay", nothing is replayed and x is the module.
    std::vector<std::string> args;
    bool check;
    Files files;
    // An empty text here means the option was not given. needs_file names the option that came
    // last with no argument left for it.
    std::string module, record, replay, junit, needs_file;
    // Parsing only records; usage_problem judges the combination. Rows with a problem therefore
    // still expect their fields filled, as "--update a.dll" sets update and the module though
    // there is no --check.
    bool update, in_place, problem;
  } cases[] = {
      {{"--record", "s.txt", "a.dll"}, false, {}, "a.dll", "s.txt", "", "", "", false, false, false},
      {{"--replay", "s.txt", "-t"}, false, {}, "", "", "s.txt", "", "", false, false, false},
      {{"--record", "--replay", "x"}, false, {}, "x", "--replay", "", "", "", false, false, false},
      {{"--record"}, false, {}, "", "", "", "", "--record", false, false, true},
      // After --check, the arguments are files, options may follow them,
      // and after "--" everything is a file.
      {{"--check", "a.txt", "b.txt"}, true, {"a.txt", "b.txt"}, "", "", "", "", "", false, false, false},
      {{"--check", "a.txt", "--update", "--junit", "r.xml", "b.txt"}, true, {"a.txt", "b.txt"}, "", "", "", "r.xml", "", true, false, false},
      {{"--in-place", "--check", "--", "-a.txt", "--update"}, true, {"-a.txt", "--update"}, "", "", "", "", "", false, true, false},
      {{"a.txt", "--check", "b.txt"}, true, {"a.txt", "b.txt"}, "", "", "", "", "", false, false, false},
      // The module of a check: the argument that names a library.
      {{"--check", "tests", "libaya5.so"}, true, {"tests"}, "libaya5.so", "", "", "", "", false, false, false},
      {{"yaya.DLL", "--check", "tests"}, true, {"tests"}, "yaya.DLL", "", "", "", "", false, false, false},
      {{"--check", "a.txt", "--", "lib.so.5", "so.txt"}, true, {"a.txt", "so.txt"}, "lib.so.5", "", "", "", "", false, false, false},
      {{"--check", "a.txt", "x.so", "y.dylib"}, true, {"a.txt"}, "y.dylib", "", "", "", "", false, false, true},
      {{"--replay", "s.txt", "a.so", "--trace"}, false, {}, "a.so", "", "s.txt", "", "", false, false, false},
      // What does not go together.
      {{"--check"}, true, {}, "", "", "", "", "", false, false, true},
      {{"--check", "--junit"}, true, {}, "", "", "", "", "--junit", false, false, true},
      {{"--update", "a.dll"}, false, {}, "a.dll", "", "", "", "", true, false, true},
      {{"--in-place"}, false, {}, "", "", "", "", "", false, true, true},
      {{"--junit", "r.xml"}, false, {}, "", "", "", "r.xml", "", false, false, true},
      {{"--check", "a.txt", "--record", "s.txt"}, true, {"a.txt"}, "", "s.txt", "", "", "", false, false, true},
      {{"--replay", "s.txt", "--check", "a.txt"}, true, {"a.txt"}, "", "", "s.txt", "", "", false, false, true},
      {{"--timeout", "5", "a.dll"}, false, {}, "a.dll", "", "", "", "", false, false, true},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(shown(c.args));
    const Options options = parse(c.args);
    EXPECT_EQ(options.check, c.check);
    EXPECT_EQ(options.files, c.files);
    // With --check a library is known by its file name, in any letter case and wherever it stands:
    // yaya.DLL and lib.so.5 are modules, so.txt is a file. Of two libraries the later is kept, and
    // the pair is a usage mistake.
    EXPECT_EQ(options.module, c.module);
    EXPECT_EQ(options.record.value_or("").string(), c.record);
    EXPECT_EQ(options.replay.value_or("").string(), c.replay);
    EXPECT_EQ(options.junit.value_or("").string(), c.junit);
    EXPECT_EQ(options.needs_file, c.needs_file);
    EXPECT_EQ(options.update, c.update);
    EXPECT_EQ(options.in_place, c.in_place);
    // usage_problem gives an empty text when nothing is wrong.
    EXPECT_EQ(!usage_problem(options).empty(), c.problem);
  }
}

TEST(Options, CheckRuns) {
  const struct {
    std::vector<std::string> args;
    // The defaults are one job and shard 0 of 1. No one can type that shard, since "0/3" is
    // refused, so 0 can stand for an unsplit run.
    unsigned timeout, jobs, shard, shards;
    bool keep;
    std::string bad_value;
  } cases[] = {
      {{"--check", "t"}, 0, 1, 0, 1, false, ""},
      {{"--check", "t", "--timeout", "30", "-j", "4", "--shard", "2/3", "--keep"},
       30,
       4,
       2,
       3,
       true,
       ""},
      {{"--check", "t", "--jobs", "64"}, 0, 64, 0, 1, false, ""},
      {{"--check", "t", "--timeout", "0"}, 0, 1, 0, 1, false, "--timeout"},
      {{"--check", "t", "--timeout", "2s"}, 0, 1, 0, 1, false, "--timeout"},
      {{"--check", "t", "-j", "65"}, 0, 1, 0, 1, false, "-j"},
      {{"--check", "t", "--shard", "4/3"}, 0, 1, 0, 1, false, "--shard"},
      {{"--check", "t", "--shard", "0/3"}, 0, 1, 0, 1, false, "--shard"},
      {{"--check", "t", "--shard", "3"}, 0, 1, 0, 1, false, "--shard"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(shown(c.args));
    const Options options = parse(c.args);
    // The timeout has no default. 0 stands for an absent one in the table, which is unambiguous
    // because "--timeout 0" is itself refused.
    EXPECT_EQ(options.timeout.value_or(0), c.timeout);
    // After a refused value these three are not compared, so the numbers in such rows promise
    // nothing about what Options then holds.
    if (c.bad_value.empty()) {
      EXPECT_EQ(options.jobs, c.jobs);
      EXPECT_EQ(options.shard, c.shard);
      EXPECT_EQ(options.shards, c.shards);
    }
    EXPECT_EQ(options.keep, c.keep);
    // The option is named in the spelling typed: "-j 65" reports "-j", not "--jobs".
    EXPECT_EQ(options.bad_value, c.bad_value);
    EXPECT_EQ(usage_problem(options).empty(), c.bad_value.empty());
  }
  // Sessions accepts --in-place with --check at the default single job, so it is the second job
  // that makes this a mistake.
  EXPECT_FALSE(usage_problem(parse({"--check", "t", "--in-place", "-j", "2"})).empty());
}

// A number out of range is told what the option takes: the range (the
// words are in the user's language).
TEST(Options, AMistakenNumberIsToldWhatTheOptionTakes) {
  const struct {
    std::vector<std::string> args;
    // most is the upper limit the message must state. Its leading space keeps it from matching the
    // tail of a longer number.
    std::u16string option, most;
  } cases[] = {
      {{"-j", "65"}, u"-j", u" 64"},
      {{"--jobs", "0"}, u"--jobs", u" 64"},
      {{"--timeout", "86401"}, u"--timeout", u" 86400"},
      {{"--shard", "3/2"}, u"--shard", u" 100000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(shown(c.args));
    // A valid check comes first, so that the number is the only thing left to complain about.
    std::vector<std::string> args{"--check", "t"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const std::u16string problem = usage_problem(parse(args));
    // Only the option and the limit are searched for, as the words around them change with the
    // language.
    EXPECT_NE(problem.find(c.option), std::u16string::npos);
    EXPECT_NE(problem.find(c.most), std::u16string::npos);
  }
}

// --sender and --header in their order, as text; one that cannot be set is
// a usage mistake.
TEST(Options, Headers) {
  using Headers = std::vector<std::pair<std::u16string, std::u16string>>;
  const struct {
    std::vector<std::string> args;
    // Both options fill one list, which keeps the order typed and repeated names. At most one
    // space after the colon is dropped: "X:y" gives "y", and "X:  y z" gives " y z".
    Headers headers;
    // A header that splits well can still be refused: Charset, an empty name and a line break in
    // the value are all parsed into the list, then reported. Without a colon nothing is listed.
    bool problem;
  } cases[] = {
      {{"--header", "Status: talking", "a.dll"}, {{u"Status", u"talking"}}, false},
      {{"--header", "X:y", "--header", "X:  y z"}, {{u"X", u"y"}, {u"X", u" y z"}}, false},
      {{"--sender", "SSP", "--header", "Sender: B"},
       {{u"Sender", u"SSP"}, {u"Sender", u"B"}},
       false},
      {{"--header", "SecurityLevel:"}, {{u"SecurityLevel", u""}}, false},
      {{"--header", "Status"}, {}, true},
      {{"--header", "Charset: UTF-8"}, {{u"Charset", u"UTF-8"}}, true},
      {{"--header", ": v"}, {{u"", u"v"}}, true},
      {{"--sender", "a\nb"}, {{u"Sender", u"a\nb"}}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(shown(c.args));
    const Options options = parse(c.args);
    Headers headers;
    // Copied into pairs, which compare directly with the table's.
    for (const RequestHeader& header : options.headers)
      headers.emplace_back(header.name, header.value);
    EXPECT_EQ(headers, c.headers);
    EXPECT_EQ(!usage_problem(options).empty(), c.problem);
  }
}

// --charset takes the two names in any letter case; the default is none
// chosen, which is Shift_JIS. --follow is a flag beside --view.
TEST(Options, CharsetAndFollow) {
  const struct {
    std::vector<std::string> args;
    // The last --charset wins: Shift_JIS followed by utf-8 gives utf8. A refused name leaves none
    // chosen.
    std::optional<Charset> charset;
    bool follow;
    // The expected text is built with message(), so it follows the language in use. An empty name
    // is an unknown charset; no argument at all is a missing one.
    std::u16string problem;
  } cases[] = {
      {{}, std::nullopt, false, u""},
      {{"--charset", "UTF-8", "a.dll"}, Charset::utf8, false, u""},
      {{"a.dll", "--charset", "shift_jis"}, Charset::shift_jis, false, u""},
      {{"--follow", "--charset", "Shift_JIS", "--charset", "utf-8"}, Charset::utf8, true, u""},
      {{"--charset", "EUC-JP"},
       std::nullopt,
       false,
       message(Message::charset_unknown, {u"--charset", u"EUC-JP"})},
      {{"--charset", ""},
       std::nullopt,
       false,
       message(Message::charset_unknown, {u"--charset", u""})},
      {{"--charset"}, std::nullopt, false, message(Message::charset_missing)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(shown(c.args));
    const Options options = parse(c.args);
    EXPECT_EQ(options.charset, c.charset);
    EXPECT_EQ(options.follow, c.follow);
    EXPECT_EQ(usage_problem(options), c.problem);
  }
}

// A value `name` takes: a number, a share (--shard), a header (--header), a
// charset (--charset), or, for the rest, a file name, which any of these is.
std::string value_for(const std::string& name) {
  // Tried in order, the first one accepted wins: --jobs takes "2", while --shard needs the slash
  // and gets "1/2". An option with a new kind of value needs a candidate here.
  for (const char* value : {"2", "1/2", "X-Test: 1", "UTF-8"}) {
    // Only bad_value is looked at, not usage_problem, because options refused beside --check, such
    // as --record, must get a value too.
    if (parse({"--check", "a.txt", name, value}).bad_value.empty()) return value;
  }
  // This marks the test failed but does not stop it, so a value is still returned.
  ADD_FAILURE() << "no value found that " << name << " takes";
  return "";
}

// Every option says what --check does with it, so a new one is never dropped
// unseen: handed on, with its value, to each session's palvane, which takes
// it as a session; taken as the check's own; or refused as a mistake.
TEST(Options, EachOptionHandedOnToSessionsOrTheChecksOwnOrRefused) {
  for (const OptionRow& row : option_table()) {
    for (const char* name : {row.name, row.short_name}) {
      // An option may lack one of its two spellings.
      if (name == nullptr) continue;
      SCOPED_TRACE(name);
      std::vector<std::string> given{name};
      // A row without a flag is an option that takes a value.
      if (row.flag == nullptr) given.push_back(value_for(name));
      std::vector<std::string> args{"--check", "a.txt"};
      args.insert(args.end(), given.begin(), given.end());
      const Options options = parse(args);
      std::vector<std::string> handed;
      for (const std::filesystem::path& arg : options.session_options)
        handed.push_back(arg.string());
      switch (row.with_check) {
        case WithCheck::handed_on: {
          // The spelling typed and the value must both come through unchanged, and nothing besides
          // them.
          EXPECT_EQ(handed, given);
          std::vector<std::string> session{"--replay", "s.txt"};
          session.insert(session.end(), handed.begin(), handed.end());
          // The handed options are parsed again as a session's own command line. They must be
          // valid there and yield the same session_options, so that nothing is lost or altered on
          // the way.
          const Options replayed = parse(session);
          EXPECT_EQ(usage_problem(replayed), u"");
          EXPECT_EQ(replayed.session_options, options.session_options);
          break;
        }
        case WithCheck::own:
          EXPECT_TRUE(handed.empty());
          EXPECT_EQ(usage_problem(options), u"");
          break;
        case WithCheck::refused:
          // A refused option must not reach the sessions either; the usage mistake is its whole
          // effect.
          EXPECT_TRUE(handed.empty());
          EXPECT_NE(usage_problem(options), u"");
          break;
      }
    }
  }
}

}  // namespace

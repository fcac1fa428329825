// Expected lines against actual ones: the shortest edit between them, shown
// as a unified diff, or taken as the new expectation.
#pragma once

#include <cstdint>
#include <vector>

#include "sessions/pattern.h"
#include "sessions/session.h"

enum class Edit : unsigned char { same, removed, added };

// The most pattern work one diff may do (see ExpectedLine::matches): about
// a second of the costliest patterns, thousands of tries of usual ones.
// Past it, a pattern matches only its own text.
inline constexpr std::uint64_t kMatchBudget = 50'000'000;

// The edits that turn `expected` into `actual`, in order; an expected line
// and an actual one are the same when the one matches the other. Shortest
// when the two are not far apart; else close to it, found in bounded time
// and in memory linear in the lines. Removals come before the additions
// they stand beside.
std::vector<Edit> edit_script(const std::vector<ExpectedLine>& expected, const Lines& actual);

// The edits as a unified diff with three lines of context, each hunk headed
// "@@ -FROM,COUNT +FROM,COUNT @@" (line numbers from 1). No headers.
Lines unified_diff(const std::vector<ExpectedLine>& expected, const Lines& actual,
                   const std::vector<Edit>& edits);

// What the file should say now: the actual lines, except that where an
// expected line matched, that line is kept (a pattern stays a pattern).
Lines updated_lines(const std::vector<ExpectedLine>& expected, const Lines& actual,
                    const std::vector<Edit>& edits);

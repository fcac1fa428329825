// What the host kept about a load or an answer, said to the user as one line
// on standard error.
#pragma once

#include <string>
#include <string_view>

#include "host/shiori.h"

// Why the load of `name` from `path` failed.
std::u16string load_failure_text(const LoadFailure& failure, const std::string& path,
                                 const std::string& name);

// After a load of `name`: the trace of the load step when tracing, and the
// word that the module's load returned FALSE.
void explain_load(const LoadReport& report, const std::string& path, const std::string& name);
void explain_load_result(const LoadReport& report, const std::string& name);
void explain_answer(const AnswerNote& note, std::u16string_view id);
// Why a header was not set (none: empty).
std::u16string header_refusal(HeaderProblem problem, std::u16string_view name);

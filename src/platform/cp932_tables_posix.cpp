/*
 * Compiles the generated tables in once, reachable only through the accessor.
 */
#include "platform/cp932_tables_posix.h"

namespace {

#include "platform/cp932_tables.inc"

}  // namespace

const Cp932Tables& cp932_tables() { return kCp932; }

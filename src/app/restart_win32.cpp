#include "app/restart.h"

// Windows has no exec: a second process would leave the console to two.
// The user is told to start palvane again instead.
void start_anew(const std::vector<std::string>&) {}

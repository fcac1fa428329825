// Filled in with the host work.
#include "host/shiori.h"

// Filled in with the descriptor work.
#include "descriptor/descriptor.h"

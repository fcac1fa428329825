// Fails loudly when Wine runs with another ANSI code page than 932, which would
// make every Shift_JIS test quietly test something else.
#include <windows.h>

#include <cstdio>

int main() {
  if (GetACP() == 932) return 0;
  std::fprintf(stderr, "ANSI code page is %u, not 932: is ja_JP.UTF-8 generated and LANG set?\n",
               GetACP());
  return 1;
}

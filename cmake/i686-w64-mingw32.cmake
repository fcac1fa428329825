# The product: a 32-bit Windows console program. ctest runs its .exe files
# under 32-bit Wine.
set(PALVANE_MINGW_TRIPLE i686-w64-mingw32)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(PALVANE_WINEARCH win32)
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)

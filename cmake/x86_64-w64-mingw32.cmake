# The same Windows program built for x86-64, run under 64-bit Wine: the Windows
# suite's runner on machines that cannot execute 32-bit x86 code.
set(PALVANE_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(PALVANE_WINEARCH win64)
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/lib/wine/wine64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)

# Cross build of the Windows program with mingw-w64; the including toolchain
# file sets PALVANE_MINGW_TRIPLE, the processor and the Wine that runs tests.
set(CMAKE_SYSTEM_NAME Windows)

# The posix-threads variant: the win32 one has no std::mutex.
set(CMAKE_C_COMPILER ${PALVANE_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${PALVANE_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${PALVANE_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${PALVANE_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

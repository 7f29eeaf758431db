# Cross-build for 64-bit Windows with Debian's mingw-w64 (posix thread model,
# package g++-mingw-w64-x86-64-posix), which has std::thread.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(EAS_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${EAS_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${EAS_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${EAS_MINGW_TRIPLE}-windres)
set(CMAKE_AR ${EAS_MINGW_TRIPLE}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB ${EAS_MINGW_TRIPLE}-ranlib CACHE FILEPATH "")

set(CMAKE_FIND_ROOT_PATH /usr/${EAS_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Everything links the C and C++ runtimes and winpthread statically, so the
# DLL and the test programs need only the system's own DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
# Nothing leaves the DLL by default: only what the public header marks for
# export (the EAS_ functions) is in its export table.
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static -Wl,--exclude-all-symbols")

# Test programs run under Wine on the build machine.
find_program(EAS_WINE NAMES wine wine64)
if(EAS_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${EAS_WINE})
endif()

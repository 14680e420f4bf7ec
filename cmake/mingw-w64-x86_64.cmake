# Cross-builds for 64-bit Windows with Debian's mingw-w64 (POSIX thread model, for std::thread).
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCARTOVEX_WITH_QT=OFF ...
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CARTOVEX_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${CARTOVEX_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${CARTOVEX_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${CARTOVEX_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${CARTOVEX_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# Both: the Qt for Windows lives outside the mingw root, and its package files find their parts
# through paths of their own.
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# The programs carry their C and C++ run-times, so that they start without DLLs beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Build-time steps (the game table generator) and test discovery run the programs under Wine.
find_program(CARTOVEX_WINE NAMES wine wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(CARTOVEX_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${CARTOVEX_WINE})
endif()
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)

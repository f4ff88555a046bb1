# Cross build for 64-bit Windows with Debian's mingw-w64 (packages mingw-w64,
# g++-mingw-w64-x86-64). The programs link statically (C and C++ runtime, winpthread), so
# the .exe files run on Windows and under wine64 without extra DLLs. Tests run through
# tests/wine/wine-run, which keeps its own Wine prefix inside the build directory.
#
#   cmake -S . -B build-win -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DTORVANE_BUILD_UI=OFF
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TORVANE_MINGW_PREFIX x86_64-w64-mingw32)

# The posix thread model gives the full C++ thread library; fall back to the default
# compiler where only that is installed.
find_program(TORVANE_MINGW_CC NAMES ${TORVANE_MINGW_PREFIX}-gcc-posix ${TORVANE_MINGW_PREFIX}-gcc REQUIRED)
find_program(TORVANE_MINGW_CXX NAMES ${TORVANE_MINGW_PREFIX}-g++-posix ${TORVANE_MINGW_PREFIX}-g++ REQUIRED)
find_program(TORVANE_MINGW_RC NAMES ${TORVANE_MINGW_PREFIX}-windres)
set(CMAKE_C_COMPILER ${TORVANE_MINGW_CC})
set(CMAKE_CXX_COMPILER ${TORVANE_MINGW_CXX})
if(TORVANE_MINGW_RC)
  set(CMAKE_RC_COMPILER ${TORVANE_MINGW_RC})
endif()

# Look for libraries and headers of the target only; programs come from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${TORVANE_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Run the cross-built test programs under wine64 with a prefix owned by this build tree.
get_filename_component(_torvane_source_dir "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR
    "${_torvane_source_dir}/tests/wine/wine-run;--prefix;${CMAKE_BINARY_DIR}/wine-prefix")

# Cross-builds for 64-bit Windows with Debian's mingw-w64 (scripts/windows).
#
# The posix flavour of the compilers: the win32 flavour has no std::thread or std::mutex. The
# programs link libgcc, libstdc++ and winpthread statically, so an .exe runs on its own, with no
# mingw DLL beside it.
#
# ZUMPEL_WINDOWS_DEPS (a cache variable, or the environment variable of that name) is the prefix
# the Windows builds of the libraries were installed to (libjpeg-turbo, by scripts/windows); it
# is searched before the compiler's own sysroot, and only those two are searched for libraries
# and headers, never the host's.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ZUMPEL_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZUMPEL_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZUMPEL_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${ZUMPEL_MINGW_TRIPLET}-windres)

if(NOT ZUMPEL_WINDOWS_DEPS AND DEFINED ENV{ZUMPEL_WINDOWS_DEPS})
    set(ZUMPEL_WINDOWS_DEPS "$ENV{ZUMPEL_WINDOWS_DEPS}")
endif()
# The test programs CMake compiles while configuring read this file again: they need the
# prefix too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ZUMPEL_WINDOWS_DEPS)

set(CMAKE_FIND_ROOT_PATH ${ZUMPEL_WINDOWS_DEPS} /usr/${ZUMPEL_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# The host's doctest headers, for the tests (cmake/host-doctest/).
if(NOT DEFINED doctest_DIR)
    set(doctest_DIR ${CMAKE_CURRENT_LIST_DIR}/host-doctest CACHE PATH
        "doctest's CMake package, the host's headers")
endif()

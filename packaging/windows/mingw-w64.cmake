# Cross-build for 64-bit Windows with Debian's MinGW-w64 (POSIX threads); every program
# built here, the tests too, runs under Wine through packaging/windows/wine-run.sh.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(QUELMAR_MINGW_TRIPLE x86_64-w64-mingw32)

# The -posix compilers: the -win32 ones have no std::thread or std::mutex.
set(CMAKE_C_COMPILER ${QUELMAR_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QUELMAR_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${QUELMAR_MINGW_TRIPLE}-windres)

# Where the static wxWidgets, GoogleTest and cairo of scripts/windows-wx.sh are installed;
# try_compile projects get the same value passed down.
if(NOT QUELMAR_WINDOWS_DEPS)
  set(QUELMAR_WINDOWS_DEPS ${CMAKE_CURRENT_LIST_DIR}/../../build-windows)
endif()
get_filename_component(QUELMAR_WINDOWS_DEPS "${QUELMAR_WINDOWS_DEPS}" ABSOLUTE)
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QUELMAR_WINDOWS_DEPS)

set(CMAKE_FIND_ROOT_PATH /usr/${QUELMAR_MINGW_TRIPLE} ${QUELMAR_WINDOWS_DEPS}/wx-msw
    ${QUELMAR_WINDOWS_DEPS}/googletest ${QUELMAR_WINDOWS_DEPS}/cairo-msw)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config sees no .pc file of the host: a GTK or X11 found there would bring Linux
# headers into the Windows build.
set(ENV{PKG_CONFIG_LIBDIR}
    "${QUELMAR_WINDOWS_DEPS}/googletest/lib/pkgconfig:${QUELMAR_WINDOWS_DEPS}/cairo-msw/lib/pkgconfig:/usr/${QUELMAR_MINGW_TRIPLE}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

# FindwxWidgets asks this wx-config, never the GTK one of the host.
set(wxWidgets_CONFIG_EXECUTABLE ${QUELMAR_WINDOWS_DEPS}/wx-msw/bin/wx-config CACHE FILEPATH
    "wx-config of the static wxWidgets for MSW")

# One .exe that needs no MinGW DLL beside it: libgcc, libstdc++ and winpthread inside.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh
    --prefix=${QUELMAR_WINDOWS_DEPS}/wine)

# Cross-builds for 64-bit Windows with Debian's MinGW-w64 compiler (g++-mingw-w64-x86-64-posix,
# the variant with C++ threads), and runs what it builds under Wine, so that CTest can run the
# tests here.

# The compiler and the search roots are Qt's own (MinGW-w64-qt.cmake). That file's text keys the
# cached Qt build, so what only the program's build needs stays here and never rebuilds Qt.
include(${CMAKE_CURRENT_LIST_DIR}/MinGW-w64-qt.cmake)

# The whole program builds against the Qt for Windows that scripts/build-qt-windows.sh makes,
# named by PELORIN_QT_WINDOWS; its DLLs link the compiler's runtime DLLs, so the program and its
# tests link them too, never a copy of their own. Qt's build tools (moc, rcc, uic) are Debian's.
# The core alone links the compiler's libraries in, so that a program needs no DLL beside it.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES PELORIN_QT_WINDOWS)
if(PELORIN_QT_WINDOWS)
  list(APPEND CMAKE_FIND_ROOT_PATH ${PELORIN_QT_WINDOWS})
  list(APPEND CMAKE_PREFIX_PATH ${PELORIN_QT_WINDOWS})
  set(QT_HOST_PATH /usr)
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
else()
  set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
endif()

# Debian's wine64 package keeps its loader out of PATH, and comes without Wine's preloader, which
# would hold the fixed addresses that Windows programs expect free. With address randomization the
# loader's heap now and then lands on one of them and Wine fails to start the program ("failed to
# map the shared user data"); setarch -R turns randomization off for Wine alone, so that the layout
# is the same on every start.
find_program(PELORIN_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_program(PELORIN_SETARCH NAMES setarch NO_CMAKE_FIND_ROOT_PATH REQUIRED)
# Everything run here (the build's own helper, the tests) runs in the build's own Wine prefix,
# the one `make windows-check` tests in, never in ~/.wine; Wine's debugging lines stay off.
set(CMAKE_CROSSCOMPILING_EMULATOR env WINEPREFIX=${CMAKE_BINARY_DIR}/wine-prefix WINEDEBUG=-all
                                  ${PELORIN_SETARCH} -R ${PELORIN_WINE})

# The Windows build's runtime and installer. Included at the end of the top-level
# CMakeLists.txt on Windows, once every target exists.
#
# The DLLs the programs and tests need (Qt's, its platform and style plugins, MinGW-w64's
# runtime) are copied beside them into the build's bin folder, so that everything built runs
# under Wine from the build tree.
set(PELORIN_MINGW_RUNTIME
    /usr/lib/gcc/x86_64-w64-mingw32/12-posix/libgcc_s_seh-1.dll
    /usr/lib/gcc/x86_64-w64-mingw32/12-posix/libstdc++-6.dll
    /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll)
set(PELORIN_QT_DLLS Core Gui Widgets Network)
set(PELORIN_QT_PLUGINS platforms/qwindows.dll styles/qwindowsvistastyle.dll)

set(qt_bin ${PELORIN_QT_WINDOWS}/bin)
set(qt_plugins ${PELORIN_QT_WINDOWS}/plugins)
set(run_dir ${CMAKE_BINARY_DIR}/bin)
file(COPY ${PELORIN_MINGW_RUNTIME} DESTINATION ${run_dir})
foreach(module ${PELORIN_QT_DLLS} Test)
  file(COPY ${qt_bin}/Qt6${module}.dll DESTINATION ${run_dir})
endforeach()
# The tests draw off screen.
foreach(plugin ${PELORIN_QT_PLUGINS} platforms/qoffscreen.dll)
  get_filename_component(folder ${plugin} DIRECTORY)
  file(COPY ${qt_plugins}/${plugin} DESTINATION ${run_dir}/${folder})
endforeach()

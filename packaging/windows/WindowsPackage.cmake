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
# Network where a part of the program uses Qt's network module (the Qt built here has it).
set(PELORIN_QT_DLLS Core Gui Widgets)
if(TARGET Qt6::Network)
  list(APPEND PELORIN_QT_DLLS Network)
endif()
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

# What the installer puts in the install folder: the programs, the DLLs they load and the
# plugins the window needs (platform, style).
install(TARGETS pelorin pelorin-cli RUNTIME DESTINATION .)
install(FILES ${PELORIN_MINGW_RUNTIME} DESTINATION .)
foreach(module ${PELORIN_QT_DLLS})
  install(FILES ${qt_bin}/Qt6${module}.dll DESTINATION .)
endforeach()
foreach(plugin ${PELORIN_QT_PLUGINS})
  get_filename_component(folder ${plugin} DIRECTORY)
  install(FILES ${qt_plugins}/${plugin} DESTINATION ${folder})
endforeach()

# pelorin-<version>-setup-x64.exe and the portable pelorin-<version>-x64.zip in the build folder,
# from the staged and stripped tree.
set(PELORIN_PUBLISHER "Pelorin developers" CACHE STRING "Publisher named by the Windows installer")
set(PELORIN_INSTALLER ${CMAKE_BINARY_DIR}/pelorin-${PROJECT_VERSION}-setup-x64.exe)
set(PELORIN_PORTABLE_ZIP ${CMAKE_BINARY_DIR}/pelorin-${PROJECT_VERSION}-x64.zip)
# The settings file beside the programs, which keeps their settings in the folder.
set(PELORIN_PORTABLE_MARK ${CMAKE_CURRENT_LIST_DIR}/pelorin.ini)
add_custom_command(
  OUTPUT ${PELORIN_INSTALLER} ${PELORIN_PORTABLE_ZIP}
  COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DSTAGE=${CMAKE_BINARY_DIR}/stage
          -DSTRIP=${CMAKE_STRIP} -DNSI=${CMAKE_CURRENT_LIST_DIR}/pelorin.nsi
          -DOUTFILE=${PELORIN_INSTALLER} -DVERSION=${PROJECT_VERSION}
          "-DPUBLISHER=${PELORIN_PUBLISHER}" -DICON=${PROJECT_SOURCE_DIR}/res/pelorin.ico
          -DZIPFILE=${PELORIN_PORTABLE_ZIP} -DPORTABLE_MARK=${PELORIN_PORTABLE_MARK}
          -P ${CMAKE_CURRENT_LIST_DIR}/MakeInstaller.cmake
  DEPENDS pelorin pelorin-cli ${CMAKE_CURRENT_LIST_DIR}/pelorin.nsi
          ${CMAKE_CURRENT_LIST_DIR}/MakeInstaller.cmake ${PELORIN_PORTABLE_MARK}
  VERBATIM)
add_custom_target(installer ALL DEPENDS ${PELORIN_INSTALLER} ${PELORIN_PORTABLE_ZIP})

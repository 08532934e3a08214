# Stages the installed tree, strips it, lists its files for the installer and its uninstaller,
# and runs NSIS. Run by the `installer` target:
#   cmake -DBUILD_DIR= -DSTAGE= -DSTRIP= -DNSI= -DOUTFILE= -DVERSION= -DPUBLISHER= -DICON=
#         -P MakeInstaller.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${STAGE}
                COMMAND_ERROR_IS_FATAL ANY OUTPUT_QUIET)
file(GLOB_RECURSE staged RELATIVE ${STAGE} ${STAGE}/*)
list(SORT staged)

set(install_lines "")
set(uninstall_lines "")
set(folders "")
set(current_folder "")
string(APPEND install_lines "SetOutPath \"$INSTDIR\"\n")
set(size 0)
foreach(file ${staged})
  if(file MATCHES "\\.(exe|dll)$")
    execute_process(COMMAND ${STRIP} --strip-unneeded ${STAGE}/${file} COMMAND_ERROR_IS_FATAL ANY)
  endif()
  file(SIZE ${STAGE}/${file} bytes)
  math(EXPR size "${size} + ${bytes}")
  get_filename_component(folder ${file} DIRECTORY)
  string(REPLACE "/" "\\" windows_file "${file}")
  string(REPLACE "/" "\\" windows_folder "${folder}")
  if(NOT folder STREQUAL current_folder)
    set(current_folder "${folder}")
    list(APPEND folders "${folder}")
    string(APPEND install_lines "SetOutPath \"$INSTDIR\\${windows_folder}\"\n")
  endif()
  string(APPEND install_lines "File \"${STAGE}/${file}\"\n")
  string(APPEND uninstall_lines "Delete \"$INSTDIR\\${windows_file}\"\n")
endforeach()
# Folders deepest first, each only if empty: the user's own files in them stay.
list(SORT folders ORDER DESCENDING)
foreach(folder ${folders})
  if(folder)
    string(REPLACE "/" "\\" windows_folder "${folder}")
    string(APPEND uninstall_lines "RMDir \"$INSTDIR\\${windows_folder}\"\n")
  endif()
endforeach()
file(WRITE ${STAGE}-install.nsh "${install_lines}")
file(WRITE ${STAGE}-uninstall.nsh "${uninstall_lines}")
math(EXPR size_kb "${size} / 1024")

execute_process(
  COMMAND makensis -V2 -DVERSION=${VERSION} "-DPUBLISHER=${PUBLISHER}" -DICON=${ICON}
          -DOUTFILE=${OUTFILE} -DFILES_INSTALL=${STAGE}-install.nsh
          -DFILES_UNINSTALL=${STAGE}-uninstall.nsh -DSIZE_KB=${size_kb} ${NSI}
  COMMAND_ERROR_IS_FATAL ANY)
file(SIZE ${OUTFILE} installer_size)
math(EXPR installer_mb "${installer_size} / 1048576")
message(STATUS "Installer: ${OUTFILE} (${installer_size} bytes, about ${installer_mb} MB)")

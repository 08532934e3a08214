# Stages the installed tree, strips it, lists its files for the installer and its uninstaller,
# runs NSIS, and packs the same files with the portable settings file into a ZIP. Run by the `installer`
# target:
#   cmake -DBUILD_DIR= -DSTAGE= -DSTRIP= -DNSI= -DOUTFILE= -DVERSION= -DPUBLISHER= -DICON=
#         [-DZIPFILE= -DPORTABLE_MARK=] -P MakeInstaller.cmake
# With -DSTAGE_FROM=<folder> in place of BUILD_DIR the tree is that folder's (the installer's
# tests make other versions so).
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${STAGE})
if(STAGE_FROM)
  file(COPY ${STAGE_FROM}/ DESTINATION ${STAGE})
else()
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${STAGE}
                  COMMAND_ERROR_IS_FATAL ANY OUTPUT_QUIET)
endif()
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

# The portable ZIP: the same files in one folder, and the settings file whose presence tells the
# programs to keep their settings beside themselves.
if(ZIPFILE)
  get_filename_component(zip_folder ${ZIPFILE} NAME_WLE)
  set(zip_root ${STAGE}-zip)
  file(REMOVE_RECURSE ${zip_root})
  file(COPY ${STAGE}/ DESTINATION ${zip_root}/${zip_folder})
  file(COPY ${PORTABLE_MARK} DESTINATION ${zip_root}/${zip_folder})
  file(REMOVE ${ZIPFILE})
  execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${ZIPFILE} --format=zip ${zip_folder}
                  WORKING_DIRECTORY ${zip_root} COMMAND_ERROR_IS_FATAL ANY)
  file(SIZE ${ZIPFILE} zip_size)
  message(STATUS "Portable ZIP: ${ZIPFILE} (${zip_size} bytes)")
endif()

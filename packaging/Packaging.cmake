# Installation as a desktop program and its Debian package. Included at the end of the top-level
# CMakeLists.txt, once every target exists.
#
#   cmake --install BUILD --prefix DIR     the program, pelorin-cli, the virtual display and scale,
#                                          desktop entry, icons
#   cpack --config BUILD/CPackConfig.cmake pelorin_<version>_<arch>.deb (`make package` does this
#                                          with Debian's build flags, then checks the package)
include(GNUInstallDirs)

set(PELORIN_PROGRAM_NAME pelorin)
set(PELORIN_ICON_NAME pelorin)
set(PELORIN_MAINTAINER "Pelorin developers <pelorin@example.org>"
    CACHE STRING "Maintainer of the Debian package, as \"Name <address>\"")
set(PELORIN_PACKAGE_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/pelorin)
# The software centre's name for the program, and the date of this version's release there.
set(PELORIN_APPSTREAM_ID org.example.pelorin)
set(PELORIN_RELEASE_DATE 2026-12-24)

set(pkg_src ${CMAKE_CURRENT_LIST_DIR})
set(pkg_out ${CMAKE_BINARY_DIR}/packaging)
configure_file(${pkg_src}/pelorin.desktop.in ${pkg_out}/pelorin.desktop @ONLY)
configure_file(${pkg_src}/pelorin.metainfo.xml.in
               ${pkg_out}/${PELORIN_APPSTREAM_ID}.metainfo.xml @ONLY)

# Debian keeps manual pages and changelogs compressed; -n leaves out name and time, so the same
# sources give the same package.
set(pkg_gzipped)
foreach(doc pelorin.1 pelorin-cli.1 mv481-virtual-display.1 pelorin-virtual-scale.1 changelog)
  configure_file(${pkg_src}/${doc}.in ${pkg_out}/${doc} @ONLY)
  add_custom_command(OUTPUT ${pkg_out}/${doc}.gz
                     COMMAND gzip -9n -c ${pkg_out}/${doc} > ${pkg_out}/${doc}.gz
                     DEPENDS ${pkg_out}/${doc}
                     COMMENT "Compressing ${doc}")
  list(APPEND pkg_gzipped ${pkg_out}/${doc}.gz)
endforeach()
add_custom_target(pelorin_package_docs ALL DEPENDS ${pkg_gzipped})

install(TARGETS pelorin pelorin-cli mv481-virtual-display pelorin-virtual-scale
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${pkg_out}/pelorin.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES ${pkg_out}/${PELORIN_APPSTREAM_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
# Icons: the hand-drawn pixel images at 16 and 32 px (those the window uses), the scalable
# drawing, and from it the larger images a software centre or a dock shows.
set(icon_dir ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor)
foreach(size 16 32)
  install(FILES ${PROJECT_SOURCE_DIR}/res/pelorin-${size}.png
          DESTINATION ${icon_dir}/${size}x${size}/apps RENAME ${PELORIN_ICON_NAME}.png)
endforeach()
find_program(PELORIN_RSVG_CONVERT rsvg-convert REQUIRED)
set(icon_svg ${PROJECT_SOURCE_DIR}/res/pelorin.svg)
set(icon_images)
foreach(size 48 64 128 256)
  set(image ${pkg_out}/icons/pelorin-${size}.png)
  add_custom_command(OUTPUT ${image}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${pkg_out}/icons
                     COMMAND ${PELORIN_RSVG_CONVERT} --width=${size} --height=${size}
                             --output=${image} ${icon_svg}
                     DEPENDS ${icon_svg}
                     COMMENT "Drawing the ${size}x${size} icon")
  list(APPEND icon_images ${image})
  install(FILES ${image} DESTINATION ${icon_dir}/${size}x${size}/apps
          RENAME ${PELORIN_ICON_NAME}.png)
endforeach()
add_custom_target(pelorin_icons ALL DEPENDS ${icon_images})
install(FILES ${icon_svg} DESTINATION ${icon_dir}/scalable/apps RENAME ${PELORIN_ICON_NAME}.svg)

# The type of format files, so that a file manager opens .mv4 files with the program, and the
# shell completions of pelorin-cli where bash-completion and Debian's zsh look for them.
install(FILES ${pkg_src}/pelorin-mime.xml DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/mime/packages
        RENAME pelorin.xml)
install(FILES ${pkg_src}/shell/pelorin-cli.bash
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/bash-completion/completions RENAME pelorin-cli)
install(FILES ${pkg_src}/shell/_pelorin-cli
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/zsh/vendor-completions)
install(FILES ${pkg_out}/pelorin.1.gz ${pkg_out}/pelorin-cli.1.gz ${pkg_out}/mv481-virtual-display.1.gz
              ${pkg_out}/pelorin-virtual-scale.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${pkg_src}/copyright ${pkg_out}/changelog.gz DESTINATION ${PELORIN_PACKAGE_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pelorin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Pelorin developers")
set(CPACK_PACKAGE_CONTACT ${PELORIN_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "configuration utility for the MV481 serial remote display")
set(CPACK_PACKAGE_DESCRIPTION
    "Pelorin edits the format by which an MV481 remote display picks the weight,\n"
    "mode, unit and status indications out of the serial output of a weighing\n"
    "instrument. Formats are kept in .mv4 files and sent to the display over a\n"
    "serial port at 19200 baud.\n"
    "\n"
    "pelorin-cli does the same upload from a terminal, to one display or to\n"
    "many at once, and lists serial ports and shows formats.\n"
    "\n"
    "The package also holds mv481-virtual-display, which plays the display's side\n"
    "of an upload on a pseudo-terminal, so that an upload can be tried without\n"
    "the hardware, and pelorin-virtual-scale, which plays a weighing instrument\n"
    "sending its weight continuously on a pseudo-terminal.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${PELORIN_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Run-time dependencies come from the binaries themselves.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
# No source package: the repository is the source.
set(CPACK_SOURCE_GENERATOR "")
include(CPack)

# The package check needs Debian's package tools; without them the test is not defined.
if(PELORIN_TESTS)
  find_program(PELORIN_DPKG_DEB dpkg-deb)
  find_program(PELORIN_DPKG_SHLIBDEPS dpkg-shlibdeps)
  if(PELORIN_DPKG_DEB AND PELORIN_DPKG_SHLIBDEPS)
    add_test(NAME package_check
             COMMAND ${pkg_src}/check-package.sh --cpack ${CMAKE_CPACK_COMMAND}
                     --version ${PROJECT_VERSION} ${CMAKE_BINARY_DIR}
                     ${CMAKE_BINARY_DIR}/package-check)
    set_tests_properties(package_check PROPERTIES LABELS package TIMEOUT 300)
  endif()
endif()

# Which rooms of src a room may include: the direction of the libraries, checked on the sources,
# so that an include pointing up or sideways fails even where the include root would let it
# compile. Run as a test:
#   cmake -DSOURCE_DIR=<dir holding src> [-DEXPECT=<file>] -P CheckIncludes.cmake
# Without EXPECT it fails on any wrong include; with EXPECT it passes only when the wrong
# includes are exactly the lines of that file (the check's own test, on a planted tree).

cmake_minimum_required(VERSION 3.25)

# room, then the rooms it may include besides itself. The standard-C++ rooms include no Qt.
set(kRooms coretext format files reading capture learn transfer transfer/serial
    transfer/serial/posix transfer/serial/windows transfer/network transfer/ports text translations
    record ui/dialog ui/sendformat ui/framecheck ui/mainwindow cli/terminal cli/commands
    cli/listening cli/uploads cli app)
set(kAllowed_coretext "")
set(kAllowed_format coretext)
set(kAllowed_files format coretext)
set(kAllowed_reading format coretext)
set(kAllowed_capture reading format coretext)
set(kAllowed_learn capture reading format coretext)
set(kAllowed_transfer coretext)
# The serial layer's shared room names the platform's control and listening port; neither
# platform's room includes the other's.
set(kAllowed_transfer/serial transfer/serial/posix transfer/serial/windows transfer text coretext)
set(kAllowed_transfer/serial/posix transfer/serial transfer text coretext)
set(kAllowed_transfer/serial/windows transfer/serial transfer text coretext)
set(kAllowed_transfer/network transfer transfer/serial text coretext)
set(kAllowed_transfer/ports transfer transfer/serial transfer/network text coretext)
set(kAllowed_text "")
set(kAllowed_translations reading format coretext)
set(kAllowed_record files format text transfer coretext)
# The window's rooms and pelorin-cli's, each over the ones below it: the dialog builder under
# both dialogs, all three under the main window; the terminal under the commands, listening and
# uploads, all of them under the program (src/cli).
set(kUiBase learn capture reading files format text translations record transfer transfer/serial
    transfer/ports coretext)
set(kAllowed_ui/dialog ${kUiBase})
set(kAllowed_ui/sendformat ui/dialog ${kUiBase})
set(kAllowed_ui/framecheck ui/dialog ${kUiBase})
set(kAllowed_ui/mainwindow ui/sendformat ui/framecheck ui/dialog ${kUiBase})
set(kCliBase learn capture reading files format text translations record transfer
    transfer/serial transfer/serial/posix transfer/ports coretext)
set(kAllowed_cli/terminal ${kCliBase})
set(kAllowed_cli/commands cli/terminal ${kCliBase})
set(kAllowed_cli/listening cli/commands cli/terminal ${kCliBase})
set(kAllowed_cli/uploads cli/terminal ${kCliBase})
set(kAllowed_cli cli/commands cli/listening cli/uploads cli/terminal ${kCliBase})
set(kAllowed_app ui/mainwindow ui/sendformat ui/framecheck ui/dialog learn capture reading files
    format text translations record transfer transfer/serial coretext)
set(kStandardRooms coretext format files reading capture learn transfer)

# The room of a path under src: the folder that holds it ("transfer/serial/PosixSerialControl.h"
# is in transfer/serial), when that folder is in the table; empty otherwise.
function(room_of path out)
  get_filename_component(folder "${path}" DIRECTORY)
  set(room "")
  if(folder IN_LIST kRooms)
    set(room "${folder}")
  endif()
  set(${out} "${room}" PARENT_SCOPE)
endfunction()

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "CheckIncludes.cmake: give -DSOURCE_DIR")
endif()
file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}/src" "${SOURCE_DIR}/src/*.h"
     "${SOURCE_DIR}/src/*.cpp" "${SOURCE_DIR}/src/*.h.in")
set(wrong "")
foreach(source IN LISTS sources)
  room_of("${source}" room)
  if(room STREQUAL "")
    # A folder the table does not know would include anything unchecked: it needs its line.
    get_filename_component(folder "${source}" DIRECTORY)
    list(APPEND wrong "src/${source}: ${folder} is no room of the include table")
    continue()
  endif()
  file(STRINGS "${SOURCE_DIR}/src/${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*" "\\1" included "${line}")
    set(why "")
    if(included MATCHES "(^|/)\\.\\.(/|$)")
      set(why "reaches out of its folder")
    elseif(line MATCHES "<Q" AND room IN_LIST kStandardRooms)
      set(why "is standard C++ and may not include Qt")
    else()
      room_of("${included}" target)
      if(NOT target STREQUAL "" AND NOT target STREQUAL room AND NOT target IN_LIST kAllowed_${room})
        set(why "may not include ${target}")
      endif()
    endif()
    if(NOT why STREQUAL "")
      list(APPEND wrong "src/${source}: ${room} ${why}: ${included}")
    endif()
  endforeach()
endforeach()

if(DEFINED EXPECT)
  file(STRINGS "${EXPECT}" expected)
  if(NOT wrong STREQUAL expected)
    string(REPLACE ";" "\n  " got "${wrong}")
    string(REPLACE ";" "\n  " want "${expected}")
    message(FATAL_ERROR "the check found\n  ${got}\nbut the planted tree holds\n  ${want}")
  endif()
  message(STATUS "the planted wrong includes, and only they, were found")
elseif(wrong)
  string(REPLACE ";" "\n" text "${wrong}")
  message(FATAL_ERROR "includes against the direction of the libraries (docs/architecture.md):\n${text}")
endif()

# A value added to the field list without its rows in the main window's layout must not compile.
# The format's headers are copied, once as they are (which must compile, so that the set-up is
# known to work) and once with a value added to the list; the layout is compiled against each.
#   cmake -DSOURCE_DIR=<dir holding src> -DWORK_DIR=<dir> -DCXX=<compiler>
#         -DINCLUDES=<Qt Core's include folders, joined by |> -P FieldWithoutLayoutRows.cmake

set(kAdded [[    X(Text,       unitsAdded,           unitsAdded,           40, Units,      "Added",        1099, 9, Any,    "   ",  \
      UnitText, "Added", "a value added to the list without its rows in the layout")                                  \
]])

string(REPLACE "|" ";" includes "${INCLUDES}")
set(flags -std=c++17 -fsyntax-only)
foreach(folder IN LISTS includes)
  list(APPEND flags -isystem ${folder})
endforeach()

function(compile_layout name list_text out)
  set(tree ${WORK_DIR}/${name})
  file(REMOVE_RECURSE ${tree})
  file(GLOB headers ${SOURCE_DIR}/src/format/*.h)
  file(COPY ${headers} DESTINATION ${tree}/format)
  file(WRITE ${tree}/format/FieldList.h "${list_text}")
  file(WRITE ${tree}/Layout.cpp "#include \"ui/mainwindow/MainWindowLayout.h\"\n")
  execute_process(COMMAND ${CXX} ${flags} -I${tree} -I${SOURCE_DIR}/src ${tree}/Layout.cpp
                  RESULT_VARIABLE failed ERROR_VARIABLE errors OUTPUT_QUIET)
  set(${out} "${failed}|${errors}" PARENT_SCOPE)
endfunction()

file(READ ${SOURCE_DIR}/src/format/FieldList.h list)
compile_layout(as-listed "${list}" result)
if(NOT result MATCHES "^0\\|")
  message(FATAL_ERROR "the layout does not compile against the field list as it stands:\n${result}")
endif()

string(FIND "${list}" "    X(Text,       unitsNone," at)
if(at LESS 0)
  message(FATAL_ERROR "the last row of the field list was not found")
endif()
string(SUBSTRING "${list}" 0 ${at} head)
string(SUBSTRING "${list}" ${at} -1 tail)
compile_layout(added "${head}${kAdded}${tail}" result)
if(result MATCHES "^0\\|")
  message(FATAL_ERROR "a value added to the field list without layout rows compiled")
endif()
if(NOT result MATCHES "needs one label row and one box row for unitsAdded")
  message(FATAL_ERROR "the added value failed for another reason:\n${result}")
endif()
message(STATUS "the layout refuses a value without its rows")

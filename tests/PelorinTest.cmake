# The tests of plain code, on every platform that builds them; GoogleTest comes as the targets
# GTest::gtest, GTest::gmock and GTest::gtest_main.
include(GoogleTest)

# Reports from uninstrumented system libraries (fontconfig, Qt's platform plugins) are suppressed
# by library name; nothing of ours is listed there. The programs the tests start speak English
# whatever the machine's locale; the translations' own tests choose theirs. The programs keep their
# settings in a folder of the tests', never in the user's.
set(PELORIN_TEST_ENV
    "QT_QPA_PLATFORM=offscreen"
    "XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/test-settings"
    "LANG=C.UTF-8"
    "LC_ALL=C.UTF-8"
    "LANGUAGE="
    "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0"
    "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp:print_suppressions=0"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")

# Every test of the calling directory gets PELORIN_TEST_ENV, ahead of the variables it sets
# itself: the tests added there (once the directory's file has been read) and those discovered from
# `target` with TEST_LIST `list`. gtest_discover_tests' PROPERTIES would pass a list's first entry
# alone; the discovered tests are known only when ctest runs, so a script included after the
# discovery's own gives them theirs.
function(pelorin_test_environment)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "TEST_LIST" "")
  get_property(deferred DIRECTORY PROPERTY PELORIN_TEST_ENVIRONMENT_DEFERRED)
  if(NOT deferred)
    set_property(DIRECTORY PROPERTY PELORIN_TEST_ENVIRONMENT_DEFERRED TRUE)
    cmake_language(DEFER CALL _pelorin_added_tests_environment)
  endif()
  if(arg_TEST_LIST)
    set(script "${CMAKE_CURRENT_BINARY_DIR}/${arg_TEST_LIST}_environment.cmake")
    file(WRITE "${script}"
         "if(${arg_TEST_LIST})\n"
         "  set_tests_properties(\${${arg_TEST_LIST}} PROPERTIES ENVIRONMENT [==[${PELORIN_TEST_ENV}]==])\n"
         "endif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${script}")
  endif()
endfunction()

function(_pelorin_added_tests_environment)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(test IN LISTS tests)
    get_test_property(${test} ENVIRONMENT own)
    set(environment ${PELORIN_TEST_ENV})
    if(own)
      list(APPEND environment ${own})
    endif()
    set_tests_properties(${test} PROPERTIES ENVIRONMENT "${environment}")
  endforeach()
endfunction()

# GoogleTest's tests of `target`, found when ctest runs, with PELORIN_TEST_ENV; the arguments are
# gtest_discover_tests' (a TEST_LIST of its own for each call on the same target).
function(pelorin_discover_tests target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "TEST_LIST" "")
  if(NOT arg_TEST_LIST)
    set(arg_TEST_LIST ${target}_TESTS)
  endif()
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 ${ARGN}
                       TEST_LIST ${arg_TEST_LIST})
  pelorin_test_environment(TEST_LIST ${arg_TEST_LIST})
endfunction()

# A test of plain code: GoogleTest's own main.
function(pelorin_test name)
  add_executable(${name} ${ARGN})
  pelorin_warnings(${name})
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gmock GTest::gtest_main)
  pelorin_discover_tests(${name})
endfunction()

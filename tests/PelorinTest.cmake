# The tests of plain code, on every platform that builds them; GoogleTest comes as the targets
# GTest::gtest, GTest::gmock and GTest::gtest_main.
include(GoogleTest)

# Reports from uninstrumented system libraries (fontconfig, Qt's platform plugins) are suppressed
# by library name; nothing of ours is listed there. The programs the tests start speak English
# whatever the machine's locale; the translations' own tests choose theirs.
set(PELORIN_TEST_ENV
    "QT_QPA_PLATFORM=offscreen"
    "LC_ALL=C.UTF-8"
    "LANGUAGE="
    "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0"
    "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp:print_suppressions=0"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")

# A test of plain code: GoogleTest's own main.
function(pelorin_test name)
  add_executable(${name} ${ARGN})
  pelorin_warnings(${name})
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "${PELORIN_TEST_ENV}")
endfunction()

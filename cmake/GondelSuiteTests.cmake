# One ctest entry per GoogleTest suite of a test program, found when ctest
# starts (like gtest_discover_tests' PRE_TEST mode): a process per test cost
# a large sanitized program about a quarter of a second before and after its
# test, which over thousands of tests was a third of the suite's time. A
# suite's tests share one process, as GoogleTest runs them anyway.
#
#   gondel_discover_suites(TARGET [WHOLE_MATCHES FILTER])
#
# Entries are named PROGRAM:SUITE (suite names repeat across programs).
# WHOLE_MATCHES is a GoogleTest filter naming the program's whole-match tests:
# they get entries of their own (PROGRAM:SUITE:whole where the suite also has
# other tests), counted as several processors, started first and given ten
# minutes a test. Every other entry is given four minutes and one more a test.

set(_gondel_suite_lister "${CMAKE_CURRENT_LIST_DIR}/GondelSuiteList.cmake")

function(gondel_discover_suites target)
  cmake_parse_arguments(A "" "WHOLE_MATCHES" "" ${ARGN})
  set(list_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites_include.cmake")
  file(GENERATE OUTPUT "${include_file}" CONTENT
"set(GONDEL_SUITE_PROGRAM \"$<TARGET_FILE:${target}>\")
set(GONDEL_SUITE_NAME \"${target}\")
set(GONDEL_SUITE_LIST \"${list_file}\")
set(GONDEL_SUITE_DIR \"${CMAKE_SOURCE_DIR}\")
set(GONDEL_SUITE_WHOLE \"${A_WHOLE_MATCHES}\")
# Listed again when the program, this file or the lister changed.
if(NOT EXISTS \"${list_file}\"
   OR \"$<TARGET_FILE:${target}>\" IS_NEWER_THAN \"${list_file}\"
   OR \"${include_file}\" IS_NEWER_THAN \"${list_file}\"
   OR \"${_gondel_suite_lister}\" IS_NEWER_THAN \"${list_file}\")
  include(\"${_gondel_suite_lister}\")
endif()
include(\"${list_file}\")
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()

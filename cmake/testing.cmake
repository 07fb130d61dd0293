# How tests are registered: one helper for GoogleTest programs and one for QtTest programs.
# Tests labelled "system" need more than the build: X and Wayland servers, D-Bus, the screen
# reader, other users, the network, or they build the package; the package's own build leaves
# them out (debian/rules).

# Every test has a timeout: this one where its folder sets none (the tests.have_timeouts test checks
# that none is left without).
set(MORVANE_TEST_TIMEOUT 300)

# Gives every test of the current folder that has no timeout at the folder's end the default one.
# The test functions below call it; a folder that calls add_test alone calls it itself.
function(morvane_default_timeouts)
  get_property(scheduled DIRECTORY PROPERTY MORVANE_DEFAULT_TIMEOUTS)
  if(NOT scheduled)
    set_property(DIRECTORY PROPERTY MORVANE_DEFAULT_TIMEOUTS ON)
    cmake_language(DEFER CALL _morvane_fill_timeouts)
  endif()
endfunction()

function(_morvane_fill_timeouts)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(test IN LISTS tests)
    get_test_property(${test} TIMEOUT timeout)
    if(NOT timeout)
      set_tests_properties(${test} PROPERTIES TIMEOUT ${MORVANE_TEST_TIMEOUT})
    endif()
  endforeach()
endfunction()

# One GoogleTest program per test folder, from every *_test.cpp in it, linked to the libraries
# given after the name.
function(morvane_gtest_folder name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 30 PROPERTIES TIMEOUT ${MORVANE_TEST_TIMEOUT})
  morvane_default_timeouts()
endfunction()

# A QtTest program, not yet a ctest entry:
#   morvane_qtest_program(program SOURCES a.cpp b.cpp LIBS morvane_ui)
function(morvane_qtest_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBS")
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBS} Qt6::Test)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
endfunction()

# A ctest entry TEST that runs PROGRAM offscreen, with the environment entries (NAME=VALUE) given
# after the timeout in seconds.
function(morvane_qtest_run test program timeout)
  morvane_default_timeouts()
  add_test(NAME ${test} COMMAND ${program})
  set_tests_properties(${test} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${ARGN}"
                       TIMEOUT ${timeout})
endfunction()

# One QtTest program, run offscreen by ctest under the name TEST (the program's name by default).
#   morvane_qtest(program SOURCES a.cpp b.cpp LIBS morvane_ui [TEST name] [TIMEOUT seconds])
function(morvane_qtest name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "TEST;TIMEOUT" "SOURCES;LIBS")
  if(NOT arg_TEST)
    set(arg_TEST ${name})
  endif()
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 120)
  endif()
  morvane_qtest_program(${name} SOURCES ${arg_SOURCES} LIBS ${arg_LIBS})
  morvane_qtest_run(${arg_TEST} ${name} ${arg_TIMEOUT})
endfunction()

# Every *_test.cpp of the folder as a QtTest program of its own, run as PREFIX.<file name>, linked
# to the libraries given after the prefix.
function(morvane_qtest_folder prefix)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  foreach(source ${sources})
    get_filename_component(name ${source} NAME_WE)
    morvane_qtest(${name} TEST ${prefix}.${name} SOURCES ${source} LIBS ${ARGN})
  endforeach()
endfunction()

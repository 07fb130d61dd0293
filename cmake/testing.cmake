# How tests are registered: one helper for GoogleTest programs and one for QtTest programs.

# One GoogleTest program per test folder, from every *_test.cpp in it, linked to the libraries
# given after the name.
function(morvane_gtest_folder name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 30)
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
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBS} Qt6::Test)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  add_test(NAME ${arg_TEST} COMMAND ${name})
  set_tests_properties(${arg_TEST} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
                       TIMEOUT ${arg_TIMEOUT})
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

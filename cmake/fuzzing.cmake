# MORVANE_FUZZ=ON (with clang) instruments everything for libFuzzer under ASan and UBSan, and
# builds the fuzz binaries instead of the corpus replays.
option(MORVANE_FUZZ "Build the libFuzzer targets (clang only)" OFF)

if(MORVANE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "MORVANE_FUZZ needs clang (CMAKE_CXX_COMPILER=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -g)
  add_link_options(-fsanitize=address,undefined)
endif()

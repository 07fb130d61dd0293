# MORVANE_SANITIZE=address builds everything with AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer; =thread builds with ThreadSanitizer. Any report ends the run.
set(MORVANE_SANITIZE "" CACHE STRING "Sanitizer build: empty, address or thread")
set_property(CACHE MORVANE_SANITIZE PROPERTY STRINGS "" address thread)

if(MORVANE_SANITIZE STREQUAL "address")
  set(morvane_sanitize_flags -fsanitize=address,undefined -fno-sanitize-recover=all)
elseif(MORVANE_SANITIZE STREQUAL "thread")
  set(morvane_sanitize_flags -fsanitize=thread)
elseif(NOT MORVANE_SANITIZE STREQUAL "")
  message(FATAL_ERROR "MORVANE_SANITIZE must be empty, address or thread, not '${MORVANE_SANITIZE}'")
endif()

if(morvane_sanitize_flags)
  # Whole stacks with lines in the reports. -O1 -g1 after the build type's flags: on two cores the
  # ASan build takes 9 minutes instead of 13 at -O2 -g, and its tests run as fast.
  add_compile_options(${morvane_sanitize_flags} -fno-omit-frame-pointer -O1 -g1)
  add_link_options(${morvane_sanitize_flags})
endif()

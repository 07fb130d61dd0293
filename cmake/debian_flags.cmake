# The game is built as Debian builds its packages: the flags of dpkg-buildflags with every
# hardening feature (stack protector, _FORTIFY_SOURCE, relro and now), and the source folder
# mapped to "." so that the binary does not depend on where the tree lies. The build type keeps
# its optimisation; no -g, as the package ships stripped. The sanitizer and fuzz builds keep
# their own flags.
option(MORVANE_DEBIAN_FLAGS "Build with the flags of dpkg-buildflags where it is installed" ON)
find_program(MORVANE_DPKG_BUILDFLAGS dpkg-buildflags)

if(MORVANE_DEBIAN_FLAGS AND MORVANE_DPKG_BUILDFLAGS AND NOT MORVANE_SANITIZE AND NOT MORVANE_FUZZ
   AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
              ${MORVANE_DPKG_BUILDFLAGS} --get ${kind}
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-g$|^-O.?$")
    set(morvane_debian_${kind} ${flags})
  endforeach()
  add_compile_options(${morvane_debian_CPPFLAGS} ${morvane_debian_CXXFLAGS})
  add_link_options(${morvane_debian_LDFLAGS})
endif()

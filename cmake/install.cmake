# What `cmake --install` (and `make install`) puts in place, and so what the Debian package holds:
# the game where Debian keeps games, its icon in every size the desktop's icon theme looks for,
# the menu entry and the software centres' metadata under the game's one id, the manual page, the
# copyright and the changelog.
include(GNUInstallDirs)

set(MORVANE_INSTALL_GAMESDIR games CACHE STRING "Folder of the game under the install prefix")
set(MORVANE_INSTALL_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/morvane)
# Whatever the umask of the one who installs or packages.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The game and the engine tool, which answers for the rules and the search from the shell.
install(TARGETS morvane morvane-engine RUNTIME DESTINATION ${MORVANE_INSTALL_GAMESDIR})
# A stripped install (the package, `cmake --install --strip`) strips as Debian does: without the
# compilers' version notes either.
foreach(program morvane morvane-engine)
  install(CODE "if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${MORVANE_INSTALL_GAMESDIR}/${program}\"
      COMMAND_ERROR_IS_FATAL ANY)
  endif()")
endforeach()

# The sizes are the game's own list, which the window loads and the art tool draws: every size
# that menus, panels and the icon theme ask for.
file(STRINGS ${PROJECT_SOURCE_DIR}/src/ui/icon_sizes.h MORVANE_ICON_SIZES REGEX "kIconSizes{")
string(REGEX MATCH "{[0-9, ]+}" MORVANE_ICON_SIZES "${MORVANE_ICON_SIZES}")
string(REGEX MATCHALL "[0-9]+" MORVANE_ICON_SIZES "${MORVANE_ICON_SIZES}")
foreach(size ${MORVANE_ICON_SIZES})
  install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/morvane-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME morvane.png)
endforeach()

install(FILES ${PROJECT_SOURCE_DIR}/resources/${MORVANE_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/${MORVANE_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual page and the changelog go compressed, as Debian has them, and without a time stamp
# in the gzip header, so that the same sources give the same package.
set(compressed)
foreach(pair "docs/morvane.6;morvane.6.gz" "docs/morvane-engine.6;morvane-engine.6.gz"
             "debian/changelog;changelog.gz")
  list(GET pair 0 source)
  list(GET pair 1 output)
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/doc/${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/doc
    COMMAND sh -c "gzip -9 -n -c \"$0\" > \"$1\"" ${PROJECT_SOURCE_DIR}/${source}
            ${CMAKE_BINARY_DIR}/doc/${output}
    DEPENDS ${PROJECT_SOURCE_DIR}/${source}
    VERBATIM)
  list(APPEND compressed ${CMAKE_BINARY_DIR}/doc/${output})
endforeach()
add_custom_target(morvane_docs ALL DEPENDS ${compressed})

install(FILES ${CMAKE_BINARY_DIR}/doc/morvane.6.gz ${CMAKE_BINARY_DIR}/doc/morvane-engine.6.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PROJECT_SOURCE_DIR}/debian/copyright ${CMAKE_BINARY_DIR}/doc/changelog.gz
        DESTINATION ${MORVANE_INSTALL_DOCDIR})

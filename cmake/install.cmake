# What `cmake --install` (and `make install`) puts in place: the game, its icon in every size the
# desktop's icon theme looks for, and the menu entry that starts it.
include(GNUInstallDirs)

if(TARGET morvane)
  install(TARGETS morvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

foreach(size 16 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/morvane-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME morvane.png)
endforeach()

install(FILES ${PROJECT_SOURCE_DIR}/resources/morvane.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

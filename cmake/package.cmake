# `make package`: build/morvane_<version>_<arch>.deb from the install rules, for /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME morvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Morvane developers")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(MORVANE_MAINTAINER "The Morvane developers <morvane@morvane.org>"
    CACHE STRING "Maintainer field of the Debian package")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${MORVANE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's texts are DejaVu Sans Condensed, bold and oblique among them: the faces of both
# packages, or Qt makes up a wider slant that cuts the headings short.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-dejavu-extra")
# The Wayland platform plugin and Qt's own translations are loaded at run time, so no library
# dependency names them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "board game of clones, jumps and captures on a 7x7 board
Two sides, Red and Blue, share a board of 7 x 7 cells. A move clones a piece
into a neighbouring empty cell or jumps it two cells away, and every opposing
piece next to where it lands turns over. The game ends when the side to move
has no move left.
.
Play Red against the computer at one of seven levels, or share the mouse
with a friend; the ten best results against the computer enter a table of
champions. Menus and messages are in English, German, French, Spanish and
Russian.")

# The files' times in the package are those of the commit, so that one commit gives one package.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/package_date.cmake)
set(CPACK_MORVANE_SOURCE_DIR ${PROJECT_SOURCE_DIR})

include(CPack)

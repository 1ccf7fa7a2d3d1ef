# make package: a Debian package of the installed tree (lptool, lpedit,
# lpview, the user guide, the desktop entry, the icons and the manual pages).
# Its dependencies are read from the programs by dpkg-shlibdeps, so they name
# the Qt 6 and libsodium runtime packages the programs were linked against.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lpedit)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "lesson plan editor for the instructor station of a flight simulator")
set(CPACK_PACKAGE_DESCRIPTION
    "lpedit builds the lessons of a flight simulator's instructor station: text, profile and popup pages with the steps that set and watch simulator variables. lptool runs the same operations from the command line; lpview shows and prints the listings.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-dejavu-core)
set(LP_PACKAGE_MAINTAINER "lpedit developers" CACHE STRING "Maintainer field of the Debian package")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${LP_PACKAGE_MAINTAINER})
include(CPack)

# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

# The Debian package, built by CPack: `cpack --preset default`.

# Whoever publishes the package names themselves here; the default reaches
# no one, by design (.invalid is a reserved domain).
set(SLOPOMETER_MAINTAINER "The Slopometer developers <developers@slopometer.invalid>"
    CACHE STRING "The package's maintainer, as \"Name <address>\"")

# What Debian asks of every package: the copyright, and for a native package
# a changelog compressed as changelog.gz.
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/copyright.in ${PROJECT_BINARY_DIR}/debian/copyright @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/changelog.in ${PROJECT_BINARY_DIR}/debian/changelog @ONLY)
slopometer_compress(${PROJECT_BINARY_DIR}/debian/changelog changelog_gz)
install(FILES ${PROJECT_BINARY_DIR}/debian/copyright ${changelog_gz} DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME slopometer)
set(CPACK_PACKAGE_VENDOR "The Slopometer developers")
set(CPACK_PACKAGE_CONTACT "${SLOPOMETER_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "find the slopes of two lines and whether they are parallel or perpendicular")
# The extended description, in lines of at most 80 columns.
set(CPACK_PACKAGE_DESCRIPTION [[
A small desktop tool for students of coordinate geometry: type two points for
each of two lines, and it shows both slopes and tells whether the lines are
parallel or perpendicular. It calculates in exact double precision with no
tolerance, and warns of a vertical line, which has no slope.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt finds its window-system plugins at run time, so no library link names them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
include(CPack)

# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

# The Debian package, built by CPack (scripts/package.sh).

# Whoever publishes the package names themselves here; the default reaches
# no one, by design (.invalid is a reserved domain).
set(SLOPOMETER_MAINTAINER "The Slopometer developers <developers@slopometer.invalid>"
    CACHE STRING "The package's maintainer, as \"Name <address>\"")

# What Debian asks of every package: the copyright, and for a native package
# a changelog compressed as changelog.gz. They go into this package only
# (the "debian" component): `cmake --install` leaves them out, so that a
# distribution's own package does not carry two of each. They are made in a
# folder of their own name, never debian/: an in-source build must not touch
# a maintainer's debian/ folder.
set(package_files ${PROJECT_BINARY_DIR}/slopometer-package-files)
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/copyright.in ${package_files}/copyright @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/changelog.in ${package_files}/changelog @ONLY)
slopometer_compress(${package_files}/changelog changelog_gz)
install(FILES ${package_files}/copyright ${changelog_gz}
    DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT debian EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR DEB)
# One package of what `cmake --install` installs and the Debian files.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL Unspecified debian)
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
# Depends comes from the libraries the binary links. That covers the window
# system too: Debian ships Qt's xcb platform plugin in libqt6gui6, which the
# binary links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)

# A Debian package built by CPack: `cpack --preset default`.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME slopometer)
set(CPACK_PACKAGE_VENDOR "Slopometer developers")
set(CPACK_PACKAGE_CONTACT "Slopometer developers <maintainers@slopometer.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Find the slopes of two lines and whether they are parallel or perpendicular")
set(CPACK_PACKAGE_DESCRIPTION
    "A small desktop tool for students of coordinate geometry: type two points for each of two lines, and it shows both slopes and tells whether the lines are parallel or perpendicular.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt finds its window-system plugins at run time, so no library link names them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
include(CPack)

# The Debian package: `cpack` in the build folder (or `./dev package`) makes
# tavimar5_VERSION_ARCH.deb of what `cmake --install` installs, its dependencies computed from the
# program by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${TAVIMAR5_SUMMARY})
set(CPACK_PACKAGE_DESCRIPTION ${TAVIMAR5_DESCRIPTION})
set(CPACK_PACKAGE_CONTACT ${TAVIMAR5_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's Wayland plugin, without which a Wayland desktop shows the windows through XWayland, scaled
# up by the compositor rather than by whole factors.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
# What Debian wants beside the installed files; the script adds them to the staged files.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/debian_docs.cmake)
set(CPACK_TAVIMAR5_COPYRIGHT ${CMAKE_CURRENT_BINARY_DIR}/copyright)
set(CPACK_TAVIMAR5_CHANGELOG ${CMAKE_CURRENT_SOURCE_DIR}/changelog)
set(CPACK_SOURCE_GENERATOR "")
include(CPack)
